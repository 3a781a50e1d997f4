/*
 * Turns the window's geometry into one line of text and back. Load passes the whole file to Parse,
 * so malformed content gives the same empty result as a file that won't open.
 */
#include "app/window_placement.h"

#include <fstream>
#include <sstream>

std::optional<engine::WindowGeometry> WindowPlacement::Parse(std::string_view text) {
    std::istringstream in{std::string(text)};
    engine::WindowGeometry place;
    int fullscreen = -1;
    in >> place.x >> place.y >> place.width >> place.height >> fullscreen;
    std::string rest;
    // "10 20 800 600 1" passes; a sixth word, a missing number, a zero width or a flag of 2 does
    // not. Negative x and y are accepted.
    if (!in || (in >> rest) || place.width <= 0 || place.height <= 0 || (fullscreen != 0 && fullscreen != 1))
        return std::nullopt;
    place.fullscreen = fullscreen == 1;
    return place;
}

std::string WindowPlacement::Format(const engine::WindowGeometry& place) {
    return std::to_string(place.x) + " " + std::to_string(place.y) + " " + std::to_string(place.width) + " " +
           std::to_string(place.height) + " " + (place.fullscreen ? "1" : "0") + "\n";
}

std::optional<engine::WindowGeometry> WindowPlacement::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

engine::Status WindowPlacement::Save(const std::filesystem::path& file, const engine::WindowGeometry& place) {
    std::ofstream out(file, std::ios::trunc);
    out << Format(place);
    // Flushes before the check, so late write errors are reported too.
    out.close();
    if (!out) return engine::Status::Fail("cannot write " + file.string());
    return engine::Status::Ok();
}
