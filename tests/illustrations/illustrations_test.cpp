/*
 * Draws small pictures from markup and checks single pixels, the messages of mistakes, and what a
 * palette PNG keeps of a picture. The tests all go through Draw, which fixes the canvas at 40 by
 * 20 and supplies the table and parts that their markup names. A change to those moves the
 * expected values.
 */
#include "portraits/palette_png.h"
#include "portraits/sketchbook.h"

#include <cstring>
#include <gmock/gmock.h>
#include <stb_image.h>

namespace kelm::content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Bitmap Draw(const string& content) {
    Sketchbook book;
    book.AddTable("looks", "id,hair,features\n1,#ff0000,ribbon\n2,#0000ff,star mole\n");
    book.AddSheet("parts.xml", R"(<sheet>
        <part id="tile"><rect width="10" height="10" fill="{c}"/></part>
        <part id="loop"><draw part="loop"/></part></sheet>)");
    const auto picture = book.AddSheet("picture.xml", R"(<picture size="40 20">)" + content + "</picture>");
    return RenderSvg(book.Compose(picture, {}));
}

std::vector<u8> Pixel(const Bitmap& bitmap, int x, int y) {
    return {bitmap.At(x, y), bitmap.At(x, y) + 4};
}

TEST(Illustrations, PartsArePlacedMirroredAndColouredByARow) {
    // Row 2 has blue hair and a mole. Its tile lands at 10 within a group at 20, so it covers x 30
    // to 40, and its mirror image 0 to 10. The ribbon's tile would cover 10 to 20. The lower tile
    // mixes 20 percent white into the blue, 255 * 0.2 = 51, and its shape ends at x 5.
    const Bitmap picture = Draw(R"(<with looks="2">
        <both at="20 0"><draw part="tile" c="{hair}" at="10 0" if="mole: {features}"/></both>
        <draw part="tile" c="{hair}" at="10 0" if="ribbon: {features}"/>
        <shape d="M0 10H5V20H0Z"><draw part="tile" c="{hair #ffffff 20}" at="0 10"/></shape></with>)");
    EXPECT_THAT(Pixel(picture, 35, 5), ElementsAre(0, 0, 255, 255));
    EXPECT_THAT(Pixel(picture, 5, 5), ElementsAre(0, 0, 255, 255));
    EXPECT_EQ(Pixel(picture, 15, 5)[3], 0) << "she has no ribbon";
    EXPECT_THAT(Pixel(picture, 2, 15), ElementsAre(51, 51, 255, 255));
    EXPECT_EQ(Pixel(picture, 8, 15)[3], 0) << "a shape clips its children";
}

TEST(Illustrations, AMistakeIsNamed) {
    const std::pair<string, string> cases[] = {
        {R"(<draw part="hat"/>)", "there is no part \"hat\""},
        {R"(<draw part="tile"/>)", "tile: there is no variable \"c\""},
        {R"(<draw part="loop"/>)", "a part draws itself"},
        {R"(<with looks="3"/>)", "looks has no row \"3\""},
        {R"(<shape p="0,0 5,x" c="#fff"/>)", "\"x\" is no number"},
        {R"(<shape d="M0 0" c="pink"/>)", "\"pink\" is no colour"},
    };
    for (const auto& [content, message] : cases)
        EXPECT_THAT([&] { Draw(content); }, testing::ThrowsMessage<std::exception>(HasSubstr(message)));
}

TEST(Illustrations, APalettePictureDecodesCloseToItsSource) {
    // The rectangles leave the right 10 columns empty, so clear, half-clear and solid pixels are
    // all compared.
    const Bitmap source = Draw(R"(<rect width="30" height="20" fill="across #ff0000 #0000ff"/>
                                  <rect width="30" height="20" fill="down #00ff0000 #00ff00c0"/>)");
    const Bytes png = EncodePalettePng(source);
    Bitmap decoded = source;
    u8* pixels =
        stbi_load_from_memory(png.data(), int(png.size()), &decoded.width, &decoded.height, nullptr, 4);
    // Checked before the copy, which takes as many bytes as the source has, 40 * 20 * 4 = 3200. A
    // null result stops here too.
    ASSERT_TRUE(pixels && decoded.width == 40 && decoded.height == 20);
    std::memcpy(decoded.pixels.data(), pixels, decoded.pixels.size());
    stbi_image_free(pixels);
    // Every fourth byte is alpha and must match exactly. Colours may be off by 16, since a palette
    // holds at most 256 of them.
    for (size_t i = 0; i < source.pixels.size(); ++i)
        ASSERT_NEAR(decoded.pixels[i], source.pixels[i], i % 4 == 3 ? 0 : 16) << i;
}

} // namespace
} // namespace kelm::content
