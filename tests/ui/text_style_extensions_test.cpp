/*
 * Checks that CalcSize fills a format before measuring it, that a newline adds height, and that a
 * placeholder with no argument throws.
 */
#include "support/checks.h"
#include "support/widget_test.h"
#include "ui/text/text_style_extensions.h"

namespace kelm {
namespace {

using TextStyleExtensionsTest = WidgetTest;

TEST_F(TextStyleExtensionsTest, MeasuresAFilledFormatAsItsText) {
    const TextStyle style{.fontSize = 20};
    const Vec2 plain = TextStyleExtensions::CalcSize(style, "ab");
    EXPECT_GT(plain.x, 0);
    EXPECT_EQ(TextStyleExtensions::CalcSize(style, "{0}b", "a"), plain);
    // Two characters at fontSize 20 give 2 × 20 = 40.
    EXPECT_EQ(TextStyleExtensions::CalcSize(style, "あい").x, 40) << "a full-width character is one em";
    EXPECT_GT(TextStyleExtensions::CalcSize(style, "a\nb").y, plain.y);
    EXPECT_EQ(test::ThrownKind([&] { TextStyleExtensions::CalcSize(style, "{1}", "a"); }), ErrorKind::Format);
}

} // namespace
} // namespace kelm
