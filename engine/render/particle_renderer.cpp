/*
 * Emits one quad for each visible particle of the ParticleSystem on the same object, reading the
 * particles afresh at every draw. World-space particles are first brought into the object's local
 * space, because `localToTarget` then applies to both kinds alike.
 */
#include "engine/render/particle_renderer.h"

#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_provider.h"

namespace engine {

void ParticleRenderer::SetSprite(std::string_view path) { _sprite = SpriteProvider::Load(path); }

void ParticleRenderer::Draw(DrawList& list, const Affine2D& localToTarget) const {
    const auto* system = gameObject()->GetComponent<ParticleSystem>();
    // Without a system, or with an inactive one, nothing is drawn.
    if (!system || !system->IsActiveAndEnabled()) return;
    const bool world = system->GetSettings().space == SimulationSpace::World;
    // World-space particles keep world sizes: undo the object's scale.
    const Vec3 scale = gameObject()->LossyScale();
    // A zero scale has no inverse; 0 collapses the quad instead of dividing by zero.
    const Vec2 unscale{scale.x != 0 ? 1 / scale.x : 0, scale.y != 0 ? 1 / scale.y : 0};
    const DrawTexture texture{_sprite, std::nullopt};
    for (const Particle& particle : system->Particles()) {
        if (particle.color.a <= 0 || particle.size <= 0) continue;
        const Vec3 local = world ? gameObject()->InverseTransformPoint(particle.position) : particle.position;
        const float half = particle.size * 0.5f;
        // With scales 2 and 4, a world particle of size 1 gets local half sizes 0.25 and 0.125,
        // which the object's scale brings back to 0.5 each.
        const Vec2 h = world ? Vec2{half * unscale.x, half * unscale.y} : Vec2{half, half};
        const Color c = particle.color;
        list.AddQuad(texture, {{
                                  {localToTarget.Apply({local.x - h.x, local.y + h.y}), c, {0, 0}},
                                  {localToTarget.Apply({local.x + h.x, local.y + h.y}), c, {1, 0}},
                                  {localToTarget.Apply({local.x + h.x, local.y - h.y}), c, {1, 1}},
                                  {localToTarget.Apply({local.x - h.x, local.y - h.y}), c, {0, 1}},
                              }});
    }
}

} // namespace engine
