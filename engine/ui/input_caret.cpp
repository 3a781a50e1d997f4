/*
 * Builds the mesh shown over a text while its field is edited: a caret quad at the end and a line
 * under the uncommitted composition. Nothing is cached; PopulateMesh reads the field's focus and
 * composition and the Text's layout on each call, and draws nothing without a focused field that
 * has a Text. The layout supplies the last run's box, while an empty layout falls back to a
 * position worked out from the alignment.
 */
#include "engine/ui/input_caret.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// Where a caret stands in an empty text, by the text's alignment (y: the middle of the line).
Vec2 EmptyTextOrigin(TextAnchor alignment, const Rect& rect, float lineHeight) {
    // The arithmetic needs the anchors numbered row by row from the top, three to a row: value 5
    // gives column 2 and row 1, the right edge at middle height.
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    const float x = column == 0 ? rect.x : column == 1 ? rect.x + rect.width / 2 : rect.x + rect.width;
    const float top = rect.y + rect.height;
    const float y = row == 0 ? top - lineHeight / 2 : row == 1 ? rect.y + rect.height / 2 : rect.y + lineHeight / 2;
    return {x, y};
}

} // namespace

void InputCaret::SetField(InputField* field) {
    _field = field;
    // The caret's rectangle lies over the text, so it must not be a target for pointer rays
    // itself.
    SetRaycastTarget(false);
}

void InputCaret::PopulateMesh(UiMesh& mesh, FontMetrics& fonts) const {
    const InputField* field = _field.Get();
    const Text* text = field ? field->TextComponent() : nullptr;
    const RectTransform* rect = GetRectTransform();
    if (!field || !text || !rect || !field->IsFocused()) return;
    const DrawTexture plain{};
    const std::string& composition = field->CompositionText();
    const TextLayoutResult& layout = text->Layout(fonts);

    float caretX = 0, lineBottom = 0, lineHeight = 0;
    if (layout.runs.empty()) {
        lineHeight = fonts.LineHeight(text->FontSize(), text->GetFontStyle());
        const Vec2 origin = EmptyTextOrigin(text->Alignment(), rect->GetRect(), lineHeight);
        caretX = origin.x;
        // The origin is the middle of the line, while the code below works from its bottom.
        lineBottom = origin.y - lineHeight / 2;
    } else {
        const LaidOutRun& last = layout.runs.back();
        caretX = last.rect.x + last.rect.width;
        lineBottom = last.rect.y;
        lineHeight = last.rect.height;
        if (!composition.empty()) {
            // The composition is the tail of the last run; its share of the run's measured
            // width keeps the line right at any canvas scale.
            const float runWidth = fonts.MeasureWidth(last.run.utf8, last.run.pixelSize, last.run.style);
            const float tailWidth = fonts.MeasureWidth(composition, last.run.pixelSize, last.run.style);
            // With a run box 200 wide, a measured run of 100 and a tail of 25, the line is 50
            // wide. The clamp keeps it within the run, and a zero measurement gives no width
            // instead of a division by zero.
            const float width = runWidth > 0 ? last.rect.width * std::min(1.0f, tailWidth / runWidth) : 0;
            mesh.AddQuad(plain, {caretX - width, lineBottom, width, kUnderlineHeight}, {0, 0, 1, 1}, GetColor());
        }
    }
    // With a half-second blink the period is one second and the caret shows in its first half.
    // Unscaled time keeps it blinking when game time is slowed or stopped.
    const bool blinkOn = std::fmod(Time::UnscaledTime(), 2.0 * kBlinkSeconds) < kBlinkSeconds;
    if (composition.empty() && !blinkOn) return;
    const float inset = lineHeight * 0.15f;
    mesh.AddQuad(plain, {caretX, lineBottom + inset, kCaretWidth, lineHeight - 2 * inset}, {0, 0, 1, 1}, GetColor());
}

} // namespace engine
