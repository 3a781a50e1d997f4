/*
 * Filters messages by level and copies each one that passes to stderr, an open file and a sink,
 * whichever are in use. The settings live in one function-local state built on first use, so
 * logging also works during static initialisation.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

namespace engine {
namespace {

struct LogState {
    LogLevel minLevel = LogLevel::Info;
    std::ofstream file;
    Log::Sink sink;
    bool quiet = false;
};

LogState& Logging() {
    static LogState state;
    return state;
}

} // namespace

const char* ToString(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& s = Logging();
    // Relies on the enum running from least to most severe.
    if (level < s.minLevel) return;
    if (!s.quiet) std::cerr << "[" << ToString(level) << "] " << message << '\n';
    if (s.file.is_open()) {
        s.file << "[" << ToString(level) << "] " << message << '\n';
        // Flushing each line keeps it in the file even if the process crashes right after.
        s.file.flush();
    }
    if (s.sink) s.sink(level, message);
}

void Log::SetMinLevel(LogLevel level) { Logging().minLevel = level; }

void Log::SetFile(const std::filesystem::path& file) {
    LogState& s = Logging();
    if (s.file.is_open()) s.file.close();
    if (file.empty()) return;
    s.file.open(file, std::ios::app);
    // The file is closed at this point, so the warning reaches only stderr and the sink.
    if (!s.file.is_open()) Write(LogLevel::Warning, "cannot open log file " + file.string());
}

void Log::SetSink(Sink sink) { Logging().sink = std::move(sink); }

void Log::SetQuiet(bool quiet) { Logging().quiet = quiet; }

} // namespace engine
