#pragma once
// The looks of the monsters of the main battle: which monster a stage shows stays the battle's
// choice, and each battlefield of its band dresses it in a look of its own (the same turn of ten
// stages as the Stage table's backgrounds), so neighbouring blocks of stages do not repeat.
#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

class MonsterLooks {
public:
    static constexpr int kStagesPerLook = 10;

    // 0 .. ArtPaths::kMonsterLooks - 1.
    static int LookOf(int stage);
    // Gives the copied monster `name` (its "Body" sprite) the look of `stage`.
    // The stage display keeps the monster's own portrait ("Icon_Monster/{name}").
    static void Dress(engine::GameObject* monster, std::string_view name, int stage);
};

} // namespace game
