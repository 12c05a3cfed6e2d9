#pragma once

#include "base/checkout.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "platform/render/window.h"
#include "support/scene_test.h"

namespace kelm {

/// Whether a pixel is 0xRRGGBB, give or take the rounding of the rasteriser.
MATCHER_P(IsRgb, expected, "") {
    *result_listener << fmt::format("which is {:02x}{:02x}{:02x}", arg.r, arg.g, arg.b);
    const glm::ivec3 wanted(expected >> 16 & 255, expected >> 8 & 255, expected & 255);
    return glm::all(glm::lessThanEqual(glm::abs(glm::ivec3(arg.r, arg.g, arg.b) - wanted), glm::ivec3(3)));
}

/// A scene test with an off-screen picture of 200 x 100 pixels and the game's shaders.
class RenderTest : public SceneTest {
protected:
    RenderTest() { Assets::Mount(m_assets); }
    ~RenderTest() override {
        Assets::Unmount(m_assets);
        Graphics::SetAntiAliasing(1);
    }

private:
    Ptr<AssetSource> m_assets = MakeFolderSource(CheckoutPath("assets"));
    Window m_window{{.width = 200, .height = 100, .offScreen = true}};
};

} // namespace kelm
