#include "support/widget_test.h"
#include "ui/layout/screen_size.h"

namespace kelm {
namespace {

using ScreenSizeTest = WidgetTest;

TEST_F(ScreenSizeTest, AScaleMakesAWindowOfWholePixelsAndANarrowOneHasRoomAboveAndBelow) {
    ScreenSize::SetScale(1.25f);
    EXPECT_EQ(ScreenSize::Size(), Vec2(1280, 720));
    EXPECT_EQ(ScreenSize::HeightOffset(), 0);
    Screen::SetSize(1024, 768);
    EXPECT_FLOAT_EQ(ScreenSize::InverseAspectOffset(), 4 / 3.f);
    EXPECT_NEAR(ScreenSize::HeightOffset(), 192, 0.01f);
    ScreenSize::SetScale(std::nanf(""));
    EXPECT_EQ(ScreenSize::Size(), Vec2(1, 1)) << "the smallest window rather than undefined behaviour";
    Screen::SetSize(1024, 576);
}

} // namespace
} // namespace kelm
