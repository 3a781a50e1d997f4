#pragma once
// The character portrait of the dialogs, drawn in code: bodies "Illust_Body/body_{n}" (one
// outfit per cloth), hair "Illust_Hair/hair{n}_b" and "_f" (behind and in front of the face)
// and the faces "Illust_Emotion/{base,angry,sad,shy,smile}". Every layer is drawn on the same
// frame as the body; the hair frames sit UIDialog::kHairY higher (kTallHairY for hair 3,
// whose tall cut needs the room above). Indexes past kCostumeCount have no art.
namespace game {

class PortraitArt {
public:
    static constexpr int kCostumeCount = 16;
    // Pixels of each layer's picture; the dialog draws it at twice this size.
    static constexpr int kWidth = 180;
    static constexpr int kHeight = 240;

    static void Register();
};

} // namespace game
