/*
 * Runs the start-up version check against small local HTTP servers and examines the popup,
 * indicator, log and version text that result. StartCheck builds the scene and steps one frame,
 * WaitForTheReply steps until the indicator is off, and only then is the outcome read. A page
 * whose first marker equals the game's version stays quiet, another marker or none offers the
 * update, and a failed request reports a missing connection.
 */
#include "game/frame/version_check_mgr.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/net/test_http_server.h"
#include "engine/ui/text.h"
#include "game/ui/ui_common_popup.h"
#include "startup_fixture.h"

namespace game {
namespace {

using engine::LogLevel;
using engine::test::TestHttpServer;

// Nine characters long, the same as the longest marker FindVersionMarker returns, so the two can
// be equal.
constexpr const char* kVersion = "KVR_1.0.0";
constexpr const char* kNoInternet = "인터넷 연결이 되지 않았습니다.";
constexpr const char* kNewVersion = "새로운 버전이 출시되었습니다.\n업데이트를 하시기 바랍니다.";

// Relies on the label being the button's first child, which is how AddPopup builds it.
std::string LabelOf(const engine::Handle<engine::GameObject>& button) {
    return button->Child(0)->GetComponent<engine::Text>()->GetText();
}

class VersionCheckMgrTest : public test::StartupTest {
protected:
    void SetUp() override {
        // The test server is on this machine; a proxy from the environment must not be asked.
        ::setenv("no_proxy", "127.0.0.1", 1);
        // Comes after setenv because the base SetUp creates the HTTP client; the variable is in
        // place before the client exists.
        test::StartupTest::SetUp();
    }

    // The logo scene's parts that the check touches: the pump, the popup, the indicator and
    // the version text.
    enum class Popup { Present, Absent };
    // Can be called repeatedly in one test: each call registers "Logo" anew, loads it and points
    // the handles at the new objects.
    void StartCheck(const std::string& url, bool isTestMode = false, double timeoutSeconds = 10,
                    Popup withPopup = Popup::Present) {
        // The arguments are captured by value, so the builder stays valid after this call returns;
        // this is needed to fill the handles.
        engine::SceneManager::Register("Logo", [=, this] {
            // Runs on each build of the scene, but adds a pump only if the world has none yet,
            // since the first one is kept across loads.
            AddPlatformPump();
            if (withPopup == Popup::Present) AddPopup();

            engine::GameObject* root = engine::GameObject::Create("VersionCheckMgr");
            VersionCheckMgr* check = root->AddComponent<VersionCheckMgr>();
            loading = engine::GameObject::Create("WwwLoading", root);
            // Hidden from the start, so an active indicator means that the check switched it on.
            loading->SetActive(false);
            versionText = engine::GameObject::Create("TextVersion", root)->AddComponent<engine::Text>();
            check->_wwwLoading = loading.Get();
            check->_textVersion = versionText.Get();
            check->url = url;
            check->isTestMode = isTestMode;
            check->version = kVersion;
            check->timeoutSeconds = timeoutSeconds;
        });
        ASSERT_TRUE(engine::SceneManager::LoadScene("Logo"));
        driver.StepFrames(1);
    }

    void AddPopup() {
        engine::GameObject* popupRoot = engine::GameObject::Create("UICommonPopup");
        popup = popupRoot->AddComponent<UICommonPopup>();
        popup->_thisObj = popupRoot;
        popup->_info = engine::GameObject::Create("Info", popupRoot)->AddComponent<engine::Text>();
        // Ties each button field to the name of its object. Every button gets a label as its first
        // child for LabelOf and starts hidden, so a visible button is one the popup chose to show.
        for (auto [button, name] : {std::pair{&popup->_okBtn, "OK"}, std::pair{&popup->_yesBtn, "Yes"},
                                    std::pair{&popup->_noBtn, "No"}, std::pair{&popup->_xBtn, "X"}}) {
            engine::GameObject* object = engine::GameObject::Create(name, popupRoot);
            engine::GameObject::Create("Label", object)->AddComponent<engine::Text>();
            object->SetActive(false);
            *button = object;
        }
    }

    // Steps until the indicator goes off again: the reply has been handled.
    void WaitForTheReply() { ASSERT_TRUE(StepUntil([&] { return !loading->ActiveSelf(); })); }

    // Reads through the popup handle, so it is meant for scenes built with Popup::Present.
    bool PopupShown() const { return popup->_thisObj->ActiveSelf(); }

    engine::Handle<UICommonPopup> popup;
    engine::Handle<engine::GameObject> loading;
    engine::Handle<engine::Text> versionText;
};

struct PageCase {
    const char* what;
    std::string page;
    bool offersUpdate;
    // The exact log line expected, or nullopt when no comparison may be logged at all.
    std::optional<std::string> comparisonLog;
};

TEST_F(VersionCheckMgrTest, StorePageDecidesWhetherTheUpdateIsOffered) {
    // The log line reads result, marker on the page, own version. In the third case the matching
    // marker comes second and is ignored. In the fourth the page ends early, so the marker is the
    // seven characters "KVR_1.0", which differ from the nine of the version.
    const PageCase cases[] = {
        {"same version", "<div>Idle Merge KVR_1.0.0 released</div>", false, "true : KVR_1.0.0 : KVR_1.0.0"},
        {"newer version", "<div>KVR_1.0.1</div>", true, "false : KVR_1.0.1 : KVR_1.0.0"},
        {"first marker counts", "KVR_0.9.9 then KVR_1.0.0", true, "false : KVR_0.9.9 : KVR_1.0.0"},
        {"marker cut short by the end of the page", "old KVR_1.0", true, "false : KVR_1.0 : KVR_1.0.0"},
        {"no marker", "<html>nothing here</html>", true, std::nullopt},
        {"marker in the wrong case", "kvr_1.0.0", true, std::nullopt},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Lines from the previous case would otherwise satisfy or spoil the checks of this one.
        log.Clear();
        TestHttpServer server([&](const std::string&) { return TestHttpServer::Response(200, c.page); });
        ASSERT_NE(server.Port(), 0);
        StartCheck(server.Url("/store/details?id=idlemerge"));
        EXPECT_TRUE(loading->ActiveSelf()) << "the indicator shows while the page is fetched";
        WaitForTheReply();
        ASSERT_EQ(server.Requests().size(), 1u);
        // The space after the id closes the request target, so the query string must arrive whole
        // and with nothing added.
        EXPECT_TRUE(server.Requests()[0].starts_with("GET /store/details?id=idlemerge ")) << server.Requests()[0];
        if (c.comparisonLog) EXPECT_TRUE(log.Has(LogLevel::Info, *c.comparisonLog)) << *c.comparisonLog;
        else EXPECT_FALSE(log.HasFragment(LogLevel::Info, " : KVR_1.0.0"));
        EXPECT_EQ(PopupShown(), c.offersUpdate);
        if (!c.offersUpdate) continue;
        EXPECT_EQ(popup->Info(), kNewVersion);
        EXPECT_TRUE(popup->_yesBtn->ActiveSelf());
        EXPECT_TRUE(popup->_noBtn->ActiveSelf());
        EXPECT_FALSE(popup->_okBtn->ActiveSelf());
        EXPECT_FALSE(popup->_xBtn->ActiveSelf());
        EXPECT_EQ(LabelOf(popup->_yesBtn), "업데이트");
        EXPECT_EQ(LabelOf(popup->_noBtn), "게임진행");
    }
}

TEST_F(VersionCheckMgrTest, UpdateOpensTheStorePageAndGameOnOnlyCloses) {
    TestHttpServer server([](const std::string&) { return TestHttpServer::Response(200, "KVR_2.0.0"); });
    const std::string url = server.Url("/store");
    StartCheck(url);
    WaitForTheReply();
    ASSERT_TRUE(PopupShown());
    // Stands for the "No" button, labelled as going on with the game.
    popup->OnCancel();
    // The popup is given a second to disappear before it is checked.
    driver.RunFor(1);
    EXPECT_FALSE(PopupShown());
    EXPECT_TRUE(launched.empty()) << "game on only closes";

    // Builds the scene again with a new popup, so the second answer starts from a fresh state.
    StartCheck(url);
    WaitForTheReply();
    ASSERT_TRUE(PopupShown());
    popup->OnYes();
    // The fixture's opener records the command instead of running it. The list was empty before,
    // so this is the only launch, and it carries the address unchanged.
    EXPECT_EQ(launched, (std::vector<std::vector<std::string>>{{"xdg-open", url}}));
    driver.RunFor(1);
    EXPECT_FALSE(PopupShown());
}

TEST_F(VersionCheckMgrTest, UnreachablePageSaysThereIsNoConnection) {
    // The body holds the matching marker on purpose: a 500 must count as a failure whatever the
    // page says.
    TestHttpServer failing([](const std::string&) { return TestHttpServer::Response(500, "KVR_1.0.0"); });
    // Returning nullopt gives no response, so only the client's timeout ends this request.
    TestHttpServer silent([](const std::string&) { return std::nullopt; });
    const std::pair<const char*, std::string> cases[] = {
        {"closed port", "http://127.0.0.1:" + std::to_string(TestHttpServer::ClosedPort()) + "/store"},
        {"server error", failing.Url("/store")},
        {"no answer before the timeout", silent.Url("/store")},
        {"address that cannot be fetched", "file:///etc/hostname"}, // an empty one means no check
    };
    for (const auto& [what, url] : cases) {
        SCOPED_TRACE(what);
        log.Clear();
        // Half a second instead of the default ten keeps the silent server from slowing the test.
        StartCheck(url, false, 0.5);
        WaitForTheReply();
        ASSERT_TRUE(PopupShown());
        EXPECT_EQ(popup->Info(), kNoInternet);
        EXPECT_EQ(LabelOf(popup->_okBtn), "확인");
        EXPECT_FALSE(popup->_actionOK) << "OK only closes";
        EXPECT_FALSE(popup->_yesBtn->ActiveSelf());
        EXPECT_FALSE(popup->_xBtn->ActiveSelf());
        EXPECT_FALSE(log.HasFragment(LogLevel::Info, " : KVR_1.0.0")) << "no comparison without a page";
        // An empty fragment is found in any text, so this asks for at least one warning of
        // whatever wording.
        EXPECT_TRUE(log.HasFragment(LogLevel::Warning, "")) << "the request's error is logged as a warning";
    }
}

TEST_F(VersionCheckMgrTest, TestModeMakesNoRequestAndKeepsTheIndicatorHidden) {
    // Offers a version that differs from kVersion, so a check that did run would bring up the
    // popup.
    TestHttpServer server([](const std::string&) { return TestHttpServer::Response(200, "KVR_9.9.9"); });
    StartCheck(server.Url("/store"), true);
    driver.RunFor(2);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_FALSE(loading->ActiveSelf());
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(versionText->GetText(), kVersion) << "the version is shown in test mode too";
}

TEST_F(VersionCheckMgrTest, NoStorePageAddressMeansNoCheckAndNoPopup) {
    StartCheck("");
    driver.RunFor(2);
    // No server is involved here, so the client's own count of pending requests shows that nothing
    // was sent.
    EXPECT_EQ(PlatformServices::Instance().Http().PendingCount(), 0u);
    EXPECT_FALSE(loading->ActiveSelf());
    EXPECT_FALSE(PopupShown()) << "no \"no connection\" message for a build without a store page";
    EXPECT_EQ(versionText->GetText(), kVersion);
}

TEST_F(VersionCheckMgrTest, ShowsTheVersionAndSurvivesASceneWithoutPopup) {
    // A page without a marker calls for the update popup, which this scene lacks; the check must
    // then log a warning and carry on.
    TestHttpServer server([](const std::string&) { return TestHttpServer::Response(200, "no marker"); });
    // Built without one: destroying it later races a fast loopback reply.
    StartCheck(server.Url("/store"), false, 10, Popup::Absent);
    EXPECT_EQ(versionText->GetText(), kVersion);
    WaitForTheReply();
    EXPECT_TRUE(log.HasFragment(LogLevel::Warning, "no common popup"));
}

// The result starts at the marker and is at most nine characters: "xxKVR_1.2.3yy" gives
// "KVR_1.2.3", without the letters around it. Shorter text is returned as far as it goes, but
// "KVR" without the underscore is no marker.
TEST(VersionMarker, NineCharactersFromTheFirstMarker) {
    EXPECT_EQ(VersionCheckMgr::FindVersionMarker("xxKVR_1.2.3yy"), "KVR_1.2.3");
    EXPECT_EQ(VersionCheckMgr::FindVersionMarker("KVR_"), "KVR_");
    EXPECT_EQ(VersionCheckMgr::FindVersionMarker("KVR"), std::nullopt);
    EXPECT_EQ(VersionCheckMgr::FindVersionMarker(""), std::nullopt);
}

} // namespace
} // namespace game
