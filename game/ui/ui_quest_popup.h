#pragma once
// The daily quests popup.
// FIXME: minimal: only the progress entry point that the battle calls. The daily-quests issue
// completes this class (period, goals, rewards, popup).
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace game {

class UIQuestPopup : public engine::Component {
public:
    static UIQuestPopup* instance() { return _instance.Get(); }

    // Counts one step of quest `questIdx` (a quest kind value).
    void QuestProgress(int questIdx);

protected:
    void Awake() override { _instance = this; }

private:
    static inline engine::Handle<UIQuestPopup> _instance;
};

} // namespace game
