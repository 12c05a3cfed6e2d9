#include "support/widget_test.h"

#include "ui/layout/layout_helpers.h"
#include "ui/layout/screen_size.h"
#include <fmt/format.h>

namespace kelm {
namespace {

using ScreenSizeTest = WidgetTest;

TEST_F(ScreenSizeTest, AScaleMakesAWindowOfWholePixelsAndANarrowOneHasRoomAboveAndBelow) {
    ScreenSize::SetScale(1.25f);
    ScreenSize::MeasureAgain();
    EXPECT_EQ(ScreenSize::Size(), Vec2(1280, 720));
    EXPECT_EQ(ScreenSize::HeightOffset(), 0);
    // In 32-bit floats, in this order: 576 less the stretched height, not the stretch less 1.
    const struct {
        int width, height;
        float offset, inverse, heightOffset, widthOffset;
    } cases[] = {
        {1024, 768, 0.75f, 1.3333334f, 192.0f, 341.33337f},
        {1280, 720, 1, 1, 0, 0},
        {2520, 1080, 1, 1, 0, 0},
    };
    for (const auto& c : cases) {
        Screen::SetSize(c.width, c.height);
        ScreenSize::MeasureAgain();
        EXPECT_EQ(ScreenSize::AspectOffset(), c.offset) << c.width;
        EXPECT_EQ(ScreenSize::InverseAspectOffset(), c.inverse) << c.width;
        EXPECT_EQ(ScreenSize::HeightOffset(), c.heightOffset) << c.width;
        EXPECT_EQ(ScreenSize::WidthOffset(), c.widthOffset) << c.width;
    }
    Screen::SetSize(1024, 768);
    ScreenSize::SetScale(std::nanf(""));
    ScreenSize::MeasureAgain();
    EXPECT_EQ(ScreenSize::Size(), Vec2(1, 1)) << "the smallest window rather than undefined behaviour";
    Screen::SetSize(1024, 576);
    ScreenSize::MeasureAgain();
}

// The screen is measured once: a window reshaped later keeps the first measures.
TEST_F(ScreenSizeTest, KeepsTheFirstMeasureWhenTheWindowIsReshaped) {
    Screen::SetSize(1024, 768);
    ScreenSize::MeasureAgain();
    Screen::SetSize(1280, 720);
    EXPECT_EQ(ScreenSize::Size(), Vec2(1024, 768));
    EXPECT_EQ(ScreenSize::InverseAspectOffset(), 1.3333334f);
    EXPECT_EQ(ScreenSize::HeightOffset(), 192);
    Screen::SetSize(1024, 576);
    ScreenSize::MeasureAgain();
}

// At 16:9 or wider the y only comes to a whole number, halves to the even one; a taller screen moves it out
// by the same share as the screen is taller, once: a later shape is not followed.
TEST_F(ScreenSizeTest, AnAnchorMovesItsYOutwardsOnceOnATallerScreen) {
    const struct {
        int width, height;
        float y, moved;
    } cases[] = {
        {1280, 720, 100, 100},      {1280, 720, 100.4f, 100}, {1280, 720, 100.5f, 100},
        {1280, 720, -101.5f, -102}, {2520, 1080, 37, 37},     {1024, 768, 100, 133},
        {1024, 768, -166, -221},    {1024, 768, 0, 0},        {1024, 576, 100.5f, 100},
        {1024, 576, -101.5f, -102},
    };
    for (const auto& c : cases) {
        Screen::SetSize(c.width, c.height);
        ScreenSize::MeasureAgain();
        const Ref<SceneObject> anchored =
            Show(fmt::format(R"(<UIAnchorCustom y="{}"/>)", c.y))->ChildObjects().at(0);
        EXPECT_EQ(anchored->GetLocalPositionY(), c.moved) << c.width << "x" << c.height << " " << c.y;
        Screen::SetSize(1024, 576);
        ScreenSize::MeasureAgain();
        anchored->SetActive(false);
        anchored->SetActive(true);
        EXPECT_EQ(anchored->GetLocalPositionY(), c.moved) << "moved again at " << c.y;
    }
}

} // namespace
} // namespace kelm
