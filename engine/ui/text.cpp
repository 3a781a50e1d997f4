/*
 * Holds an interface text with its settings and turns it into quads. The setters go through
 * Change, which drops the cached layout only when a value really differs; Layout rebuilds it on
 * demand, and PopulateMesh adds one quad for each laid-out run.
 */
#include "engine/ui/text.h"

#include "engine/render/utf8.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Text::SetText(std::string utf8) { Change(_text, std::move(utf8)); }
void Text::SetFontSize(int size) { Change(_settings.fontSize, size); }
void Text::SetFontStyle(FontStyle style) { Change(_settings.style, style); }
void Text::SetAlignment(TextAnchor alignment) { Change(_settings.alignment, alignment); }
void Text::SetHorizontalOverflow(HorizontalWrapMode mode) { Change(_settings.horizontalOverflow, mode); }
void Text::SetVerticalOverflow(VerticalWrapMode mode) { Change(_settings.verticalOverflow, mode); }
void Text::SetLineSpacing(float spacing) { Change(_settings.lineSpacing, spacing); }
void Text::SetSupportRichText(bool richText) { Change(_richText, richText); }
void Text::SetMaxVisibleCharacters(int count) { Change(_settings.maxVisibleCharacters, count); }

int Text::VisibleCharacterCount() const {
    return _richText ? RichText::VisibleCharacterCount(_text) : Utf8::CountCodePoints(_text);
}

std::string Text::PlainText() const { return _richText ? RichText::StripTags(_text) : _text; }

const TextLayoutResult& Text::Layout(FontMetrics& fonts) const {
    const RectTransform* rect = GetRectTransform();
    const Rect area = rect ? rect->GetRect() : Rect{};
    // The rectangle and the fonts can change without a call to a setter, so they are compared
    // here. The fonts are compared by address only.
    if (!_layoutValid || !(area == _layoutRect) || _layoutFonts != &fonts) {
        _layout = TextLayout::Layout(RichText::Parse(_text, _richText), _settings, area, fonts);
        _layoutRect = area;
        _layoutFonts = &fonts;
        _layoutValid = true;
    }
    // The reference leads to the cache, so a later rebuild changes what the caller sees.
    return _layout;
}

void Text::PopulateMesh(UiMesh& mesh, FontMetrics& fonts) const {
    const Color base = GetColor();
    if (base.a <= 0 || _text.empty()) return;
    for (const LaidOutRun& run : Layout(fonts).runs) {
        // Markup colours replace the tint but keep fading with the graphic's alpha.
        Color colour = run.color.value_or(base);
        // With a graphic alpha of 0.5, a markup alpha of 0.8 is drawn at 0.4.
        if (run.color) colour.a *= base.a;
        mesh.AddQuad({nullptr, run.run}, run.rect, {0, 0, 1, 1}, colour);
    }
}

} // namespace engine
