#include "app/options.h"

#include <charconv>
#include <cmath>

namespace {

std::optional<double> ParsePositive(const std::string& text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0) return std::nullopt;
    return value;
}

std::optional<std::uint64_t> ParseSeed(const std::string& text) {
    std::uint64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

std::string UsageText() {
    return "Usage: idlemerge [options]\n"
           "  --headless                 run without a window\n"
           "  --seconds S                run S game seconds, then exit\n"
           "  --step DT                  fixed frame step in seconds (e.g. 0.0166667)\n"
           "  --seed N                   seed of the random source\n"
           "  --clock YYYY-MM-DDTHH:MM:SS  start the wall clock there; it advances with the frames\n"
           "  --data-dir DIR             folder for saves, preferences and the log\n"
           "  --script FILE              play a scripted session (see README)\n"
           "  --screenshot-at S:FILE     write a PNG of the screen at game second S (repeatable)\n"
           "  --help                     show this text\n";
}

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    AppOptions options;
    auto fail = [](std::string why) { return ParsedOptions{std::nullopt, std::move(why)}; };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--seconds" || arg == "--step") {
            const std::string* v = value();
            if (!v) return fail(arg + " needs a number of seconds");
            auto seconds = ParsePositive(*v);
            if (!seconds || (arg == "--step" && *seconds <= 0))
                return fail(arg + ": \"" + *v + "\" is not a valid number of seconds");
            (arg == "--seconds" ? options.seconds : options.step) = seconds;
        } else if (arg == "--seed") {
            const std::string* v = value();
            if (!v) return fail("--seed needs a number");
            options.seed = ParseSeed(*v);
            if (!options.seed) return fail("--seed: \"" + *v + "\" is not a whole number >= 0");
        } else if (arg == "--clock") {
            const std::string* v = value();
            if (!v) return fail("--clock needs a date-time YYYY-MM-DDTHH:MM:SS");
            options.clock = engine::DateTime::Parse(*v);
            if (!options.clock) return fail("--clock: \"" + *v + "\" is not a date-time YYYY-MM-DDTHH:MM:SS");
        } else if (arg == "--data-dir") {
            const std::string* v = value();
            if (!v || v->empty()) return fail("--data-dir needs a folder");
            options.dataDir = *v;
        } else if (arg == "--script") {
            const std::string* v = value();
            if (!v || v->empty()) return fail("--script needs a file");
            options.script = *v;
        } else if (arg == "--screenshot-at") {
            const std::string* v = value();
            const std::size_t colon = v ? v->find(':') : std::string::npos;
            if (!v || colon == std::string::npos || colon + 1 == v->size())
                return fail("--screenshot-at needs S:FILE, e.g. 2.5:shot.png");
            auto at = ParsePositive(v->substr(0, colon));
            if (!at) return fail("--screenshot-at: \"" + v->substr(0, colon) + "\" is not a number of seconds");
            options.screenshots.push_back({*at, v->substr(colon + 1)});
        } else {
            return fail("unknown option \"" + arg + "\"");
        }
    }
    return {options, {}};
}
