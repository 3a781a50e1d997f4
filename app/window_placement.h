#pragma once
// The window's place between runs: one line "X Y WIDTH HEIGHT FULLSCREEN" in the data folder.
// A missing or unreadable file means no place (the window opens centred).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/backend/sdl/sdl_platform.h"
#include "engine/core/status.h"

class WindowPlacement {
public:
    static constexpr std::string_view kFileName = "window.txt";

    static std::optional<engine::WindowGeometry> Parse(std::string_view text);
    static std::string Format(const engine::WindowGeometry& place);
    static std::optional<engine::WindowGeometry> Load(const std::filesystem::path& file);
    static engine::Status Save(const std::filesystem::path& file, const engine::WindowGeometry& place);
};
