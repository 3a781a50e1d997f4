// The bottom menus of "Main": the switch through the tab bar, its refusals, the menus made from
// templates, the tutorials, the top talk, the scene-long buffs and the back key.
#include <set>
#include <string>
#include <vector>

#include "engine/core/templates.h"
#include "engine/input/key.h"
#include "engine/ui/image.h"
#include "game/battle/game_manager.h"
#include "game/data/mercenary_resource_data_table.h"
#include "game/scenes/main_menus_builder.h"
#include "game/shop/ui_shop.h"
#include "game/ui/ui_bottom_tab.h"
#include "game/ui/ui_dialog.h"
#include "game/ui/ui_my_info.h"
#include "tests/e2e/main_interface_fixture.h"

namespace e2e {
namespace {

using game::eMenu;
using game::UIManager;

// Stand-ins for the template menus that count their instances.
struct MenuTemplates {
    // Each counter doubles as the number in the next instance's name, so a test can tell a menu
    // that was rebuilt from one that was kept.
    int myRooms = 0;
    int shops = 0;
    // The lambdas hold this object's address, so it must live as long as the templates may be
    // instantiated. The first my-room menu made becomes MyRoomMenu1, the next MyRoomMenu2.
    void Register() {
        engine::Templates::Register(UIManager::kMyRoomTemplate, [this](engine::GameObject& root) {
            ++myRooms;
            root.SetName("MyRoomMenu" + std::to_string(myRooms));
        });
        engine::Templates::Register(UIManager::kShopTemplate, [this](engine::GameObject& root) {
            ++shops;
            root.SetName("ShopMenu" + std::to_string(shops));
        });
    }
};

// Tests on this fixture start the scene, move with TapTab and check the whole bottom area with
// ExpectShown. Those that need the real template menus call StartInMain directly instead.
class MainMenusTest : public MainInterfaceTest {
protected:
    // With tutorialsSeen false, the weapon tutorial is already on screen when this returns, and
    // its dialog takes the taps meant for the tabs.
    void StartWithTemplates(bool tutorialsSeen = true) {
        StartInMain(tutorialsSeen);
        templates.Register();
    }
    // The tap goes to the place of the tab, not to its handler, so a dialog lying over it receives
    // the tap instead. The refusal and tutorial tests depend on that.
    void TapTab(eMenu menu) {
        Game().Tap(game::MainMenusBuilder::TabName(menu));
        Game().Frames(1); // destruction happens at the end of the frame
    }
    // Which of the menus in the scene show, and which tab highlight.
    void ExpectShown(eMenu menu) {
        // Many lines call this helper, so the trace adds the menu's number to each failure.
        SCOPED_TRACE(static_cast<int>(menu));
        EXPECT_EQ(Ui().BeforeMenu(), static_cast<int>(menu));
        // These three menus are looked up by name and checked for being shown, while the two
        // template menus below exist only as long as they are open and are checked for null.
        EXPECT_EQ(Game().IsShown("WeaponMenu"), menu == eMenu::Weapon);
        EXPECT_EQ(Game().IsShown("EnchantMenu"), menu == eMenu::Enchant);
        EXPECT_EQ(Game().IsShown("MercenaryMenu"), menu == eMenu::Mercenary);
        EXPECT_EQ(Ui().MyRoom() != nullptr, menu == eMenu::MyRoom);
        EXPECT_EQ(Ui().ShopMenu() != nullptr, menu == eMenu::Shop);
        // Going through all five tabs also catches a highlight left behind on the tab just
        // abandoned.
        for (eMenu tab : {eMenu::Weapon, eMenu::Enchant, eMenu::MyRoom, eMenu::Mercenary, eMenu::Shop})
            EXPECT_EQ(Game().IsShown(std::string(game::MainMenusBuilder::TabName(tab)) + "/Highlight"), tab == menu);
    }

    // A fixture member, so the address captured by Register stays valid for the whole test body,
    // including a restart inside it.
    MenuTemplates templates;
};

TEST_F(MainMenusTest, EveryTabSwitchesItsMenuAndTheTemplateMenusAreMadeAfreshOnEverySwitch) {
    StartWithTemplates();
    ReachStage(70);
    ExpectShown(eMenu::Weapon);

    // The round ends on Weapon so that both template menus have been left by the time the counts
    // are read.
    for (eMenu menu : {eMenu::Enchant, eMenu::MyRoom, eMenu::Mercenary, eMenu::Shop, eMenu::Weapon}) {
        TapTab(menu);
        ExpectShown(menu);
    }
    // One visit to each template menu in the round means exactly one instance of each.
    EXPECT_EQ(templates.myRooms, 1);
    EXPECT_EQ(templates.shops, 1);
    EXPECT_FALSE(Game().Named("MyRoomMenu1")) << "the my-room menu went with the switch away from it";

    // The same tab again rebuilds the template menu from scratch.
    TapTab(eMenu::MyRoom);
    // The round made the first instance and these two taps make the second and third, so the count
    // is 3, number 2 is gone and number 3 shows.
    TapTab(eMenu::MyRoom);
    EXPECT_EQ(templates.myRooms, 3);
    EXPECT_FALSE(Game().Named("MyRoomMenu2"));
    EXPECT_TRUE(Game().IsShown("MyRoomMenu3"));
    // The same count holds for the shop: one from the round plus two taps. The first of these taps
    // also has to remove MyRoomMenu3.
    TapTab(eMenu::Shop);
    TapTab(eMenu::Shop);
    EXPECT_EQ(templates.shops, 3);
    EXPECT_FALSE(Game().Named("MyRoomMenu3"));
    EXPECT_TRUE(Game().IsShown("ShopMenu3"));
}

TEST_F(MainMenusTest, EveryRefusedSwitchSaysWhyAndLeavesTheMenusAsTheyWere) {
    StartWithTemplates();
    ReachStage(70);
    // Starting from Enchant rather than the opening Weapon menu shows that a refusal keeps the
    // current menu instead of falling back to the first one.
    TapTab(eMenu::Enchant);

    // A merge effect playing.
    engine::GameObject* effect = engine::GameObject::Create("MergeEffect");
    // The switch looks at whether this object is active, so a bare object is enough to play the
    // part of a running effect, and deactivating it below lifts the lock.
    Ui()._mergeEffect = effect;
    TapTab(eMenu::Shop);
    ExpectShown(eMenu::Enchant);
    EXPECT_TRUE(Game().IsShown("PlayerDialog"));
    EXPECT_EQ(DialogLine(), Local("Dialogue_MergeMenuMoveLock_GuideText"));
    // The dialog has to be closed first, or it would take the next tap on the tab.
    Game().Tap("PlayerDialog");
    effect->SetActive(false);
    TapTab(eMenu::Shop);
    ExpectShown(eMenu::Shop);

    // The mercenary menu at the maximum level.
    Save().Level = 60;
    // 60 and 59 are the two sides of the limit: at 60 the tap is refused and the shop stays, at 59
    // the same tap opens the menu.
    TapTab(eMenu::Mercenary);
    ExpectShown(eMenu::Shop);
    EXPECT_EQ(DialogLine(), Local("Dialogue_WorkingRoomCantEnter_GuideText"));
    const auto* dialog = Game().Named("PlayerDialog")->GetComponent<game::UIDialog>();
    // The refusal also picks the character's expression, which is told by the path of the face
    // sprite.
    EXPECT_EQ(dialog->_face->Sprite()->Path(), game::UIDialog::FacePath(game::Emotion::SAD));
    Game().Tap("PlayerDialog");
    Save().Level = 59;
    TapTab(eMenu::Mercenary);
    ExpectShown(eMenu::Mercenary);

    // Leaving my room with a costume tried on and not confirmed asks once.
    TapTab(eMenu::MyRoom);
    // A costume counts as unconfirmed while the current and the before selection differ, so adding
    // one is enough to bring up the question.
    Save().CurrentSelectHair = Save().BeforeSelectHair + 1;
    TapTab(eMenu::Weapon);
    ExpectShown(eMenu::MyRoom);
    ASSERT_TRUE(Game().IsShown("SelectDialog"));
    EXPECT_EQ(DialogLine("SelectDialog"), Local("MyRoom_ClothHairPopup_Choice_NoticeText"));
    // Declining keeps the menu and leaves the two selections different, which is why the next tap
    // on Weapon asks again.
    Game().Tap("SelectDialog/Box/No");
    ExpectShown(eMenu::MyRoom);
    TapTab(eMenu::Weapon);
    Game().Tap("SelectDialog/Box/Yes");
    // The accepted switch destroys the my-room menu, which is gone only after the frame ends.
    Game().Frames(1);
    ExpectShown(eMenu::Weapon);
    // Leaving has to bring the two values together, otherwise the next visit would ask again with
    // nothing tried on.
    EXPECT_EQ(Save().BeforeSelectHair, Save().CurrentSelectHair);
    EXPECT_FALSE(Game().IsShown("SelectDialog"));
    // Confirmed: the next visit leaves without asking.
    TapTab(eMenu::MyRoom);
    TapTab(eMenu::Enchant);
    ExpectShown(eMenu::Enchant);
    EXPECT_FALSE(Game().IsShown("SelectDialog"));
}

TEST_F(MainMenusTest, EachMenuTutorialPlaysToItsEndOnceAcrossRestarts) {
    StartWithTemplates(/*tutorialsSeen=*/false);
    // The weapon menu's tutorial greets a new player.
    ASSERT_TRUE(Game().IsShown("PlayerDialog"));
    // Each line is compared before the tap that moves past it, so the ninth tap is the one that
    // closes the dialog.
    for (int line = 1; line <= 9; ++line) {
        EXPECT_EQ(DialogLine(), Local("Tutorial_Weapon0" + std::to_string(line))) << line;
        Game().Tap("PlayerDialog");
    }
    EXPECT_FALSE(Game().IsShown("PlayerDialog")) << "the ninth line was the last";
    // The seen mark is a preference under the menu's own name, and the fixture for returning
    // players relies on the same key.
    EXPECT_EQ(engine::Stores::Prefs().GetInt("Weapon"), 1);

    // The others greet the first visit of their menus; the dialog takes every tap until its end.
    ReachStage(70);
    // First and last keys are stored whole, so a new row needs the exact keys of the string table
    // and the number of lines between them, both ends included.
    struct Tutorial {
        eMenu menu;
        const char* firstLine;
        const char* lastLine;
        int lines;
    };
    for (const Tutorial& tutorial : {Tutorial{eMenu::Enchant, "Tutorial_Enchant01", "Tutorial_Enchant06", 6},
                                     Tutorial{eMenu::MyRoom, "Tutorlal_MyRoom01", "Tutorlal_MyRoom10", 10},
                                     Tutorial{eMenu::Mercenary, "Tutorial_Mercenary01", "Tutorial_Mercenary10", 10}}) {
        TapTab(tutorial.menu);
        ExpectShown(tutorial.menu);
        EXPECT_EQ(DialogLine(), Local(tutorial.firstLine));
        // One tap fewer than there are lines stops on the last one: with 6 lines, five taps lead
        // from the first to the sixth. Aiming at the Weapon tab proves that the dialog keeps the
        // taps from it.
        for (int line = 1; line < tutorial.lines; ++line) TapTab(eMenu::Weapon);
        EXPECT_EQ(DialogLine(), Local(tutorial.lastLine));
        EXPECT_EQ(Ui().BeforeMenu(), static_cast<int>(tutorial.menu)) << "the taps went to the dialog";
        Game().Tap("PlayerDialog");
        EXPECT_FALSE(Game().IsShown("PlayerDialog"));
    }
    for (const char* menu : {"Weapon", "Enchant", "MyRoom", "Mercenary"})
        EXPECT_EQ(engine::Stores::Prefs().GetInt(menu), 1) << menu;

    Restart();
    EnterMain();
    templates.Register();
    EXPECT_FALSE(Game().IsShown("PlayerDialog")) << "no tutorial a second time";
    ReachStage(70);
    for (eMenu menu : {eMenu::Enchant, eMenu::MyRoom, eMenu::Mercenary, eMenu::Weapon}) {
        TapTab(menu);
        EXPECT_FALSE(Game().IsShown("PlayerDialog")) << static_cast<int>(menu);
    }
}

// The localised lines of a speech family, "prefix0" .. "prefix{count-1}".
std::set<std::string> Family(std::string_view prefix, int count) {
    // Only membership is asked of the result, so two keys with the same text may fall together and
    // the set may be smaller than count.
    std::set<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.insert(game::GameDataManager::instance()->GetStringData(std::string(prefix) + std::to_string(i)));
    return lines;
}

TEST_F(MainMenusTest, TopTalkSpeaksForTheBossStageTheMenuOrIdlyAndNeverOverItsOwnBubble) {
    StartWithTemplates();
    ReachStage(70);
    engine::GameObject* bubble = Game().Named("TopTalk");
    // The bubble is hidden before every draw because TopTalk does nothing while it shows, and the
    // old line would be read again.
    const auto said = [&] {
        bubble->SetActive(false);
        Ui().TopTalk();
        return Game().TextOf("TopTalk/TopTalkText");
    };

    Save().Stage = 70;
    const std::set<std::string> boss = Family("Boss_CharacterSpeech_", 10);
    // Repeated because the choice is random: if the menu's 40 % share applied here too, 40 draws
    // would miss it only about once in a billion runs.
    for (int i = 0; i < 40; ++i) EXPECT_TRUE(boss.count(said())) << "a boss stage always gets a boss line";

    // Before the first mercenary there are only menu and idle lines; the menu's share is 40 %.
    const auto* first = game::GameDataManager::instance()->GetMercenaryResourceData(game::eMercenary::Gladiator01);
    ASSERT_TRUE(first);
    // Exactly at AbleStage the mercenary lines are still out; they begin on the stage after it.
    Save().Stage = first->AbleStage;
    const std::set<std::string> idle = Family("Idle_CharacterSpeech_", 100);
    struct MenuFamily {
        eMenu menu;
        const char* prefix;
        int count;
    };
    for (const MenuFamily& family : {MenuFamily{eMenu::Weapon, "Weapon_CharacterSpeech_", 20},
                                     MenuFamily{eMenu::Enchant, "Enchant_CharacterSpeech_", 10},
                                     MenuFamily{eMenu::MyRoom, "MyRoom_CharacterSpeech_", 10},
                                     MenuFamily{eMenu::Mercenary, "Mercenary_CharacterSpeech_", 10},
                                     MenuFamily{eMenu::Shop, "Shop_CharacterSpeech_", 20}}) {
        Ui().SelectMenu(static_cast<int>(family.menu));
        Game().Frames(1);
        const std::set<std::string> own = Family(family.prefix, family.count);
        int ownLines = 0;
        constexpr int kDraws = 500;
        for (int i = 0; i < kDraws; ++i) {
            const std::string line = said();
            ownLines += own.count(line) ? 1 : 0;
            // A line from any other family fails here, so this also catches talk left over from
            // the menu visited before.
            EXPECT_TRUE(own.count(line) || idle.count(line)) << line;
        }
        // 500 draws should give about 200 menu lines, and 160 to 240 pass. The standard deviation
        // is near 11, so chance alone rarely leaves that band.
        EXPECT_NEAR(ownLines, kDraws * 0.4, kDraws * 0.08) << family.prefix;
    }

    // Past the first mercenary's stage, a fifth of the lines speak of the mercenaries.
    Save().Stage = first->AbleStage + ((first->AbleStage + 1) % 10 == 0 ? 2 : 1);
    const std::set<std::string> withMercenary = Family("WithMercenary_CharacterSpeech_", 20);
    int mercenaryLines = 0;
    constexpr int kDraws = 1000;
    for (int i = 0; i < kDraws; ++i) mercenaryLines += withMercenary.count(said()) ? 1 : 0;
    // About 200 of 1000 are expected, with 150 to 250 accepted.
    EXPECT_NEAR(mercenaryLines, kDraws * 0.2, kDraws * 0.05);

    // A bubble that still shows is left alone.
    bubble->SetActive(false);
    Ui().TopTalk();
    const std::string shown = Game().TextOf("TopTalk/TopTalkText");
    // Ten calls, since a single fresh draw could happen to pick the same line and hide a change.
    for (int i = 0; i < 10; ++i) Ui().TopTalk();
    EXPECT_EQ(Game().TextOf("TopTalk/TopTalkText"), shown);
}

TEST_F(MainMenusTest, ADeepLinkOpensTheShopOnTheAskedPage) {
    StartInMain();
    ReachStage(70);
    // The second and third requests arrive with the shop already open, so the asked page must win
    // over the one showing.
    for (int page : {2, 0, 3}) {
        Ui().DeepLinkSelectMenu(static_cast<int>(eMenu::Shop), page);
        Game().Frames(1);
        ASSERT_TRUE(Ui().ShopMenu());
        const auto* shop = Ui().ShopMenu()->GetComponentInChildren<game::UIShop>();
        ASSERT_TRUE(shop);
        for (int i = 0; i < game::UIShop::kTabCount; ++i)
            EXPECT_EQ(shop->_arrPanel[static_cast<std::size_t>(i)]->ActiveSelf(), i == page) << page << " " << i;
    }
}

TEST_F(MainMenusTest, TheMiniGameButtonLoadsThePuzzleScene) {
    StartInMain();
    Game().Tap("MiniGameButton");
    EXPECT_TRUE(Game().StepUntil([] { return GameSession::InScene(UIManager::kZentileScene); }, 5));
}

TEST_F(MainMenusTest, TheBubbleComesByItselfEveryFewSecondsAndHidesAgain) {
    StartWithTemplates();
    engine::GameObject* bubble = Game().Named("TopTalk");
    ASSERT_FALSE(bubble->ActiveSelf());
    // At sixty steps a second this allows eleven seconds, one more than the longest wait expected.
    ASSERT_TRUE(Game().StepUntil([&] { return bubble->ActiveSelf(); }, 60 * 11)) << "within ten seconds";
    EXPECT_FALSE(Game().TextOf("TopTalk/TopTalkText").empty());
    EXPECT_TRUE(Game().StepUntil([&] { return !bubble->ActiveSelf(); }, 60 * 5)) << "it hides itself";
}

TEST_F(MainMenusTest, ABoughtBuffOutlastsTheTimedOneForTheRestOfTheScene) {
    StartWithTemplates();
    game::GameManager& battle = *game::GameManager::instance();
    game::UIMyInfo& info = *game::UIMyInfo::instance();
    engine::GameObject* offer = engine::GameObject::Create("GoldBuffOffer");
    // The offer is added to the list by hand so that the purchase has something to hide.
    Ui()._arrGoldBuff.push_back(offer);

    info.StartBuffGold(); // a timed buff, whose end would switch the flag off
    ASSERT_TRUE(battle.IsGoldX2);
    Ui().BuyGoldBuff();
    Ui().BuyExpBuff();
    Ui().BuySpeedBuff();
    EXPECT_FALSE(offer->ActiveSelf());
    // Running five seconds past the timed buff's length lets its end come and go; the flag must
    // still be on afterwards.
    Game().RunFor(battle.BuffGoldUsingTime + 5);
    EXPECT_TRUE(battle.IsGoldX2);
    EXPECT_TRUE(battle.IsExpX2);
    EXPECT_TRUE(battle.IsSpeedUp);
    for (const auto* icon : {info._buffGold.Get(), info._buffExp.Get(), info._buffSpeed.Get()})
        EXPECT_TRUE(icon->ActiveSelf()) << icon->Name();
}

TEST_F(MainMenusTest, TheBackKeyOpensTheSettingsAndTheFadeFollowsItsSwitch) {
    StartWithTemplates();
    EXPECT_FALSE(Game().IsShown("UISetting"));
    Game().Press(engine::Key::Back);
    EXPECT_TRUE(Game().IsShown("UISetting"));

    // The settings window has not been closed, so the fade has to show while it is open.
    Ui().SetMainGameFadeInOut(true);
    EXPECT_TRUE(Game().IsShown("MainGameFadeInOut"));
    Ui().SetMainGameFadeInOut(false);
    EXPECT_FALSE(Game().IsShown("MainGameFadeInOut"));
}

TEST_F(MainMenusTest, AtTheMaximumLevelTheCharacterSaysSoAndMyRoomTakesTheMercenaryMenusPlace) {
    StartWithTemplates();
    ReachStage(70);
    TapTab(eMenu::Mercenary);
    // Called directly, without raising the saved level, so only the reaction to the event is
    // tested.
    Ui().OnMaxLevel();
    Game().Frames(1);
    EXPECT_EQ(DialogLine(), Local("Dialogue_FullLevel_GuideText"));
    EXPECT_FALSE(Game().IsShown("MercenaryMenu"));
    EXPECT_TRUE(Ui().MyRoom());
    // ExpectShown does not fit this state: my room is open while the remembered menu is 0 and the
    // Weapon tab is the one highlighted.
    EXPECT_EQ(Ui().BeforeMenu(), 0);
    EXPECT_TRUE(Game().IsShown("Tab_Weapon/Highlight"));
}

} // namespace
} // namespace e2e
