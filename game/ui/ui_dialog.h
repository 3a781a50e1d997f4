#pragma once
// The character dialog: the speaker's name, a portrait of hair, body and face layers, and a
// typewriter text. One line at a time, or a list of lines that each tap advances; a new call
// replaces whatever is shown (there is no queue).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "game/ui/emotion.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class UIDialog : public engine::Component {
public:
    // Seconds between two characters of the typewriter.
    static constexpr float kCharacterInterval = 0.025f;
    // Local height of both hair layers; hair 3 is a taller cut drawn higher.
    static constexpr float kHairY = 63;
    static constexpr float kTallHairY = 151;
    static constexpr int kTallHairIndex = 3;

    // Portrait sprite paths ("" names no sprite).
    static std::string BodyPath(int clothIndex);
    static std::string HairBackPath(int hairIndex);
    static std::string HairFrontPath(int hairIndex);
    static std::string FacePath(Emotion emotion);

    // One line; `endAction` (may be empty) runs when the tap closes it.
    void MyDialog(std::string_view name, const std::string& str, int bodyIndex, int hairIndex, Emotion emotion,
                  std::function<void()> endAction);
    // The same as MyDialog; the confirmation dialog is its own object with its own buttons.
    void SelectDialog(std::string_view name, const std::string& str, int bodyIndex, int hairIndex, Emotion emotion,
                      std::function<void()> endAction);
    // Several lines, one emotion per line. An empty list shows nothing and keeps no end action.
    void ListDialog(std::string_view name, std::vector<std::string> str, int bodyIndex, int hairIndex,
                    std::vector<Emotion> emotion, std::function<void()> endAction);

    // The tap: the next line of a list, else hide and run the end action.
    void OnClose();
    void OnCancel() {}

    void SetInventoryAvatar(int bodyIndex, int hairIndex, Emotion emotion);
    void SetHair(int index);
    void SetBody(int index);
    void SetEmotion(Emotion emotion);

    bool IsList() const { return _isList; }
    int CharMaxCount() const { return _charMaxCount; }
    int Progress() const { return _progress; }

    // Scene wiring. The dialog text carries the visible-character limit.
    engine::Handle<engine::Text> _limitVisible;
    engine::Handle<engine::Text> _name;
    engine::Handle<engine::Image> _hairBack;
    engine::Handle<engine::Image> _body;
    engine::Handle<engine::Image> _face;
    engine::Handle<engine::Image> _hairFront;

private:
    void ShowSpeaker(std::string_view name);
    void ListDialogInClass(const std::string& str, Emotion emotion);
    void StartLine(const std::string& str);
    engine::Routine Typewriter();
    Emotion EmotionOfLine(std::size_t line) const;

    std::function<void()> _endAction;
    std::vector<std::string> _listTalk;
    std::vector<Emotion> _listEmotion;
    bool _isList = false;
    int _charMaxCount = 0;
    int _progress = 0;
};

} // namespace game
