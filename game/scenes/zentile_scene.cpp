/*
 * Assembles the number-merging puzzle scene in code: camera and backdrop, board, main canvas with
 * its views, and a canvas for the common popups above it. Register supplies the sprites and the
 * templates for tiles and reward effects, which the scene refers to by key. Build creates the
 * managers and passes the UIManager through the view builders, which store the objects it works
 * with in its fields and bind the buttons to its methods. The play mode decides between a timed
 * header and one with a way out.
 */
#include "game/scenes/zentile_scene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/templates.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/frame/app_settings.h"
#include "game/puzzle/android_back_button_handler.h"
#include "game/puzzle/camera_controller.h"
#include "game/puzzle/game_manager.h"
#include "game/puzzle/grid_item_manager.h"
#include "game/puzzle/item_data_manager.h"
#include "game/puzzle/match_item.h"
#include "game/puzzle/reward_effect_controller.h"
#include "game/puzzle/sound_manager.h"
#include "game/puzzle/ui_manager.h"
#include "game/scenes/common_popups_builder.h"
#include "game/scenes/ui_builder.h"
#include "game/scenes/zentile_art.h"
#include "game/ui/ui_stage_info.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Handle;
using engine::Vec2;
namespace Z = Zentile;

const Color kText = Color::White();
const Color kGold = Color::FromRgba(0xF2, 0xC1, 0x3B);
const Color kDark = Color::FromRgba(0x2B, 0x1E, 0x5C);
constexpr int kLevelCount = 20;

// Twenty levels round the colour wheel, each worth more than the one before; the pictures are
// the weapons of the same level.
std::vector<Z::ItemData> Levels() {
    std::vector<Z::ItemData> levels;
    for (int i = 0; i < kLevelCount; ++i) {
        // Stepping by 7 round 20 places gives each level its own hue, because 7 and 20 share no
        // factor, and puts neighbouring levels far apart on the wheel. The result lies from 0 to
        // 5.7, one unit for each sixth of the wheel. Changing kLevelCount to a multiple of 7 would
        // make hues repeat.
        const float hue = static_cast<float>(i * 7 % kLevelCount) / kLevelCount * 6;
        // The channel that rises or falls within the sector. For i = 1 the hue is 2.1, so x is 0.1
        // and sector 2 gives (0, 1, 0.1), a green that soft turns into about (0.35, 0.95, 0.41).
        const float x = 1 - std::abs(std::fmod(hue, 2.0f) - 1);
        const int sector = static_cast<int>(hue);
        const float rgb[6][3] = {{1, x, 0}, {x, 1, 0}, {0, 1, x}, {0, x, 1}, {x, 0, 1}, {1, 0, x}};
        const float* c = rgb[sector % 6];
        // Squeezes a channel from 0..1 into 0.35..0.95, so even the purest hue keeps some of the
        // other channels.
        const auto soft = [](float v) { return 0.35f + 0.6f * v; };
        // Numbers run from 1 and letters from 'A' to 'T'; more than 26 levels would run past 'Z'.
        // The last value doubles from 10 at i = 0 to 40960 at i = 12, where the cap on the shift
        // holds it.
        levels.push_back({{soft(c[0]), soft(c[1]), soft(c[2]), 1}, i + 1, static_cast<char>('A' + i), 10 * (1 << std::min(i, 12))});
    }
    return levels;
}

// Rules of the board: 7 rows by 6 columns make 42 cells. The minimum of 3 cells to combine is also
// spelled out in the start hint that BuildControls writes, so the two have to change together.
Z::GridSettings Settings() {
    Z::GridSettings s;
    s.rowCount = 7;
    s.columnCount = 6;
    s.minValueRandom = 0;
    s.maxValueRandom = 2;
    s.distanceBetweenMinAndMax = 3;
    s.minCellMustCombine = 3;
    s.isAllowHint = true;
    s.waitingTimeSecondToHint = 5;
    s.delayTimeDoAnim = 0.1f;
    s.numberTimesDoAnim = 2;
    return s;
}

// Registers a function that fills an empty root with a complete tile, and hands the parts to the
// MatchItem through its fields, so it needn't search for them. The sorting orders 1 to 5 stack
// plate, outline, picture, connecting line and sparks from back to front; a new part needs a place
// in that sequence.
void RegisterTileTemplate() {
    engine::Templates::Register(ZentileScene::kTileTemplate, [](GameObject& root) {
        root.SetTag("Item");
        auto* item = root.AddComponent<Z::MatchItem>();
        auto* plate = root.AddComponent<engine::SpriteRenderer>();
        plate->SetSprite(ZentileArt::kTile);
        plate->SetSortingOrder(1);
        item->itemImage = plate;
        GameObject* outline = GameObject::Create("Outline", &root);
        auto* ring = outline->AddComponent<engine::SpriteRenderer>();
        ring->SetSprite(ZentileArt::kOutline);
        ring->SetSortingOrder(2);
        item->outLineImage = ring;
        GameObject* picture = GameObject::Create("Picture", &root);
        // At 0.8 of the tile's scale the picture leaves the plate's colour and the outline visible
        // around it. Its sprite isn't set here, because it depends on the tile's level.
        picture->SetLocalScale({0.8f, 0.8f, 1});
        auto* icon = picture->AddComponent<engine::SpriteRenderer>();
        icon->SetSortingOrder(3);
        item->_spriteRenderer = icon;
        GameObject* line = GameObject::Create("Line", &root);
        auto* segment = line->AddComponent<engine::LineRenderer>();
        segment->SetWidth(0.14f, 0.14f);
        segment->SetSortingOrder(4);
        item->segmentBetweenItems = segment;
        // A short burst of sparks when a merge makes the tile.
        engine::ParticleSystem::Settings sparks;
        // With no looping, no start on waking and a zero emission rate, the burst of 14 at time 0
        // is the sole source of sparks, and it waits until the system is played through the item's
        // par field.
        sparks.looping = false;
        sparks.playOnAwake = false;
        sparks.duration = 0.1f;
        sparks.emissionRate = 0;
        sparks.bursts = {{0, 14}};
        sparks.lifetimeMin = 0.35f;
        sparks.lifetimeMax = 0.6f;
        sparks.speedMin = 1.5f;
        sparks.speedMax = 3;
        sparks.startSize = 0.14f;
        sparks.endSizeFactor = 0.3f;
        // In world space the sparks already thrown stay where they are when the tile moves on,
        // instead of being dragged along with it.
        sparks.space = engine::SimulationSpace::World;
        GameObject* effect = GameObject::Create("Particles", &root);
        item->par = effect->AddComponent<engine::ParticleSystem>(sparks);
        effect->AddComponent<engine::ParticleRenderer>()->SetSortingOrder(5);
    });
}

// The root gets a RectTransform because the effect is shown inside the main canvas, which Build
// passes to the UIManager as its parent. Both texts start empty and are reached through the
// controller's fields; the second sits 38 below the first.
void RegisterRewardEffectTemplate() {
    engine::Templates::Register(ZentileScene::kRewardEffectTemplate, [](GameObject& root) {
        engine::RectTransform::Ensure(&root)->SetSizeDelta({200, 80});
        auto* effect = root.AddComponent<Z::RewardEffectController>();
        effect->scoreText = UiBuilder::AddText(UiBuilder::Node(&root, "Score", {0.5f, 0.5f}, {0, 0}, {200, 50}), "", 36, kGold,
                                               engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
        effect->powerUpText = UiBuilder::AddText(UiBuilder::Node(&root, "PowerUp", {0.5f, 0.5f}, {0, -38}, {200, 36}), "", 28,
                                                 Color::FromRgba(0x9C, 0xF0, 0xFF), engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    });
}

// A canvas in camera mode finds its camera by tag, so the tag has to match the one BuildWorld puts
// on the camera; an overlay canvas needs none. The order stacks the canvases: -100 for the
// backdrop, 10 for the main views and 50 for the popups.
GameObject* RootCanvas(const char* name, engine::RenderMode mode, int order) {
    GameObject* root = GameObject::Create(name);
    engine::RectTransform::Ensure(root);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(mode);
    if (mode == engine::RenderMode::ScreenSpaceCamera) canvas->SetWorldCameraTag("MainCamera");
    canvas->SetSortingOrder(order);
    return root;
}

// Labels are taken out of hit testing so that a text lying over a button or the board doesn't
// catch the tap meant for what is beneath it.
engine::Text* Label(GameObject* parent, std::string name, Vec2 anchor, Vec2 at, Vec2 size, std::string text, int fontSize,
                    Color colour = kText, engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
    engine::Text* label = UiBuilder::AddText(UiBuilder::Node(parent, std::move(name), anchor, at, size), std::move(text), fontSize,
                                             colour, align, engine::FontStyle::Bold);
    label->SetRaycastTarget(false);
    return label;
}

// The label colour follows from the sprite: white on the standard button, dark on any other, which
// suits the pale power-up plate. A new dark sprite would need its own case here. The comparison is
// by the path's characters, not by its address.
GameObject* Button(GameObject* parent, std::string name, Vec2 anchor, Vec2 at, Vec2 size, std::string label, int fontSize,
                   std::function<void()> click, std::string_view sprite = ZentileArt::kButton) {
    GameObject* object = UiBuilder::Node(parent, std::move(name), anchor, at, size);
    UiBuilder::AddButton(object, sprite, std::move(label), fontSize, sprite == ZentileArt::kButton ? kText : kDark, std::move(click));
    return object;
}

GameObject* Panel(GameObject* parent, std::string name, Vec2 at, Vec2 size) {
    GameObject* panel = UiBuilder::Node(parent, std::move(name), {0.5f, 0.5f}, at, size);
    UiBuilder::AddImage(panel, ZentileArt::kPanel);
    return panel;
}

// A full-screen dim that swallows taps meant for the board, under a view.
GameObject* Cover(GameObject* canvas, std::string name) {
    GameObject* cover = UiBuilder::Fill(canvas, std::move(name));
    UiBuilder::AddImage(cover, "", Color{0, 0, 0, 0.55f});
    return cover;
}

// Binds a UIManager method without arguments as a click handler. The pointer is captured raw and
// used without a check, so the UIManager has to live as long as the buttons that call it.
template <typename Method>
std::function<void()> Call(Z::UIManager* ui, Method method) {
    return [ui, method] { (ui->*method)(); };
}

void BuildWorld() {
    GameObject* eye = GameObject::Create("MainCamera");
    eye->SetTag("MainCamera");
    eye->SetLocalPosition({0, 0, -10});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(6.4f);
    camera->SetBackgroundColor(kDark);
    // The camera follows the focus, which each new board puts on its centre.
    eye->AddComponent<Z::CameraController>()->target = GameObject::Create("CameraFocus");
    GameObject* background = RootCanvas("Canvas_Background", engine::RenderMode::ScreenSpaceCamera, -100);
    // The backdrop fills the screen, so it's kept out of hit testing; otherwise it could take taps
    // meant for the board. Its canvas order of -100 puts it behind the tiles, whose orders start
    // at 1.
    UiBuilder::AddImage(UiBuilder::Fill(background, "Background"), ZentileArt::kBackground)->SetRaycastTarget(false);
}

// The level data is filled in before the grid manager exists. Tiles sits under Board, which sits
// under Grid, so moving or scaling Grid carries the whole board with it. The manager is given Grid
// and Tiles directly, and the key under which the tile template was registered.
Z::GridItemManager* BuildGrid() {
    auto* data = GameObject::Create("ItemDataManager")->AddComponent<Z::ItemDataManager>();
    data->ItemDataList = Levels();
    GameObject* manager = GameObject::Create("GridItemManager");
    GameObject* grid = GameObject::Create("Grid", manager);
    GameObject* board = GameObject::Create("Board", grid);
    GameObject* tiles = GameObject::Create("Tiles", board);
    auto* gridManager = manager->AddComponent<Z::GridItemManager>();
    gridManager->settings = Settings();
    gridManager->tileTemplate = ZentileScene::kTileTemplate;
    gridManager->_gridObject = grid;
    gridManager->_tilesParent = tiles;
    return gridManager;
}

// Fills the header and the matching UIManager fields. A round gets a clock gauge and no button to
// leave, while free play gets the button and no clock; the scores, coins and daily reward are
// common to both modes.
void BuildHeader(GameObject* canvas, Z::UIManager* ui, Z::PlayMode mode) {
    GameObject* header = UiBuilder::Node(canvas, "Header", {0.5f, 1}, {0, -130}, {720, 260});
    ui->header = header;
    if (mode == Z::PlayMode::Round) {
        // The round's clock: the stage display's gauge carries the one-minute round.
        GameObject* gauge = UiBuilder::Node(header, "RoundGauge", {0.5f, 1}, {0, -30}, {600, 28});
        UiBuilder::AddImage(gauge, ZentileArt::kGaugeBack);
        engine::Image* fill = UiBuilder::AddImage(UiBuilder::Fill(gauge, "Fill", 4, 4, 4, 4), ZentileArt::kGaugeFill);
        // As a horizontally filled image the bar can be shortened by its fill amount, without
        // resizing its object. The margins of 4 leave the gauge's rim visible.
        fill->SetType(engine::ImageType::Filled);
        fill->SetFillMethod(engine::FillMethod::Horizontal);
        auto* round = gauge->AddComponent<UIStageInfo>();
        round->_timeGage = fill;
        // The stage display gets the round's result by calling back into the game controller. The
        // instance is looked up when the call is made, not while the header is built.
        round->_zentileRoundResult = [] { return Z::GameManager::Instance()->PayRound(); };
    } else {
        Button(header, "Back", {0, 1}, {100, -40}, {170, 60}, "돌아가기", 26,
               [] { engine::SceneManager::LoadScene(ZentileScene::kFreePlayExit); });
    }
    ui->score = Label(header, "Score", {0.5f, 1}, {0, -105}, {400, 80}, "0", 64, kText);
    ui->bestScore = Label(header, "BestScore", {0.5f, 1}, {0, -160}, {400, 40}, "", 28, kGold);
    ui->maxNumber = Label(header, "MaxNumber", {0, 1}, {110, -105}, {200, 40}, "", 28, kText);
    ui->bestMaxNumber = Label(header, "BestMaxNumber", {0, 1}, {110, -150}, {200, 36}, "", 22, kGold);
    ui->coinsText = Label(header, "Coins", {1, 1}, {-110, -105}, {200, 40}, "0", 30, kGold);
    GameObject* daily = Button(header, "DailyReward", {1, 1}, {-110, -160}, {190, 52}, "", 22, Call(ui, &Z::UIManager::GrabDailyReward));
    // The caption is the child named "Label" inside the button. The result of FindChild is used
    // unchecked, so that name has to stay the same where buttons are made; the sound and music
    // captions depend on it too.
    ui->dailyRewardText = daily->FindChild("Label")->GetComponent<engine::Text>();
    Label(header, "CoinsCaption", {1, 1}, {-110, -72}, {200, 30}, "코인", 22, kText);
    ui->newBestScore = Label(header, "NewBest", {0.5f, 1}, {0, -205}, {300, 40}, "최고 기록!", 30, Color::FromRgba(0xFF, 0x7A, 0x7A))->gameObject();
}

// Builds the power-up row with its energy text, and the notice board beneath. The UIManager
// receives the button images and notice objects, so it can change them later without knowing the
// layout.
void BuildControls(GameObject* canvas, Z::UIManager* ui) {
    GameObject* skills = UiBuilder::Node(canvas, "SkillGroup", {0.5f, 0}, {0, 150}, {720, 260});
    ui->skillGroup = skills;
    ui->powerUpText = Label(skills, "Energy", {0.5f, 1}, {0, -30}, {300, 44}, "", 30, kText);
    // Ties a button's caption and place to the UIManager method it calls and the field that keeps
    // its image. Member pointers let one loop wire the three buttons; the image type here has to
    // match the fields' declared type exactly.
    struct Entry {
        const char* name;
        const char* label;
        float x;
        void (Z::UIManager::*click)();
        Handle<engine::Image> Z::UIManager::*image;
    };
    // The centres are 150 apart and the buttons 120 wide, which leaves gaps of 30. The digits in
    // the captions are fixed text and aren't read from the UIManager, so they don't follow a
    // change made there.
    for (const Entry& e : {Entry{"Destroy", "파괴\n1", -230, &Z::UIManager::UseDestroyCell, &Z::UIManager::destroyPowerupButton},
                           Entry{"Swap", "교환\n2", -80, &Z::UIManager::UseSwapCells, &Z::UIManager::swapPowerupButton},
                           Entry{"Scramble", "섞기\n4", 70, &Z::UIManager::UseScramble, &Z::UIManager::scramblePowerupButton}}) {
        GameObject* button = Button(skills, e.name, {0.5f, 0.5f}, {e.x, 10}, {120, 120}, e.label, 28, Call(ui, e.click), ZentileArt::kPowerupButton);
        ui->*e.image = button->GetComponent<engine::Image>();
    }
    Button(skills, "Settings", {0.5f, 0.5f}, {240, 10}, {150, 120}, "메뉴", 30, Call(ui, &Z::UIManager::ClickSettingInGameButton));
    ui->startEffect = Label(skills, "StartEffect", {0.5f, 0}, {0, 30}, {600, 40}, "같은 타일을 3개 이상 이어 그리세요", 24, kGold)->gameObject();

    GameObject* board = UiBuilder::Node(canvas, "PowerupNotificationBoard", {0.5f, 0}, {0, 40}, {660, 60});
    UiBuilder::AddImage(board, ZentileArt::kPanel);
    ui->powerupNotificationBoard = board;
    // The notices share one spot and size on the board, so they are readable when one is active at
    // a time. This builder leaves them all active; the fields let the UIManager switch them.
    const auto notice = [&](const char* name, const char* text) {
        return Label(board, name, {0.5f, 0.5f}, {0, 0}, {640, 50}, text, 26, kText)->gameObject();
    };
    ui->destroyNoti = notice("DestroyNoti", "없앨 타일을 누르세요");
    ui->swapNoti = notice("SwapNoti", "바꿀 두 타일을 이어 그리세요");
    ui->ScrambleNoti = notice("ScrambleNoti", "타일을 섞었어요");
    ui->notEnoughEnergyNoti = notice("NotEnoughEnergyNoti", "에너지가 부족해요");
}

// Unlike the other full-screen views, this one is a plain fill without a dim, so the board stays
// bright around the panel. The mode line names a one-minute round in fixed text and has to be
// changed along with the round's length.
void BuildStartView(GameObject* canvas, Z::UIManager* ui, Z::PlayMode mode) {
    GameObject* view = UiBuilder::Fill(canvas, "StartView");
    ui->startView = view;
    GameObject* panel = Panel(view, "Panel", {0, -20}, {560, 620});
    Label(panel, "Title", {0.5f, 1}, {0, -70}, {500, 80}, "숫자 합치기", 56, kGold);
    Label(panel, "Mode", {0.5f, 1}, {0, -130}, {500, 40}, mode == Z::PlayMode::Round ? "1분 동안 최고 점수에 도전!" : "자유 연습", 26, kText);
    Label(panel, "LeaderboardTitle", {0.5f, 1}, {0, -190}, {500, 40}, "최고 기록", 28, kGold);
    ui->leaderboardText = Label(panel, "Leaderboard", {0.5f, 1}, {0, -300}, {400, 180}, "", 26, kText);
    ui->playBtn = Button(panel, "Play", {0.5f, 0}, {0, 110}, {300, 100}, "시작", 44, Call(ui, &Z::UIManager::StartGame));
    Button(panel, "Achievements", {0.5f, 0}, {0, 30}, {220, 56}, "업적", 26, Call(ui, &Z::UIManager::ShowAchievementsUI));
}

// The final score and the records have their own text fields here, apart from those of the header
// and the start view, so each has to be filled separately. The Rate button is kept in a field
// because rating depends on a store page being configured.
void BuildGameOverView(GameObject* canvas, Z::UIManager* ui) {
    GameObject* view = Cover(canvas, "GameOverView");
    ui->gameOverView = view;
    GameObject* panel = Panel(view, "Panel", {0, 0}, {580, 640});
    Label(panel, "Title", {0.5f, 1}, {0, -70}, {500, 80}, "게임 오버", 56, kGold);
    ui->gameOverScore = Label(panel, "FinalScore", {0.5f, 1}, {0, -145}, {500, 60}, "", 44, kText);
    Label(panel, "LeaderboardTitle", {0.5f, 1}, {0, -205}, {500, 40}, "최고 기록", 26, kGold);
    ui->gameOverLeaderboardText = Label(panel, "Leaderboard", {0.5f, 1}, {0, -305}, {400, 160}, "", 24, kText);
    Button(panel, "Restart", {0.5f, 0}, {-130, 120}, {230, 80}, "다시 하기", 32, Call(ui, &Z::UIManager::RestartGame));
    Button(panel, "NewGame", {0.5f, 0}, {130, 120}, {230, 80}, "새 게임", 32, Call(ui, &Z::UIManager::NewGameHandler));
    Button(panel, "Share", {0.5f, 0}, {-180, 35}, {160, 60}, "공유", 26, Call(ui, &Z::UIManager::ShareBoard));
    Button(panel, "Achievements", {0.5f, 0}, {0, 35}, {160, 60}, "업적", 26, Call(ui, &Z::UIManager::ShowAchievementsUI));
    ui->rateButton = Button(panel, "Rate", {0.5f, 0}, {180, 35}, {160, 60}, "평가", 26, Call(ui, &Z::UIManager::RateApp));
}

// Builds the in-game menu, the achievements list, the share message and the toast as siblings on
// the main canvas. Achievements can be opened from both the start view and the game over view, so
// its panel can't be a child of either without vanishing with it.
void BuildMenus(GameObject* canvas, Z::UIManager* ui) {
    GameObject* menu = Cover(canvas, "MenuInGame");
    ui->menuInGame = menu;
    GameObject* panel = Panel(menu, "Panel", {0, 0}, {460, 640});
    Label(panel, "Title", {0.5f, 1}, {0, -60}, {400, 60}, "메뉴", 44, kGold);
    // The sound and music captions start empty, since their wording depends on the current
    // setting; the UIManager writes them through these fields.
    ui->soundLabel = Button(panel, "Sound", {0.5f, 1}, {0, -150}, {340, 76}, "", 30, Call(ui, &Z::UIManager::ToggleSound))
                         ->FindChild("Label")->GetComponent<engine::Text>();
    ui->musicLabel = Button(panel, "Music", {0.5f, 1}, {0, -240}, {340, 76}, "", 30, Call(ui, &Z::UIManager::ToggleMusic))
                         ->FindChild("Label")->GetComponent<engine::Text>();
    Button(panel, "MenuRestart", {0.5f, 1}, {0, -330}, {340, 76}, "다시 하기", 30, Call(ui, &Z::UIManager::RestartGame));
    Button(panel, "MenuHome", {0.5f, 1}, {0, -420}, {340, 76}, "처음 화면", 30, Call(ui, &Z::UIManager::BackMenuHandler));
    // Calls the same method as the Settings button in the control row, so that method has to both
    // open and close the menu.
    Button(panel, "MenuClose", {0.5f, 1}, {0, -530}, {340, 76}, "계속하기", 30, Call(ui, &Z::UIManager::ClickSettingInGameButton));

    GameObject* achievements = Cover(canvas, "AchievementsPanel");
    ui->achievementsPanel = achievements;
    GameObject* list = Panel(achievements, "Panel", {0, 0}, {520, 560});
    Label(list, "Title", {0.5f, 1}, {0, -60}, {400, 60}, "업적", 44, kGold);
    ui->achievementsText = Label(list, "List", {0.5f, 0.5f}, {0, -10}, {440, 300}, "", 28, kText, engine::TextAnchor::MiddleLeft);
    Button(list, "AchievementsClose", {0.5f, 0}, {0, 60}, {240, 70}, "닫기", 30, Call(ui, &Z::UIManager::HideAchievementsUI));

    GameObject* share = Cover(canvas, "ShareUI");
    ui->shareUI = share;
    GameObject* sharePanel = Panel(share, "Panel", {0, 0}, {620, 360});
    ui->shareMessage = Label(sharePanel, "Message", {0.5f, 0.5f}, {0, 40}, {560, 200}, "", 24, kText);
    Button(sharePanel, "ShareClose", {0.5f, 0}, {0, 60}, {240, 70}, "닫기", 30, Call(ui, &Z::UIManager::HideShareUI));

    GameObject* toast = UiBuilder::Node(canvas, "Toast", {0.5f, 0}, {0, 320}, {600, 70});
    // Neither the toast's plate nor its text takes taps, so play can go on beneath it.
    UiBuilder::AddImage(toast, ZentileArt::kPanel)->SetRaycastTarget(false);
    ui->toast = toast;
    ui->toastText = Label(toast, "Text", {0.5f, 0.5f}, {0, 0}, {580, 60}, "", 28, kText);
    // The toast is the one view switched off here. The others are left active for the UIManager to
    // show or hide.
    toast->SetActive(false);
}

} // namespace

// Has to run before tiles or reward effects are made from their templates, and before the sprites
// under the "Zentile/" prefix are drawn.
void ZentileScene::Register() {
    ZentileArt::Register();
    RegisterTileTemplate();
    RegisterRewardEffectTemplate();
}

// Creates the scene in order of dependence: data and controller, sound, world and board, then the
// UIManager before the builders that fill its fields. The data manager is created when none exists
// yet, so one left by an earlier scene is kept.
void ZentileScene::Build(Z::PlayMode mode) {
    if (!GameDataManager::instance()) (void)GameDataManager::Create(); // the tile pictures; a failure is logged
    // The controller first: every other part reaches its counters while it wakes.
    auto* gm = GameObject::Create("GameManager")->AddComponent<Z::GameManager>();
    gm->mode = mode;
    // Without a configured store page there is nothing to open, so rating is turned off. The
    // UIManager gets the same address below.
    gm->canRate = !AppSettings::Instance().storePageUrl.empty();
    GameObject::Create("SoundManager")->AddComponent<Z::SoundManager>();
    BuildWorld();
    BuildGrid();

    GameObject* canvas = RootCanvas("Canvas_Main", engine::RenderMode::ScreenSpaceOverlay, 10);
    auto* ui = GameObject::Create("UIManager")->AddComponent<Z::UIManager>();
    // Reward effects are created from the template inside the main canvas, so they share its order
    // and stay beneath the common popups.
    ui->rewardEffectParent = canvas;
    ui->rewardEffectTemplate = kRewardEffectTemplate;
    ui->storeUrl = AppSettings::Instance().storePageUrl;
    BuildHeader(canvas, ui, mode);
    BuildControls(canvas, ui);
    BuildStartView(canvas, ui, mode);
    BuildGameOverView(canvas, ui);
    BuildMenus(canvas, ui);

    // Order 50 against the main canvas's 10 keeps the common popups above the views, including the
    // game over view and the menu.
    GameObject* messages = RootCanvas("Canvas_Message", engine::RenderMode::ScreenSpaceOverlay, 50);
    (void)CommonPopupsBuilder::BuildCommonPopups(messages);
    // In a round goBack is left unset here, so the exit to the logo is bound for free play alone.
    auto* back = GameObject::Create("AndroidBackButtonHandler")->AddComponent<Z::AndroidBackButtonHandler>();
    // Free play always leads back to the logo, by its button and by the back key.
    if (mode == Z::PlayMode::FreePlay) back->goBack = [] { engine::SceneManager::LoadScene(kFreePlayExit); };
}

} // namespace game
