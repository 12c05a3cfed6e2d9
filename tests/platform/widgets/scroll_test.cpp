/*
 * Drives scroll views, wrapping lists and pagers with simulated drags and wheel turns, then checks
 * where they come to rest and which callbacks ran. A drag moves the view directly, but what
 * follows, such as a fling, a spring or a page turn, needs time, so tests step some seconds before
 * they look. The ten-row layout shows 200 of its 1000 units, which puts its start at a local y of
 * 50 and its end at 850.
 */
#include <map>

#include "platform/widgets/center_on_child.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/wrap_content.h"
#include "support/widget_test.h"

namespace kelm {
namespace {

using ScrollTest = WidgetTest;
using testing::ElementsAre;

constexpr const char* TEN_ROWS = R"(
    <Panel name="view" size="300 200" with="ScrollView">
      <Repeat count="10"><Widget name="row$i" size="300 100" y="${-i*100}" with="Button"/></Repeat>
    </Panel>)";

TEST_F(ScrollTest, AViewStartsAtTheTopFollowsADragAndSpringsBack) {
    Show(TEN_ROWS);
    int clicks = 0;
    Get<Button>("row1")->OnClicked += [&] { ++clicks; };
    // The view spans y from -100 to 100, so 99 is just inside its top and -101 is clipped away.
    EXPECT_EQ(NameAt({0, 99}), "row0");
    EXPECT_EQ(NameAt({0, -101}), "");

    Drag({0, -50}, {0, 150});
    StepSeconds(1);
    // 200 of the 800 hidden units were dragged, which brings row2 to the top.
    EXPECT_NEAR(Get<ScrollView>("view")->DragAmount().y, 0.25f, 0.001f);
    EXPECT_EQ(NameAt({0, 90}), "row2");
    // The press began on row1, but a press that becomes a drag gives no click.
    EXPECT_EQ(clicks, 0);

    // This pulls the view 330 down from 250, past its start at 50, and the spring then returns it.
    Drag({0, 50}, {0, -280}, 0);
    EXPECT_LT(Get<ScrollView>("view")->GetLocalPositionY(), 50);
    StepSeconds(2);
    EXPECT_NEAR(Get<ScrollView>("view")->GetLocalPositionY(), 50, 0.01f);
}

TEST_F(ScrollTest, AFlingCarriesOnAndTheWheelStopsAtTheEnd) {
    Show(TEN_ROWS);
    const Ref<ScrollView> view = Get<ScrollView>("view");
    // With 0 as the last argument the release flings the view; without it, as in the first drag of
    // the test above, the view stays where the drag ends.
    Drag({0, -50}, {0, 50}, 0);
    StepSeconds(3);
    EXPECT_GT(view->DragAmount().y, 0.25f);
    EXPECT_FALSE(view->IsMoving());

    Input::PostWheel(-50);
    StepSeconds(2);
    // The start at 50 plus the 800 hidden units: the wheel does not carry the view past its end.
    EXPECT_NEAR(view->GetLocalPositionY(), 850, 0.01f);
}

TEST_F(ScrollTest, TheDragEffectDecidesWhetherAFlingCarriesOnAndWhetherTheViewSpringsBack) {
    const struct {
        ScrollView::DragEffect effect;
        bool carriesOn, springsBack;
    } cases[] = {{ScrollView::DragEffect::None, false, false},
                 {ScrollView::DragEffect::Momentum, true, false},
                 {ScrollView::DragEffect::MomentumAndSpring, true, true}};
    for (const auto& c : cases) {
        Show(TEN_ROWS);
        const Ref<ScrollView> view = Get<ScrollView>("view");
        view->SetDragEffect(c.effect);
        const float start = view->GetLocalPositionY();
        Drag({0, -50}, {0, 50}, 0);
        StepSeconds(3);
        // The drag itself accounts for 100 units, so anything beyond 100.5 comes from momentum.
        EXPECT_EQ(view->GetLocalPositionY() > start + 100.5f, c.carriesOn) << view->GetLocalPositionY();

        // Back to the start, where a drag down of 100 leaves the bounds and only a spring undoes
        // it.
        view->MoveAbsolute(Vec2(0));
        Drag({0, -50}, {0, -150});
        StepSeconds(2);
        EXPECT_EQ(view->GetLocalPositionY() > start - 1, c.springsBack) << view->GetLocalPositionY();
    }
}

TEST_F(ScrollTest, AWheelNotchMovesNineUnitsAFactorAndASmoothDragStartsWithoutAJump) {
    Show(TEN_ROWS);
    const Ref<ScrollView> view = Get<ScrollView>("view");
    const float start = view->GetLocalPositionY();
    for (const auto& [factor, moved] : {std::pair(10.f, 90.f), {5.f, 45.f}}) {
        view->MoveAbsolute(Vec2(0));
        view->SetScrollWheelFactor(factor);
        view->Scroll(-1);
        StepSeconds(2);
        EXPECT_NEAR(view->GetLocalPositionY() - start, moved, 0.01f) << factor;
    }
    // A smooth start drops the distance that the pointer has to travel before it counts as a drag.
    for (const auto& [smooth, moved] : {std::pair(false, 100.f), {true, 100 - Pointer::DRAG_DISTANCE}}) {
        view->MoveAbsolute(Vec2(0));
        view->SetSmoothDragStart(smooth);
        Drag({0, -50}, {0, 50});
        EXPECT_NEAR(view->GetLocalPositionY() - start, moved, 0.1f) << smooth;
    }
}

// Ten steps of 10 units down from the start: the first begins within the bounds, so only the other nine are
// damped.
TEST_F(ScrollTest, ADragPastTheStartIsDampedUnlessTheViewSaysNot) {
    // A damped step moves 4 of its 10 units, so the sum is -10 - 36 = -46.
    for (const auto& [dampen, moved] : {std::pair(true, -10 - 9 * 4.f), {false, -100.f}}) {
        Show(TEN_ROWS);
        const Ref<ScrollView> view = Get<ScrollView>("view");
        // With a spring the view could already be returning when it is measured.
        view->SetDragEffect(ScrollView::DragEffect::None);
        view->SetDampenOutOfBounds(dampen);
        const float start = view->GetLocalPositionY();
        Drag({0, -50}, {0, -150}, 0);
        EXPECT_NEAR(view->GetLocalPositionY() - start, moved, 0.1f) << dampen;
    }
}

TEST_F(ScrollTest, ABarShowsAlwaysOrOnlyWhileThereIsMoreToShow) {
    // The view shows 200 units: one row of 100 fits, ten do not.
    const struct {
        int rows;
        ScrollView::ShowCondition condition;
        float alpha;
    } cases[] = {{1, ScrollView::ShowCondition::Always, 1},
                 {1, ScrollView::ShowCondition::OnlyIfNeeded, 0},
                 {10, ScrollView::ShowCondition::OnlyIfNeeded, 1}};
    for (const auto& c : cases) {
        // Doubled braces come out of fmt::format as single ones, so ${-i*100} reaches the layout
        // and only {} takes the row count.
        Show(fmt::format(R"(<Panel name="view" size="300 200" ScrollView.verticalBar="bar">
                              <Repeat count="{}"><Widget size="300 100" y="${{-i*100}}"/></Repeat>
                            </Panel>
                            <Sprite name="bar" size="8 200" x="160" ScrollBar.direction="TopToBottom"
                                    ScrollBar.foreground="foreground">
                              <Sprite name="foreground" size="8 200"/>
                            </Sprite>)",
                         c.rows));
        Get<ScrollView>("view")->SetShowScrollBars(c.condition);
        StepFrames(2);
        EXPECT_EQ(Get<Sprite>("bar")->Alpha(), c.alpha) << c.rows << " rows, " << EnumName(c.condition);
    }
}

TEST_F(ScrollTest, WrappedRowsCoverTheViewAndStayInRange) {
    Show(R"(<Panel name="view" size="300 250" with="ScrollView">
              <WrapContent name="wrap" minIndex="-999"><Repeat count="4"><Object name="$i"/></Repeat></WrapContent>
            </Panel>)");
    std::vector<int> filled;
    // Set after Show, so the filling of the first four rows is not recorded. The move then sends
    // row 0 out at the top, and it comes back below the others as index -4.
    Get<WrapContent>("wrap")->onInitializeItem = [&](Ref<SceneObject>, int, int index) {
        filled.push_back(index);
    };
    Get<ScrollView>("view")->MoveRelative({0, 140});
    EXPECT_THAT(filled, ElementsAre(-4));
    // The jump to the end fills only the four rows that stand there, not those passed over, and
    // stops at minIndex.
    Get<ScrollView>("view")->SetDragAmount({0, 1});
    EXPECT_THAT(filled, ElementsAre(-4, -996, -997, -998, -999));
}

TEST_F(ScrollTest, AnEndlessPagerTurnsOnePageForAShortSwipeEitherWay) {
    Show(R"(<Panel size="400 200" ScrollView.movement="Horizontal">
              <WrapContent name="pages" itemSize="400" with="CenterOnChild"><Repeat count="3"><Object name="$i"/></Repeat></WrapContent>
            </Panel>)");
    std::vector<float> centred;
    int arrivals = 0;
    const Ref<CenterOnChild> pager = Get<CenterOnChild>("pages");
    StepFrames();
    // Divided by the page width, the position gives the page number. A swipe to the right leads to
    // -1, which exists because the three pages are reused without end.
    pager->onCenter = [&](Ref<SceneObject> page) { centred.push_back(page->GetLocalPositionX() / 400); };
    pager->onFinished = [&] { ++arrivals; };
    // 80 is enough to turn a page and 20 is not: the same page is then centred again, with both
    // callbacks.
    for (const float swipe : {80.f, 80.f, 20.f, -80.f}) {
        Drag({0, 0}, {swipe, 0});
        StepSeconds(1.5f);
    }
    EXPECT_THAT(centred, ElementsAre(-1, -2, -2, -1));
    EXPECT_EQ(arrivals, 4);
    EXPECT_NEAR(pager->CenteredObject()->GetGlobalPosition().x, 0, 0.01f);
}

TEST_F(ScrollTest, APagerWithoutPagesIgnoresAnIndex) {
    Show(R"(<Panel size="400 200" ScrollView.movement="Horizontal">
              <WrapContent name="pages" itemSize="400" with="CenterOnChild"/>
            </Panel>)");
    const Ref<CenterOnChild> pager = Get<CenterOnChild>("pages");
    StepFrames();
    int centred = 0;
    pager->onCenter = [&](Ref<SceneObject>) { ++centred; };
    // Without pages, index 0 is as much out of range as 3; the calls return with no callback and
    // no centred object.
    for (const int index : {0, 3}) {
        EXPECT_NO_THROW(pager->CenterOn(index));
        EXPECT_NO_THROW(pager->CenterOnImmediate(index));
        EXPECT_NO_THROW(pager->CenterOnImmediateWithoutCallback(index));
    }
    StepSeconds(0.5f);
    EXPECT_EQ(centred, 0);
    EXPECT_FALSE(pager->CenteredObject());
}

TEST_F(ScrollTest, APageCentredAtOnceWithoutItsCallbackStillTellsOfItsArrival) {
    Show(R"(<Panel size="400 200" ScrollView.movement="Horizontal">
              <WrapContent name="pages" itemSize="400" with="CenterOnChild"><Repeat count="3"><Object name="$i"/></Repeat></WrapContent>
            </Panel>)");
    const Ref<CenterOnChild> pager = Get<CenterOnChild>("pages");
    StepFrames();
    int centred = 0, arrivals = 0;
    pager->onCenter = [&](Ref<SceneObject>) { ++centred; };
    pager->onFinished = [&] { ++arrivals; };
    // Only onCenter is muted, and only for this call: the page stands in the middle before it
    // returns, and onFinished still runs.
    pager->CenterOnImmediateWithoutCallback(2);
    EXPECT_NEAR(pager->CenteredObject()->GetGlobalPosition().x, 0, 0.01f) << "within the call";
    StepSeconds(0.5f);
    EXPECT_EQ(centred, 0);
    EXPECT_EQ(arrivals, 1);
    pager->CenterOnImmediate(1);
    EXPECT_EQ(centred, 1) << "the callback is back";
}

} // namespace
} // namespace kelm
