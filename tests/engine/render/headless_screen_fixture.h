#pragma once
// The render fixture drawn by the SDL backend on the dummy video driver (the software
// renderer), a frame whenever a test asks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/backend/sdl/sdl_platform.h"
#include "engine/render/render_system.h"
#include "render_fixture.h"

namespace engine::testing {

struct HeadlessScreenFixture : RenderFixture {
    std::unique_ptr<SdlPlatform> platform;
    std::unique_ptr<RenderSystem> renderer;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        auto created = SdlPlatform::Create(PlatformSettings{});
        ASSERT_TRUE(created.IsOk()) << created.Message();
        platform = std::move(created.Value());
        renderer = std::make_unique<RenderSystem>(world, platform->Backend(), RenderSystem::Schedule::OnDemand);
    }
    void TearDown() override {
        renderer.reset();
        platform.reset();
    }

    // Draws the world as it is now and reads the screen back.
    PixelImage Render() {
        renderer->RenderFrame();
        auto pixels = platform->Backend().ReadPixels();
        EXPECT_TRUE(pixels.IsOk()) << pixels.Message();
        return pixels.IsOk() ? pixels.Value() : PixelImage();
    }
};

} // namespace engine::testing
