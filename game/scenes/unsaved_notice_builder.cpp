/*
 * Builds the hidden notice band and hands its panel and its blank text to the component on the
 * holder, which shows and fills them later.
 */
#include "game/scenes/unsaved_notice_builder.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/scenes/ui_builder.h"
#include "game/ui/ui_unsaved_notice.h"

namespace game {

UIUnsavedNotice* UnsavedNoticeBuilder::Build(engine::GameObject* canvas) {
    engine::GameObject* holder = UiBuilder::Node(canvas, "UnsavedNotice", {0.5f, 1.0f}, {0, -150}, {700, 84});
    auto* notice = holder->AddComponent<UIUnsavedNotice>();
    engine::GameObject* panel = UiBuilder::Fill(holder, "Panel");
    UiBuilder::AddImage(panel, "", engine::Color{0.62f, 0.08f, 0.06f, 0.92f})->SetRaycastTarget(false);
    engine::Text* text = UiBuilder::AddText(UiBuilder::Fill(panel, "Text", 16, 6, 16, 6), "", 26, engine::Color::White());
    text->SetRaycastTarget(false);
    notice->_panel = panel;
    notice->_text = text;
    // Just the panel is hidden: the holder with the notice component stays active.
    panel->SetActive(false);
    return notice;
}

} // namespace game
