#include "game/ui/ui_quest_popup.h"

namespace game {

// FIXME: quest progress comes with the daily-quests issue.
void UIQuestPopup::QuestProgress(int) {}

} // namespace game
