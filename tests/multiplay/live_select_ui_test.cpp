#include "multiplay/coop_room_create/live_select_ui.h"

#include "master/live/coop_live.h"
#include "multiplay/coop_room_search/search_wait_ui.h"
#include "platform/widgets/inspection.h"
#include "ui/kit_test.h"
#include "userdata/rooms/room_data.h"

#include <gmock/gmock.h>

namespace kelm::coop_room_create {
namespace {

// The tabs hold the lives of the server's live types 5 (normal) and 6 (event).
TEST(LiveSelectUITest, EachTabShowsItsLiveType) {
    EXPECT_EQ(static_cast<int>(LiveSelectUI::ToLiveType(LiveSelectUI::TabType::NORMAL)), 5);
    EXPECT_EQ(static_cast<int>(LiveSelectUI::ToLiveType(LiveSelectUI::TabType::EVENT)), 6);
    EXPECT_EQ(static_cast<int>(LiveSelectUI::ToLiveType(static_cast<LiveSelectUI::TabType>(7))), 0);
}

// The page preselects the live it was asked for, else the first on offer, else none.
TEST(PreselectLiveTest, TakesTheLiveAskedForElseTheFirst) {
    CoopLiveTable::LoadFromCsv("3\n5\n7\n");
    const PtrList<CoopLiveData> lives{New<CoopLiveData>(3), New<CoopLiveData>(5), New<CoopLiveData>(7)};
    struct Case {
        PtrList<CoopLiveData> offer;
        u32 asked, chosen;
    };
    const Case cases[] = {{lives, 0, 3}, {lives, 9, 3}, {lives, 5, 5}, {lives, 7, 7}, {{}, 5, 0}};
    for (const Case& each : cases) {
        Selectable<Ptr<CoopLiveData>> selected{nullptr};
        int calls = 0;
        selected.mChanged = [&] { ++calls; };
        PreselectLive(selected, each.offer, each.asked);
        EXPECT_EQ(selected.Value() ? selected.Value()->LiveId() : 0u, each.chosen) << "asked " << each.asked;
        EXPECT_EQ(calls, 0);
    }
}

struct Pages : PagedPopup {
    using PagedPopup::Neighbour;
    void Paging(int) override {}
};

// The detail's arrows go round the ends. A live that is not on the list stands at index -1, so that the next
// is the first and the one before is the second from the end.
TEST(NeighbourTest, GoesRoundTheEnds) {
    const List<int> lives{3, 5, 7};
    struct Case {
        int shown, offset, next;
    };
    const Case cases[] = {{3, -1, 7}, {7, 1, 3}, {5, 1, 7}, {5, -1, 3}, {9, 1, 3}, {9, -1, 5}};
    for (const Case& each : cases)
        EXPECT_EQ(Pages::Neighbour(lives, each.offset, [&](int live) { return live == each.shown; }),
                  each.next)
            << each.shown << " by " << each.offset;
}

/// The dialogs as the pages lay them out, with the sample lives: 1 a normal one with rewards, 2 an event one.
class LiveSelectDialogTest : public KitTest {
protected:
    LiveSelectDialogTest() {
        Lay("LiveSelectDialog");
        m_dialog = m_root->FindDeep("liveSelectUI", true);
        m_detail = m_root->FindDeep("detailUI", true);
    }

    /// Lays out that piece of the choices alone, in place of what was there.
    void Lay(string_view piece) {
        m_root = Build(fmt::format(
            R"(<Layout><Use file="Layouts/Multiplay/choices.xml"/><Canvas><{}/></Canvas></Layout>)", piece));
        StepFrames();
    }

    /// The first tappable object of that name, or a failure.
    void TapOn(string_view name) {
        for (const Inspection::Tappable& target : Inspection::Tappables())
            if (target.object->Name() == name && target.point)
                return Tap(Canvas::ScreenToDesign(*target.point));
        ADD_FAILURE() << "nothing tappable is called " << name;
    }

    /// Whether something is there to take a tap.
    static bool IsTappable(string_view name) {
        return std::ranges::any_of(Inspection::Tappables(), [name](const Inspection::Tappable& target) {
            return target.object->Name() == name && target.point;
        });
    }

    Ref<SceneObject> m_root, m_dialog, m_detail;
};

// The server may offer a live that the tables lack: it is listed under the normal lives without names, and
// neither its line nor its detail fails. Without event lives the Event tab takes no tap.
TEST_F(LiveSelectDialogTest, AnUnknownLiveIsListedBareAndTheEmptyEventTabStaysShut) {
    m_dialog->GetComponent<LiveSelectUI>()->Open({New<CoopLiveData>(404), New<CoopLiveData>(1)}, {});
    StepSeconds(0.5f);
    EXPECT_THAT(Texts(), testing::Contains("Joint Rehearsal"));
    EXPECT_THAT(Texts(), testing::Contains("0")) << "the bare live costs 0 at level 0";
    EXPECT_FALSE(IsTappable("Event"));
    EXPECT_TRUE(IsTappable("Normal"));
    TapOn("detailButtonUI");
    StepSeconds(0.5f);
    EXPECT_TRUE(m_detail->IsActiveInHierarchy());
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"Stamina", "None", "Live Details"}));
}

TEST_F(LiveSelectDialogTest, AChoiceComesOnceTheDialogIsShut) {
    bool wasOpenAtChoice = true;
    u32 chosen = 0;
    m_dialog->GetComponent<LiveSelectUI>()->Open({New<CoopLiveData>(1), New<CoopLiveData>(2)},
                                                 [&](const Ptr<CoopLiveData>& live) {
                                                     chosen = live->LiveId();
                                                     wasOpenAtChoice = m_dialog->IsActiveInHierarchy();
                                                 });
    StepSeconds(0.5f);

    TapText("Joint Rehearsal");
    StepSeconds(0.5f);
    EXPECT_EQ(chosen, 1u);
    EXPECT_FALSE(wasOpenAtChoice);
}

// Each opening sorts the lives anew and starts on the normal tab: an event tab left open before comes back
// shut, and greyed when the new offer has no event live.
TEST_F(LiveSelectDialogTest, EachOpeningStartsOnTheNormalLivesOfItsOwnOffer) {
    const Ref<LiveSelectUI> select = m_dialog->GetComponent<LiveSelectUI>();
    select->Open({New<CoopLiveData>(1), New<CoopLiveData>(2)}, {});
    StepSeconds(0.5f);
    TapOn("Event");
    StepSeconds(0.2f);
    EXPECT_THAT(Texts(), testing::Contains("Arena Festival"));
    EXPECT_THAT(Texts(), testing::Not(testing::Contains("Joint Rehearsal")));
    select->Close();
    StepSeconds(0.5f);

    select->Open({New<CoopLiveData>(1)}, {});
    StepSeconds(0.5f);
    EXPECT_THAT(Texts(), testing::Contains("Joint Rehearsal"));
    EXPECT_THAT(Texts(), testing::Not(testing::Contains("Arena Festival")));
    EXPECT_FALSE(IsTappable("Event"));
}

/// The guidance dialog as the pages lay it out.
class GuidanceSelectDialogTest : public LiveSelectDialogTest {
protected:
    GuidanceSelectDialogTest() {
        Lay("GuidanceSelectDialog");
        m_guidance = m_root->FindDeep("guidanceSelectUI", true)->GetComponent<GuidanceSelectUI>();
    }

    Ref<GuidanceSelectUI> m_guidance;
};

// The toggles word their values as the text table does. Closing without submitting hands nothing on; a submit
// hands on the toggle chosen, once, after the dialog has shut.
TEST_F(GuidanceSelectDialogTest, OnlyASubmitHandsTheChoiceOnOnceTheDialogIsShut) {
    List<string> heard;
    const auto open = [&] {
        m_guidance->Open(ROOM_GUIDANCE_TYPE::GACHI, [&](ROOM_GUIDANCE_TYPE type) {
            heard.push_back(
                fmt::format("{} {}", EnumName(type), m_guidance->GetSceneObject()->IsActiveInHierarchy()));
        });
        StepSeconds(0.5f);
    };
    open();
    EXPECT_THAT(Texts(),
                testing::IsSupersetOf({"Anyone", "Just for fun", "Playing to win", "Beginners welcome"}));
    TapText("Beginners welcome");
    StepSeconds(0.2f);
    TapOn("closeButtonUI");
    StepSeconds(0.5f);
    EXPECT_THAT(heard, testing::IsEmpty());

    open();
    TapText("Beginners welcome");
    StepSeconds(0.2f);
    TapText("Decide");
    StepSeconds(0.5f);
    EXPECT_THAT(heard, testing::ElementsAre("ROOKIE false"));
}

// The wait's cancel button is taken while the search runs, and not once the success has begun, whatever the
// page's own gate says.
TEST_F(LiveSelectDialogTest, TheSearchWaitTakesACancelOnlyWhileItSearches) {
    Lay("SearchWaitDialog");
    const Ref<SearchWaitUI> wait = m_root->FindDeep("searchWaitUI", true)->GetComponent<SearchWaitUI>();
    int cancels = 0;
    wait->mReleasedSearchCancelUI = [&] { ++cancels; };
    wait->mCanReleasedSearchCancelUI = [] { return true; };
    wait->Open({});
    StepSeconds(0.5f);
    TapOn("searchCancelButtonUI");
    StepFrames();
    EXPECT_EQ(cancels, 1);

    wait->PlaySuccess({});
    StepFrames();
    const Ref<UIButtonEvent> cancel =
        m_root->FindDeep("searchCancelButtonUI", true)->GetComponent<UIButtonEvent>();
    EXPECT_FALSE(cancel->IsActiveInHierarchy());
    EXPECT_FALSE(cancel->mCanRelease());
    EXPECT_FALSE(IsTappable("searchCancelButtonUI"));
    EXPECT_EQ(cancels, 1);
}

} // namespace
} // namespace kelm::coop_room_create
