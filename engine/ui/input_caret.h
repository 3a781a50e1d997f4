#pragma once
// What an input field shows while it is edited: a caret after the text (blinking, solid while
// the IME composes) and a line under the composition, the part the IME has not committed yet.
// It draws in its own rectangle, which must be the field's text rectangle (a child filling
// the Text's object), and takes the positions from the Text's own layout.
#include "engine/core/handle.h"
#include "engine/ui/graphic.h"

namespace engine {

class InputField;
class Text;

class InputCaret final : public Graphic {
public:
    static constexpr float kBlinkSeconds = 0.5f;
    static constexpr float kCaretWidth = 3;
    static constexpr float kUnderlineHeight = 3;

    void SetField(InputField* field);
    void PopulateMesh(UiMesh& mesh, FontMetrics& fonts) const override;

private:
    Handle<InputField> _field;
};

} // namespace engine
