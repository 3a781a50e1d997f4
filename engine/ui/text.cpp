#include "engine/ui/text.h"

#include "engine/render/utf8.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Text::SetText(std::string utf8) {
    if (utf8 == _text) return;
    _text = std::move(utf8);
    Invalidate();
}

void Text::SetFontSize(int size) {
    _settings.fontSize = size;
    Invalidate();
}

void Text::SetFontStyle(FontStyle style) {
    _settings.style = style;
    Invalidate();
}

void Text::SetAlignment(TextAnchor alignment) {
    _settings.alignment = alignment;
    Invalidate();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    _settings.horizontalOverflow = mode;
    Invalidate();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    _settings.verticalOverflow = mode;
    Invalidate();
}

void Text::SetLineSpacing(float spacing) {
    _settings.lineSpacing = spacing;
    Invalidate();
}

void Text::SetSupportRichText(bool richText) {
    _richText = richText;
    Invalidate();
}

void Text::SetMaxVisibleCharacters(int count) {
    if (count == _settings.maxVisibleCharacters) return;
    _settings.maxVisibleCharacters = count;
    Invalidate();
}

int Text::VisibleCharacterCount() const {
    return _richText ? RichText::VisibleCharacterCount(_text) : Utf8::CountCodePoints(_text);
}

std::string Text::PlainText() const { return _richText ? RichText::StripTags(_text) : _text; }

const TextLayoutResult& Text::Layout(FontMetrics& fonts) const {
    const RectTransform* rect = GetRectTransform();
    const Rect area = rect ? rect->GetRect() : Rect{};
    if (!_layoutValid || !(area == _layoutRect) || _layoutFonts != &fonts) {
        _layout = TextLayout::Layout(RichText::Parse(_text, _richText), _settings, area, fonts);
        _layoutRect = area;
        _layoutFonts = &fonts;
        _layoutValid = true;
    }
    return _layout;
}

void Text::PopulateMesh(UiMesh& mesh, FontMetrics& fonts) const {
    const Color base = GetColor();
    if (base.a <= 0 || _text.empty()) return;
    for (const LaidOutRun& run : Layout(fonts).runs) {
        // Markup colours replace the tint but keep fading with the graphic's alpha.
        Color colour = run.color.value_or(base);
        if (run.color) colour.a *= base.a;
        mesh.AddQuad({nullptr, run.run}, run.rect, {0, 0, 1, 1}, colour);
    }
}

} // namespace engine
