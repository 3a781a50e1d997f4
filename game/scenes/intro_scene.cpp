/*
 * Builds a story screen of three picture and caption rows under a title, with one invisible button
 * over the whole screen. Build reads the player's name, lets BuildPage place each row with the
 * text from Caption, and gives the UILogo component the tap hint and the loading sign. A press
 * anywhere goes to UILogo::TouchToScreen.
 */
#include "game/scenes/intro_scene.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/frame/audio_manager.h"
#include "game/frame/ui_logo.h"
#include "game/frame/util_string.h"
#include "game/scenes/popup_art.h"
#include "game/scenes/startup_art.h"
#include "game/scenes/ui_builder.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;

const Color kInk{0.23f, 0.14f, 0.07f, 1};
// The length of this array sets the number of rows. A fourth picture would also need its own case
// in Caption, whose default would otherwise repeat the third text.
constexpr std::array<std::string_view, 3> kPictures{StartupArt::kIntroVillage, StartupArt::kIntroHero,
                                                    StartupArt::kIntroMerge};
constexpr float kPageHeight = 300;
constexpr float kFirstPageTop = -190;

// Rows start 190, 490 and 790 below the top edge. Each is 280 high in a step of 300, which leaves
// 20 units between two rows.
void BuildPage(GameObject* canvas, int page, std::string_view playerName) {
    const float top = kFirstPageTop - kPageHeight * static_cast<float>(page);
    GameObject* row = UiBuilder::Node(canvas, "Page" + std::to_string(page), {0.5f, 1}, {0, top}, {660, 280}, {0.5f, 1});
    // Pictures alternate sides so the story reads as a strip.
    const float pictureX = page % 2 == 0 ? -170.0f : 170.0f;
    // The caption takes the opposite side through the negated x. On page 0 the picture spans -325
    // to -15 and the caption 20 to 320, both inside the 660 wide row.
    UiBuilder::AddImage(UiBuilder::Node(row, "Picture", {0.5f, 0.5f}, {pictureX, 0}, {310, 214}), kPictures[page]);
    UiBuilder::AddText(UiBuilder::Node(row, "Caption", {0.5f, 0.5f}, {-pictureX, 0}, {300, 240}),
                       IntroScene::Caption(page, playerName), 28, kInk);
}

} // namespace

// Page 0 and page 1 have their own texts, and any other number gets the last one. An empty name is
// replaced by a general word, so the sentence keeps its subject.
std::string IntroScene::Caption(int page, std::string_view playerName) {
    switch (page) {
    case 0: return "평화롭던 왕국에 어느 날 밤, 몬스터들이 몰려왔어요.";
    case 1:
        // The name stands alone (no "용사" before it) and takes the particle its ending asks for.
        return Util_String::Format("{0}은(는) 나무 막대기 하나를 들고 길을 나섰어요.",
                                   {playerName.empty() ? std::string_view("용사") : playerName});
    default: return "같은 무기 두 개를 합치면 더 강한 무기가 돼요. 무기를 합쳐 몬스터를 물리쳐요!";
    }
}

void IntroScene::Build() {
    GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    // The scene can also be built without the data manager; the name is then empty and Caption
    // uses its replacement.
    const GameDataManager* data = GameDataManager::instance();
    const std::string playerName = data ? data->myName() : std::string();

    GameObject* canvas = GameObject::Create("Canvas");
    engine::RectTransform::Ensure(canvas);
    canvas->AddComponent<engine::Canvas>();
    UiBuilder::AddImage(UiBuilder::Fill(canvas, "Background", 20, 20, 20, 20), StartupArt::kIntroBackground);
    UiBuilder::AddText(UiBuilder::Node(canvas, "Title", {0.5f, 1}, {0, -100}, {600, 80}), "프롤로그", 48, kInk,
                       engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    for (int page = 0; page < static_cast<int>(kPictures.size()); ++page) BuildPage(canvas, page, playerName);

    auto* logo = GameObject::Create("UILogo")->AddComponent<UILogo>();
    GameObject* tap = UiBuilder::Node(canvas, "TapToScreen", {0.5f, 0}, {0, 110}, {600, 70});
    UiBuilder::AddText(tap, "화면을 터치하세요", 34, kInk, engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    logo->_tapToScreen = tap;
    // Stands at the same spot as the tap hint and starts hidden, so that the two do not cover each
    // other. UILogo gets both objects.
    GameObject* loading = UiBuilder::Node(canvas, "Loading", {0.5f, 0}, {0, 110}, {420, 72});
    UiBuilder::AddImage(UiBuilder::Node(loading, "Spinner", {0, 0.5f}, {40, 0}, {48, 48}), PopupArt::kSpinner);
    UiBuilder::AddText(UiBuilder::Fill(loading, "Text", 76, 6, 10, 6), "불러오는 중...", 30, kInk);
    loading->SetActive(false);
    logo->_loading = loading;

    // In front of everything: the whole screen is the tap control.
    GameObject* touch = UiBuilder::Fill(canvas, "TouchToScreen");
    const engine::Handle<UILogo> target = logo;
    // Made last, so it lies over all other children of the canvas. The callback asks the handle at
    // each press and does nothing if the control is gone.
    UiBuilder::AddButton(touch, "", "", 1, Color::Clear(), [target] {
        if (UILogo* control = target.Get()) control->TouchToScreen();
    });
    // The colour given to AddButton is the label's, so the image is cleared separately. It stays
    // in place because it is the area that takes the press. The result is used unchecked, which
    // relies on AddButton having put an Image on this object.
    touch->GetComponent<engine::Image>()->SetColor(Color::Clear());
}

} // namespace game
