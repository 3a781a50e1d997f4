/*
 * Puts a portrait together from four image layers and types out one line of text at a time.
 * MyDialog and ListDialog both show the speaker, set the portrait and go through StartLine, which
 * restarts the typewriter routine. OnClose decides from `_isList` and `_progress` whether a tap
 * brings the next line or ends the dialog. The end action is stored when a dialog opens and runs
 * only after the dialog is hidden.
 */
#include "game/ui/ui_dialog.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/render/sprite_provider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"

namespace game {
namespace {

// A layer whose sprite is missing stays empty: a sprite-less image would draw a plain box.
void ShowSprite(const engine::Handle<engine::Image>& layer, engine::SpritePtr sprite) {
    engine::Image* image = layer.Get();
    if (!image) return;
    // The test has to come before the next line, which moves from `sprite`.
    image->SetEnabled(sprite != nullptr);
    image->SetSprite(std::move(sprite));
}

// Only the hair layers use a fallback; a missing body or face sprite leaves its layer switched
// off.
engine::SpritePtr FindOr(std::string_view path, std::string_view fallback) {
    if (engine::SpritePtr sprite = engine::SpriteProvider::Find(path)) return sprite;
    return engine::SpriteProvider::Load(fallback);
}

} // namespace

std::string UIDialog::BodyPath(int clothIndex) { return "Illust_Body/body_" + std::to_string(clothIndex); }
std::string UIDialog::HairBackPath(int hairIndex) { return "Illust_Hair/hair" + std::to_string(hairIndex) + "_b"; }
std::string UIDialog::HairFrontPath(int hairIndex) { return "Illust_Hair/hair" + std::to_string(hairIndex) + "_f"; }

std::string UIDialog::FacePath(Emotion emotion) {
    switch (emotion) {
    case Emotion::BASE: return "Illust_Emotion/base";
    case Emotion::ANGRY: return "Illust_Emotion/angry";
    case Emotion::SAD: return "Illust_Emotion/sad";
    case Emotion::SHY: return "Illust_Emotion/shy";
    case Emotion::SMILE: return "Illust_Emotion/smile";
    }
    // Reached only by a value outside the enum; SetEmotion then empties the face layer without a
    // sprite lookup.
    return "";
}

void UIDialog::MyDialog(std::string_view name, const std::string& str, int bodyIndex, int hairIndex, Emotion emotion,
                        std::function<void()> endAction) {
    // Drops a list this line replaces; otherwise the next tap would go on with the old list's
    // lines.
    _isList = false;
    ShowSpeaker(name);
    SetHair(hairIndex);
    SetBody(bodyIndex);
    SetEmotion(emotion);
    StartLine(str);
    _endAction = std::move(endAction);
}

void UIDialog::SelectDialog(std::string_view name, const std::string& str, int bodyIndex, int hairIndex,
                            Emotion emotion, std::function<void()> endAction) {
    MyDialog(name, str, bodyIndex, hairIndex, emotion, std::move(endAction));
}

void UIDialog::ListDialog(std::string_view name, std::vector<std::string> str, int bodyIndex, int hairIndex,
                          std::vector<Emotion> emotion, std::function<void()> endAction) {
    _isList = true;
    // `_progress` counts the lines already started, so it is also the index of the next one. With
    // three lines it is 1 after opening, two taps bring it to 3, and the third tap closes.
    _progress = 0;
    _listTalk = std::move(str);
    _listEmotion = std::move(emotion);
    if (_listTalk.empty()) return;
    if (_listEmotion.size() < _listTalk.size())
        engine::Log::Error("UIDialog: fewer emotions than lines; the missing faces are BASE");
    ShowSpeaker(name);
    SetHair(hairIndex);
    SetBody(bodyIndex);
    _endAction = std::move(endAction);
    ListDialogInClass(_listTalk[0], EmotionOfLine(0));
}

// A tap during typing does not complete the line: it moves straight on to the next one, or closes
// the dialog.
void UIDialog::OnClose() {
    if (_isList && _progress != static_cast<int>(_listTalk.size())) {
        const auto line = static_cast<std::size_t>(_progress);
        ListDialogInClass(_listTalk[line], EmotionOfLine(line));
        return;
    }
    // Hidden before the action runs, so a dialog opened by the action is not hidden again here.
    gameObject()->SetActive(false);
    // A copy: the action may open the next dialog, which replaces the stored one.
    if (std::function<void()> action = _endAction) action();
}

void UIDialog::SetInventoryAvatar(int bodyIndex, int hairIndex, Emotion emotion) {
    SetHair(hairIndex);
    SetBody(bodyIndex);
    SetEmotion(emotion);
}

void UIDialog::SetHair(int index) {
    engine::Image* back = _hairBack.Get();
    engine::Image* front = _hairFront.Get();
    if (back) {
        // The front layer takes the whole position of the back layer, x and z included, so the two
        // stay aligned. Without a back layer neither is moved.
        engine::Vec3 position = back->gameObject()->LocalPosition();
        position.y = index == kTallHairIndex ? kTallHairY : kHairY;
        back->gameObject()->SetLocalPosition(position);
        if (front) front->gameObject()->SetLocalPosition(position);
    }
    // A hair index without a sprite of its own shows hair 0, each layer deciding separately. The
    // height above still follows the requested index.
    ShowSprite(_hairBack, FindOr(HairBackPath(index), HairBackPath(0)));
    ShowSprite(_hairFront, FindOr(HairFrontPath(index), HairFrontPath(0)));
}

void UIDialog::SetBody(int index) { ShowSprite(_body, engine::SpriteProvider::Find(BodyPath(index))); }

void UIDialog::SetEmotion(Emotion emotion) {
    const std::string path = FacePath(emotion);
    ShowSprite(_face, path.empty() ? nullptr : engine::SpriteProvider::Find(path));
}

void UIDialog::ShowSpeaker(std::string_view name) {
    gameObject()->SetActive(true);
    if (engine::Text* text = _name.Get()) {
        text->gameObject()->SetActive(true);
        text->SetText(std::string(name));
    }
}

// Shared by the opening of a list and by each later tap, so `_progress` moves in this one place.
void UIDialog::ListDialogInClass(const std::string& str, Emotion emotion) {
    SetEmotion(emotion);
    StartLine(str);
    ++_progress;
}

void UIDialog::StartLine(const std::string& str) {
    if (engine::Text* text = _limitVisible.Get()) {
        text->SetText(str);
        // The whole text is set at once and only its visible part grows.
        text->SetMaxVisibleCharacters(0);
    }
    // Counted in UTF-16 units: a character above U+FFFF counts as two and takes two steps. An
    // empty line gives 0, and the typewriter ends at once.
    _charMaxCount = static_cast<int>(engine::utf8::Utf16Length(str));
    // A typewriter still running for the previous line would otherwise raise the visible limit
    // alongside the new one.
    StopAllRoutines();
    StartRoutine(Typewriter());
}

engine::Routine UIDialog::Typewriter() {
    // Runs up to the full length, so the last character shows too.
    for (int shown = 0; shown < _charMaxCount;) {
        ++shown;
        // The label is looked up again at each step, since it may have gone during the wait.
        if (engine::Text* text = _limitVisible.Get()) text->SetMaxVisibleCharacters(shown);
        // The wait follows the step, so the first character shows without delay; a line of 40
        // takes 40 x 0.025 = 1 second.
        co_await engine::WaitForSeconds{kCharacterInterval};
    }
}

// With three lines and two emotions, the third line gets BASE.
Emotion UIDialog::EmotionOfLine(std::size_t line) const {
    return line < _listEmotion.size() ? _listEmotion[line] : Emotion::BASE;
}

} // namespace game
