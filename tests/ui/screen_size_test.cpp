#include "support/widget_test.h"

#include "ui/layout/layout_helpers.h"
#include "ui/layout/screen_size.h"
#include <fmt/format.h>

namespace kelm {
namespace {

using ScreenSizeTest = WidgetTest;

TEST_F(ScreenSizeTest, AScaleMakesAWindowOfWholePixelsAndANarrowOneHasRoomAboveAndBelow) {
    ScreenSize::SetScale(1.25f);
    EXPECT_EQ(ScreenSize::Size(), Vec2(1280, 720));
    EXPECT_EQ(ScreenSize::HeightOffset(), 0);
    // In 32-bit floats, in this order: 576 less the stretched height, not the stretch less 1.
    const struct {
        int width, height;
        float inverse, heightOffset, widthOffset;
    } cases[] = {
        {1024, 768, 1.3333334f, 192.0f, 341.33337f},
        {1280, 720, 1, 0, 0},
        {2520, 1080, 1, 0, 0},
    };
    for (const auto& c : cases) {
        Screen::SetSize(c.width, c.height);
        EXPECT_EQ(ScreenSize::InverseAspectOffset(), c.inverse) << c.width;
        EXPECT_EQ(ScreenSize::HeightOffset(), c.heightOffset) << c.width;
        EXPECT_EQ(ScreenSize::WidthOffset(), c.widthOffset) << c.width;
    }
    Screen::SetSize(1024, 768);
    ScreenSize::SetScale(std::nanf(""));
    EXPECT_EQ(ScreenSize::Size(), Vec2(1, 1)) << "the smallest window rather than undefined behaviour";
    Screen::SetSize(1024, 576);
}

// Once, as it is created, and to a whole number, halves to the even neighbour.
TEST_F(ScreenSizeTest, ATallerScreenMovesAnAnchoredWidgetOutwards) {
    const struct {
        int width, height;
        float y, placed;
    } cases[] = {
        {1024, 768, 100, 133},
        {1024, 576, 100.5f, 100},
        {1024, 576, -101.5f, -102},
    };
    for (const auto& c : cases) {
        Screen::SetSize(c.width, c.height);
        Show(fmt::format(R"(<Widget name="anchored" y="{}" with="UIAnchorCustom"/>)", c.y));
        const Ref<Transform> anchored = Get<Transform>("anchored");
        EXPECT_EQ(anchored->LocalPosition().y, c.placed) << c.y;
        Screen::SetSize(1024, 576);
        StepFrames();
        EXPECT_EQ(anchored->LocalPosition().y, c.placed) << "not again";
    }
}

} // namespace
} // namespace kelm
