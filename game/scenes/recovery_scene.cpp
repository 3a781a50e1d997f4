/*
 * Builds the scene that offers to restore a save, and loads it. Show registers a builder under the
 * scene's name with the offer and the follow-up action stored inside it, then asks the scene
 * manager for that name. Build lays out the window and gives the UISaveRecovery component the
 * offer, the action, its text fields and its restore button; the two buttons call back into that
 * component.
 */
#include "game/scenes/recovery_scene.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/scenes/popup_art.h"
#include "game/scenes/startup_art.h"
#include "game/scenes/ui_builder.h"
#include "game/ui/ui_save_recovery.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;

const Color kDetail{0.45f, 0.38f, 0.32f, 1};
const Color kLabel{0.35f, 0.2f, 0.05f, 1};

// Binds a button to a member function through a handle, so a press after the component is gone
// does nothing.
std::function<void()> On(UISaveRecovery* offer, void (UISaveRecovery::*action)()) {
    const engine::Handle<UISaveRecovery> target = offer;
    return [target, action] {
        if (UISaveRecovery* o = target.Get()) (o->*action)();
    };
}

void Build(const SaveRecovery::Offer& offer, const std::function<engine::Status()>& goOn) {
    GameObject* canvas = GameObject::Create("Canvas");
    engine::RectTransform::Ensure(canvas);
    canvas->AddComponent<engine::Canvas>();
    UiBuilder::AddImage(UiBuilder::Fill(canvas, "Background"), StartupArt::kLogoBackground);

    GameObject* root = UiBuilder::Fill(canvas, "UISaveRecovery");
    UiBuilder::AddImage(root, "", PopupArt::kDim);
    auto* recovery = root->AddComponent<UISaveRecovery>();
    // These are set after AddComponent returns, so nothing the component runs while being added
    // can rely on them.
    recovery->offer = offer;
    recovery->goOn = goOn;

    GameObject* window = UiBuilder::Node(root, "Window", {0.5f, 0.5f}, {0, 0}, {660, 900});
    UiBuilder::AddImage(window, PopupArt::kFrame);
    UiBuilder::AddText(UiBuilder::Node(window, "Title", {0.5f, 1}, {0, -70}, {580, 70}), UiBuilder::Local("Recovery_Title"),
                       40, PopupArt::kInk, engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    // The problem, detail and question texts start out empty; the component holds pointers to
    // them, while the title and button labels are fixed here.
    recovery->_problem = UiBuilder::AddText(UiBuilder::Node(window, "Problem", {0.5f, 1}, {0, -190}, {560, 140}), "", 30, PopupArt::kInk);
    engine::Text* detail = UiBuilder::AddText(UiBuilder::Node(window, "Detail", {0.5f, 1}, {0, -330}, {560, 130}), "", 20, kDetail);
    detail->SetLineSpacing(1.1f);
    recovery->_detail = detail;
    engine::Text* question = UiBuilder::AddText(UiBuilder::Node(window, "Question", {0.5f, 1}, {0, -520}, {560, 220}), "", 30, PopupArt::kInk);
    question->SetLineSpacing(1.2f);
    recovery->_question = question;

    // With centres at -140 and 140 and a width of 250, the two buttons leave a gap of 30 between
    // them.
    GameObject* restore = UiBuilder::Node(window, "Restore", {0.5f, 0}, {-140, 50}, {250, 90}, {0.5f, 0});
    UiBuilder::AddButton(restore, PopupArt::kButtonYellow, UiBuilder::Local("Recovery_Restore"), 32, kLabel,
                         On(recovery, &UISaveRecovery::OnRestore));
    recovery->_restoreButton = restore;
    UiBuilder::AddButton(UiBuilder::Node(window, "Quit", {0.5f, 0}, {140, 50}, {250, 90}, {0.5f, 0}), PopupArt::kButtonBlue,
                         UiBuilder::Local("Recovery_Quit"), 32, Color::White(), On(recovery, &UISaveRecovery::OnQuit));
}

} // namespace

void RecoveryScene::Show(SaveRecovery::Offer offer, std::function<engine::Status()> goOn) {
    // The closure owns both values, since Show's parameters end with the call while the builder
    // stays registered. Build takes them by const reference and copies them, so the scene can be
    // built again from the same registration. Registering must come before the load, which finds
    // the scene by name.
    engine::SceneManager::Register(std::string(kName), [offer = std::move(offer), goOn = std::move(goOn)] { Build(offer, goOn); });
    engine::SceneManager::LoadScene(kName);
}

} // namespace game
