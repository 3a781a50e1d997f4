#pragma once
// Plays a Script into the input queue, one step per frame where the script says so. With a
// fixed step, a seed and a fixed wall clock a script replays identically.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/status.h"
#include "engine/core/world.h"
#include "engine/input/input_event.h"
#include "engine/script/script.h"

namespace engine {

class ScriptPlayer {
public:
    using Screenshot = std::function<Status(const std::string& file)>;

    ScriptPlayer(World& world, Script script, Screenshot screenshot);
    ~ScriptPlayer();
    ScriptPlayer(const ScriptPlayer&) = delete;
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;

    // The script reached "quit" or its end, or failed.
    bool Finished() const { return _finished; }
    // Why the script stopped early (a screenshot that could not be written); empty otherwise.
    const std::string& Error() const { return _error; }

private:
    struct Step {
        InputEvent event;
        bool nextFrame; // wait for the next frame before this step
    };
    void Advance();
    bool Execute(const ScriptCommand& c); // false: wait before the next command
    // The command's points in screen points, named objects found now; false (and the script
    // stops with an error) when a named object is not there.
    bool ResolvePoints(const ScriptCommand& c, std::vector<Vec2>& points);

    World& _world;
    World::HookId _hook;
    Script _script;
    Screenshot _screenshot;
    std::size_t _next = 0;
    std::deque<Step> _steps;
    double _waitUntilGameTime = 0;
    long long _waitUntilFrame = 0;
    bool _finished = false;
    std::string _error;
};

} // namespace engine
