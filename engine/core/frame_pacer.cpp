#include "engine/core/frame_pacer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr int kDefaultRate = 60;
// A pass this close to its due time counts as due: waits end on whole milliseconds.
constexpr double kEarly = 0.002;
} // namespace

FramePacer::FramePacer(Settings settings, double now)
    : _settings(settings), _last(now), _nextDraw(now), _nextDue(now), _nextWake(now) {}

int FramePacer::DrawRate(int frameRate, Visibility visibility) const {
    const int rate = frameRate > 0 ? frameRate : kDefaultRate;
    switch (visibility) {
    case Visibility::Focused: return rate;
    case Visibility::Unfocused: return std::min(rate, _settings.unfocusedRate);
    case Visibility::Hidden: return 0;
    }
    return rate;
}

FramePacer::Frame FramePacer::Tick(double now, int frameRate, Visibility visibility) {
    Frame frame;
    bool due = false;
    if (const int rate = DrawRate(frameRate, visibility); rate > 0) {
        const double interval = 1.0 / rate;
        if (now + kEarly >= _nextDraw) {
            frame.draw = due = true;
            // Keeps the cadence when a pass is a little late; after a long one it starts anew.
            _nextDraw += interval;
            if (_nextDraw <= now) _nextDraw = now + interval;
        }
        // A higher rate than before (the window got the focus back) applies at once.
        _nextDraw = std::min(_nextDraw, now + interval);
        _nextDue = _nextDraw;
    } else {
        if (now + kEarly >= _nextWake) {
            due = true;
            _nextWake = now + _settings.hiddenWake;
        }
        _nextDraw = now; // shown again: drawn at once
        _nextDue = _nextWake;
    }
    frame.steps = DueSteps(now, due);
    return frame;
}

int FramePacer::DueSteps(double now, bool due) {
    if (_settings.lockstep) return due ? 1 : 0;
    _behind += now - _last;
    _last = now;
    if (_behind > _settings.maxBehind) {
        _dropped += _behind - _settings.maxBehind;
        _behind = _settings.maxBehind;
    }
    // Passes woken by events only pump them; the logic runs with the drawing (or the wake),
    // the nearest whole number of steps, so a drawn frame never shows the same moment twice.
    if (!due) return 0;
    const double owed = std::floor(_behind / _settings.logicStep + 0.5);
    const int steps = static_cast<int>(std::clamp(owed, 0.0, static_cast<double>(_settings.maxStepsPerTick)));
    _behind -= steps * _settings.logicStep;
    return steps;
}

} // namespace engine
