/*
 * Turns script text into a checked list of commands, so that whoever runs them need not validate
 * the arguments again. Load reads a file into memory and hands it to Parse, which cuts it into
 * lines, looks up the first word, collects either the raw text or a list of numbers, and checks
 * that list against what the command needs. The first failure ends the parse, so a partly read
 * script is not returned. The commands own their strings, since the source text may be gone once
 * Parse returns.
 */
#include "engine/script/script.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace engine {
namespace {

// Text made of blanks only gives an empty view, which Parse then reports as a missing text for a
// screenshot.
std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Runs of spaces and tabs count as one separator, so "tap  5 6" gives three words. The views point
// into the buffer behind s and hold only as long as it does.
std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        std::size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\t') ++j;
        if (j > i) words.push_back(s.substr(i, j - i));
        i = j;
    }
    return words;
}

// About 500 years of frames at 60 per second.
constexpr double kMaxFrames = 1e12;
// Far off any screen, and well inside what a float holds.
constexpr double kMaxCoordinate = 1e6;

// The whole word must be consumed, so "12px" fails, and the finite check turns away "inf" and
// "nan", which from_chars accepts.
bool ParseNumber(std::string_view word, double& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size() && std::isfinite(out);
}

} // namespace

Result<Script> Script::Parse(std::string_view text) {
    using Kind = ScriptCommand::Kind;
    // back, enter and backspace share one kind; the word itself picks the key further down.
    static const std::map<std::string_view, Kind> kinds{
        {"tap", Kind::Tap},         {"press", Kind::Press},     {"move", Kind::Move},   {"release", Kind::Release},
        {"drag", Kind::Drag},       {"type", Kind::Type},       {"compose", Kind::Compose}, {"back", Kind::Key},
        {"enter", Kind::Key},       {"backspace", Kind::Key},   {"wait", Kind::Wait},   {"frames", Kind::Frames},
        {"screenshot", Kind::Screenshot}, {"quit", Kind::Quit},
    };
    Script script;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        // On the last line find gives npos, which min turns into the text's size; start then
        // becomes size + 1 and ends the loop.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (line.ends_with('\r')) line.remove_suffix(1);
        // Comments are whole lines, so a typed text may hold '#'.
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] == '#') continue;
        line.remove_prefix(first);

        const auto fail = [&](const std::string& why) {
            return Result<Script>::Fail("line " + std::to_string(lineNumber) + ": " + why);
        };
        // The line holds a non-blank character by now, so words[0] exists.
        const std::vector<std::string_view> words = Words(line);
        const auto kind = kinds.find(words[0]);
        if (kind == kinds.end()) return fail("unknown command \"" + std::string(words[0]) + "\"");
        ScriptCommand c;
        c.kind = kind->second;
        c.line = lineNumber;
        std::vector<double> numbers;
        const bool takesText = c.kind == Kind::Type || c.kind == Kind::Compose || c.kind == Kind::Screenshot;
        if (takesText) {
            // Typed and composed texts are the rest of the line after one separator, verbatim
            // (a text of spaces is a text); a file name is trimmed.
            const std::string_view rest = line.substr(std::min(words[0].size() + 1, line.size()));
            // The min above keeps a bare "compose" from asking substr for a start past the end of
            // the line; "type  hi" with two spaces keeps the second one.
            c.text = std::string(c.kind == Kind::Screenshot ? Trim(rest) : rest);
            if (c.kind != Kind::Compose && c.text.empty()) return fail(std::string(words[0]) + " needs a text");
        } else {
            for (std::size_t i = 1; i < words.size(); ++i) {
                if (words[i].starts_with('@')) {
                    if (words[i].size() == 1) return fail("@ needs an object name");
                    // A named point stands where two numbers would.
                    if (numbers.size() % 2 != 0) return fail("\"" + std::string(words[i]) + "\" splits a point X Y");
                    while (c.targets.size() < numbers.size() / 2) c.targets.emplace_back();
                    // Targets stay in step with the points: in "drag 10 20 @Slot" the loop above
                    // first adds "" for 10 20, then "Slot" follows here, and the two zeros below
                    // keep the number pairs aligned.
                    c.targets.emplace_back(words[i].substr(1));
                    numbers.push_back(0);
                    numbers.push_back(0);
                    continue;
                }
                double v = 0;
                if (!ParseNumber(words[i], v)) return fail("\"" + std::string(words[i]) + "\" is not a number");
                numbers.push_back(v);
            }
            // Plain points after the last name get their "" here: "drag @Slot 10 20" has four
            // numbers and one target, and (4 + 1) / 2 makes it two. Without any name the list
            // stays empty, so code that reads it must check its size.
            if (!c.targets.empty()) c.targets.resize((numbers.size() + 1) / 2);
        }
        const bool pointer = c.kind == Kind::Tap || c.kind == Kind::Press || c.kind == Kind::Move ||
                             c.kind == Kind::Release || c.kind == Kind::Drag;
        if (!c.targets.empty() && !pointer) return fail(std::string(words[0]) + " takes no @NAME");
        if (pointer)
            for (double v : numbers)
                if (std::fabs(v) > kMaxCoordinate)
                    return fail("a coordinate of " + std::to_string(v) + " is outside -1000000 to 1000000");
        switch (c.kind) {
        case Kind::Tap: case Kind::Press: case Kind::Move: case Kind::Release:
            if (numbers.size() != 2) return fail(std::string(words[0]) + " needs X Y or @NAME");
            c.points.push_back({static_cast<float>(numbers[0]), static_cast<float>(numbers[1])});
            break;
        case Kind::Drag:
            if (numbers.size() < 4 || numbers.size() % 2 != 0)
                return fail("drag needs at least two points X Y or @NAME");
            for (std::size_t i = 0; i < numbers.size(); i += 2)
                c.points.push_back({static_cast<float>(numbers[i]), static_cast<float>(numbers[i + 1])});
            break;
        case Kind::Key:
            if (!numbers.empty()) return fail(std::string(words[0]) + " takes no arguments");
            c.key = words[0] == "back" ? Key::Back : words[0] == "enter" ? Key::Enter : Key::Backspace;
            break;
        case Kind::Wait:
            if (numbers.size() != 1 || numbers[0] < 0) return fail("wait needs a number of seconds >= 0");
            c.seconds = numbers[0];
            break;
        case Kind::Frames:
            // The bound keeps the count a long long, and the frame it waits for one too.
            if (numbers.size() != 1 || numbers[0] < 0 || numbers[0] != std::floor(numbers[0]) || numbers[0] > kMaxFrames)
                return fail("frames needs a whole number from 0 to " + std::to_string(static_cast<long long>(kMaxFrames)));
            // Fractions such as 2.5 were refused by the floor test, so the cast drops nothing.
            c.frames = static_cast<long long>(numbers[0]);
            break;
        case Kind::Quit:
            if (!numbers.empty()) return fail("quit takes no arguments");
            break;
        case Kind::Type: case Kind::Compose: case Kind::Screenshot:
            break;
        }
        script._commands.push_back(std::move(c));
    }
    return script;
}

// An empty file is a success and gives a script without commands.
Result<Script> Script::Load(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Result<Script>::Fail(file + ": cannot read the script: " + std::strerror(errno));
    std::ostringstream text;
    text << in.rdbuf();
    Result<Script> parsed = Parse(text.str());
    if (!parsed) return Result<Script>::Fail(file + ": " + parsed.Message());
    return parsed;
}

} // namespace engine
