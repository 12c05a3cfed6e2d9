#include "live/pickers/carousel_ui.h"

#include "platform/widgets/center_on_child.h"
#include "support/sound_effects.h"
#include "support/widget_test.h"

#include <gmock/gmock.h>
#include <map>

namespace kelm {
namespace {

struct Entry {
    int id;
    int Id() const { return id; }
};

List<int> OrderFrom(const Ptr<Entry>& first) {
    const List<Ptr<Entry>> entries{New<Entry>(Entry{30}), New<Entry>(Entry{10}), New<Entry>(Entry{20})};
    List<int> ids;
    for (const Ptr<Entry>& entry : ToCarouselOrder(entries, first)) ids.push_back(entry->id);
    return ids;
}

TEST(Carousel, BeginsWithTheChosenEntryIfItIsThere) {
    EXPECT_THAT(OrderFrom(New<Entry>(Entry{20})), testing::ElementsAre(20, 30, 10));
    EXPECT_THAT(OrderFrom(New<Entry>(Entry{99})), testing::ElementsAre(10, 20, 30));
    EXPECT_THAT(OrderFrom(nullptr), testing::ElementsAre(10, 20, 30));
}

/// Shows an entry, and keeps the brightness that it is given.
class ProbeItemUI : public CarouselItemUI {
public:
    void SetDisp(const Ptr<Entry>& entry) { m_data = entry; }
    const Ptr<Entry>& Data() const { return m_data; }
    /// The id of the entry shown; -1 for none.
    int Id() const { return m_data ? m_data->id : -1; }

    Color color;

private:
    Ptr<Entry> m_data;
    void SetColor(const Color& value) override { color = value; }
};
KELM_COMPONENT(ProbeItemUI)

class ProbeListUI : public CarouselUI<ProbeItemUI, Entry> {
    Ref<ProbeItemUI>& ItemUIOriginal() override { return m_probeItemUIOriginal; }
    List<Ref<ProbeItemUI>>& ItemUIList() override { return m_probeItemUIList; }

    Ref<ProbeItemUI> m_probeItemUIOriginal;
    List<Ref<ProbeItemUI>> m_probeItemUIList;
    KELM_MORE_FIELDS(CarouselUI, m_probeItemUIOriginal)
};
KELM_COMPONENT(ProbeListUI)

/// Entries of ids 0 to `count` - 1.
List<Ptr<Entry>> Entries(int count) {
    List<Ptr<Entry>> entries;
    for (int id = 0; id < count; ++id) entries.push_back(New<Entry>(Entry{id}));
    return entries;
}

using CarouselItemTest = SceneTest;

TEST_F(CarouselItemTest, ShrinksSinksAndDarkensWithItsDistanceAlongItsCurve) {
    const Ref<SceneObject> object = Build(
        R"(<Widget with="ProbeItemUI" baseUI="." animationCurve="0 0, 1 1"><Widget depth="3"/></Widget>)");
    const Ref<ProbeItemUI> item = object->GetComponent<ProbeItemUI>();
    const Ref<Widget> inner = object->GetChildren().at(0)->GetComponent<Widget>();
    const struct {
        float distance, scale;
        int depth;
        float brightness;
    } cases[] = {{0, 1, 100, 1}, {222, 0.75f, 50, 0.75f}, {333, 0.625f, 25, 0.625f}, {600, 0.5f, 0, 0.5f}};
    for (const auto& each : cases) {
        item->FallOff(each.distance);
        EXPECT_FLOAT_EQ(object->LocalScale().x, each.scale) << each.distance;
        EXPECT_FLOAT_EQ(object->LocalScale().y, each.scale) << each.distance;
        EXPECT_EQ(object->GetComponent<Widget>()->Depth(), each.depth) << each.distance;
        EXPECT_EQ(inner->Depth(), each.depth) << each.distance << ": the inside takes the same depth";
        EXPECT_FLOAT_EQ(item->color.r, each.brightness) << each.distance;
        EXPECT_FLOAT_EQ(item->color.a, 1) << each.distance;
    }
}

// The depth is truncated from start + (end - start) * amount: other orders of the same sum land one lower at
// some distances. A fall-off that starts and ends at one distance stays full size.
TEST_F(CarouselItemTest, TruncatesTheDepthOfItsLerpAndStaysFullWithoutARange) {
    const Ref<SceneObject> object =
        Build(R"(<Widget with="ProbeItemUI" baseUI="." distanceMax="100" animationCurve="0 0, 1 1"/>)");
    const Ref<ProbeItemUI> item = object->GetComponent<ProbeItemUI>();
    for (const int distance : {33, 46, 47, 72, 80, 92, 97}) {
        item->FallOff(static_cast<float>(distance));
        EXPECT_EQ(object->GetComponent<Widget>()->Depth(), 100 - distance) << distance;
    }
    const Ref<SceneObject> flat =
        Build(R"(<Widget with="ProbeItemUI" baseUI="." distanceMin="50" distanceMax="50"
                                                 animationCurve="0 0, 1 1"/>)");
    flat->GetComponent<ProbeItemUI>()->FallOff(60);
    EXPECT_FLOAT_EQ(flat->LocalScale().x, 1);
    EXPECT_EQ(flat->GetComponent<Widget>()->Depth(), 100);
}

using CarouselTest = WidgetTest;

/// On a slide that can move it sideways.
constexpr const char* CAROUSEL = R"(<Layout><Use file="Layouts/Live/pickers.xml"/><Canvas>
  <Widget name="slide"><Carousel name="probeListUI" class="ProbeListUI" step="200" height="200" count="5">
    <Widget name="probeItemUIOriginal" size="150 150" with="ProbeItemUI" baseUI="." animationCurve="0 0, 1 1"/>
  </Carousel></Widget></Canvas></Layout>)";

/// Fills the carousel of `canvas` with three entries and lets it settle; `told` gets every `mChangeItem`.
void FillThree(const Ref<SceneObject>& canvas, List<int>& told) {
    StepFrames();
    const Ref<ProbeListUI> carousel = canvas->GetComponentInChildren<ProbeListUI>();
    carousel->mChangeItem = [&told](const Ptr<Entry>& entry) { told.push_back(entry->id); };
    carousel->SetDisp(Entries(3));
    StepFrames(3);
}

TEST_F(CarouselTest, AFilledCarouselTellsItsCentredItemOnceTheFrameAfter) {
    const Ref<SceneObject> canvas = Build(CAROUSEL);
    StepFrames();
    const Ref<ProbeListUI> carousel = canvas->GetComponentInChildren<ProbeListUI>();
    List<int> centred;
    carousel->mCentered = [&](const Ptr<Entry>& entry) { centred.push_back(entry->id); };
    carousel->SetDisp(Entries(3));
    EXPECT_THAT(centred, testing::IsEmpty());
    StepFrames(3);
    EXPECT_THAT(centred, testing::ElementsAre(0));
    std::map<int, int> shown;
    for (const Ref<ProbeItemUI>& item : canvas->GetComponentsInChildren<ProbeItemUI>()) ++shown[item->Id()];
    using testing::Pair;
    EXPECT_THAT(shown, testing::ElementsAre(Pair(0, 1), Pair(1, 2), Pair(2, 2)))
        << "five items wrap over three entries: 1, 2, 0, 1, 2";
}

// Each item shows the entry at its place along the row, taken round the list: with three entries, real
// index -1 shows the third, -2 the second and 4 the second, and every item stays on.
TEST_F(CarouselTest, EachItemShowsTheEntryAtItsPlaceTakenRoundTheList) {
    const Ref<SceneObject> canvas = Build(CAROUSEL);
    StepFrames();
    const Ref<ProbeListUI> carousel = canvas->GetComponentInChildren<ProbeListUI>();
    carousel->SetDisp(Entries(3));
    StepFrames(3);
    const Ref<SceneObject> row = canvas->FindDeep("wrapContentUI", true);
    const auto entryAt = [&] {
        std::map<int, int> ids;
        for (const Ref<ProbeItemUI>& item : row->GetComponentsInChildren<ProbeItemUI>(true)) {
            EXPECT_TRUE(item->IsActiveSelf()) << item->OwnObject().Name();
            ids[int(std::lround(row->InverseTransformPoint(item->Position()).x / 200))] = item->Id();
        }
        return ids;
    };
    using testing::Pair;
    EXPECT_THAT(entryAt(),
                testing::ElementsAre(Pair(-2, 1), Pair(-1, 2), Pair(0, 0), Pair(1, 1), Pair(2, 2)));
    // Two places on, the row reaches real index 4.
    for (const Ref<ProbeItemUI>& item : row->GetComponentsInChildren<ProbeItemUI>())
        if (std::lround(row->InverseTransformPoint(item->Position()).x / 200) == 2)
            canvas->GetComponentInChildren<CenterOnChild>()->CenterOnImmediate(item->GetSceneObject());
    StepFrames(2);
    EXPECT_THAT(entryAt(), testing::ElementsAre(Pair(0, 0), Pair(1, 1), Pair(2, 2), Pair(3, 0), Pair(4, 1)));
}

// The curve here leaves the middle item small and its neighbours large: the chosen entry is the largest
// picture, not the one nearest the middle.
TEST_F(CarouselTest, EveryFrameTellsTheEntryOfTheLargestItem) {
    const Ref<SceneObject> canvas = Build(R"(<Layout><Use file="Layouts/Live/pickers.xml"/><Canvas>
  <Carousel name="probeListUI" class="ProbeListUI" step="200" height="200" count="5">
    <Widget name="probeItemUIOriginal" size="150 150" with="ProbeItemUI" baseUI="." animationCurve="0 1, 0.45 0, 0.9 1"/>
  </Carousel></Canvas></Layout>)");
    List<int> told;
    FillThree(canvas, told);
    ASSERT_FALSE(told.empty());
    EXPECT_THAT(told.back(), testing::AnyOf(1, 2)) << "the middle item shows entry 0, its neighbours 1 and 2";
}

// Measured by an item's place on the screen, a row sliding sideways with its screen brings a neighbour to the
// middle, and the picker, which reads its choice once its slide-out is over, hands back that neighbour.
TEST_F(CarouselTest, ARowSlidingSidewaysDoesNotChooseANeighbour) {
    const Ref<SceneObject> canvas = Build(CAROUSEL);
    List<int> told;
    FillThree(canvas, told);
    const auto scales = [&] {
        std::map<string, float> byName;
        for (const Ref<ProbeItemUI>& item : canvas->GetComponentsInChildren<ProbeItemUI>())
            byName[item->OwnObject().Name()] = item->OwnObject().LocalScale().x;
        return byName;
    };
    const std::map<string, float> atRest = scales();
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), 0);

    canvas->Find("slide")->SetLocalPositionX(300);
    told.clear();
    StepFrames();
    for (const auto& [name, scale] : scales()) EXPECT_NEAR(scale, atRest.at(name), 1e-4) << name;
    EXPECT_THAT(told, testing::Each(0));
}

// Emptied, a carousel hides with its arrows and tells nothing; filled again, it shows and comes to rest on
// the first entry of its new list.
TEST_F(CarouselTest, AnEmptyCarouselHidesWithItsArrowsAndTellsNothingUntilItIsFilledAgain) {
    const Ref<SceneObject> canvas = Build(CAROUSEL);
    const Ref<ProbeListUI> carousel = canvas->GetComponentInChildren<ProbeListUI>();
    const auto arrow = canvas->Find("slide/probeListUI/arrowPanel/rightArrow");
    int told = 0;
    carousel->mCentered = carousel->mChangeItem = [&](const Ptr<Entry>&) { ++told; };
    StepFrames(3);
    EXPECT_EQ(told, 0) << "made on creation, the items show nothing before they are filled";
    for (const bool isFilledBefore : {false, true}) {
        SCOPED_TRACE(isFilledBefore);
        if (isFilledBefore) carousel->SetDisp(Entries(3));
        StepFrames(3);
        told = 0;
        carousel->SetDisp({});
        StepFrames(3);
        EXPECT_FALSE(carousel->IsActiveInHierarchy());
        EXPECT_FALSE(arrow->IsActiveInHierarchy());
        EXPECT_EQ(told, 0);
    }
    const List<Ptr<Entry>> entries = Entries(3);
    List<int> centred;
    carousel->mCentered = [&](const Ptr<Entry>& entry) { centred.push_back(entry->id); };
    carousel->SetDisp({entries[2], entries[0], entries[1]});
    StepFrames(3);
    EXPECT_TRUE(carousel->IsActiveInHierarchy());
    EXPECT_TRUE(arrow->IsActiveInHierarchy());
    EXPECT_THAT(centred, testing::ElementsAre(2));
}

// A fill lays the items out in its frame and again in the next, and makes no sound in either, whatever
// moves; later, a scroll that passes several items in one frame makes one.
TEST_F(CarouselTest, SoundsOnceAFrameAsItScrollsAndNeverAsItIsFilled) {
    test::SoundEffects sounds("SE", {"switch"}, "SWITCHING,SE,switch,\n");
    const Ref<SceneObject> canvas = Build(CAROUSEL);
    const Ref<ProbeListUI> carousel = canvas->GetComponentInChildren<ProbeListUI>();
    const Ref<CenterOnChild> pager = canvas->GetComponentInChildren<CenterOnChild>();
    const std::function<void()> fill = [&] { carousel->SetDisp(Entries(5)); };
    // The items move as the next frame lays them out.
    const std::function<void()> leap = [&] { pager->CenterOnImmediate(3); };
    const struct {
        const char* frame;
        std::function<void()> act;
        int sounds;
    } frames[] = {
        {"the first fill", fill, 0},
        {"the frame after it", {}, 0},
        {"a leap over three items", leap, 1},
        {"the next frame", {}, 0},
        {"a fill, and a leap that the frame after it lays out", [&] { fill(), leap(); }, 0},
        {"the next frame", {}, 0},
        {"another leap", leap, 1},
    };
    for (const auto& each : frames) {
        if (each.act) each.act();
        StepFrames();
        sounds.Listen(0);
        EXPECT_EQ(sounds.StartsOf("switch").Count(), each.sounds) << each.frame;
        sounds.Forget();
    }
}

} // namespace
} // namespace kelm
