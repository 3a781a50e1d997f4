#pragma once
// An interface text: UTF-8 with the colour markup (see rich_text.h), a font size in canvas
// units, alignment, wrapping and a visible-character limit for typewriter effects. Layout is
// cached until the text, its settings or its rectangle change.
#include <string>
#include <utility>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

class Text : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string utf8);
    int FontSize() const { return _settings.fontSize; }
    void SetFontSize(int size);
    FontStyle GetFontStyle() const { return _settings.style; }
    void SetFontStyle(FontStyle style);
    TextAnchor Alignment() const { return _settings.alignment; }
    void SetAlignment(TextAnchor alignment);
    HorizontalWrapMode HorizontalOverflow() const { return _settings.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode VerticalOverflow() const { return _settings.verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    float LineSpacing() const { return _settings.lineSpacing; }
    void SetLineSpacing(float spacing);
    bool SupportRichText() const { return _richText; }
    void SetSupportRichText(bool richText);

    // Typewriter: only the first `count` characters outside tags are drawn; negative: all.
    int MaxVisibleCharacters() const { return _settings.maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int count);
    // Characters outside tags (what the limit counts).
    int VisibleCharacterCount() const;
    // The text without markup.
    std::string PlainText() const;

    // The layout for the current rect (cached).
    const TextLayoutResult& Layout(FontMetrics& fonts) const;
    void PopulateMesh(UiMesh& mesh, FontMetrics& fonts) const override;

private:
    // Sets a field that the layout depends on; a change drops the cached layout.
    template <typename T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        _layoutValid = false;
    }

    std::string _text;
    TextSettings _settings;
    bool _richText = true;

    mutable bool _layoutValid = false;
    mutable Rect _layoutRect;
    mutable const FontMetrics* _layoutFonts = nullptr;
    mutable TextLayoutResult _layout;
};

} // namespace engine
