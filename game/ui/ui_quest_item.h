#pragma once
// One row of the daily quests popup: name, description, progress and reward of quest
// `_questIdx`, its claim button and the claimed stamp.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class UIQuestItem : public engine::Component {
public:
    // Draws the quest; true when it can be claimed.
    bool RefreshData();
    // The claim button.
    void OnSuccess();

    // Scene wiring.
    int _questIdx = 0;
    engine::Handle<engine::Text> _title;
    engine::Handle<engine::Text> _desc;
    engine::Handle<engine::Text> _count;
    engine::Handle<engine::Image> _progress;
    engine::Handle<engine::Text> _rewardCount;
    engine::Handle<engine::GameObject> _btnDisabled;
    engine::Handle<engine::GameObject> _objSuccess;
};

} // namespace game
