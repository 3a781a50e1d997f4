#pragma once
// Scripted play: a line-based script of player actions for the game executable (--script FILE)
// and for end-to-end tests. One command a line; a line starting with '#' is a comment; coordinates are in
// logical-screen pixels (720 x 1280, origin top-left).
//
//   tap X Y                 press, and release in the next frame
//   press X Y / move X Y / release X Y      pointer 0
//   drag X1 Y1 X2 Y2 ...    press at the first point, move through the others, release at
//                           the last
//   Wherever a point X Y goes, @NAME may stand instead: the centre of the first active
//   interface object of that name, or of that path ("@Name/Child/Grandchild"), found when the
//   command is due; the script stops with an error when there is none.
//   (each pointer step takes a frame of its own)
//   type TEXT               committed text (the rest of the line after one space, verbatim, UTF-8)
//   compose TEXT            the IME's uncommitted text, verbatim (empty ends the composition)
//   back | enter | backspace   a key press
//   wait SECONDS            wait game seconds
//   frames N                wait N frames
//   screenshot FILE         write a PNG of the screen
//   quit                    end the run
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math_types.h"
#include "engine/core/status.h"
#include "engine/input/key.h"

namespace engine {

struct ScriptCommand {
    enum class Kind { Tap, Press, Move, Release, Drag, Type, Compose, Key, Wait, Frames, Screenshot, Quit };
    Kind kind = Kind::Quit;
    std::vector<Vec2> points;
    // One per point: the object named at that point ("" for a point given as X Y).
    std::vector<std::string> targets;
    std::string text;
    engine::Key key = engine::Key::Back;
    double seconds = 0;
    long long frames = 0;
    int line = 0;
};

class Script {
public:
    // Parses the whole text; the first bad line fails it with "line N: why".
    static Result<Script> Parse(std::string_view text);
    // Reads and parses a file; a failure names the file once: "FILE: line N: why".
    static Result<Script> Load(const std::string& file);
    const std::vector<ScriptCommand>& Commands() const { return _commands; }

private:
    std::vector<ScriptCommand> _commands;
};

} // namespace engine
