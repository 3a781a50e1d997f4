/*
 * Walks a fixed table of content kinds and places a lock over each one whose target object was
 * supplied. Each lock gets its stage, dialogue key and emotion, a dark cover that blocks taps and
 * a hidden notice badge. The finished locks go both into the returned array and into the battle
 * controller's list, so the controller must exist before Build is called.
 */
#include "game/scenes/contents_locks_builder.h"

#include "engine/audio/audio_controller.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/art/art_paths.h"
#include "game/battle/game_manager.h"
#include "game/data/game_data_manager.h"
#include "game/frame/enum_util.h"
#include "game/scenes/ui_builder.h"
#include "game/ui/ui_contents_unlock.h"

namespace game {
namespace {

using engine::GameObject;

const engine::Color kCover{0.05f, 0.05f, 0.1f, 0.72f};
// The page tabs of the enchant menu run along its top; page 0 (normal) is never locked.
constexpr float kPageTabWidth = 170;
constexpr float kPageTabHeight = 64;

struct LockData {
    eLockContents kind;
    Emotion emotion;
};

// The position in this table is also the position in the returned Locks array, so both need the
// same length and a reordering changes what callers find at an index.
constexpr std::array<LockData, 8> kLocks{{
    {eLockContents::BottomEnchant, Emotion::SMILE},
    {eLockContents::BottomMercenary, Emotion::SMILE},
    {eLockContents::BottomMyRoom, Emotion::SHY},
    {eLockContents::EnchantSpecial, Emotion::SMILE},
    {eLockContents::EnchantRandom, Emotion::SHY},
    {eLockContents::EnchantMercenary, Emotion::SMILE},
    {eLockContents::BossStart, Emotion::ANGRY},
    {eLockContents::DailyQuestStart, Emotion::BASE},
}};

GameObject* PageBadge(GameObject* enchantMenu, const char* name, int page) {
    if (!enchantMenu) return nullptr;
    // Centres four tabs on the menu's middle: page 1 gives (1 - 1.5) * 170 = -85, page 2 gives 85
    // and page 3 gives 255. Page 0 would be at -255.
    const float x = (static_cast<float>(page) - 1.5f) * kPageTabWidth;
    return UiBuilder::Node(enchantMenu, name, {0.5f, 1}, {x, -8}, {kPageTabWidth - 6, kPageTabHeight}, {0.5f, 1});
}

// The lock's own object: over the whole of what it guards, or a badge on a page tab.
GameObject* LockObject(const ContentsLocksBuilder::Targets& targets, eLockContents kind, const std::string& name) {
    // A target left null yields no lock object, which Build takes as a kind to skip.
    const auto over = [&name](GameObject* target) { return target ? UiBuilder::Fill(target, name) : nullptr; };
    switch (kind) {
    case eLockContents::BottomEnchant: return over(targets.enchantTab);
    case eLockContents::BottomMercenary: return over(targets.mercenaryTab);
    case eLockContents::BottomMyRoom: return over(targets.myRoomTab);
    case eLockContents::EnchantSpecial: return PageBadge(targets.enchantMenu, name.c_str(), 1);
    case eLockContents::EnchantRandom: return PageBadge(targets.enchantMenu, name.c_str(), 2);
    case eLockContents::EnchantMercenary: return PageBadge(targets.enchantMenu, name.c_str(), 3);
    case eLockContents::BossStart: return over(targets.bossButtonPlace);
    case eLockContents::DailyQuestStart: return over(targets.questButtonPlace);
    }
    return nullptr;
}

} // namespace

// Fixed stages, except for the mercenary tab, whose stage is read from game data. A value outside
// the listed kinds gives 1.
int ContentsLocksBuilder::UnlockStage(eLockContents kind) {
    switch (kind) {
    case eLockContents::BottomEnchant: return 5;
    case eLockContents::DailyQuestStart: return 10;
    case eLockContents::BottomMyRoom: return 15;
    case eLockContents::BottomMercenary: {
        const GameDataManager* data = GameDataManager::instance();
        const MercenaryResourceData* first = data ? data->GetMercenaryResourceData(eMercenary::Gladiator01) : nullptr;
        // 20 stands in when the data manager or the first mercenary's record is missing, so a call
        // before the data is loaded can give a different stage from a later one.
        return first ? first->AbleStage : 20;
    }
    case eLockContents::EnchantSpecial: return 30;
    case eLockContents::BossStart: return 40;
    case eLockContents::EnchantRandom: return 50;
    case eLockContents::EnchantMercenary: return 60;
    }
    return 1;
}

// Kinds without a target leave a null entry in the result, so callers must check each one. Every
// call appends to the controller's list without clearing it, so a second call would list a second
// set of locks.
ContentsLocksBuilder::Locks ContentsLocksBuilder::Build(const Targets& targets, GameManager& battle) {
    Locks locks{};
    for (std::size_t i = 0; i < kLocks.size(); ++i) {
        const LockData& data = kLocks[i];
        // The enum's name becomes part of both the object name and the dialogue key, so renaming a
        // kind also changes the text it looks up.
        const std::string kindName = EnumUtil::NameOf(data.kind);
        GameObject* lockObject = LockObject(targets, data.kind, kindName + "Lock");
        if (!lockObject) continue;
        auto* lock = lockObject->AddComponent<UIContentsUnLock>();
        lock->_contentType = data.kind;
        lock->_emotion = data.emotion;
        lock->_stringId = "Dialogue_ContentsUnLock_" + kindName;
        lock->_unLockStage = UnlockStage(data.kind);

        // A child of the lock object rather than the lock itself: hiding the cover opens the
        // content while the lock component and the notice badge stay active.
        GameObject* cover = UiBuilder::Fill(lockObject, "Cover");
        UiBuilder::AddImage(cover, "", kCover);
        // Takes the taps meant for the content below it.
        cover->AddComponent<engine::Button>()->OnClick().AddListener([] { engine::AudioController::Play("ERROR"); });
        UiBuilder::AddImage(UiBuilder::Node(cover, "LockIcon", {0.5f, 0.5f}, {0, 0}, {56, 56}), ArtPaths::kIconLock)
            ->SetRaycastTarget(false);
        lock->_lockObject = cover;
        // Beside the cover, not inside it, so it can be shown once the cover is hidden. It ignores
        // taps, leaving them to the opened content.
        GameObject* fresh = UiBuilder::Node(lockObject, "New", {1, 1}, {-6, -6}, {36, 36}, {1, 1});
        UiBuilder::AddImage(fresh, ArtPaths::kIconNotice)->SetRaycastTarget(false);
        fresh->SetActive(false);
        lock->_unLockIcon = fresh;

        // Only locks that were built are listed, so after a skipped kind the positions here no
        // longer match those in the returned array.
        battle._listContentsUnLock.push_back(lock);
        locks[i] = lock;
    }
    return locks;
}

} // namespace game
