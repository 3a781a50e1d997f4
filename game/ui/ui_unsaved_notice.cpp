/*
 * Compares SaveData's unsaved time and cause each frame with those last shown, and redraws only on
 * a difference. Update copies both into _shownSince and _shownCause before calling Show, which
 * reads them from there.
 */
#include "game/ui/ui_unsaved_notice.h"

#include <cstdio>
#include <string>

#include "engine/ui/text.h"
#include "game/data/game_data_manager.h"
#include "game/frame/util_string.h"

namespace game {

void UIUnsavedNotice::Start() { Show(); }

void UIUnsavedNotice::Update() {
    const SaveData* save = SaveData::instance();
    const std::optional<engine::DateTime> since = save ? save->UnsavedSince() : std::nullopt;
    const SaveData::UnsavedCause cause = save ? save->UnsavedBecause() : SaveData::UnsavedCause::WriteError;
    // The cause matters only while something is unsaved. Testing the panel's real state as well
    // brings it back into line if something else switched it.
    if (since == _shownSince && (!since || cause == _shownCause) && _panel && _panel->ActiveSelf() == since.has_value())
        return;
    _shownSince = since;
    _shownCause = cause;
    Show();
}

void UIUnsavedNotice::Show() {
    engine::GameObject* panel = _panel.Get();
    if (!panel) return;
    panel->SetActive(_shownSince.has_value());
    engine::Text* text = _text.Get();
    const GameDataManager* data = GameDataManager::instance();
    if (!_shownSince || !text || !data) return;
    const char* key = _shownCause == SaveData::UnsavedCause::DiskFull ? kDiskFullKey : kWriteErrorKey;
    text->SetText(Util_String::Format(data->GetStringData(key), {ClockText(*_shownSince)}));
}

std::string UIUnsavedNotice::ClockText(const engine::DateTime& since) {
    // "14:02" and its terminator take 6 of the 8 bytes.
    char clock[8];
    std::snprintf(clock, sizeof clock, "%02d:%02d", since.Hour() % 100, since.Minute() % 100);
    return clock;
}

} // namespace game
