/*
 * Turns the command line into an AppOptions value, or into one line saying what is wrong with it.
 * A single table drives everything: ParseOptions looks up each argument in it, fetches a value if
 * the entry names one, and lets the entry's function check and store it, while UsageText prints
 * the same entries as help. The first error stops the parsing and discards what was gathered so
 * far. Rules that span several options are not checked here.
 */
#include "app/options.h"

#include <charconv>
#include <cmath>
#include <functional>

#include "game/autoplay/autoplay_policy.h"

namespace {

// The whole text must be a finite number that is not negative. from_chars stops at the first
// character it cannot use, so the end check is what refuses "5s"; "inf" and "nan" do parse and are
// caught by isfinite. Empty text fails with an error code. Zero passes, so a caller that needs
// more must test for it.
std::optional<double> ParseSeconds(const std::string& text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0) return std::nullopt;
    return value;
}

// For an unsigned type from_chars takes no minus sign, and a number above 18446744073709551615
// comes back as an error instead of wrapping round.
std::optional<std::uint64_t> ParseWhole(const std::string& text) {
    std::uint64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// What an option does with its value: nothing on success, else why the value is bad.
using Apply = std::function<std::optional<std::string>(AppOptions&, const std::string&)>;

// For a switch, apply is called with an empty string and ignores it. A non-null valueName is what
// makes ParseOptions consume the next argument.
struct OptionEntry {
    const char* name;
    const char* valueName; // nullptr: a switch without value
    const char* help;
    Apply apply;
};

// Returns the optional type by name, so the short lambdas below can have their return type
// deduced. Those that can also return an error string must spell the type out, because their two
// returns differ.
std::optional<std::string> Fine() { return std::nullopt; }

const std::vector<OptionEntry>& Entries() {
    // Built on the first call and kept for the whole program, so the pointers Find returns stay
    // valid. The order here is the order of the help text.
    static const std::vector<OptionEntry> entries{
        {"--headless", nullptr, "run without a window",
         [](AppOptions& o, const std::string&) { o.headless = true; return Fine(); }},
        {"--seconds", "S", "run S game seconds, then exit",
         [](AppOptions& o, const std::string& v) -> std::optional<std::string> {
             // Assigned before it is checked: a refused value leaves the field empty, but
             // ParseOptions then drops the whole result. When the option is repeated, the last
             // value wins.
             o.seconds = ParseSeconds(v);
             if (!o.seconds) return Quoted(v) + " is not a number of seconds >= 0";
             return Fine();
         }},
        {"--step", "DT", "fixed frame step in seconds (e.g. 0.0166667)",
         [](AppOptions& o, const std::string& v) -> std::optional<std::string> {
             o.step = ParseSeconds(v);
             // ParseSeconds lets zero through, but a frame of zero length would never bring a run
             // closer to its end.
             if (!o.step || *o.step <= 0) return Quoted(v) + " is not a number of seconds > 0";
             return Fine();
         }},
        {"--seed", "N", "seed of the random source",
         [](AppOptions& o, const std::string& v) -> std::optional<std::string> {
             o.seed = ParseWhole(v);
             if (!o.seed) return Quoted(v) + " is not a whole number >= 0";
             return Fine();
         }},
        {"--clock", "YYYY-MM-DDTHH:MM:SS", "start the wall clock there; it advances with the frames",
         [](AppOptions& o, const std::string& v) -> std::optional<std::string> {
             o.clock = engine::DateTime::Parse(v);
             if (!o.clock) return Quoted(v) + " is not a date-time YYYY-MM-DDTHH:MM:SS";
             return Fine();
         }},
        {"--data-dir", "DIR", "folder for saves, preferences and the log",
         [](AppOptions& o, const std::string& v) { o.dataDir = v; return Fine(); }},
        {"--script", "FILE", "play a scripted session (see README)",
         [](AppOptions& o, const std::string& v) { o.script = v; return Fine(); }},
        {"--start-scene", "NAME", "start in scene NAME (a new player is created first)",
         [](AppOptions& o, const std::string& v) { o.startScene = v; return Fine(); }},
        {"--screenshot-at", "S:FILE", "write a PNG of the screen at game second S (repeatable)",
         [](AppOptions& o, const std::string& v) -> std::optional<std::string> {
             // Splits at the first colon, so the file name may contain more of them: "2.5:a:b.png"
             // means second 2.5 and file "a:b.png". "2.5:" is refused here for its empty name, and
             // ":a.png" by ParseSeconds for its empty time.
             const std::size_t colon = v.find(':');
             if (colon == std::string::npos || colon + 1 == v.size()) return Quoted(v) + " is not S:FILE, e.g. 2.5:shot.png";
             const std::optional<double> at = ParseSeconds(v.substr(0, colon));
             if (!at) return Quoted(v.substr(0, colon)) + " is not a number of seconds";
             // Appends where other options overwrite, which is what makes this one repeatable. The
             // order does not matter, since the game loop sorts the requests.
             o.screenshots.push_back({*at, v.substr(colon + 1)});
             return Fine();
         }},
        {"--restore-backup", nullptr, "replace the save file by its newest intact backup (the old one is kept)",
         [](AppOptions& o, const std::string&) { o.restoreBackup = true; return Fine(); }},
        {"--export-save", "FILE", "write the save code (to paste into another game) to FILE and exit",
         [](AppOptions& o, const std::string& v) { o.exportSave = v; return Fine(); }},
        {"--import-save", "FILE", "load the save code in FILE after showing it and asking, then exit",
         [](AppOptions& o, const std::string& v) { o.importSave = v; return Fine(); }},
        {"--autoplay", "POLICY", "play by itself as an idle, casual or active player (see README)",
         [](AppOptions& o, const std::string& v) -> std::optional<std::string> {
             // The parsed policy is thrown away and the text kept. main parses that text again and
             // dereferences the result without a test, so it relies on this check.
             if (!game::ParseAutoplayPolicy(v)) return Quoted(v) + " is not idle, casual or active";
             o.autoplay = v;
             return Fine();
         }},
        {"--report", "DIR", "folder for the autoplayer's timeline.csv and pacing.txt",
         [](AppOptions& o, const std::string& v) { o.report = v; return Fine(); }},
        {"--version-check", nullptr, "check the store page in a scripted run too (skipped there otherwise)",
         [](AppOptions& o, const std::string&) { o.versionCheck = true; return Fine(); }},
        {"--version", nullptr, "print the version and exit",
         [](AppOptions& o, const std::string&) { o.version = true; return Fine(); }},
        {"--help", nullptr, "show this text",
         [](AppOptions& o, const std::string&) { o.help = true; return Fine(); }},
    };
    return entries;
}

const OptionEntry* Find(const std::string& arg) {
    // The short form is mapped here and has no entry of its own. Names must match in full, so
    // "--seconds=5" and abbreviations come back as null.
    const std::string name = arg == "-h" ? "--help" : arg;
    for (const OptionEntry& entry : Entries())
        if (name == entry.name) return &entry;
    return nullptr;
}

// "--x" (and "-h") is an option; "-1" stays a value, so a negative number is refused for what it is.
bool LooksLikeOption(const std::string& arg) { return arg.starts_with("--") || arg == "-h"; }

} // namespace

std::string UsageText() {
    std::string text = "Usage: idlemerge [options]\n";
    for (const OptionEntry& entry : Entries()) {
        std::string left = std::string("  ") + entry.name + (entry.valueName ? std::string(" ") + entry.valueName : "");
        // Pads the left part to 29 columns, or to two spaces past its end when it is longer. "
        // --seconds S" has 13 characters and is filled up to 29; the --clock entry already has 29,
        // so its help text starts two columns further right.
        left.resize(std::max<std::size_t>(left.size() + 2, 29), ' ');
        text += left + entry.help + "\n";
    }
    return text;
}

std::string VersionText() { return std::string("idlemerge ") + IDLEMERGE_VERSION; }

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    AppOptions options;
    auto fail = [](std::string why) { return ParsedOptions{std::nullopt, std::move(why)}; };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const OptionEntry* entry = Find(args[i]);
        if (!entry) return fail("unknown option " + Quoted(args[i]));
        std::string value;
        if (entry->valueName) {
            // A missing value, an empty one or another option in its place is an error, so a
            // forgotten value does not swallow the next option: "--seconds --headless" reports
            // that --seconds needs a value S, not the option "--headless". It also means that no
            // value can begin with two dashes.
            if (i + 1 >= args.size() || LooksLikeOption(args[i + 1]) || args[i + 1].empty())
                return fail(std::string(entry->name) + " needs a value " + entry->valueName +
                            (i + 1 < args.size() && !args[i + 1].empty() ? ", not the option " + Quoted(args[i + 1]) : ""));
            // Steps over the value, so the loop does not look it up as an option next.
            value = args[++i];
        }
        // The entry's reason gets the option name in front, as in: --step: "0" is not a number of
        // seconds > 0.
        if (std::optional<std::string> why = entry->apply(options, value)) return fail(std::string(entry->name) + ": " + *why);
    }
    return {options, {}};
}
