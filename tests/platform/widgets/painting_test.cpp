/*
 * Draws small layouts into an off-screen window and reads back single pixels or the number of draw
 * calls. Solid colours on overlapping boxes make the result readable: the colour at a point tells
 * which widget was drawn last there. Points are given in layout units from the centre of the
 * screen. Two tests count draw calls to show that widgets are batched, and the last one also
 * checks that batching keeps pictures and frames in their right order.
 */
#include "platform/render/graphics.h"
#include "platform/widgets/picture.h"
#include "support/render_test.h"
#include "support/widget_test.h"

namespace kelm {
namespace {

class PaintingTest : public WidgetTest {
protected:
    // Layouts have their origin in the centre with y upwards, images at the top left with y
    // downwards: (25, 25) becomes pixel (537, 263).
    static Rgba8 At(const Image& screen, int x, int y) { return screen.At(512 + x, 288 - y); }

private:
    Window m_window{{.width = 1024, .height = 576, .offScreen = true}};
};

TEST_F(PaintingTest, WidgetsAreOrderedFadedClippedAndFilled) {
    Show(R"(<Sprite sprite="shape_box" color="#0000ff" stretch="Both"/>
            <Widget alpha="0.5" x="-400"><Sprite sprite="shape_box" color="#ff0000" size="100 100"/></Widget>
            <Panel clip="true" size="50 50" x="-200"><Sprite sprite="shape_box" size="100 100"/></Panel>
            <Sprite sprite="shape_box" size="100 100" fill="Radial" fillAmount="0.25"/>
            <Sprite sprite="shape_box" size="100 100" x="200" fillAmount="0.5" flip="Horizontal" color="#808080"/>
            <Label text="■" fontSize="100" color="#00ff00" x="400"/>
            <Sprite sprite="shape_box" size="100 20" x="400"/>)");
    const Image screen = Graphics::CaptureScreen();
    // Half of red over blue gives 0x800080. The clip of 50 around -200 ends at -225, so -220 shows
    // and -230 does not. A quarter of the radial fill covers only the upper right, and the flipped
    // half fill only the right side. The white strip reaches 10 up, leaving the text green at 20.
    const std::tuple<int, int, int> pixels[] = {
        {-400, 0, 0x800080}, {-220, 0, 0xffffff}, {-230, 0, 0x0000ff}, {25, 25, 0xffffff},
        {25, -25, 0x0000ff}, {-25, 25, 0x0000ff}, {225, 0, 0x808080},  {175, 0, 0x0000ff},
        {400, 20, 0x00ff00}, {400, 0, 0xffffff},
    };
    for (const auto& [x, y, color] : pixels) EXPECT_THAT(At(screen, x, y), IsRgb(color)) << x << " " << y;
}

// Within one sorting order a panel's lower render queue draws it, and the panels below it that set none,
// before the widgets in front of it.
TEST_F(PaintingTest, APanelsStartingRenderQueueDrawsItAndWhatItHoldsFirst) {
    Show(R"(<Panel>
              <Sprite sprite="shape_box" color="#ff0000" size="100 100"/>
              <Sprite sprite="shape_box" color="#ff0000" size="100 100" x="200"/>
            </Panel>
            <Panel startingRenderQueue="2900">
              <Sprite sprite="shape_box" color="#00ff00" size="100 100"/>
              <Panel><Sprite sprite="shape_box" color="#0000ff" size="100 100" x="200"/></Panel>
            </Panel>
            <Sprite sprite="shape_box" color="#ffffff" size="100 100" x="-200"/>
            <Panel startingRenderQueue="3000"><Sprite sprite="shape_box" color="#00ff00" size="100 100" x="-200"/></Panel>)");
    const Image screen = Graphics::CaptureScreen();
    // Red wins although green comes later in the layout, because queue 2900 is drawn before the
    // first panel's.
    EXPECT_THAT(At(screen, 0, 0), IsRgb(0xff0000));
    EXPECT_THAT(At(screen, 200, 0), IsRgb(0xff0000)) << "the inner panel keeps the queue from above";
    EXPECT_THAT(At(screen, -200, 0), IsRgb(0x00ff00)) << "the same queue keeps the order of the widgets";
}

TEST_F(PaintingTest, RowsOfSpritesAndTextShareTwoDrawCalls) {
    // The rows are 50 high and 55 apart, so they do not overlap, and one call can draw all the
    // sprites before another draws all the labels.
    Show(
        R"(<Repeat count="10"><Sprite sprite="base_card" size="300 50" y="${i*55 - 250}"><Label text="Row $i"/></Sprite></Repeat>)");
    Graphics::DrawFrame();
    EXPECT_EQ(Graphics::DrawCalls(), 2);
}

TEST_F(PaintingTest, CardsWithPicturesOfTheirOwnShareTheirFramesAndText) {
    Show(R"(<Repeat count="5"><Widget x="${i*150 - 300}">
                <Picture name="picture$i" size="100 100"/>
                <Sprite sprite="shape_box" size="100 20" color="#ff0000"><Label text="$i"/></Sprite>
            </Widget></Repeat>)");
    for (int i = 0; i < 5; ++i)
        Get<Picture>("picture" + std::to_string(i))
            ->SetTexture(New<Texture>(Image(1, 1, Rgba8{0, 0, 255, 255})));
    const Image screen = Graphics::CaptureScreen();
    EXPECT_EQ(Graphics::DrawCalls(), 5 + 2); // each picture, then all the frames and all the text
    for (int i = 0; i < 5; ++i) {
        // 40 left of a card's middle the point misses the label; 30 up it lies above the strip,
        // which is 20 high, and shows the picture.
        EXPECT_THAT(At(screen, i * 150 - 300 - 40, 30), IsRgb(0x0000ff)) << i;
        EXPECT_THAT(At(screen, i * 150 - 300 - 40, 0), IsRgb(0xff0000)) << i;
    }
}

} // namespace
} // namespace kelm
