/*
 * Steps a world with one particle effect and checks the quads that the render system builds from
 * it. The step has to come before the draw list, because it lets the burst emit. The same effect
 * runs once in local and once in world space, under an object scaled by two, to show which sizes
 * follow that scale.
 */
#include <gtest/gtest.h>

#include "engine/particles/particle_system.h"
#include "engine/render/particle_renderer.h"
#include "engine/render/render_system.h"
#include "render_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

using ParticleRenderers = RenderFixture;

TEST_F(ParticleRenderers, EachParticleIsASquareOfItsSizeAndColourWhereItIs) {
    Camera* camera = MakeCamera("Main", {0, 0, -10});
    camera->SetOrthographicSize(6.4f); // 100 pixels per unit
    for (SimulationSpace space : {SimulationSpace::Local, SimulationSpace::World}) {
        ParticleSystem::Settings settings;
        settings.speedMin = settings.speedMax = 0;
        settings.emissionRate = 0;
        // With a rate of 0 this burst is the sole source, so exactly three particles exist; a
        // speed of 0 keeps them on the object.
        settings.bursts = {{0, 3}};
        settings.startSize = 0.2f;
        settings.endAlphaFactor = 1;
        settings.startColor = {1, 0.5f, 0, 1};
        settings.space = space;
        GameObject* effect = GameObject::Create("Effect");
        effect->SetLocalPosition({1, 0, 0});
        effect->SetLocalScale({2, 2, 1});
        effect->AddComponent<ParticleSystem>(settings);
        effect->AddComponent<ParticleRenderer>();
        world.Step(1.0 / 60);

        DrawList list;
        RenderSystem::BuildDrawList(world, fonts, list);
        ASSERT_EQ(list.Commands().size(), 5u) << "the black clear, the camera's clear, three particles";
        const auto quad = list.AsSimpleQuad(list.Commands()[2]);
        ASSERT_TRUE(quad.has_value());
        // Local space scales with the object; world space keeps world sizes.
        const float side = space == SimulationSpace::Local ? 40 : 20;
        EXPECT_NEAR(quad->destination.width, side, 1e-3);
        EXPECT_NEAR(quad->destination.x + side / 2, 460, 1e-3) << "one unit right of the centre";
        EXPECT_NEAR(quad->destination.y + side / 2, 640, 1e-3);
        EXPECT_EQ(quad->color, (Color{1, 0.5f, 0, 1}));
        // Clear away this effect before the next space is tried, or its particles would add to the
        // five expected commands.
        Object::Destroy(effect);
        world.Step(1.0 / 60);
    }
}

} // namespace
