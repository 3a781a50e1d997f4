#pragma once
// A one-line text field. A tap focuses it (it becomes the event system's selected object and
// asks the platform for text input, so an IME can compose); typed text arrives committed or
// as a composition. The composition (a Hangul syllable being built) is shown after the text
// but is not part of it until the IME commits it. Backspace removes the last character (the
// IME takes it while composing), Enter or a press elsewhere ends the edit. The caret is always at
// the end. The text shows through a Text component, with markup off, so typed tags stay text.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/selection_handlers.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Graphic;
class Text;

class InputField : public Component,
                   public IPointerClickHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public ITextInputHandler {
public:
    const std::string& GetText() const { return _text; }
    // Sets the text as given (cleaned and cut to the limit), without raising events.
    void SetText(std::string_view text);
    // The IME's uncommitted text while composing.
    const std::string& CompositionText() const { return _composition; }

    // Maximum length in UTF-16 units (a Hangul syllable counts 1); 0: no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int units);

    // By default the Text on the field's own object, else on its child "Text".
    void SetTextComponent(Text* text);
    Text* TextComponent() const { return _textComponent.Get(); }
    // Shown (enabled) only while there is neither text nor a composition.
    void SetPlaceholder(Graphic* placeholder);

    bool IsFocused() const { return _focused; }
    // Focus as a tap does / end the edit as Enter does (needs the EventSystem).
    void ActivateInputField();
    void DeactivateInputField();

    // Raised with the text after each change by typing.
    UiEvent<const std::string&>& OnValueChanged() { return _onValueChanged; }
    // Raised with the text when an edit ends: Enter or a press elsewhere (a field that is
    // disabled while focused drops its focus without it).
    UiEvent<const std::string&>& OnEndEdit() { return _onEndEdit; }

    void OnPointerClick(PointerEventData& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(std::string_view text) override;
    void OnTextComposition(std::string_view text) override;
    void OnKeyDown(Key key) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Commit(std::string_view typed);
    void EndEdit();
    void StopEditing();
    void Redraw();
    std::string LimitedToCharacterLimit(std::string_view text) const;

    std::string _text;
    std::string _composition;
    int _characterLimit = 0;
    bool _focused = false;
    Handle<Text> _textComponent;
    Handle<Graphic> _placeholder;
    UiEvent<const std::string&> _onValueChanged;
    UiEvent<const std::string&> _onEndEdit;
};

} // namespace engine
