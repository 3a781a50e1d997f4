/*
 * A sink installed by the constructor appends to a vector, which the query methods search until
 * Clear empties it. Sink and quiet flag are global to the log, so keep one instance alive at a
 * time: the destructor of any instance resets both.
 */
#pragma once
// Captures every log line (level and text) while it lives, with stderr kept quiet, for tests
// that check what the game wrote to the log.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace game::test {

class LogLines {
public:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };
    LogLines() {
        engine::Log::SetQuiet(true);
        // The text arrives as a view, so it is copied into a string that can be kept.
        engine::Log::SetSink(
            [this](engine::LogLevel level, std::string_view text) { _lines.push_back({level, std::string(text)}); });
    }
    ~LogLines() {
        engine::Log::SetSink(nullptr);
        engine::Log::SetQuiet(false);
    }
    // The sink holds this object's address; a copy would receive no lines, yet its destructor
    // would remove the sink.
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    bool Has(engine::LogLevel level, std::string_view text) const {
        return std::any_of(_lines.begin(), _lines.end(),
                           [&](const Line& line) { return line.level == level && line.text == text; });
    }
    // An empty fragment matches any line of the given level.
    bool HasFragment(engine::LogLevel level, std::string_view fragment) const {
        return std::any_of(_lines.begin(), _lines.end(), [&](const Line& line) {
            return line.level == level && line.text.find(fragment) != std::string::npos;
        });
    }
    // Compares the whole text and ignores the level.
    std::size_t Count(std::string_view text) const {
        return static_cast<std::size_t>(
            std::count_if(_lines.begin(), _lines.end(), [&](const Line& line) { return line.text == text; }));
    }
    void Clear() { _lines.clear(); }

private:
    std::vector<Line> _lines;
};

} // namespace game::test
