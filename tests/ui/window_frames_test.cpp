/*
 * Checks the presets that give windows and their parts a standard place, size and look. Some tests
 * lay out parts with deliberately odd values and stamp them by hand; others rely on the components
 * doing their work during Show. The results depend on the sprite and size of the window above a
 * part, so the tests vary these and compare positions, sizes and pivots exactly. Parts that a
 * preset does not cover must keep the values from the markup, which is why those values differ
 * from the presets' results.
 */
#include "platform/widgets/label.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/sprite.h"
#include "support/widget_test.h"
#include "ui/dialogs/window_frames.h"
#include "ui/text/label_color.h"

namespace kelm {
namespace {

using WindowFramesTest = WidgetTest;

// Only x and y are compared, in the parent's space, so a result depends neither on depth along z
// nor on where the window stands.
Vec2 Place(const Ref<Widget>& widget) {
    return {widget->GetLocalPositionX(), widget->GetLocalPositionY()};
}

/// What the standard window does to each of its parts.
void Stamp(UIApplyBase& part) {
    part.FindBase();
    part.Apply();
}

// Each part, once stamped, follows the sprite and size of the window above it.
TEST_F(WindowFramesTest, PartsFollowTheirWindowsSpriteAndSize) {
    struct Case {
        string window;
        int width;
        Vec2 close;  ///< Where the close button stands; (9, 9) where it is left.
        Vec2 stripe; ///< The stripe's top left corner.
        Vec2 stripeSize;
        Vec2 title; ///< The title plate's top left corner.
    };
    // Half of 594 is 297 and half of 440 is 220. For "window" the stripe starts at (-297 + 4, 220
    // - 3) = (-293, 217) and measures (594 - 10, 440 - 9) = (584, 431). The close button stands at
    // (297 - 13, 220 - 18) = (284, 202) and the title plate at (-297 + 31, 220 + 12) = (-266,
    // 232). At a width of 595 the half is still 297, so only the stripe's width changes, to 585.
    const Case cases[] = {
        {"window", 594, {284, 202}, {-293, 217}, {584, 431}, {-266, 232}},
        {"window_b", 594, {9, 9}, {-293, 217}, {584, 431}, {-266, 232}},
        // Halves are taken in whole units before the offsets are added.
        {"window", 595, {284, 202}, {-293, 217}, {585, 431}, {-266, 232}},
        {"window_frame_tab", 594, {9, 9}, {-296, 219}, {590, 436}, {9, 9}},
        {"base_white", 594, {9, 9}, {9, 9}, {100, 100}, {9, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} wide", c.window, c.width));
        // The odd starting values make each change visible: (9, 9) marks a part that was not
        // moved, and the red colour, the spacing of 3 and the centred pivots must give way where a
        // preset applies.
        Show(fmt::format(R"(<Sprite sprite="{}" size="{} 440">
            <Sprite name="close" sprite="button_close" pos="9 9" with="UIWindowCloseButton"/>
            <Sprite name="stripe" sprite="window_stripe" size="100 100" pos="9 9" with="UIWindowStripe"/>
            <Sprite name="title" sprite="window_title" size="300 42" pos="9 9" with="UIWindowTitleBase">
              <Label name="label" text="Title" size="200 30" color="#ff0000" spacing="3 5" with="UIWindowTitleLabel UILabelColor"/>
            </Sprite>
        </Sprite>)",
                         c.window, c.width));
        for (const string_view part : {"close", "stripe", "title"}) Stamp(*Get<UIApplyBase>(part));
        Stamp(*Get<UIWindowTitleLabel>("label"));
        EXPECT_EQ(Place(Get<Sprite>("close")), c.close);
        const Ref<Sprite> stripe = Get<Sprite>("stripe");
        EXPECT_EQ(Place(stripe), c.stripe);
        EXPECT_EQ(stripe->Size(), c.stripeSize);
        const Ref<Sprite> title = Get<Sprite>("title");
        EXPECT_EQ(Place(title), c.title);
        // A plate that was moved is also restyled: its height goes from 42 to 38 and its pivot to
        // the top left corner. One still at (9, 9) must have kept both, so position, height and
        // pivot change together or not at all.
        const bool isTitled = c.title != Vec2(9, 9);
        EXPECT_EQ(title->Height(), isTitled ? 38 : 42);
        EXPECT_EQ(title->GetPivot(), isTitled ? Pivot::TopLeft : Pivot::Center);
        // The label is stamped whatever the window, and placed on the plate only when the plate carries one.
        const Ref<Label> label = Get<Label>("label");
        EXPECT_EQ(label->FontSize(), 22);
        EXPECT_EQ(label->GetPivot(), Pivot::TopLeft);
        // This place is relative to the plate, so it is the same in each case, even where the
        // plate itself stays at (9, 9).
        EXPECT_EQ(Place(label), Vec2(14, -8));
        // Only the horizontal spacing is cleared; the vertical 5 comes from the markup.
        EXPECT_EQ(label->Spacing(), Vec2(0, 5));
        EXPECT_EQ(label->GetColor(), Color::White());
    }
}

TEST_F(WindowFramesTest, ATitlePlateOfAnotherSpriteIsLeftAsItIs) {
    Show(R"(<Sprite sprite="window" size="594 440">
        <Sprite name="title" sprite="window_title_b" size="300 42" pos="9 9" with="UIWindowTitleBase">
          <Label name="label" text="Title" fontSize="30" size="200 30" pos="1 1"/>
        </Sprite>
        <Widget name="plain" size="300 42"><Label name="loose" fontSize="30" with="UIWindowTitleLabel"/></Widget>
    </Sprite>)");
    // The window's sprite is one that has a title preset, so it is the plate's own sprite,
    // window_title_b, that keeps the plate as it is.
    Stamp(*Get<UIWindowTitleBase>("title"));
    Stamp(*Get<UIWindowTitleLabel>("loose"));
    const Ref<Sprite> title = Get<Sprite>("title");
    EXPECT_EQ(Place(title), Vec2(9, 9));
    EXPECT_EQ(title->Size(), Vec2(300, 42));
    EXPECT_EQ(title->GetPivot(), Pivot::Center);
    // A label over a widget without a plate takes the style but keeps its place.
    const Ref<Label> loose = Get<Label>("loose");
    EXPECT_EQ(loose->FontSize(), 22);
    // On a plate the label would stand at (14, -8); here it stays at the origin, where the markup
    // leaves it.
    EXPECT_EQ(Place(loose), Vec2(0, 0));
}

// The standard window takes its size, then stamps the first of each part below it.
TEST_F(WindowFramesTest, TheStandardWindowStampsItsParts) {
    // Nothing is stamped by hand here: the window's component does it during Show. The window
    // starts at 300 by 200 and the stripe, close button and title have no positions of their own,
    // so the values below can only come from the presets.
    Show(R"(<Sprite name="window" sprite="window" size="300 200" with="Collider UIWindowSimpleBase">
        <Sprite name="stripe" sprite="window_stripe" with="UIWindowStripe"/>
        <Sprite name="close" sprite="button_close" with="UIWindowCloseButton"/>
        <Sprite name="title" sprite="window_title" size="300 42" with="UIWindowTitleBase">
          <Label name="label" text="Title" with="UIWindowTitleLabel"/>
        </Sprite>
        <Sprite name="white" sprite="base_white" with="UIWindowSimpleWhite" UIWindowSimpleWhite.type="BUTTON"/>
        <Sprite name="simple" sprite="base_white" size="10 10" with="UIWindowSimpleWhite" UIWindowSimpleWhite.type="SIMPLE"/>
        <Sprite name="none" sprite="base_white" size="10 10" with="UIWindowSimpleWhite"/>
        <Sprite name="pair" sprite="button_pink" size="220 60" with="Collider UIWindowSimpleButton" Collider.size="200 50"/>
        <Sprite name="alone" sprite="button_pink" size="220 60" with="Collider UIWindowSimpleButton" UIWindowSimpleButton.type="LARGE"/>
    </Sprite>)");
    EXPECT_EQ(Get<Sprite>("window")->Size(), Vec2(594, 440));
    EXPECT_EQ(Get<Collider>("window")->Size(), Vec2(594, 440));
    EXPECT_EQ(Place(Get<Sprite>("close")), Vec2(284, 202));
    // The stripe shows that the window is resized before its parts are stamped: 594 - 10 by 440 -
    // 9 gives 584 by 431, whereas the 300 by 200 of the markup would give 290 by 191.
    EXPECT_EQ(Get<Sprite>("stripe")->Size(), Vec2(584, 431));
    EXPECT_EQ(Place(Get<Sprite>("title")), Vec2(-266, 232));
    EXPECT_EQ(Get<Label>("label")->FontSize(), 22);

    // Measured about their centres, both white panels reach up to 182, as 28 + 154 and -10 + 192.
    // The BUTTON one ends at -126 and the SIMPLE one at -202, which leaves 76 units more below the
    // first.
    EXPECT_EQ(Place(Get<Sprite>("white")), Vec2(0, 28));
    EXPECT_EQ(Get<Sprite>("white")->Size(), Vec2(530, 308));
    EXPECT_EQ(Place(Get<Sprite>("simple")), Vec2(0, -10));
    EXPECT_EQ(Get<Sprite>("simple")->Size(), Vec2(530, 384));
    // Without a type the panel keeps the size from the markup.
    EXPECT_EQ(Get<Sprite>("none")->Size(), Vec2(10, 10));

    // Only the width is preset: the sprite keeps its height of 60 and the collider its own height
    // of 50, while both become 250 wide. The LARGE type below makes it 374.
    EXPECT_EQ(Get<Sprite>("pair")->Size(), Vec2(250, 60));
    EXPECT_EQ(Get<Collider>("pair")->Size(), Vec2(250, 50));
    EXPECT_EQ(Get<Sprite>("alone")->Size(), Vec2(374, 60));
}

// A standard window of another sprite takes its own size, but its parts find no row of theirs.
TEST_F(WindowFramesTest, AStandardWindowOfAnotherSpriteOnlySizesItself) {
    // The size of the standard window does not depend on its sprite, but the parts' presets are
    // chosen by it, and base_white has none for the close button or the title.
    Show(R"(<Sprite name="window" sprite="base_white" size="300 200" with="Collider UIWindowSimpleBase">
        <Sprite name="close" sprite="button_close" pos="9 9" with="UIWindowCloseButton"/>
        <Sprite name="title" sprite="window_title" size="300 42" pos="9 9" with="UIWindowTitleBase"/>
    </Sprite>)");
    EXPECT_EQ(Get<Sprite>("window")->Size(), Vec2(594, 440));
    EXPECT_EQ(Get<Collider>("window")->Size(), Vec2(594, 440));
    EXPECT_EQ(Place(Get<Sprite>("close")), Vec2(9, 9));
    EXPECT_EQ(Place(Get<Sprite>("title")), Vec2(9, 9));
    EXPECT_EQ(Get<Sprite>("title")->Size(), Vec2(300, 42));
}

// A frame of any size is laid out where its parts' presets would put them, so that a stamp moves nothing.
TEST_F(WindowFramesTest, AWindowOfAnySizeStandsAsItsPartsWouldStampIt) {
    // The second size is odd in both directions, so the layout and the stamp must also agree on
    // how halves are cut to whole units: 701 gives 350 and 333 gives 166.
    for (const auto& [width, height] : {std::pair(594, 440), std::pair(701, 333)}) {
        SCOPED_TRACE(fmt::format("{} x {}", width, height));
        Show(fmt::format(R"(<Window name="frame" title="Title" width="{}" height="{}"/>)", width, height));
        // Takes a snapshot of all four parts, so that the same reading can be compared before and
        // after stamping. The pivot belongs in it, since the same position with another pivot puts
        // a part elsewhere.
        const auto looks = [&] {
            std::vector<std::tuple<Vec2, Vec2, Pivot>> parts;
            for (const string_view name : {"stripeUI", "titleBaseUI", "titleLabelUI", "closeButtonUI"}) {
                const Ref<Widget> part = Get<Widget>(name);
                parts.emplace_back(Place(part), part->Size(), part->GetPivot());
            }
            return parts;
        };
        // This has to be read before the stamps below, or the comparison would hold trivially.
        const auto laidOut = looks();
        for (const string_view part : {"stripeUI", "closeButtonUI", "titleBaseUI"})
            Stamp(*Get<UIApplyBase>(part));
        EXPECT_EQ(looks(), laidOut);
        // The snapshot leaves out the font size, so it is checked on its own. The label is not
        // stamped here and must have the size from the layout.
        EXPECT_EQ(Get<Label>("titleLabelUI")->FontSize(), 22);
    }
}

TEST_F(WindowFramesTest, TheUntitledWindowKeepsWhatItIsToldToIgnore) {
    // Each flag guards a size together with the position on the same axis. "both" keeps 800 by 530
    // at (5, 6); "tall" takes the width 932 and x 0 but keeps the height 530 and y 6; "none" takes
    // everything and ends as 932 by 450 at (0, 7).
    Show(
        R"(<Widget name="both" size="800 530" pos="5 6" pivot="Left" with="UIWindowNoTitle" isIgnoreWidth="true" isIgnoreHeight="true"/>
            <Widget name="none" size="800 530" pos="5 6" pivot="Left" with="UIWindowNoTitle"/>
            <Widget name="tall" size="800 530" pos="5 6" with="UIWindowNoTitle" isIgnoreHeight="true"/>
            <Widget name="outer" size="800 530" pos="5 6" with="UIWindowNoTitle" baseUI="inner">
              <Widget name="inner" size="10 20" pos="1 2"/>
            </Widget>)");
    const Ref<Widget> both = Get<Widget>("both"), none = Get<Widget>("none"), tall = Get<Widget>("tall");
    for (const string_view name : {"both", "none", "tall", "outer"}) Get<UIWindowNoTitle>(name)->Apply();
    EXPECT_EQ(both->Size(), Vec2(800, 530));
    EXPECT_EQ(Place(both), Vec2(5, 6));
    // The pivot is not covered by the flags: it goes from Left to Center even when both sizes are
    // ignored.
    EXPECT_EQ(both->GetPivot(), Pivot::Center);
    EXPECT_EQ(none->Size(), Vec2(932, 450));
    EXPECT_EQ(Place(none), Vec2(0, 7));
    EXPECT_EQ(tall->Size(), Vec2(932, 530));
    EXPECT_EQ(Place(tall), Vec2(0, 6));
    // A window told to shape another widget leaves its own alone.
    EXPECT_EQ(Get<Widget>("inner")->Size(), Vec2(932, 450));
    EXPECT_EQ(Place(Get<Widget>("inner")), Vec2(0, 7));
    EXPECT_EQ(Get<Widget>("outer")->Size(), Vec2(800, 530));
}

TEST_F(WindowFramesTest, ChangePlatesArrowsAndTheFade) {
    // The components apply their presets during Show, so the test only reads the results. The
    // shape_pill sprite is a placeholder that a preset has to replace.
    Show(R"(<Sprite name="content" sprite="shape_pill" with="UIWindowChangeContent"/>
            <Sprite name="wideContent" sprite="shape_pill" with="UIWindowChangeContent" UIWindowChangeContent.type="LARGE"/>
            <Sprite name="title" sprite="shape_pill" with="UIWindowChangeTitle"/>
            <Sprite name="wideTitle" sprite="shape_pill" with="UIWindowChangeTitle" UIWindowChangeTitle.type="LARGE"/>
            <Sprite name="up" sprite="shape_pill" with="UIWindowChangeArrow" UIWindowChangeArrow.type="UP"/>
            <Sprite name="down" sprite="shape_pill" with="UIWindowChangeArrow" UIWindowChangeArrow.type="DOWN"/>
            <Sprite name="still" sprite="shape_pill" with="UIWindowChangeArrow"/>
            <Sprite name="fade" sprite="window" size="10 10" with="Collider UIWindowFade"/>)");
    // Sprite name and size are paired, so that one comparison covers both.
    const auto look = [&](string_view name) {
        const Ref<Sprite> sprite = Get<Sprite>(name);
        return std::pair(sprite->SpriteName(), sprite->Size());
    };
    // LARGE works in opposite directions for the two plates: it narrows the content from 312 to
    // 212 and widens the title from 206 to 306. A content and a title of the same type therefore
    // add up to 518 either way.
    EXPECT_EQ(look("content"), std::pair(string("base_text_arrow_r_gray"), Vec2(312, 36)));
    EXPECT_EQ(look("wideContent"), std::pair(string("base_text_arrow_r_gray"), Vec2(212, 36)));
    EXPECT_EQ(look("title"), std::pair(string("base_text_arrow_blue"), Vec2(206, 36)));
    EXPECT_EQ(look("wideTitle"), std::pair(string("base_text_arrow_blue"), Vec2(306, 36)));
    EXPECT_EQ(Get<Sprite>("up")->SpriteName(), "icon_arrowtrpl");
    EXPECT_EQ(Get<Sprite>("down")->SpriteName(), "icon_arrowtrpl_blue");
    // An arrow without a type keeps the sprite it was laid out with.
    EXPECT_EQ(Get<Sprite>("still")->SpriteName(), "shape_pill");

    const Ref<Sprite> fade = Get<Sprite>("fade");
    EXPECT_EQ(look("fade"), std::pair(string("fade"), Vec2(1100, 1100)));
    EXPECT_EQ(fade->GetType(), Graphic::Type::Sliced);
    // The alpha is 150 out of 255, about 0.59, and is compared as a float because the fraction is
    // not exact.
    EXPECT_FLOAT_EQ(fade->Alpha(), 150.f / 255);
    EXPECT_EQ(Get<Collider>("fade")->Size(), Vec2(1100, 1100));
    // The preset's square is only a starting size: a later resize of the sprite is kept, and the
    // collider has to match it for touches to cover the same area.
    fade->SetSize(1200, 800);
    EXPECT_EQ(Get<Collider>("fade")->Size(), Vec2(1200, 800)) << "the collider follows the fade's size";
}

// The dialog's fade keeps the square its preset gives it when the panel it dims is resized.
TEST_F(WindowFramesTest, TheDialogFadeKeepsItsSquareWhenItsPanelResizes) {
    Show(R"(<Widget name="panel" size="1024 576"><WindowFade/></Widget>)");
    // The panel grows wider than the fade's 1100 units, so a fade that followed its panel would
    // show up as 2000 by 600. The frames stepped afterwards give any layout that runs per frame
    // the chance to resize it before the check.
    Get<Widget>("panel")->SetSize(2000, 600);
    StepFrames();
    EXPECT_EQ(Get<Sprite>("fadeUI")->Size(), Vec2(1100, 1100));
    EXPECT_EQ(Get<Collider>("fadeUI")->Size(), Vec2(1100, 1100));
}

} // namespace
} // namespace kelm
