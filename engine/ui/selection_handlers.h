#pragma once
// The selected object (at most one: the focused input field) hears of its selection and
// receives the typed text and the editing keys.
#include <string_view>

#include "engine/input/key.h"

namespace engine {

class ISelectHandler {
public:
    virtual void OnSelect() = 0;

protected:
    ~ISelectHandler() = default;
};

class IDeselectHandler {
public:
    virtual void OnDeselect() = 0;

protected:
    ~IDeselectHandler() = default;
};

class ITextInputHandler {
public:
    // Committed text (UTF-8).
    virtual void OnTextInput(std::string_view text) = 0;
    // The IME's current uncommitted text; empty when the composition ends.
    virtual void OnTextComposition(std::string_view text) = 0;
    virtual void OnKeyDown(Key key) = 0;

protected:
    ~ITextInputHandler() = default;
};

} // namespace engine
