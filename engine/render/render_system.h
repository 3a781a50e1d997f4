#pragma once
// The render phase: each frame (FramePhase::Render) it builds the draw list of the loaded
// scenes and hands it to the backend. At the end of every scene load it has the backend
// prepare the new scene's list and draws it once, so the textures, text runs and pictures the
// scene shows are made within the load, not in its first frames. Without a backend the list
// can still be built for tests and tools (BuildDrawList).
#include <filesystem>
#include <vector>

#include "engine/core/status.h"

#include "engine/core/world.h"
#include "engine/render/draw_list.h"
#include "engine/render/font_metrics.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_queue.h"

namespace engine {

class RenderSystem {
public:
    // EveryFrame: draws in each frame's Render phase. OnDemand: only when RenderFrame is called
    // (headless runs draw just the frames they photograph).
    enum class Schedule { EveryFrame, OnDemand };

    // Draws `world` into `backend` (neither is owned) until destroyed.
    RenderSystem(World& world, RenderBackend& backend, Schedule schedule = Schedule::EveryFrame);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // Builds and renders now (outside the frame too).
    void RenderFrame();
    // The same with every copy and picture the list needs made first, as on a screen looked at
    // for a while (a scene just loaded; a photograph of a headless run, which draws no frames
    // between its photographs).
    void RenderPrepared();
    const DrawList& LastDrawList() const { return _list; }
    RenderBackend& Backend() { return _backend; }

    // True while some render system draws: frames are drawn, so their art must be ready.
    static bool Exists();
    // The draw list of the loaded scenes as they are now.
    static void BuildDrawList(World& world, FontMetrics& fonts, DrawList& out);
    // Draws the world as it is now with the newest render system and writes the picture as a
    // PNG (a game's share button). Fails when no render system exists.
    static Status CaptureScreen(const std::filesystem::path& pngFile);

private:
    World& _world;
    RenderBackend& _backend;
    World::HookId _hook = 0;
    int _loadedListener = 0;
    DrawList _list;
    RenderSystem* _previous = nullptr;
};

} // namespace engine
