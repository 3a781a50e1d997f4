#pragma once
// A world with a fixed frame step, stores in a scratch folder, the event bus cleared, every log
// line captured, and helpers to start and restart the save object and to read what the save
// file holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/frame_driver.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/store_test_support.h"
#include "engine/store/stores.h"
#include "game/frame/event_manager.h"
#include "game/frame/event_update_currency.h"
#include "game/save/save_data.h"
#include "game/save/save_tag_reader.h"

namespace game::save_test {

struct Currency {
    std::int64_t gem, gold, box;
    bool operator==(const Currency&) const = default;
};

inline void PrintTo(const Currency& c, std::ostream* os) {
    *os << "{gem " << c.gem << ", gold " << c.gold << ", box " << c.box << "}";
}

class CurrencyListener {
public:
    std::vector<Currency> seen;
    bool OnCurrency(Event_UpdateCurrency& e) {
        seen.push_back({e.Gem, e.Gold, e.WeaponTicket});
        return true;
    }
    EventHandler Handler() { return EventHandler::Bind(this, &CurrencyListener::OnCurrency); }
};

class LogLines {
public:
    LogLines() {
        engine::Log::SetQuiet(true);
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) { lines.emplace_back(level, line); });
    }
    ~LogLines() {
        engine::Log::SetSink(nullptr);
        engine::Log::SetQuiet(false);
    }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    bool Has(engine::LogLevel level, std::string_view fragment) const {
        return std::any_of(lines.begin(), lines.end(), [&](const auto& line) {
            return line.first == level && line.second.find(fragment) != std::string::npos;
        });
    }
    std::size_t Count(engine::LogLevel level) const {
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(), [&](const auto& line) { return line.first == level; }));
    }

    std::vector<std::pair<engine::LogLevel, std::string>> lines;
};

class SaveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::Stores::Open(_folder.Path()));
        EventManager::Instance().Clear(true);
        EventManager::Instance().Subscribe<Event_UpdateCurrency>(currency.Handler());
    }
    void TearDown() override {
        driver.StepFrames(1); // deliver what the test left queued
        EventManager::Instance().Clear(true);
        engine::Stores::Close();
    }

    // A new save object, as the start-up flow creates it.
    SaveData* Start() {
        engine::GameObject::Create("SaveData")->AddComponent<SaveData>();
        return SaveData::instance();
    }
    // Destroys the save object and starts a new one from the file.
    SaveData* Restart() {
        engine::Object::Destroy(SaveData::instance()->gameObject());
        driver.StepFrames(1);
        return Start();
    }

    static std::string Id(std::string_view tag) { return engine::SaveStore::Identifier(SaveData::filename, tag); }
    static std::optional<std::int32_t> StoredInt(std::string_view tag) { return engine::Stores::Save().LoadInt(Id(tag)); }
    static std::optional<std::int64_t> StoredLong(std::string_view tag) { return engine::Stores::Save().LoadLong(Id(tag)); }
    static std::optional<bool> StoredBool(std::string_view tag) { return engine::Stores::Save().LoadBool(Id(tag)); }
    // Every saved tag, read back from the file.
    static SaveState StoredState() {
        SaveState stored;
        SaveTagReader reader(engine::Stores::Save(), SaveData::filename);
        SaveState::Visit(stored, SaveOrder::TotalSaveData, reader);
        EXPECT_TRUE(reader.Result()) << reader.Result().Message();
        return stored;
    }
    static const SaveState& Memory(const SaveData* save) { return *save; }

    // A file-size limit that lets the save file's largest part grow by `extra` bytes only: a
    // FileSizeLimit of it makes the writes fail part way, as on a full disk.
    rlim_t SaveFileRoom(rlim_t extra) const {
        return engine::store_test::FileSizeLimit::LargestOf(_folder / "save.db") + extra;
    }

    engine::store_test::ScratchFolder _folder;
    LogLines log;
    CurrencyListener currency;
    engine::World world;
    engine::FrameDriver driver{world, 1.0 / 60};
};

} // namespace game::save_test
