// libFuzzer target for the script reader. Any text either fails on one line it names, or reads
// into commands that keep their bounds (finite points, one name or none per point, frames and
// waits in range, lines in order); a read script written back in the reader's own syntax reads
// into the same commands again.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/script/script.h"

namespace {

using engine::ScriptCommand;
using Kind = ScriptCommand::Kind;

// Aborts rather than returning, because libFuzzer takes a crash as a finding and keeps the input
// that caused it.
void Check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "script reader property violated: %s\n", what);
    std::abort();
}

// to_chars without a precision writes the shortest text that reads back as the same double,
// whatever the locale. Same can therefore compare the numbers exactly.
std::string Number(double value) {
    char text[64];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    Check(ec == std::errc(), "a number does not print");
    // to_chars writes no closing zero, so the end it returns sets the length.
    return std::string(text, end);
}

const char* Word(const ScriptCommand& c) {
    switch (c.kind) {
    case Kind::Tap: return "tap";
    case Kind::Press: return "press";
    case Kind::Move: return "move";
    case Kind::Release: return "release";
    case Kind::Drag: return "drag";
    case Kind::Type: return "type";
    case Kind::Compose: return "compose";
    // A key other than Back and Enter is written as "backspace"; the comparison of keys in Same
    // would show one that does not belong there.
    case Kind::Key: return c.key == engine::Key::Back ? "back" : c.key == engine::Key::Enter ? "enter" : "backspace";
    case Kind::Wait: return "wait";
    case Kind::Frames: return "frames";
    case Kind::Screenshot: return "screenshot";
    case Kind::Quit: return "quit";
    }
    return "?";
}

// The command as a line of the reader's syntax; "\r\n" ends it, so a text's own last '\r' stays.
std::string Line(const ScriptCommand& c) {
    std::string line = Word(c);
    for (std::size_t i = 0; i < c.points.size(); ++i) {
        // targets is either empty or as long as points, with an empty name where a point has
        // coordinates: "drag @A 10 20" has the names "A" and "". The fuzz function checks the
        // lengths before it calls Line, so the index stays in range.
        if (!c.targets.empty() && !c.targets[i].empty()) line += " @" + c.targets[i];
        else line += " " + Number(c.points[i].x) + " " + Number(c.points[i].y);
    }
    // Exactly one space goes before the text, as the reader drops one and keeps further ones as
    // part of a typed text.
    if (c.kind == Kind::Type || c.kind == Kind::Compose || c.kind == Kind::Screenshot) line += " " + c.text;
    if (c.kind == Kind::Wait) line += " " + Number(c.seconds);
    if (c.kind == Kind::Frames) line += " " + std::to_string(c.frames);
    return line + "\r\n";
}

bool Same(const ScriptCommand& a, const ScriptCommand& b) {
    return a.kind == b.kind && a.points == b.points && a.targets == b.targets && a.text == b.text && a.key == b.key &&
           a.seconds == b.seconds && a.frames == b.frames;
}

// One more than the line breaks, so an empty text has one line and "a\n" has two. It is the upper
// limit for the line numbers checked below.
int LineCount(std::string_view text) {
    int lines = 1;
    for (char ch : text) lines += ch == '\n';
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::Result<engine::Script> read = engine::Script::Parse(text);
    const int lines = LineCount(text);
    if (!read) {
        const std::string& why = read.Message();
        int line = 0;
        Check(why.starts_with("line "), "a refusal names no line");
        // Starts after the five characters of "line "; ec reports an error when no number follows.
        const auto [end, ec] = std::from_chars(why.data() + 5, why.data() + why.size(), line);
        Check(ec == std::errc() && std::string_view(end, 2) == ": ", "a refusal names no line");
        Check(line >= 1 && line <= lines, "a refusal names a line the text does not have");
        // A refusal in the right form is a good result, and there are no commands to check.
        return 0;
    }
    std::string again;
    int previous = 0;
    for (const ScriptCommand& c : read.Value().Commands()) {
        Check(c.line > previous && c.line <= lines, "commands out of line order");
        previous = c.line;
        for (engine::Vec2 point : c.points) Check(std::isfinite(point.x) && std::isfinite(point.y), "a point is not finite");
        Check(c.targets.empty() || c.targets.size() == c.points.size(), "names do not match the points");
        for (const std::string& target : c.targets)
            Check(target.find_first_of(" \t\n") == std::string::npos, "a name holds a separator");
        // Checked for each command, not only for Frames, so the value the other kinds leave here
        // has to be in range too.
        Check(c.frames >= 0 && c.frames <= 1'000'000'000'000, "frames out of range");
        Check(std::isfinite(c.seconds) && c.seconds >= 0, "a wait out of range");
        // A line break inside a text would split the command in two when it is written back.
        Check(c.text.find('\n') == std::string::npos, "a text holds a line break");
        again += Line(c);
    }
    const engine::Result<engine::Script> reread = engine::Script::Parse(again);
    Check(reread.IsOk(), "a script written back does not read");
    // The counts have to agree before the loop below, which uses one index for both lists.
    Check(reread.Value().Commands().size() == read.Value().Commands().size(), "a script written back reads into other commands");
    for (std::size_t i = 0; i < read.Value().Commands().size(); ++i)
        Check(Same(read.Value().Commands()[i], reread.Value().Commands()[i]), "a script written back reads into other commands");
    return 0;
}
