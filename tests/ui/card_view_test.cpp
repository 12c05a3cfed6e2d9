#include "platform/widgets/widget.h"
#include "ui/kit_test.h"
#include "ui/popups/card_view.h"
#include "userdata/cards/card_data.h"

namespace kelm {
namespace {

/// The viewer as the system scene holds it, opened over a caller.
class CardViewTest : public KitTest {
protected:
    CardViewTest() {
        m_canvas = Build(R"(<Layout><Use file="Layouts/System/card_detail.xml"/>
            <Canvas><CardView/><Widget name="caller"/></Canvas></Layout>)");
        // As the system scene does at its start.
        CardViewUI::SetInstance(m_canvas->GetComponentInChildren<CardViewUI>(true));
        StepFrames();
    }

    void Open(u32 cardId) {
        CardViewUI::Open(Find("caller"), New<CardData>(CardDataP{.card_uniqid = cardId, .card_id = cardId}));
        StepSeconds(0.6f);
    }

    Ref<SceneObject> Find(string_view name) const { return m_canvas->FindDeep(name, true); }
    float Scale() const { return Find("zoomBaseUI")->LocalScale().x; }
    Vec3 Position() const { return Find("moveBaseUI")->LocalPosition(); }
    bool IsFramed() const { return Find("cardImageUI")->IsActiveSelf(); }
    bool IsFrameless() const { return Find("cardImageWithoutFrameUI")->IsActiveSelf(); }

    Ref<SceneObject> m_canvas;
};

TEST_F(CardViewTest, PinchingStopsAtTheScaleLimits) {
    Open(103);
    const std::pair<float, float> cases[] = {{50, 2}, {-50, 1}, {50, 2}};
    for (const auto& [notches, scale] : cases) {
        Input::PostWheel(notches);
        StepFrames();
        EXPECT_EQ(Scale(), scale) << notches;
    }
}

// A viewer that nobody registered is not searched for: opening fails and the caller stays as it was.
TEST_F(CardViewTest, OpeningFailsWhileNoViewerIsRegistered) {
    CardViewUI::UnsetInstance(m_canvas->GetComponentInChildren<CardViewUI>(true).Get());
    EXPECT_ANY_THROW(Open(103));
    EXPECT_TRUE(Find("caller")->IsActiveSelf());
}

// A tap of the backdrop first takes the frame away, and a second closes the viewer and shows the caller
// again.
TEST_F(CardViewTest, ADragMovesThePictureWithinItsLimitsAndTheNextCardKeepsIt) {
    Open(103);
    EXPECT_FALSE(Find("caller")->IsActiveSelf());
    EXPECT_TRUE(IsFramed());
    EXPECT_FALSE(IsFrameless());

    // Sixty pixels a frame for ten frames of a sixtieth of a second: ten units each way.
    Drag({0, -200}, {600, 400});
    EXPECT_EQ(Position().x, 1.f) << "sideways only as far as the limit";
    EXPECT_NEAR(Position().y, 10, 0.01);
    Tap({0, 0});
    EXPECT_FALSE(IsFramed());
    EXPECT_TRUE(IsFrameless());

    PressBack();
    EXPECT_FALSE(Find("caller")->IsActiveSelf()) << "the back key does not close it";
    Input::PostWheel(50);
    StepFrames();
    Tap({0, 0});
    StepSeconds(0.6f);
    EXPECT_TRUE(Find("caller")->IsActiveSelf());

    Open(104);
    EXPECT_EQ(Scale(), 1.f);
    EXPECT_NEAR(Position().y, 10, 0.01);
    EXPECT_TRUE(IsFramed());
    EXPECT_FALSE(IsFrameless());
}

} // namespace
} // namespace kelm
