#pragma once
// The engine log: levelled lines to stderr and to a log file in the data folder.
#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    // Lines below this level are dropped (default Info).
    static void SetMinLevel(LogLevel level);
    // Appends every line to this file from now on; an empty path closes it.
    static void SetFile(const std::filesystem::path& file);
    // Also hands every line to this sink (tests capture lines with it); nullptr removes it.
    static void SetSink(Sink sink);
    // Keeps stderr quiet (tests); the file and sink still receive lines.
    static void SetQuiet(bool quiet);
};

const char* ToString(LogLevel level);

} // namespace engine
