#include "master/story/ending.h"
#include "platform/render/texture.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "story/ending/credit_layout.h"
#include "story/ending/credit_manager.h"
#include "story/ending/credit_parts.h"
#include "support/widget_test.h"

#include <gtest/gtest.h>

#include "ui/layout/screen_size.h"
#include <map>

namespace kelm::ending {
namespace {

using enum ScrollObjectData::Position;

TEST(CreditRows, AreClassifiedByTheirTwoCellsExactly) {
    // One file line each; the flags are top, bottom, centred, empty, picture.
    CreditTable::LoadFromCsv("top,top\nbottom,bottom\ntop,\nTop,Top\nbottom,bottom\r\nA,B\n,B\n,\nAlone\n"
                             "logo.png,\nlogo.png,Right\nlogo.PNG,");
    const char* expected[] = {"T....", ".B...", "..C..", ".....", ".....", ".....",
                              ".....", "...E.", "..C..", "..C.P", "....P", "..C.."};
    ASSERT_EQ(CreditTable::List().Count(), 12);
    for (int i = 0; i < 12; ++i) {
        const CreditMst& row = *CreditTable::List()[i];
        const string flags{CreditMstExt::IsTop(row) ? 'T' : '.', CreditMstExt::IsBottom(row) ? 'B' : '.',
                           CreditMstExt::IsCenter(row) ? 'C' : '.', CreditMstExt::IsEmpty(row) ? 'E' : '.',
                           CreditMstExt::IsTexture(row) ? 'P' : '.'};
        EXPECT_EQ(flags, expected[i]) << i;
    }
}

TEST(CreditRoll, RowsKeepTheirSpacingAndTheLastLeavesOnTime) {
    CreditTable::LoadFromCsv("top,top\nlogo.png,\n,\nSongs,One\n,Two\n,\nbottom,bottom");
    const auto heightOf = [](const CreditMst& row) { return CreditMstExt::IsTexture(row) ? 120.f : 30.f; };
    const List<ScrollObjectData> objects = LayOutCredits(CreditTable::List(), heightOf, 590, 5, 85);

    // 210 units of rows and 590 of screen in 80 s make 10 units a second.
    const std::tuple<ScrollObjectData::Position, string, float, float> expected[] = {
        {Center, "logo.png", 5, 71}, {Left, "Songs", 20, 62}, {Right, "One", 20, 62}, {Right, "Two", 23, 62}};
    ASSERT_EQ(objects.size(), std::size(expected));
    for (int i = 0; const auto& [position, text, start, duration] : expected) {
        const ScrollObjectData& object = objects[i++];
        EXPECT_EQ(object.m_position, position);
        EXPECT_EQ(object.m_text, text);
        EXPECT_FLOAT_EQ(object.m_startingTime, start);
        EXPECT_FLOAT_EQ(object.m_endTime, duration);
    }
    EXPECT_TRUE(LayOutCredits({}, heightOf, 590, 5, 85).empty());
}

TEST(CreditRoll, OneMinuteOfCreditsAfterTheLogoEndsAsTheLastLineLeaves) {
    CreditTable::LoadFromCsv("a.png,\nb.png,\nLast,");
    const auto heightOf = [](const CreditMst& row) {
        return row.TextL() == "a.png" ? 300.f : CreditMstExt::IsTexture(row) ? 670.f : 30.f;
    };
    const List<ScrollObjectData> objects = LayOutCredits(CreditTable::List(), heightOf, 576, 5, 60);
    ASSERT_EQ(objects.size(), 3u);
    // The last line stands at 970 and is 30 high: 55 s over 1576 units.
    EXPECT_NEAR(objects[1].m_startingTime, 15.47f, 0.005f) << "the object at 300";
    EXPECT_NEAR(objects[2].m_endTime, 21.15f, 0.005f) << "a line of text";
    EXPECT_FLOAT_EQ(objects[2].m_startingTime + objects[2].m_endTime, 60);
}

// A logo of 1 + 2 + 1 s and a pause of 1 s start the pictures at 5 s; four share the 55 s left.
TEST(CreditRoll, FourPicturesShareTheMinuteAfterTheLogo) {
    EndingPictureTable::LoadFromCsv("p1\np2\np3\np4");
    const PictureSchedule schedule = CreatePictureData(EndingPictureTable::List(), 5, 60, 1, 1, 1);
    ASSERT_EQ(schedule.m_pictures.size(), 4u);
    const std::pair<const char*, float> starts[] = {{"p1", 5}, {"p2", 18.75f}, {"p3", 32.5f}, {"p4", 46.25f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(schedule.m_pictures[i].TexName(), starts[i].first);
        EXPECT_FLOAT_EQ(schedule.m_pictures[i].m_startingTime, starts[i].second) << i;
    }
    EXPECT_FLOAT_EQ(schedule.m_timeStep, 13.75f);
    EXPECT_FLOAT_EQ(schedule.m_fadeTimeData.m_inTime, 1);
    EXPECT_FLOAT_EQ(schedule.m_fadeTimeData.m_keepTime, 10.75f);
    EXPECT_FLOAT_EQ(schedule.m_fadeTimeData.m_outTime, 1);

    EndingPictureTable::LoadFromCsv("");
    EXPECT_TRUE(CreatePictureData(EndingPictureTable::List(), 5, 60, 1, 1, 1).m_pictures.empty());
    EXPECT_FLOAT_EQ(CreatePictureData(EndingPictureTable::List(), 5, 6, 1, 1, 1).m_fadeTimeData.m_keepTime, 0)
        << "a step too short for its fades keeps nothing";
}

class CreditParts : public WidgetTest {
public:
    using WidgetTest::Get;
    using WidgetTest::Show;
};

// A frame that comes late starts every item whose time has come, each once and with how late it is.
TEST_F(CreditParts, ALateFrameStartsEveryItemDueWithItsLateness) {
    Show(R"(<Object name="schedule" with="PictureScheduler"/>)");
    const Ref<PictureScheduler> schedule = Get<PictureScheduler>("schedule");
    schedule->Setup({{"a", 0.25f, {}}, {"b", 0.5f, {}}, {"c", 2, {}}});
    List<std::pair<string, float>> started;
    schedule->SetOnStart([&](const PictureData& picture, float lateness) {
        started.emplace_back(picture.TexName(), lateness);
    });
    schedule->StartSchedule();
    Frame::Step(1, false);
    Frame::Step(0.5f, false);
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0].first, "a");
    EXPECT_FLOAT_EQ(started[0].second, 0.75f);
    EXPECT_EQ(started[1].first, "b");
    EXPECT_FLOAT_EQ(started[1].second, 0.5f);
    Frame::Step(0.5f, false);
    ASSERT_EQ(started.size(), 3u);
    EXPECT_FLOAT_EQ(started[2].second, 0);
}

// 1 s in, 2 s kept, 2 s out: a fifth of the way is the end of the fade-in, three fifths the start of the
// fade-out. A frame that steps over the end of the fade-in leaves the alpha where that ramp last put it.
TEST_F(CreditParts, AFaderRampsKeepsAndThenPutsItsObjectAway) {
    Show(R"(<Picture name="logo" active="false" with="FadeAnimator"/>)");
    const Ref<Picture> logo = Get<Picture>("logo");
    int endCount = 0;
    logo->GetComponent<FadeAnimator>()->StartAlphaAnim({1, 2, 2}, [&] { ++endCount; });
    EXPECT_TRUE(logo->IsActiveSelf());
    EXPECT_EQ(logo->Alpha(), 0);
    const std::pair<float, float> alphas[] = {{0.5f, 0.5f}, {0.6f, 0.5f}, {1.8f, 0.5f}, {1.6f, 0.25f}};
    for (const auto& [step, alpha] : alphas) {
        Frame::Step(step, false);
        EXPECT_NEAR(logo->Alpha(), alpha, 1e-4f) << step;
    }
    EXPECT_EQ(endCount, 0);
    Frame::Step(0.5f, false);
    EXPECT_EQ(endCount, 1);
    EXPECT_FALSE(logo->IsActiveSelf());
}

// Two copies are made at first; a third is made when both are out, and a copy put away is taken again.
TEST_F(CreditParts, APoolGrowsWhenAllAreOutAndTakesBackWhatIsPutAway) {
    Show(R"(<Object name="pool" with="ScrollLabelPool" objectNum="2" src="line">
              <Label name="line" active="false" with="ScrollLabel"/></Object>)");
    const Ref<ScrollLabelPool> pool = Get<ScrollLabelPool>("pool");
    const Ref<SceneObject> poolObject = pool->GetSceneObject();
    EXPECT_EQ(poolObject->ChildCount(), 3) << "the template and two copies";
    const Ref<ScrollLabel> first = pool->GetUnusedObject();
    const Ref<ScrollLabel> second = pool->GetUnusedObject();
    const Ref<ScrollLabel> third = pool->GetUnusedObject();
    EXPECT_NE(first, second);
    EXPECT_EQ(poolObject->ChildCount(), 4);
    EXPECT_TRUE(third->IsActiveSelf());
    second->SetActive(false);
    EXPECT_EQ(pool->GetUnusedObject(), second);

    first->SetFontSize(30);
    first->Setup({ScrollObjectData::Position::Left, "Music", 0, 30});
    const Ref<Label> label = first->GetComponent<Label>();
    EXPECT_EQ(label->Text(), "Music");
    EXPECT_EQ(label->FontSize(), 30);
    EXPECT_EQ(label->GetPivot(), Pivot::TopRight) << "the left column leans against the gutter";
    first->StartScroll(1, 4, 100, [&] { first->SetActive(false); });
    Frame::Step(1, false);
    EXPECT_FLOAT_EQ(first->LocalPosition().y, 50) << "one second late, and one more";
    Frame::Step(2, false);
    EXPECT_FALSE(first->IsActiveSelf());
}

// The manager's own layout of a small table, on a screen 576 high: a picture row is as high as its picture
// (a name plate, 100), one whose picture did not load as high as a line (30), and the two sides of a row go
// into their columns. 866 units in 86.6 s after the pause of 1 s make 10 units a second.
/// The three columns of a roll of 87.6 s after 21 s: where each object stands, from the bottom edge, and how
/// it leans.
std::map<string, List<string>> RollFor21Seconds(CreditParts& test) {
    const string plate = "Textures/CharacterName/charaname_text_001.png";
    CreditTable::LoadFromCsv("top,top\n" + plate + ",\nnowhere.png,\nA,B\nLast,\n" + plate +
                             ",\nbottom,bottom");
    EndingPictureTable::LoadFromCsv("");
    test.Show(
        R"(<Widget name="creditManager" active="false" with="CreditManager" fontSize="30" titleFader="title"
                    pictureFader="picture">
              <Object name="scrollScheduler" with="ScrollScheduler"/>
              <Object name="pictureScheduler" with="PictureScheduler"/>
              <Picture name="title" active="false" with="FadeAnimator"/>
              <Picture name="picture" active="false" with="FadeAnimator"/>
              <Widget name="anchorL" x="-20"/><Widget name="anchorC"/><Widget name="anchorR" x="20"/>
              <Widget name="labelPool" with="ScrollLabelPool" src="labelTemplate">
                <Label name="labelTemplate" active="false" with="ScrollLabel"/></Widget>
              <Widget name="texturePool" with="ScrollTexturePool" src="textureTemplate">
                <Picture name="textureTemplate" active="false" with="ScrollTexture"/></Widget>
            </Widget>)");
    const Ref<CreditManager> credits = test.Get<CreditManager>("creditManager");
    bool isLoaded = false;
    credits->LoadResources([&] { isLoaded = true; });
    StepSeconds(1);
    EXPECT_TRUE(isLoaded);
    const Ptr<Texture> texture = credits->GetTexture(plate);
    EXPECT_TRUE(texture);
    EXPECT_EQ(texture->Height(), 100);
    EXPECT_FALSE(credits->GetTexture("nowhere.png"));

    credits->Init(87.6f);
    credits->StartCredit();
    StepSeconds(21);
    const auto column = [&](string_view anchor) {
        List<string> objects;
        for (const Ptr<SceneObject>& child : test.Get<Widget>(anchor)->GetSceneObject()->ChildObjects()) {
            const Ref<Widget> widget = child->GetComponent<Widget>();
            const Ref<Label> label = child->GetComponent<Label>();
            const Ref<Picture> picture = child->GetComponent<Picture>();
            const string what = label ? fmt::format("{} {}", label->Text(), label->FontSize())
                                : picture->GetTexture() == texture ? "plate"
                                                                   : "none";
            objects.push_back(fmt::format("{} at {:.0f},{:.0f} {}", what, child->LocalPosition().x,
                                          child->LocalPosition().y, EnumName(widget->GetPivot())));
        }
        return objects;
    };
    return {{"C", column("anchorC")}, {"L", column("anchorL")}, {"R", column("anchorR")}};
}

// The roll travels the design height, and on a 4:3 window twice the 192 units it has over as well: 960 in
// all, so that everything rises faster (20 s of 14.43 units a second, less where each object starts).
TEST_F(CreditParts, TheManagerGivesEachRowItsHeightAndColumn) {
    const struct {
        int windowHeight;
        List<string> centre;
        string left, right;
    } cases[] = {
        {576,
         {"plate at 0,200 Top", "none at 0,100 Top", "Last 30 at 0,40 Top", "plate at 0,10 Top"},
         "A 30 at 0,70 TopRight",
         "B 30 at 0,70 TopLeft"},
        {768,
         {"plate at 0,289 Top", "none at 0,189 Top", "Last 30 at 0,129 Top", "plate at 0,99 Top"},
         "A 30 at 0,159 TopRight",
         "B 30 at 0,159 TopLeft"},
    };
    for (const auto& each : cases) {
        Screen::SetSize(1024, each.windowHeight);
        ScreenSize::MeasureAgain();
        auto columns = RollFor21Seconds(*this);
        EXPECT_EQ(columns["C"], each.centre) << each.windowHeight;
        EXPECT_EQ(columns["L"], List<string>{each.left}) << each.windowHeight;
        EXPECT_EQ(columns["R"], List<string>{each.right}) << each.windowHeight;
    }
    Screen::SetSize(1024, 576);
    ScreenSize::MeasureAgain();
}

} // namespace
} // namespace kelm::ending
