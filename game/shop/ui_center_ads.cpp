/*
 * Brings the bonus witch in on a repeating timer and pays for accepting her gift. Appear shows
 * her, OnBounsWitch asks, Accept checks that she is still there, and CompleteAds pays and hides
 * her. Her active object is what marks a gift as open, so she is hidden after the payment is
 * stored, not before.
 */
#include "game/shop/ui_center_ads.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/data/game_data_manager.h"
#include "game/frame/util_string.h"
#include "game/save/save_data.h"
#include "game/ui/ui_common_popup.h"
#include "game/ui/ui_common_popup2.h"
#include "game/ui/ui_quest_popup.h"

namespace game {
namespace {

bool Shown(const engine::Handle<engine::GameObject>& object) { return object.Get() && object->ActiveSelf(); }

} // namespace

void UICenterAds::Start() { StartRoutine(Appear()); }

engine::Routine UICenterAds::Appear() {
    for (;;) {
        // The timer runs on whether or not she was tapped: shown at 300 s and taken at 550 s, she
        // is back at 600 s.
        co_await engine::WaitForSeconds{kInterval};
        if (engine::GameObject* witch = _bounsWitch.Get()) witch->SetActive(true);
    }
}

void UICenterAds::OnBounsWitch() {
    UICommonPopup* popup = UICommonPopup::instance();
    if (!popup) return;
    const engine::Handle<UICenterAds> self = this;
    popup->ShowYesOrNoPopup(GameDataManager::instance()->GetStringData("BounsWitchThreeOrSixDeleteAds"), "", "", [self] {
        if (UICenterAds* ads = self.Get()) ads->Accept();
    }, false);
}

void UICenterAds::Accept() {
    // An offer answered after the witch has gone (a second popup for one witch) pays nothing.
    if (!Shown(_bounsWitch)) return;
    _currentType = eBounsAds::Witch;
    (void)CompleteAds();
}

bool UICenterAds::CompleteAds() {
    SaveData* save = SaveData::instance();
    if (_currentType != eBounsAds::Witch || !save) return false;
    // Drawn once before the batch, so the amount saved and the amount in the message are the same.
    const int gems = engine::Random::Between(kMinGems, kMaxGems);
    const engine::Status stored = save->Batch("UICenterAds.CompleteAds", [&] {
        if (UIQuestPopup* quests = UIQuestPopup::instance()) quests->QuestProgress(eQuestType::FlyWitchTouchCount);
        save->AddGem(gems);
        return true;
    });
    // On failure she stays, so her gift can be accepted again.
    if (!stored) {
        engine::Log::Error("UICenterAds: the witch's gems are not granted: " + stored.Message());
        return false;
    }
    if (engine::GameObject* witch = _bounsWitch.Get()) witch->SetActive(false);
    if (UICommonPopup2* popup = UICommonPopup2::instance()) {
        const std::string text = GameDataManager::instance()->GetStringData("BounsWitchThreeOrSixResult");
        popup->ShowOKPopup(Util_String::Format(text, {std::to_string(gems)}), "", nullptr, false);
    }
    return true;
}

} // namespace game
