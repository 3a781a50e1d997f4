#include "game/autoplay/autoplayer.h"

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "game/autoplay/casual_schedule.h"
#include "game/autoplay/damage_model.h"
#include "game/autoplay/purchase_choice.h"
#include "game/battle/boss_stage_rules.h"
#include "game/battle/monster_hp_calc.h"
#include "game/data/game_data_manager.h"
#include "game/merge/merge_manager.h"
#include "game/save/save_data.h"
#include "game/scenes/main_scene.h"
#include "game/ui/ui_stage_info.h"

namespace game {
namespace {

constexpr int kBoxCells = 5;
// A boss fight is tried when the expected damage of this share of its clock beats the boss.
constexpr double kFightClockShare = 0.8;
// Cells kept free for the merges of new purchases.
constexpr int kSpareCells = 1;

// The shop entry of weapon boxes only that gives the most boxes per gem for at most `gems`.
std::optional<int> BestBoxEntry(std::int64_t gems) {
    const GameDataManager& data = *GameDataManager::instance();
    std::optional<int> best;
    double bestPerGem = 0;
    for (int index = 0; const ShopData* row = data.GetShopData(index); ++index) {
        const bool boxesOnly = row->ShopItemType == eShopItemType::WeaponBox &&
                               (row->ShopItemType2 == eShopItemType::WeaponBox || row->ShopItemType2 == eShopItemType::None);
        if (!boxesOnly || row->PriceType != ePriceType::Gem || row->Price <= 0 || row->Price > gems) continue;
        const double perGem = static_cast<double>(row->GetCount + (row->ShopItemType2 == eShopItemType::WeaponBox ? row->GetCount2 : 0)) / row->Price;
        if (perGem > bestPerGem) {
            bestPerGem = perGem;
            best = index;
        }
    }
    return best;
}

bool InMain() { return engine::SceneManager::ActiveSceneName() == MainScene::kName && MergeManager::instance(); }

} // namespace

double Autoplayer::Tick(double step) {
    _seconds += step;
    double away = 0;
    if (_policy == AutoplayPolicy::Casual && CasualSchedule::IsNight(engine::Clock::Now()) && InMain())
        away = SleepThroughNight();
    if (_seconds >= _nextThink) {
        _nextThink = _seconds + kThinkSeconds;
        Think();
    }
    _report.Record(_seconds);
    return away;
}

double Autoplayer::SleepThroughNight() {
    const engine::DateTime now = engine::Clock::Now();
    const double away = CasualSchedule::Morning(now).SecondsSince(now);
    // The game is closed for the night and started again in the morning.
    engine::Clock::Advance(away);
    _seconds += away;
    _report.Record(_seconds);
    (void)engine::SceneManager::LoadScene(MainScene::kName);
    return away;
}

bool Autoplayer::IsPlaying() const {
    switch (_policy) {
    case AutoplayPolicy::Idle: return false;
    case AutoplayPolicy::Casual: return CasualSchedule::IsActing(engine::Clock::Now());
    case AutoplayPolicy::Active: return true;
    }
    return false;
}

void Autoplayer::Think() {
    // What pops up is taken by every player.
    if (_hands.TakeReturnOffer()) return;
    if (_hands.IsAsking()) {
        if (_expectingYes) (void)_hands.AnswerYes();
        _expectingYes = false;
        return;
    }
    _expectingYes = false;
    if (_hands.CloseAnnouncement()) return;
    // The witch flies in by herself: every player takes her gift.
    if (_hands.TouchWitch()) {
        _expectingYes = true;
        return;
    }
    if (!IsPlaying() || !InMain()) return;
    if (_hands.PressReadyReward()) {
        _expectingYes = true;
        return;
    }
    if (_hands.ClaimFinishedQuest()) return;
    if (RetryBoss()) return;
    if (_hands.MergeBestPair()) return;
    const SaveData& save = *SaveData::instance();
    // A weapon below what the board sells never meets a twin: thrown away when room runs short,
    // or a board of single weapons takes no purchase and no box for good.
    if (MergeManager::instance()->GetBlankCount() < kBoxCells + kSpareCells &&
        _hands.TrashLoneWeaponBelow(MergeManager::PurchaseLevel(save.myWeapon))) {
        _expectingYes = true;
        return;
    }
    if (save.WeaponBox() > 0 && MergeManager::instance()->GetBlankCount() >= kBoxCells && _hands.OpenWeaponBox()) return;
    if (Spend()) return;
    if (_policy == AutoplayPolicy::Active && BuyBoxes()) return;
    // The boss scene takes a minute: once nothing else pays.
    if (!FightBossScene()) (void)PlayerHands::ShowBoard();
}

bool Autoplayer::RetryBoss() {
    // A boss of the main battle that outlasted its clock, again once the damage has grown.
    const UIStageInfo* stage = UIStageInfo::Instance();
    const engine::GameObject* retry = stage ? stage->_btnWaitBossChallenge.Get() : nullptr;
    if (!retry || !retry->ActiveInHierarchy()) return false;
    const double dps = DamageModel::Dps(Loadout::Current());
    if (dps < _dpsAtBossTry * kRetryGain || !_hands.RetryBoss()) return false;
    _dpsAtBossTry = dps;
    return true;
}

bool Autoplayer::FightBossScene() {
    // When the fight can be won and paid.
    const double dps = DamageModel::Dps(Loadout::Current());
    const SaveData& save = *SaveData::instance();
    const MonsterHpCalc* hp = MonsterHpCalc::Instance();
    const int boss = save.GetBossStage();
    if (!hp || save.GoldCount() < BossStageRules::EnterPrice(boss)) return false;
    if (boss == _bossFought && dps < _dpsAtBossFight * kRetryGain) return false;
    if (dps * UIStageInfo::MAX_CLEAR_TIME * kFightClockShare < hp->GetBossHp(100 * boss + 100)) return false;
    if (!_hands.AskBossFight()) return false;
    _dpsAtBossFight = dps;
    _bossFought = boss;
    _expectingYes = true;
    return true;
}

bool Autoplayer::Spend() {
    const std::int64_t purse = SaveData::instance()->GoldCount();
    if (_seconds < _recheckAt && purse < _savingFor) return false;
    if (const std::optional<PurchaseOption> gems = PurchaseChoice::BestForGems(); gems && Buy(*gems)) return true;
    const MergeManager& board = *MergeManager::instance();
    const bool weaponPossible = board.GetBlankCount() > kSpareCells && board.dfItemCount() > 0;
    const std::optional<PurchaseOption> gold = PurchaseChoice::BestForGold(weaponPossible);
    if (!gold || gold->price > purse) {
        // Saving up for it.
        _savingFor = gold ? gold->price : 0;
        _recheckAt = _seconds + kSavingRecheckSeconds;
        return false;
    }
    _savingFor = 0;
    return Buy(*gold);
}

bool Autoplayer::BuyBoxes() {
    // Gems left over by the gem purchases buy weapon boxes once the held ones are open and
    // the board has room for a box's weapons.
    const SaveData& save = *SaveData::instance();
    if (save.WeaponBox() > 0 || MergeManager::instance()->GetBlankCount() < kBoxCells + kSpareCells) return false;
    const std::optional<int> entry = BestBoxEntry(save.GemCount());
    if (!entry || !_hands.BuyShopEntry(*entry)) return false;
    _expectingYes = true;
    return true;
}

bool Autoplayer::Buy(const PurchaseOption& option) {
    switch (option.kind) {
    case PurchaseOption::Kind::Weapon: return _hands.BuyWeapon();
    case PurchaseOption::Kind::Enchant:
        _expectingYes = option.gems;
        return _hands.Enchant(option.enchant);
    case PurchaseOption::Kind::Mercenary:
        _expectingYes = option.gems;
        return _hands.LevelMercenary(option.mercenary);
    case PurchaseOption::Kind::Costume: return _hands.BuyCostume(option.tab, option.costume);
    }
    return false;
}

} // namespace game
