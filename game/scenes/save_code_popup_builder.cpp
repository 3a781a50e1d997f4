/*
 * Assembles the popup as a dimmed full-screen root with a framed window, and wires the buttons to
 * methods of the UISaveCodePopup on that root. The component is added before the window's content,
 * because the buttons bind to it and its _code and _field are filled in as those parts are made.
 * The window is laid out from the top down by fixed offsets, so a change of one height means
 * moving what lies below it.
 */
#include "game/scenes/save_code_popup_builder.h"

#include <functional>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/art/art_paths.h"
#include "game/scenes/popup_art.h"
#include "game/scenes/ui_builder.h"
#include "game/ui/ui_save_code_popup.h"

namespace game {
namespace {

using engine::GameObject;


// Binds a popup method to a click through a handle, not the raw pointer: once the popup is
// destroyed, Get gives null and the click does nothing.
std::function<void()> On(UISaveCodePopup* popup, void (UISaveCodePopup::*action)()) {
    const engine::Handle<UISaveCodePopup> target = popup;
    return [target, action] {
        if (UISaveCodePopup* p = target.Get()) (p->*action)();
    };
}

// The pivot is the top centre, so position.y is the button's upper edge. Copy at -752 with a
// height of 80 ends at 832 from the window's top, which leaves 28 before the field at 860.
void Button(GameObject* window, const char* name, engine::Vec2 position, std::string_view art, const char* labelKey,
            std::function<void()> onClick) {
    GameObject* button = UiBuilder::Node(window, name, {0.5f, 1}, position, {180, 80}, {0.5f, 1});
    UiBuilder::AddButton(button, art, UiBuilder::Local(labelKey), 28, PopupArt::kInk, std::move(onClick));
}

} // namespace

UISaveCodePopup* SaveCodePopupBuilder::Build(GameObject* canvas) {
    GameObject* root = UiBuilder::Fill(canvas, "UISaveCodePopup");
    UiBuilder::AddImage(root, "", PopupArt::kDim); // swallows taps meant for the panel below
    auto* popup = root->AddComponent<UISaveCodePopup>();
    popup->_thisObj = root;

    GameObject* window = UiBuilder::Node(root, "Window", {0.5f, 0.5f}, {0, 0}, {640, 1100});
    UiBuilder::AddImage(window, PopupArt::kFrame);
    UiBuilder::AddText(UiBuilder::Node(window, "Title", {0.5f, 1}, {0, -60}, {500, 70}),
                       UiBuilder::Local("SaveCode_Title"), 40, PopupArt::kInk, engine::TextAnchor::MiddleCenter,
                       engine::FontStyle::Bold);
    UiBuilder::AddButton(UiBuilder::Node(window, "Close", {1, 1}, {-14, -14}, {76, 76}), PopupArt::kButtonX, "", 1,
                         engine::Color::White(), On(popup, &UISaveCodePopup::Close));

    GameObject* code = UiBuilder::Node(window, "Code", {0.5f, 1}, {0, -120}, {560, 620}, {0.5f, 1});
    UiBuilder::AddImage(code, ArtPaths::kPanel);
    popup->_code = UiBuilder::AddText(UiBuilder::Fill(code, "Text", 16, 12, 16, 12), "", 20, PopupArt::kInk,
                                      engine::TextAnchor::UpperLeft);
    Button(window, "Copy", {0, -752}, ArtPaths::kButtonBlue, "SaveCode_Copy", On(popup, &UISaveCodePopup::Copy));

    GameObject* field = UiBuilder::Node(window, "Field", {0.5f, 1}, {0, -860}, {560, 84}, {0.5f, 1});
    popup->_field =
        UiBuilder::AddTextField(field, {ArtPaths::kPanel, 18, 24, 24, PopupArt::kInk, PopupArt::kHint}, UiBuilder::Local("SaveCode_PasteHint"));
    // The pair shares one line: with a width of 180, Paste spans -190 to -10 and Load 10 to 190
    // around the window's centre.
    Button(window, "Paste", {-100, -966}, ArtPaths::kButtonGreen, "SaveCode_Paste", On(popup, &UISaveCodePopup::Paste));
    Button(window, "Load", {100, -966}, ArtPaths::kButtonYellow, "SaveCode_Load", On(popup, &UISaveCodePopup::Load));
    return popup;
}

} // namespace game
