/*
 * Checks the components that restyle labels and page headers once a layout is loaded: colour
 * presets, greying, developer frames around labels, title and back button presets, and the text of
 * a combine result. Each test shows a fragment of layout XML, looks its widgets up by name, calls
 * the code under test and reads the widgets back. Where something should be left alone, the
 * fragment or a preparing step first gives it a value that the code would not write, so that a
 * stray write shows. System texts and label frames are reached through static calls, so the tests
 * using them also remove them.
 */
#include <map>

#include "base/files.h"
#include "core/scene/scene_object_utils.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/gray_out.h"
#include "ui/kit_test.h"
#include "ui/layout/page_header.h"
#include "ui/text/label_color.h"
#include "ui/text/label_ext.h"
#include "ui/text/label_visualizer.h"

namespace kelm {
namespace {

using LabelColorTest = KitTest;

// One row says how a label must look after its preset is applied over the prepared values. The
// gradient has no column, because every row expects the same white.
struct PresetCase {
    UI_LABEL_COLOR_TYPE type;
    u32 color;
    TextEffect effect;
    /// Absent where the preset leaves the effect colour as it was.
    optional<u32> effectColor;
    /// Only the outlines set the distance.
    bool setsDistance;
};

constexpr auto NONE = TextEffect::None;
constexpr auto OUTLINE = TextEffect::Outline;

// The whole table, by value, as the presets are written in the style sheet of the game.
const PresetCase PRESETS[] = {
    {UI_LABEL_COLOR_TYPE::WHITE, 0xFFFFFF, NONE, {}, false},
    {UI_LABEL_COLOR_TYPE::RED, 0xFF0000, NONE, {}, false},
    {UI_LABEL_COLOR_TYPE::BLACK, 0x333333, NONE, {}, false},
    {UI_LABEL_COLOR_TYPE::WHITE_OUTLINE_RED, 0xFFFFFF, OUTLINE, 0xFF0099, true},
    {UI_LABEL_COLOR_TYPE::WHITE_OUTLINE_GRAY, 0xFFFFFF, OUTLINE, 0x4A4A4A, true},
    {UI_LABEL_COLOR_TYPE::WHITE_OUTLINE_BROWN, 0xFFFFFF, OUTLINE, 0x7F1F26, true},
    {UI_LABEL_COLOR_TYPE::TOTAL_BONUS_BLUE, 0xFFFFFF, OUTLINE, 0x333333, true},
    {UI_LABEL_COLOR_TYPE::TOTAL_BONUS_AQUA, 0xFFFFFF, OUTLINE, 0x0054FF, true},
    {UI_LABEL_COLOR_TYPE::TOTAL_BONUS_GREEN, 0xFFFFFF, OUTLINE, 0x009900, true},
    {UI_LABEL_COLOR_TYPE::TOTAL_BONUS_ORANGE, 0xFFFFFF, OUTLINE, 0xFF4200, true},
    {UI_LABEL_COLOR_TYPE::TOTAL_BONUS_RED, 0xFFFFFF, OUTLINE, 0xDC005A, true},
    {UI_LABEL_COLOR_TYPE::WHITE_OUTLINE_ORANGE, 0xFFFFFF, OUTLINE, 0x752F04, true},
    {UI_LABEL_COLOR_TYPE::AQUA, 0x088DF7, NONE, {}, false},
    {UI_LABEL_COLOR_TYPE::BLACK_2, 0x333333, NONE, {}, false},
    {UI_LABEL_COLOR_TYPE::YELLOW, 0xFFF407, NONE, {}, false},
    {UI_LABEL_COLOR_TYPE::PINK, 0xFF0099, NONE, {}, false},
    {UI_LABEL_COLOR_TYPE::YELLOW_OUTLINE_GRAY, 0xFFFF00, OUTLINE, 0x4A4A4A, true},
    {UI_LABEL_COLOR_TYPE::LIVE_SETUP_TOTAL_PARAM, 0xFFFFFF, OUTLINE, 0x333333, true},
    {UI_LABEL_COLOR_TYPE::LIVE_SETUP_SUPPORT_PARAM, 0xFFFFFF, OUTLINE, 0xFF0066, true},
    {UI_LABEL_COLOR_TYPE::PARAM_DOWN, 0x0042FF, NONE, {}, false},
    {UI_LABEL_COLOR_TYPE::GACHA_COUNT, 0xFFFF00, TextEffect::Shadow, 0x3C2663, false},
    {UI_LABEL_COLOR_TYPE::YELLOW_OUTLINE_BLACK, 0xFFFF00, OUTLINE, 0x333333, true},
    {UI_LABEL_COLOR_TYPE::WHITE_OUTLINE_BLACK, 0xFFFFFF, OUTLINE, 0x333333, true},
    {UI_LABEL_COLOR_TYPE::GREEN, 0x00CC00, NONE, {}, false},
    {UI_LABEL_COLOR_TYPE::BLACK_OUTLINE_WHITE, 0x333333, OUTLINE, 0xFFFFFF, true},
    {UI_LABEL_COLOR_TYPE::BLUE, 0x023499, NONE, {}, false},
    {UI_LABEL_COLOR_TYPE::WHITE_OUTLINE_BLUE, 0xFFFFFF, OUTLINE, 0x023499, true},
    {UI_LABEL_COLOR_TYPE::WHITE_OUTLINE_AQUA, 0xFFFFFF, OUTLINE, 0x0F6ECE, true},
};

// One label takes all the presets in turn. The values set beforehand differ from those a preset
// writes, apart from the effect: that starts as an outline, so a preset without an effect has to
// switch it off.
TEST_F(LabelColorTest, EveryPresetSetsItsColoursAndLeavesTheRestAsItWas) {
    const Color earlierColor(0.1f, 0.2f, 0.3f);
    const Color earlierEffectColor(0.4f, 0.5f, 0.6f);
    const Vec2 earlierDistance(7, 7);
    const Color earlierGradient(0.7f, 0.8f, 0.9f);
    Show(R"(<Label name="label" text="Label" with="UILabelColor"/>)");
    const Ref<Label> label = Get<Label>("label");
    // Runs before each preset, as the label is reused. Without it AQUA, which leaves the effect
    // colour as it was, would be compared while the 0x752F04 of WHITE_OUTLINE_ORANGE before it is
    // still there.
    const auto prepare = [&] {
        label->SetColor(earlierColor);
        label->SetEffect(OUTLINE);
        label->SetEffectColor(earlierEffectColor);
        label->SetEffectDistance(earlierDistance);
        label->SetGradient(earlierGradient);
    };

    // Adding or removing a row means changing this number too; it keeps a row from being lost
    // unnoticed.
    EXPECT_EQ(std::size(PRESETS), 28u);
    for (const PresetCase& preset : PRESETS) {
        SCOPED_TRACE(EnumName(preset.type));
        prepare();
        SetColorType(label, preset.type);
        EXPECT_EQ(label->GetColor(), Color::FromRgb(preset.color));
        EXPECT_EQ(label->Effect(), preset.effect);
        // Having an effect colour and setting the distance are separate questions: GACHA_COUNT, a
        // shadow, takes 0x3C2663 as its effect colour and yet keeps the distance of (7, 7).
        EXPECT_EQ(label->EffectColor(),
                  preset.effectColor ? Color::FromRgb(*preset.effectColor) : earlierEffectColor);
        EXPECT_EQ(label->EffectDistance(), preset.setsDistance ? Vec2(1.5f) : earlierDistance);
        EXPECT_EQ(label->Gradient(), Color::White());
    }

    // NONE is not a preset that clears the look. It returns the label untouched, gradient
    // included, whereas each row of the table turns the gradient white.
    prepare();
    SetColorType(label, UI_LABEL_COLOR_TYPE::NONE);
    EXPECT_EQ(label->GetColor(), earlierColor);
    EXPECT_EQ(label->Effect(), OUTLINE);
    EXPECT_EQ(label->Gradient(), earlierGradient);
}

// Code that picks a preset for a label, or for a button's label, reaches only a label that carries the
// component; any other keeps the look of its layout.
TEST_F(LabelColorTest, OnlyALabelWithThePresetComponentTakesAPreset) {
    const Color laidOut = Color::FromRgb(0x00FF00);
    // With the empty string neither label gets the component, and the laid out green has to
    // survive; with the other, red must replace it.
    const std::tuple<string_view, Color> cases[] = {{"", laidOut},
                                                    {R"(with="UILabelColor")", Color::FromRgb(0xFF0000)}};
    for (const auto& [component, expected] : cases) {
        SCOPED_TRACE(component);
        // The argument {0} goes in twice, so the plain label and the button's own label are alike
        // in each case. The Set element reaches the label inside the button and names it
        // "buttonLabel", which lets the test find it apart from the first.
        Show(fmt::format(
            R"(<Widget><Label name="label" text="Label" color="#00FF00" {0}/>)"
            R"(<TextButton name="button" text="Button"><Set target="label" name="buttonLabel" color="#00FF00" {0}/>)"
            R"(</TextButton></Widget>)",
            component));
        SetColorType(Get<Label>("label"), UI_LABEL_COLOR_TYPE::RED);
        EXPECT_EQ(Get<Label>("label")->GetColor(), expected);
        // The same rule by the second route: the button passes the preset on to its label, and a
        // label without the component ignores it there as well.
        Get<UIButtonEvent>("button")->SetLabelColorType(UI_LABEL_COLOR_TYPE::RED);
        EXPECT_EQ(Get<Label>("buttonLabel")->GetColor(), expected);
    }
}

// A preset picked while the label is greyed shows as it is, and lifting the grey gives back the colours the
// label was laid out with.
TEST_F(LabelColorTest, APresetPickedWhileGreyedShowsAndTheGreyGivesBackTheLaidOutColour) {
    Show(R"(<Label name="label" text="Label" color="#00FF00" with="UILabelColor UIGrayOut"/>)");
    const Ref<Label> label = Get<Label>("label");
    const Ref<UIGrayOut> grayOut = label->GetComponent<UIGrayOut>();
    grayOut->SetGrayOut(true);
    // Greying halves the laid out colour: 0x00FF00 is (0, 1, 0) and becomes (0, 0.5, 0).
    EXPECT_EQ(label->GetColor(), Color(0, 0.5f, 0));
    label->GetComponent<UILabelColor>()->SetType(UI_LABEL_COLOR_TYPE::RED);
    EXPECT_EQ(label->GetColor(), Color::FromRgb(0xFF0000)) << "the grey is not applied again";
    // Lifting the grey writes back the green from before it, so the red picked in between is lost.
    // Code that wants the preset to last has to pick it again afterwards.
    grayOut->SetGrayOut(false);
    EXPECT_EQ(label->GetColor(), Color::FromRgb(0x00FF00));

    // No preset leaves a greyed label grey.
    grayOut->SetGrayOut(true);
    // NONE writes no colour, so the half green stays and the grey still counts as on. A preset
    // that cleared the colours first would fail here.
    label->GetComponent<UILabelColor>()->SetType(UI_LABEL_COLOR_TYPE::NONE);
    EXPECT_EQ(label->GetColor(), Color(0, 0.5f, 0));
    EXPECT_TRUE(grayOut->IsGrayOut());
}

// A label keeps the colour it was laid out with until code picks a preset.
TEST_F(LabelColorTest, APresetWaitsForItsFirstChoice) {
    Show(R"(<Label name="label" text="Label" color="#00FF00" with="UILabelColor" UILabelColor.type="RED"/>)");
    const Ref<Label> label = Get<Label>("label");
    EXPECT_EQ(label->GetColor(), Color::FromRgb(0x00FF00));
    // BLUE differs from the RED named in the layout, so the colour seen here can only come from
    // this call and not from the stored type applied late.
    label->GetComponent<UILabelColor>()->SetType(UI_LABEL_COLOR_TYPE::BLUE);
    EXPECT_EQ(label->GetColor(), Color::FromRgb(0x023499));
}

TEST_F(LabelColorTest, ALabelFrameCoversItsLabelWhateverThePivot) {
    // The offset leads from the label's pivot to its middle, with the fraction dropped towards
    // zero. Half of 101 x 41 is 50.5 x 20.5, so a top left pivot gives (50, -20) and a bottom
    // right one (-50, 20); rounding down would give -21 and -51 instead.
    const struct {
        Pivot pivot;
        Vec2 offset;
    } cases[] = {{Pivot::TopLeft, {50, -20}}, {Pivot::BottomRight, {-50, 20}}, {Pivot::Center, {0, 0}}};
    for (const auto& c : cases) {
        Show(fmt::format(R"(<Label name="label" text="Label" size="101 41" pivot="{}"/>)", c.pivot));
        const Ref<UILabelRenderer> frame = UILabelRenderer::CreateSprite(Get<Label>("label"), Color(0, 1, 0));
        const Ref<Sprite> sprite = frame->GetComponent<Sprite>();
        EXPECT_EQ(Vec2(sprite->LocalPosition()), c.offset) << EnumName(c.pivot);
        EXPECT_EQ(sprite->Size(), Vec2(101, 41));
    }
}

// The developers' label frames: one per label of the interface, inactive ones too; hidden and shown as a
// whole, and gone once switched off.
TEST_F(LabelColorTest, TheLabelFramesCoverEveryLabelAndGoWhenSwitchedOff) {
    Show(R"(<Label name="shown" text="One"/><Label name="hidden" text="Two" active="false"/>)");
    // The argument true makes the search include inactive objects. It is needed for the frame of
    // the hidden label, and for finding the frames again after they have been hidden as a whole.
    const auto frames = [] { return Scenes::FindComponents<UILabelRenderer>(true); };
    UILabelVisaulizationer::CreateColliderSprite();
    ASSERT_EQ(frames().size(), 2u);
    EXPECT_EQ(frames().front()->GetComponent<Sprite>()->GetColor(), Color(0, 1, 0));
    // Switches the existing frames on and off without destroying them, so the same two are still
    // found while inactive.
    UILabelVisaulizationer::SetIsEnabled(false);
    EXPECT_FALSE(frames().front()->GetSceneObject()->IsActiveSelf());
    UILabelVisaulizationer::SetIsEnabled(true);
    EXPECT_TRUE(frames().back()->GetSceneObject()->IsActiveSelf());
    UILabelVisaulizationer::SetIsEnableColliderRenderer(true);
    StepFrames();
    EXPECT_EQ(frames().size(), 2u) << "switching on makes nothing by itself";
    // Unlike hiding, this removes the frames. They are counted after a step, which gives a removal
    // at the end of the frame time to happen.
    UILabelVisaulizationer::SetIsEnableColliderRenderer(false);
    StepFrames();
    EXPECT_TRUE(frames().empty());
}

TEST_F(LabelColorTest, AHeaderPresetPlacesItsTitleAndSubtitle) {
    Show(R"(<Widget pos="10 20"><Widget name="title" with="UIPageTitle">)"
         R"(<Sprite name="plate" sprite="pagetitle_base" size="5 5"/>)"
         R"(<Sprite name="text" sprite="pagetitle_story" size="5 5" z="3"/></Widget></Widget>)");
    Get<UIPageTitle>("title")->Apply();
    // The title's place is fixed on the screen: the parent's offset of (10, 20) is not added to
    // it.
    EXPECT_EQ(Vec2(GetGlobalPosition(Get<Widget>("title")->GetSceneObject())), Vec2(520, 282));
    // The text is placed within the title on x and y only; its z of 3 comes from the layout and is
    // kept. The plate beside it keeps its size and pivot, as the checks below show.
    EXPECT_EQ(Get<Sprite>("text")->LocalPosition(), Vec3(-283, -18, 3));
    EXPECT_EQ(Get<Sprite>("text")->GetPivot(), Pivot::Left);
    EXPECT_TRUE(Get<Sprite>("text")->IsSnapped());
    EXPECT_EQ(Get<Sprite>("plate")->GetPivot(), Pivot::Center);
    EXPECT_EQ(Get<Sprite>("plate")->Size(), Vec2(5));

    const std::tuple<string_view, Pivot, Vec3> cases[] = {{"LEFT", Pivot::Left, {4, 0, 3}},
                                                          {"CENTER", Pivot::Center, {-2, 0, 3}}};
    for (const auto& [pivot, expected, position] : cases) {
        SCOPED_TRACE(pivot);
        // Two pivots are meant here: UISubtitle.pivot is the preset's choice, the plain pivot is
        // the sprite's own. Both sprites start at Right, which neither case asks for, so each has
        // to be changed.
        Show(fmt::format(R"(<Sprite name="bar" with="UISubtitle" UISubtitle.pivot="{}" pivot="Right">)"
                         R"(<Sprite name="text" pivot="Right" z="3"/></Sprite>)",
                         pivot));
        Get<UISubtitle>("bar")->Apply();
        EXPECT_EQ(Get<Sprite>("bar")->GetPivot(), expected);
        EXPECT_EQ(Get<Sprite>("text")->GetPivot(), expected);
        EXPECT_EQ(Get<Sprite>("text")->LocalPosition(), position);
    }
}

TEST_F(LabelColorTest, APageBackButtonPresetPlacesItAndHandsItsTapsToItsButton) {
    const std::tuple<string_view, Vec2, bool> cases[] = {{"DEFAULT", {475, 251}, true},
                                                         {"NONE", {10, 20}, false}};
    for (const auto& [type, position, isSnapped] : cases) {
        SCOPED_TRACE(type);
        // The size of 5 x 5 is not that of the picture, so being snapped afterwards shows that the
        // preset did it. NONE neither snaps nor moves the button, which stays at its parent's (10,
        // 20).
        Show(fmt::format(R"(<Widget pos="10 20"><RoundButton name="icon" sprite="button_back" size="5 5")"
                         R"( class="UIButtonEvent UIPageBackButton" UIPageBackButton.buttonUI=".")"
                         R"( UIPageBackButton.type="{}"/></Widget>)",
                         type));
        Get<UIPageBackButton>("icon")->Apply();
        EXPECT_EQ(Vec2(GetGlobalPosition(Get<Sprite>("icon")->GetSceneObject())), position);
        EXPECT_EQ(Get<Sprite>("icon")->IsSnapped(), isSnapped);
    }

    Show(R"(<BackButton/>)");
    const Ref<UIPageBackButton> back = Get<UIPageBackButton>("backButtonUI");
    back->mReleased(Note("back"));
    // The same tap is made twice, first with the collider off and then with it on. Just one "back"
    // may be heard in the end: two would mean that a disabled button still answers, none that
    // enabling it failed.
    for (const bool isEnabled : {false, true}) {
        back->SetColliderEnabled(isEnabled);
        Finger(TouchPhase::Began, {0, 0});
        Finger(TouchPhase::Ended, {0, 0});
    }
    EXPECT_EQ(TakeHeard(), std::vector<string>{"back"});
}

/// The gain shows only when the value grew.
TEST_F(LabelColorTest, ACombineResultShowsTheGainInItsOwnText) {
    SystemTextIdExt::Clear();
    // In both texts {0} is the new value and {1} the gain. The first serves when nothing was
    // gained, the second when the value grew.
    SystemTextTable::LoadFromCsv("COMMON,BLUE,{0} ({1})\nTRAINING_RESULT,CHANCE_RANK,{0} up {1}");
    Show(R"(<Label name="label" text="Label"/>)");
    const Ref<Label> label = Get<Label>("label");
    // A loss counts as a gain of 0: from 5 down to 3 reads "3 (0)". The values are unsigned, so a
    // plain 3 - 5 would wrap round to a huge number.
    const std::tuple<u32, u32, string_view> cases[] = {{5, 5, "5 (0)"}, {7, 5, "7 up 2"}, {3, 5, "3 (0)"}};
    for (const auto& [now, old, text] : cases) {
        KelmUtils::SetCombineResultText(label, now, old);
        EXPECT_EQ(label->Text(), text) << now << " " << old;
    }
    SystemTextIdExt::Clear();
}

/// The page header that a screen's layout writes; empty if it has none.
string PageHeaderOf(string_view scene) {
    const string layout = ReadTextFile(CheckoutPath("assets/Scenes/" + string(scene) + ".xml"));
    const size_t begin = layout.find("<PageHeader");
    if (begin == string::npos) return "";
    // Takes the header to be a single self-closing element. The 2 keeps the closing "/>" in the
    // result, which can then be shown as a layout by itself.
    return layout.substr(begin, layout.find("/>", begin) + 2 - begin);
}

/// The header is stored as its presets leave it, so applying them moves nothing; a title set as text starts
/// where a title sprite would. The campus, which lays out its own screen, uses the same header.
TEST_F(LabelColorTest, TheStoredPageHeaderIsWhatItsPresetsLeave) {
    struct Look {
        Vec3 position;
        Vec2 size;
        Pivot pivot;
        bool operator==(const Look&) const = default;
    };
    // Keyed by name, so widgets of one name within a header would overwrite each other and only
    // the last would be compared.
    const auto looks = [this] {
        std::map<string, Look> all;
        for (const Ref<Widget>& widget : Get<Widget>("pageHeader")->GetComponentsInChildren<Widget>())
            all[widget->Name()] = {widget->GetGlobalPosition(), widget->Size(), widget->GetPivot()};
        return all;
    };
    std::map<string, Look> titles;
    for (const string& header :
         {string(R"(<PageHeader title="Missions"/>)"), string(R"(<PageHeader caption="pagetitle_album"/>)"),
          PageHeaderOf("CampusScene")}) {
        SCOPED_TRACE(header);
        ASSERT_FALSE(header.empty()) << "the campus lays out a header of its own";
        Show(header);
        // Has to be read before the presets are applied, as it is the state they are measured
        // against.
        const std::map<string, Look> stored = looks();
        Get<UIPageTitle>("pageHeader")->Apply();
        Get<UIPageBackButton>("backButtonUI")->Apply();
        EXPECT_EQ(looks(), stored);
        for (const auto& [name, look] : stored)
            if (name.starts_with("pageTitle")) titles[name] = look;
    }
    // Must hold before the lookups below: operator[] would add an empty Look for a missing name,
    // and two empty ones compare equal. One title comes from the header with a text, the other
    // from the one with a caption. Their sizes are not compared, since one is text and the other a
    // picture.
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles["pageTitleLabelUI"].position, titles["pageTitleUI"].position);
    EXPECT_EQ(titles["pageTitleLabelUI"].pivot, titles["pageTitleUI"].pivot);
}

} // namespace
} // namespace kelm
