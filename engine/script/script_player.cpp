/*
 * Feeds a parsed script into the input queue from a hook in the world's Input phase. Advance
 * drives everything: it sends queued steps, and when the queue is empty it executes the next
 * command, which adds steps, sets a wait or finishes the run. Commands therefore run in order,
 * each starting once the steps of the one before are sent, and object names are looked up at that
 * moment. A failure sets _error and _finished, after which the hook does nothing.
 */
#include "engine/script/script_player.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"

namespace engine {

ScriptPlayer::ScriptPlayer(World& world, Script script, Screenshot screenshot)
    : _world(world), _hook(world.AddHook(FramePhase::Input, [this] { Advance(); })), _script(std::move(script)),
      _screenshot(std::move(screenshot)) {}

// The hook's callback holds this, so it has to be removed before the object goes away.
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
        // A pointer step goes out only as the first event of a frame, while text and keys may
        // follow in the same one: "tap" then "type" sends the press in one frame, and the release
        // plus the text in the next.
        if (_steps.front().nextFrame && actedThisFrame) return;
        Input::Enqueue(_steps.front().event);
        _steps.pop_front();
        actedThisFrame = true;
    }
}

namespace {
// Scripts use the screenshot's convention (origin top-left, y down); input wants screen points.
Vec2 At(Vec2 target) { return Screen::FromTarget(target); }

// The first active interface object named `path`'s first part, then its children by name.
const RectTransform* FindInterfaceObject(World& world, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const RectTransform* found = nullptr;
    world.ForEachRoot([&](GameObject& root) {
        root.VisitSubtree([&](GameObject& object) {
            if (found || object.Name() != name || !object.ActiveInHierarchy()) return;
            // For "Shop/Buy" an object named Shop is matched and the rest, "Buy", goes to
            // FindChild. When the path does not end at an active object with a RectTransform,
            // found stays null and the search moves on to later objects of the same name.
            const GameObject* target = slash == std::string_view::npos ? &object : object.FindChild(path.substr(slash + 1));
            const RectTransform* rect = target ? target->GetComponent<RectTransform>() : nullptr;
            if (rect && target->ActiveInHierarchy()) found = rect;
        });
    });
    return found;
}
} // namespace

bool ScriptPlayer::ResolvePoints(const ScriptCommand& c, std::vector<Vec2>& points) {
    points.clear();
    for (std::size_t i = 0; i < c.points.size(); ++i) {
        // A command without names has no targets at all, hence the size check.
        const std::string& target = i < c.targets.size() ? c.targets[i] : std::string();
        if (target.empty()) {
            points.push_back(At(c.points[i]));
            continue;
        }
        const RectTransform* rect = FindInterfaceObject(_world, target);
        if (!rect) {
            _error = "line " + std::to_string(c.line) + ": no active interface object @" + target;
            Log::Error("script stopped: " + _error);
            _finished = true;
            return false;
        }
        points.push_back(rect->ScreenRect().Center());
    }
    return true;
}

bool ScriptPlayer::Execute(const ScriptCommand& c) {
    using Kind = ScriptCommand::Kind;
    std::vector<Vec2> at;
    // True does not mean success here: it only says there is nothing to wait for, and Advance
    // stops because _finished is set.
    if (!ResolvePoints(c, at)) return true;
    switch (c.kind) {
    // Every pointer step takes a frame of its own, so the UI sees presses, moves and releases
    // as a finger makes them.
    case Kind::Tap:
        _steps.push_back({InputEvent::PointerDown(0, at[0]), true});
        _steps.push_back({InputEvent::PointerUp(0, at[0]), true});
        return true;
    case Kind::Press: _steps.push_back({InputEvent::PointerDown(0, at[0]), true}); return true;
    case Kind::Move: _steps.push_back({InputEvent::PointerMove(0, at[0]), true}); return true;
    case Kind::Release: _steps.push_back({InputEvent::PointerUp(0, at[0]), true}); return true;
    case Kind::Drag:
        _steps.push_back({InputEvent::PointerDown(0, at.front()), true});
        // Three points give four steps: press at the first, moves to the second and third, release
        // at the third.
        for (std::size_t i = 1; i < c.points.size(); ++i) _steps.push_back({InputEvent::PointerMove(0, at[i]), true});
        _steps.push_back({InputEvent::PointerUp(0, at.back()), true});
        return true;
    case Kind::Type: _steps.push_back({InputEvent::TextInput(c.text), false}); return true;
    case Kind::Compose: _steps.push_back({InputEvent::TextComposition(c.text), false}); return true;
    case Kind::Key: _steps.push_back({InputEvent::KeyDown(c.key), false}); return true;
    case Kind::Wait:
        _waitUntilGameTime = Time::GameTime() + c.seconds;
        // A wait of 0 returns true, so the next command is executed in the same frame.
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
