#pragma once
// The save code in the settings: the code of the current progress to copy out, and a field to
// paste one into. A pasted code is checked whole, shown (name, stage, gold) and asked about
// before it replaces anything; after the import the game starts again from "Main".
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "game/save/save_code.h"

namespace engine {
class InputField;
class Text;
} // namespace engine

namespace game {

class UISaveCodePopup : public engine::Component {
public:
    static constexpr std::size_t kCharactersPerLine = 36;

    static UISaveCodePopup* instance() { return _instance.Get(); }

    void Show();
    void Close();
    // The code to the clipboard.
    void Copy();
    // The clipboard into the field.
    void Paste();
    // Checks the field's code, shows what it holds and asks; yes imports it.
    void Load();

    const std::string& ShownCode() const { return _shownCode; }

    engine::Handle<engine::GameObject> _thisObj;
    engine::Handle<engine::Text> _code;
    engine::Handle<engine::InputField> _field;

protected:
    void Awake() override;

private:
    // `warnedOfUnsaved`: the question said that progress is not saved.
    static void Import(const SaveCode::Contents& contents, bool warnedOfUnsaved);

    static inline engine::Handle<UISaveCodePopup> _instance;
    std::string _shownCode;
};

} // namespace game
