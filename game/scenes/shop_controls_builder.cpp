/*
 * Builds the battle screen's shop controls in two side columns, the witch in the middle, and the
 * quest and enter popups. A control is made by adding its component to a holder, then creating the
 * children that the component shows, hides or fills with text, and giving it pointers to them;
 * clicks come back to the component through a handle. Controls and popups are built by separate
 * calls, and Connect joins them afterwards by giving the quest popup its notice mark. Popup
 * components sit on a holder above the part that is hidden.
 */
#include "game/scenes/shop_controls_builder.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/art/art_paths.h"
#include "game/data/game_data_manager.h"
#include "game/scenes/popup_animation.h"
#include "game/scenes/popup_art.h"
#include "game/scenes/ui_builder.h"
#include "game/shop/daily_reward_controller.h"
#include "game/shop/ui_center_ads.h"
#include "game/shop/ui_game_speed.h"
#include "game/ui/ui_enter_popup.h"
#include "game/ui/ui_my_info.h"
#include "game/ui/ui_quest_item.h"
#include "game/ui/ui_quest_popup.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vec2;

// The button's 68 and the label's 24 add up to the slot's height of 92.
constexpr float kButton = 68;
// The columns mirror each other around x = 360, where BuildWitch places its holder.
constexpr float kLeftX = 52, kRightX = 668;
// Slot centres: below the buff panel and the boss buttons, down to the board's edge.
constexpr float kFirstSlotY = 310, kSlotSpacing = 92;
// The height equals kSlotSpacing, so neighbouring slots touch without overlapping. At x = 52 a
// width of 104 reaches exactly to the screen's left edge.
constexpr engine::Vec2 kSlotSize{104, 92};
const engine::Color kLabelBack{0.08f, 0.1f, 0.2f, 0.75f};
const engine::Color kTextBrown{0.29f, 0.18f, 0.1f, 1};
const engine::Color kLabelBrown{0.35f, 0.2f, 0.05f, 1};

// One entry of the side columns: `x` is the centre of its column and `row` counts down from 0.
// `kind` selects the reward and also goes into the slot's name.
struct RewardButton {
    eDailyRewardController kind;
    std::string_view icon;
    float x;
    int row;
};

// The order matters: BuildControls hands entry 0 to UIMyInfo as the gold buff, so GOLD_X2 must
// stay first. Rows 0 to 2 of both columns are used here; row 3 holds the game speed on the right
// and the quest button on the left.
constexpr std::array<RewardButton, 6> kRewardButtons{{
    {eDailyRewardController::GOLD_X2, ArtPaths::kIconBuffGold, kRightX, 0},
    {eDailyRewardController::EXP_X2, ArtPaths::kIconBuffExp, kRightX, 1},
    {eDailyRewardController::SPEED_UP, ArtPaths::kIconBuffSpeed, kRightX, 2},
    {eDailyRewardController::FREE_WEAPON_BOX, ArtPaths::kIconWeaponBox, kLeftX, 0},
    {eDailyRewardController::FREE_GEM_BOX, ArtPaths::kIconGem, kLeftX, 1},
    {eDailyRewardController::DAILY_QUEST, ArtPaths::kIconGift, kLeftX, 2},
}};

// A point `y` from the top of the screen, `x` from its left, for a node anchored top left.
GameObject* At(GameObject* parent, std::string name, float x, float y, Vec2 size) {
    // The UI's y axis points up while callers count down from the top, hence the minus sign.
    return UiBuilder::Node(parent, std::move(name), {0, 1}, {x, -y}, size);
}

// A slot of a side column: a round button at its top, room for a label below.
GameObject* Slot(GameObject* canvas, std::string name, float x, int row) {
    // Row 3, for example, is centred at 310 + 92 * 3 = 586 from the top.
    return At(canvas, std::move(name), x, kFirstSlotY + kSlotSpacing * static_cast<float>(row), kSlotSize);
}

// Returns the button and not the slot, so that a caller can attach more to the button itself, as
// the quest mark does. The icon lets taps through to the button under it.
GameObject* RoundButton(GameObject* slot, std::string_view icon, std::function<void()> onClick) {
    GameObject* button = UiBuilder::Node(slot, "Button", {0.5f, 1}, {0, 0}, {kButton, kButton}, {0.5f, 1});
    UiBuilder::AddButton(button, ArtPaths::kButtonRound, "", 20, engine::Color::White(), std::move(onClick));
    UiBuilder::AddImage(UiBuilder::Fill(button, "Icon", 10, 10, 10, 10), icon)->SetRaycastTarget(false);
    return button;
}

DailyRewardController* BuildRewardButton(GameObject* canvas, const RewardButton& button) {
    GameObject* slot = Slot(canvas, "Reward_" + std::to_string(static_cast<int>(button.kind)), button.x, button.row);
    auto* controller = slot->AddComponent<DailyRewardController>();
    // The controller learns its reward from this field, since all six slots carry the same
    // component type.
    controller->_rewardState = button.kind;
    const engine::Handle<DailyRewardController> target = controller;
    RoundButton(slot, button.icon, [target] {
        if (DailyRewardController* c = target.Get()) c->GetReward();
    });
    GameObject* label = UiBuilder::Node(slot, "Label", {0.5f, 0}, {0, 0}, {kSlotSize.x, 24}, {0.5f, 0});
    UiBuilder::AddImage(label, "", kLabelBack)->SetRaycastTarget(false);
    // The text starts without content; the controller holds it and is the one to fill it.
    controller->_dailyRewardBtnText = UiBuilder::AddText(UiBuilder::Fill(label, "Text", 2, 0, 2, 0), "", 17,
                                                         engine::Color::White(), engine::TextAnchor::MiddleCenter,
                                                         engine::FontStyle::Bold);
    return controller;
}

// Does by hand what RoundButton does, because the button carries three pictures in place of one.
// They are stacked on the same spot, and UIGameSpeed holds all three so that it can show the one
// for the current speed.
UIGameSpeed* BuildGameSpeed(GameObject* canvas) {
    GameObject* slot = Slot(canvas, "GameSpeed", kRightX, 3);
    auto* speed = slot->AddComponent<UIGameSpeed>();
    const engine::Handle<UIGameSpeed> target = speed;
    GameObject* button = UiBuilder::Node(slot, "Button", {0.5f, 1}, {0, 0}, {kButton, kButton}, {0.5f, 1});
    UiBuilder::AddButton(button, ArtPaths::kButtonRound, "", 20, engine::Color::White(), [target] {
        if (UIGameSpeed* s = target.Get()) s->OnClick();
    });
    // None of the indicators takes taps, so whichever is shown, the press reaches the button.
    const auto indicator = [button](const char* name, std::string_view icon) {
        GameObject* node = UiBuilder::Fill(button, name, 8, 8, 8, 8);
        UiBuilder::AddImage(node, icon)->SetRaycastTarget(false);
        return node;
    };
    speed->_x1 = indicator("x1", ArtPaths::kIconSpeed1);
    speed->_x2 = indicator("x2", ArtPaths::kIconSpeed2);
    speed->_x3 = indicator("x3", ArtPaths::kIconSpeed3);
    return speed;
}

// The component goes on the holder, and just the child with the picture is switched off. The
// holder stays active, so the component can bring the witch back through _bounsWitch.
UICenterAds* BuildWitch(GameObject* canvas) {
    GameObject* holder = At(canvas, "CenterAds", 360, 400, {192, 192});
    auto* ads = holder->AddComponent<UICenterAds>();
    const engine::Handle<UICenterAds> target = ads;
    GameObject* witch = UiBuilder::Fill(holder, "BounsWitch");
    UiBuilder::AddButton(witch, ArtPaths::kWitch, "", 20, engine::Color::White(), [target] {
        if (UICenterAds* a = target.Get()) a->OnBounsWitch();
    });
    witch->SetActive(false);
    ads->_bounsWitch = witch;
    return ads;
}

// A dimmed full-screen root with a framed window; the component lives on `holder`, which
// stays active so its routines and instance outlive the window's hiding.
GameObject* PopupRoot(GameObject* holder, Vec2 windowSize, GameObject*& window) {
    // Hands back two objects: the root, which is what gets shown and hidden, as the return value,
    // and the window through the reference parameter, for the caller to fill.
    GameObject* root = UiBuilder::Fill(holder, "Popup");
    UiBuilder::AddImage(root, ArtPaths::kShade);
    // The animation is told its target by name before that node exists, so the name must match the
    // one given to the window on the next line.
    PopupAnimation::AddTo(root, "Window");
    window = UiBuilder::Node(root, "Window", {0.5f, 0.5f}, {0, 20}, windowSize);
    UiBuilder::AddImage(window, PopupArt::kFrame);
    return root;
}

// Types other than gold and weapon box get the gem icon, a type added later included.
std::string_view RewardIcon(eShopItemType type) {
    switch (type) {
    case eShopItemType::Gold: return ArtPaths::kIconGold;
    case eShopItemType::WeaponBox: return ArtPaths::kIconWeaponBox;
    default: return ArtPaths::kIconGem;
    }
}

// `n` is both the row's place in the list and the index of its quest data, so the two orders
// cannot differ.
UIQuestItem* BuildQuestRow(GameObject* list, int n) {
    // Rows are 74 high and start 78 apart, a gap of 4: row 2 begins at 156. Their width of 600 is
    // what the list has left of the window's 660 after an inset of 30 on both sides.
    GameObject* row = UiBuilder::Node(list, "Quest" + std::to_string(n), {0.5f, 1}, {0, -static_cast<float>(n) * 78}, {600, 74},
                                      {0.5f, 1});
    UiBuilder::AddImage(row, ArtPaths::kListRow);
    auto* item = row->AddComponent<UIQuestItem>();
    item->_questIdx = n;
    item->_title = UiBuilder::AddText(UiBuilder::Node(row, "Title", {0, 1}, {16, -6}, {300, 30}, {0, 1}), "", 22, kTextBrown,
                                      engine::TextAnchor::MiddleLeft, engine::FontStyle::Bold);
    item->_desc = UiBuilder::AddText(UiBuilder::Node(row, "Desc", {0, 0}, {16, 6}, {310, 28}, {0, 0}), "", 17, kTextBrown,
                                     engine::TextAnchor::MiddleLeft);
    // The columns of the row: the description ends at 16 + 310 = 326, the bar spans 330 to 450,
    // and the claim button 468 to 592 of the 600.
    GameObject* bar = UiBuilder::Node(row, "Bar", {0, 0.5f}, {330, 0}, {120, 18}, {0, 0.5f});
    UiBuilder::AddImage(bar, ArtPaths::kBarBack)->SetRaycastTarget(false);
    engine::Image* fill = UiBuilder::AddImage(UiBuilder::Fill(bar, "Fill", 2, 2, 2, 2), ArtPaths::kBarGaugeFill);
    // A filled image is cut off at its fill amount instead of being resized, so progress is shown
    // by setting one number and the frame of 2 around it stays.
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    fill->SetRaycastTarget(false);
    item->_progress = fill;
    item->_count = UiBuilder::AddText(UiBuilder::Node(row, "Count", {0, 0.5f}, {330, -22}, {120, 24}, {0, 0.5f}), "", 18,
                                      kTextBrown);

    // The claim button; while the quest cannot be claimed a grey cover lies over it and takes
    // the tap. The reward (icon and count) shows on top of both.
    GameObject* claim = UiBuilder::Node(row, "Claim", {1, 0.5f}, {-70, 0}, {124, 60});
    const engine::Handle<UIQuestItem> target = item;
    UiBuilder::AddButton(claim, ArtPaths::kButtonYellow, "", 22, kLabelBrown, [target] {
        if (UIQuestItem* q = target.Get()) q->OnSuccess();
    });
    GameObject* cover = UiBuilder::Fill(claim, "Disabled");
    // Unlike the pictures around it, this one keeps its raycast target. Turning that off would let
    // taps through to the claim button while the quest cannot be claimed.
    UiBuilder::AddImage(cover, ArtPaths::kButtonGrey, engine::Color{1, 1, 1, 0.85f});
    item->_btnDisabled = cover;
    // Null if there is no data manager yet or it gives no quest for this index; the row then shows
    // the gem icon. The icon is chosen once, here, so the quest data should be loaded before the
    // popups are built.
    const QuestData* quest = GameDataManager::instance() ? GameDataManager::instance()->GetQuestData(n) : nullptr;
    UiBuilder::AddImage(UiBuilder::Node(claim, "RewardIcon", {0, 0.5f}, {30, 0}, {38, 38}),
                        RewardIcon(quest ? quest->RewardType : eShopItemType::Gem))
        ->SetRaycastTarget(false);
    item->_rewardCount = UiBuilder::AddText(UiBuilder::Node(claim, "Reward", {0, 0.5f}, {54, 0}, {64, 50}, {0, 0.5f}), "",
                                            24, kLabelBrown, engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    // Added last so that the check lies over the reward. The insets leave 64 by 44 of the button's
    // 124 by 60.
    GameObject* stamp = UiBuilder::Fill(claim, "Success", 30, 8, 30, 8);
    UiBuilder::AddImage(stamp, ArtPaths::kIconCheck)->SetRaycastTarget(false);
    item->_objSuccess = stamp;
    return item;
}

UIQuestPopup* BuildQuestPopup(GameObject* canvas) {
    GameObject* holder = UiBuilder::Fill(canvas, "UIQuestPopup");
    auto* popup = holder->AddComponent<UIQuestPopup>();
    // Filled in by PopupRoot; the title, list and close button need it as their parent.
    GameObject* window = nullptr;
    GameObject* root = PopupRoot(holder, {660, 940}, window);
    popup->_thisObj = root;
    UiBuilder::AddText(UiBuilder::Node(window, "Title", {0.5f, 1}, {0, -44}, {400, 50}), UiBuilder::Local("Daily_QuestPopup_Title"),
                       34, kTextBrown, engine::TextAnchor::MiddleCenter, engine::FontStyle::Bold);
    GameObject* list = UiBuilder::Fill(window, "List", 30, 30, 30, 86);
    // Rows are appended in index order, which makes _arrQuest[n] the row of quest n.
    for (int n = 0; n < UIQuestPopup::kQuestCount; ++n) popup->_arrQuest.push_back(BuildQuestRow(list, n));
    GameObject* x = UiBuilder::Node(window, "XButton", {1, 1}, {-14, -14}, {76, 76});
    const engine::Handle<UIQuestPopup> target = popup;
    UiBuilder::AddButton(x, PopupArt::kButtonX, "", 1, engine::Color::White(), [target] {
        if (UIQuestPopup* p = target.Get()) p->Close();
    });
    // Hides the root and not the holder, so UIQuestPopup::instance() can still be asked to show
    // the popup when the quest button is tapped.
    root->SetActive(false);
    return popup;
}

UIEnterPopup* BuildEnterPopup(GameObject* canvas) {
    GameObject* holder = UiBuilder::Fill(canvas, "UIEnterPopup");
    auto* popup = holder->AddComponent<UIEnterPopup>();
    GameObject* window = nullptr;
    // _thisObj is the inner root, as in the quest popup, while the component stays on the holder.
    popup->_thisObj = PopupRoot(holder, {620, 460}, window);
    UiBuilder::AddImage(UiBuilder::Node(window, "Gold", {0.5f, 1}, {0, -80}, {96, 96}), ArtPaths::kIconGold)->SetRaycastTarget(false);
    popup->_info = UiBuilder::AddText(UiBuilder::Fill(window, "Info", 44, 140, 44, 140), "", 30, kTextBrown);
    const engine::Handle<UIEnterPopup> target = popup;
    // Confirm and the ad button stand side by side: widths of 230 around -128 and 128 leave 26
    // between them.
    GameObject* ok = UiBuilder::Node(window, "OK", {0.5f, 0}, {-128, 36}, {230, 86}, {0.5f, 0});
    UiBuilder::AddButton(ok, PopupArt::kButtonYellow, UiBuilder::Local("CommonPopup_Button_Confirm"), 30, kLabelBrown, [target] {
        if (UIEnterPopup* p = target.Get()) p->OnOk();
    });
    GameObject* triple = UiBuilder::Node(window, "Triple", {0.5f, 0}, {128, 36}, {230, 86}, {0.5f, 0});
    // The multiplier is appended to the translated label, so it reads the same in each language.
    UiBuilder::AddButton(triple, PopupArt::kButtonBlue, UiBuilder::Local("CommonPopup_Button_ADUse") + " x3", 30,
                         engine::Color::White(), [target] {
                             if (UIEnterPopup* p = target.Get()) p->OnAds();
                         });
    return popup;
}

} // namespace

ShopControlsBuilder::Controls ShopControlsBuilder::BuildControls(GameObject* canvas, UIMyInfo* myInfo) {
    Controls controls;
    for (std::size_t i = 0; i < kRewardButtons.size(); ++i) controls.rewardButtons[i] = BuildRewardButton(canvas, kRewardButtons[i]);
    // `myInfo` may be null, and then no gold buff is linked.
    if (myInfo) myInfo->GoldBuff = controls.rewardButtons[0];
    controls.gameSpeed = BuildGameSpeed(canvas);
    controls.centerAds = BuildWitch(canvas);
    // The popup is looked up at the time of the tap and not captured, so the controls can be built
    // before the popups; a tap without a popup does nothing.
    controls.questButton = RoundButton(Slot(canvas, "QuestButton", kLeftX, 3), ArtPaths::kIconQuest, [] {
        if (UIQuestPopup* quests = UIQuestPopup::instance()) quests->ShowPopup();
    });
    controls.questMark = UiBuilder::Node(controls.questButton, "NotiMark", {1, 1}, {-6, -6}, {30, 30});
    UiBuilder::AddImage(controls.questMark, ArtPaths::kIconNotice)->SetRaycastTarget(false);
    // The mark starts hidden, and the quest popup can reach it only after Connect has run.
    controls.questMark->SetActive(false);
    return controls;
}

// Call after both BuildControls and BuildPopups, since it needs an object from each. Without a
// quest popup it does nothing.
void ShopControlsBuilder::Connect(const Controls& controls, const Popups& popups) {
    if (popups.quests) popups.quests->_notiMark = controls.questMark;
}

ShopControlsBuilder::Popups ShopControlsBuilder::BuildPopups(GameObject* canvas) {
    Popups popups;
    // The enter popup comes second on the canvas, so it draws over the quest popup if both are
    // open.
    popups.quests = BuildQuestPopup(canvas);
    popups.enter = BuildEnterPopup(canvas);
    return popups;
}

} // namespace game
