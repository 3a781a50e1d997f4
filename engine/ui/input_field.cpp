/*
 * Holds the edited text and the composition apart and pushes their concatenation into the Text on
 * every change. Focus follows the event system's selection: a click asks to be selected, OnSelect
 * starts platform text input, and typed text, compositions and keys are ignored until then.
 * Leaving focus goes through StopEditing, either from EndEdit, which then raises the end-edit
 * event, or from OnDisable, which does not.
 */
#include "engine/ui/input_field.h"

#include "engine/platform/text_input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"

namespace engine {

void InputField::Awake() {
    // A Text assigned before Awake is kept.
    if (_textComponent) return;
    // The usual layout: the field's background with a child "Text" (and a "Placeholder").
    Text* text = GetComponent<Text>();
    // A Text on the field's own object wins over the one on the child.
    if (GameObject* child = gameObject()->FindChild("Text"); !text && child) text = child->GetComponent<Text>();
    SetTextComponent(text);
}

void InputField::SetText(std::string_view text) {
    _text = LimitedToCharacterLimit(utf8::Sanitize(text));
    Redraw();
}

void InputField::SetCharacterLimit(int units) {
    // A negative limit counts as 0, no limit. Text already held is cut at once, without a
    // value-changed event.
    _characterLimit = units > 0 ? units : 0;
    _text = LimitedToCharacterLimit(_text);
    Redraw();
}

void InputField::SetTextComponent(Text* text) {
    _textComponent = text;
    if (text) text->SetSupportRichText(false);
    Redraw();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    _placeholder = placeholder;
    Redraw();
}

void InputField::ActivateInputField() {
    if (EventSystem* events = EventSystem::Current()) events->SetSelected(gameObject());
}

void InputField::DeactivateInputField() {
    EventSystem* events = EventSystem::Current();
    // When this object is selected, clearing the selection leaves the end of the edit to
    // OnDeselect. The direct call covers a missing event system or a selection that is elsewhere.
    if (events && events->Selected() == gameObject()) events->SetSelected(nullptr);
    else EndEdit();
}

void InputField::OnPointerClick(PointerEventData& /*event*/) { ActivateInputField(); }

void InputField::OnSelect() {
    _focused = true;
    // The IME places its candidate window next to this rectangle.
    const RectTransform* rect = GetComponent<RectTransform>();
    const Text* text = _textComponent.Get();
    // Without a RectTransform the Text's rectangle is used, and without either an empty one.
    TextInput::Start(rect ? rect->ScreenRect() : text ? text->ScreenRect() : Rect{});
}

void InputField::OnDeselect() { EndEdit(); }

void InputField::OnDisable() {
    // A field that goes away (its panel closed, its scene unloaded) abandons the edit quietly:
    // no end-edit callback runs into game code while objects are being torn down.
    if (!_focused) return;
    // Must come before the selection is cleared: with the focus flag already down, an OnDeselect
    // that follows returns from EndEdit without raising the event.
    StopEditing();
    EventSystem* events = EventSystem::Current();
    if (events && events->Selected() == gameObject()) events->SetSelected(nullptr);
}

void InputField::EndEdit() {
    if (!_focused) return;
    // The focus is dropped before the callback runs, so a handler that deactivates the field again
    // cannot raise a second end-edit event.
    StopEditing();
    _onEndEdit.Invoke(_text);
}

void InputField::StopEditing() {
    _focused = false;
    _composition.clear(); // an unfinished composition is dropped, as the IME drops it
    TextInput::Stop();
    Redraw();
}

void InputField::OnTextInput(std::string_view text) {
    if (!_focused) return;
    // The committed text takes the composition's place; left in, both would be shown together.
    _composition.clear();
    Commit(text);
}

void InputField::OnTextComposition(std::string_view text) {
    if (!_focused) return;
    _composition = utf8::Sanitize(text);
    Redraw();
}

void InputField::OnKeyDown(Key key) {
    if (!_focused) return;
    if (key == Key::Enter) {
        DeactivateInputField();
    } else if (key == Key::Backspace && _composition.empty() && !_text.empty()) {
        // Reached only with no composition, so the key never removes committed text while a
        // syllable is being built.
        utf8::PopBack(_text);
        Redraw();
        _onValueChanged.Invoke(_text);
    }
}

void InputField::Commit(std::string_view typed) {
    // Kept to tell whether anything was added: with a limit of 5, typing "x" after "hello" leaves
    // the text as it was and raises no event.
    const std::string before = _text;
    _text = LimitedToCharacterLimit(_text + utf8::Sanitize(typed));
    Redraw();
    if (_text != before) _onValueChanged.Invoke(_text);
}

std::string InputField::LimitedToCharacterLimit(std::string_view text) const {
    // Zero has to be handled first, as a prefix of zero units would be empty.
    if (_characterLimit == 0) return std::string(text);
    return std::string(utf8::PrefixWithin(text, static_cast<std::size_t>(_characterLimit)));
}

void InputField::Redraw() {
    // The limit applies to the committed text alone, so the shown text may run past it while
    // composing.
    if (Text* text = _textComponent.Get()) text->SetText(_text + _composition);
    if (Graphic* placeholder = _placeholder.Get()) placeholder->SetEnabled(_text.empty() && _composition.empty());
}

} // namespace engine
