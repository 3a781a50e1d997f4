#include "engine/script/script_player.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace engine {

ScriptPlayer::ScriptPlayer(World& world, Script script, Screenshot screenshot)
    : _world(world), _hook(world.AddHook(FramePhase::Input, [this] { Advance(); })), _script(std::move(script)),
      _screenshot(std::move(screenshot)) {}

ScriptPlayer::~ScriptPlayer() { _world.RemoveHook(_hook); }

void ScriptPlayer::Advance() {
    if (_finished) return;
    if (Time::FrameCount() < _waitUntilFrame || Time::GameTime() < _waitUntilGameTime) return;
    bool actedThisFrame = false;
    for (;;) {
        if (_steps.empty()) {
            if (_next >= _script.Commands().size()) {
                _finished = true;
                return;
            }
            if (!Execute(_script.Commands()[_next++]) || _finished) return;
            continue;
        }
        if (_steps.front().nextFrame && actedThisFrame) return;
        Input::Enqueue(_steps.front().event);
        _steps.pop_front();
        actedThisFrame = true;
    }
}

namespace {
// Scripts use the screenshot's convention (origin top-left, y down); input wants screen points.
Vec2 At(Vec2 target) { return Screen::FromTarget(target); }
} // namespace

bool ScriptPlayer::Execute(const ScriptCommand& c) {
    using Kind = ScriptCommand::Kind;
    switch (c.kind) {
    // Every pointer step takes a frame of its own, so the UI sees presses, moves and releases
    // as a finger makes them.
    case Kind::Tap:
        _steps.push_back({InputEvent::PointerDown(0, At(c.points[0])), true});
        _steps.push_back({InputEvent::PointerUp(0, At(c.points[0])), true});
        return true;
    case Kind::Press: _steps.push_back({InputEvent::PointerDown(0, At(c.points[0])), true}); return true;
    case Kind::Move: _steps.push_back({InputEvent::PointerMove(0, At(c.points[0])), true}); return true;
    case Kind::Release: _steps.push_back({InputEvent::PointerUp(0, At(c.points[0])), true}); return true;
    case Kind::Drag:
        _steps.push_back({InputEvent::PointerDown(0, At(c.points.front())), true});
        for (std::size_t i = 1; i < c.points.size(); ++i) _steps.push_back({InputEvent::PointerMove(0, At(c.points[i])), true});
        _steps.push_back({InputEvent::PointerUp(0, At(c.points.back())), true});
        return true;
    case Kind::Type: _steps.push_back({InputEvent::TextInput(c.text), false}); return true;
    case Kind::Compose: _steps.push_back({InputEvent::TextComposition(c.text), false}); return true;
    case Kind::Key: _steps.push_back({InputEvent::KeyDown(c.key), false}); return true;
    case Kind::Wait:
        _waitUntilGameTime = Time::GameTime() + c.seconds;
        return c.seconds <= 0;
    case Kind::Frames:
        _waitUntilFrame = Time::FrameCount() + c.frames;
        return c.frames <= 0;
    case Kind::Screenshot:
        if (Status shot = _screenshot(c.text); !shot) {
            _error = "line " + std::to_string(c.line) + ": " + shot.Message();
            Log::Error("script stopped: " + _error);
            _finished = true;
        }
        return true;
    case Kind::Quit: _finished = true; return true;
    }
    return true;
}

} // namespace engine
