/*
 * Turns the render queue into a draw list and hands it to the backend, on a frame hook, after a
 * scene load or on a direct call. Graphics become meshes, which their effects reshape before they
 * are moved into target pixels; world renderers write to the list themselves. Live systems are
 * linked through a shared pointer to the newest, which screen capture uses.
 */
#include "engine/render/render_system.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_provider.h"
#include "engine/render/sprite_workers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mesh_effect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

namespace {

// Effects run in component order, each on the mesh as the one before left it, so reordering
// components can change the result.
void ApplyEffects(const Graphic& graphic, UiMesh& mesh) {
    const RectTransform* rect = graphic.GetRectTransform();
    for (const auto& component : graphic.gameObject()->Components())
        if (const auto* effect = dynamic_cast<const MeshEffect*>(component.get()); effect && effect->IsActiveAndEnabled())
            effect->ModifyMesh(mesh, rect ? rect->GetRect() : Rect{});
}

void EmitMesh(UiMesh& mesh, const Affine2D& localToTarget, DrawList& list, std::vector<Vertex>& scratch) {
    for (std::size_t p = 0; p < mesh.PartCount(); ++p) {
        UiMeshPart& part = mesh.Part(p);
        if (part.vertices.empty()) continue;
        DrawTexture texture = part.texture;
        if (part.desaturate && texture.sprite) texture.sprite = SpriteProvider::Greyscale(texture.sprite);
        // Positions are transformed in a copy that is reused between parts, leaving the mesh
        // itself in local space.
        scratch.assign(part.vertices.begin(), part.vertices.end());
        for (Vertex& v : scratch) v.position = localToTarget.Apply(v.position);
        // Four vertices with six indices are taken for a quad, and the part's own indices are then
        // not passed on.
        if (scratch.size() == 4 && part.indices.size() == 6) list.AddQuad(texture, {scratch[0], scratch[1], scratch[2], scratch[3]});
        else list.AddMesh(texture, scratch, part.indices);
    }
}

} // namespace

namespace {

RenderSystem* newest = nullptr;

} // namespace

RenderSystem::RenderSystem(World& world, RenderBackend& backend, Schedule schedule)
    : _world(world), _backend(backend), _previous(newest) {
    // With OnDemand the hook stays 0, which the destructor reads as nothing to remove.
    if (schedule == Schedule::EveryFrame) _hook = world.AddHook(FramePhase::Render, [this] { RenderFrame(); });
    _loadedListener = SceneManager::AddLoadedListener([this] { RenderPrepared(); });
    newest = this;
}

RenderSystem::~RenderSystem() {
    SceneManager::RemoveLoadedListener(_loadedListener);
    if (_hook != 0) _world.RemoveHook(_hook);
    if (newest == this) newest = _previous;
    // Art drawn ahead is for frames; none come once the last render system is gone, and workers
    // still drawing at exit would outlive the tables the generators read.
    if (!newest) SpriteWorkers::Cancel();
}

bool RenderSystem::Exists() { return newest != nullptr; }

Status RenderSystem::CaptureScreen(const std::filesystem::path& pngFile) {
    if (!newest) return Status::Fail("no screen to capture");
    newest->RenderPrepared();
    return newest->Backend().SaveScreenshot(pngFile);
}

void RenderSystem::RenderFrame() {
    BuildDrawList(_world, _backend.Fonts(), _list);
    _backend.Render(_list);
}

void RenderSystem::RenderPrepared() {
    BuildDrawList(_world, _backend.Fonts(), _list);
    _backend.Prepare(_list);
    _backend.Render(_list);
}

void RenderSystem::BuildDrawList(World& world, FontMetrics& fonts, DrawList& out) {
    out.Clear();
    // Black goes in first, so a frame without a clearing camera still starts from a known colour.
    out.AddClear(Color::Black());
    std::vector<RenderItem> items;
    RenderQueue::Build(world, items);
    UiMesh mesh;
    std::vector<Vertex> scratch;
    for (const RenderItem& item : items) {
        if (item.clip) {
            // Skipping before the push keeps PushClip and PopClip paired.
            if (item.clip->IsEmpty()) continue;
            out.PushClip(*item.clip);
        }
        switch (item.kind) {
        case RenderItem::Kind::Clear: out.AddClear(item.clearColor); break;
        case RenderItem::Kind::WorldRenderer: item.renderer->Draw(out, item.localToTarget); break;
        case RenderItem::Kind::Graphic:
            // The mesh is shared by all items, so without this the previous graphic's parts would
            // be drawn again.
            mesh.Clear();
            item.graphic->PopulateMesh(mesh, fonts);
            ApplyEffects(*item.graphic, mesh);
            EmitMesh(mesh, item.localToTarget, out, scratch);
            break;
        }
        if (item.clip) out.PopClip();
    }
}

} // namespace engine
