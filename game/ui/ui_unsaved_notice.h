#pragma once
// The lasting notice that progress is only in memory: shown while SaveData has unsaved
// changes ("progress since 14:02 is not saved because the disk is full"), gone as soon as a
// write works again. Taps pass through it; play goes on underneath.
#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/game_object.h"
#include "game/save/save_data.h"

namespace engine {
class Text;
}

namespace game {

class UIUnsavedNotice : public engine::Component {
public:
    static constexpr const char* kDiskFullKey = "Save_NotSaved_DiskFull";
    static constexpr const char* kWriteErrorKey = "Save_NotSaved_WriteError";

    // "14:02": since when progress is not saved, as the notices show it.
    static std::string ClockText(const engine::DateTime& since);

    engine::Handle<engine::GameObject> _panel;
    engine::Handle<engine::Text> _text;

protected:
    void Start() override;
    void Update() override;

private:
    void Show();

    std::optional<engine::DateTime> _shownSince;
    SaveData::UnsavedCause _shownCause = SaveData::UnsavedCause::WriteError;
};

} // namespace game
