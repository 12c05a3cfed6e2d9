#include "content/sound/middleware_sound_manager.h"
#include "core/sequence.h"
#include "master/quests/mission.h"
#include "platform/scene/time.h"
#include "ui/popups/mission_notice.h"

#include "kit_test.h"
#include "support/sound_effects.h"

#include <gmock/gmock.h>

namespace kelm {
namespace {

class MissionNoticeTest : public KitTest {
protected:
    MissionNoticeTest() {
        // The layout rests the banner away from its parent's origin, so a slide measured from the origin
        // shows.
        m_canvas = Build(R"(<Layout><Use file="Layouts/System/announcements.xml"/><Canvas>
                <MissionNotice><Set target="baseUI" pos="30 -20"/></MissionNotice></Canvas></Layout>)");
        StepFrames();
        m_base = m_canvas->FindDeep("baseUI", true);
        MissionNoticeUI::SetInstance(m_canvas->GetComponentInChildren<MissionNoticeUI>(true));
    }
    ~MissionNoticeTest() override { Time::SetTimeScale(1); }

    void TapBanner() {
        for (const Inspection::Tappable& target : Inspection::Tappables())
            if (target.object == m_base && target.point) Tap(Canvas::ScreenToDesign(*target.point));
    }

    Vec2 BasePos() const { return {m_base->GetLocalPositionX(), m_base->GetLocalPositionY()}; }

    Ref<SceneObject> m_canvas, m_base;
};

TEST_F(MissionNoticeTest, TheBannerSlidesInToWhereTheLayoutRestsItAndOutFromThere) {
    EXPECT_FALSE(m_base->IsActiveSelf());
    MissionNoticeUI::Open(MissionTable::First(), Note("done"));
    StepFrames();
    EXPECT_TRUE(m_base->IsActiveSelf());
    EXPECT_GT(BasePos().x, 30);
    EXPECT_EQ(BasePos().y, -20);

    StepSeconds(1);
    EXPECT_EQ(BasePos(), Vec2(30, -20));
    StepSeconds(1.9f);
    EXPECT_EQ(BasePos().x, 30);
    EXPECT_GT(BasePos().y, -20);
    StepSeconds(0.5f);
    EXPECT_FALSE(m_base->IsActiveSelf());
    EXPECT_EQ(TakeHeard(), (std::vector<string>{"done"}));

    // The next notice starts from the rest position again, not from where the last one left.
    MissionNoticeUI::Open(MissionTable::First(), Note("again"));
    StepSeconds(1);
    EXPECT_EQ(BasePos(), Vec2(30, -20));
}

// The effect is cut short by the tap, and a notice without a row neither shows nor sounds.
TEST_F(MissionNoticeTest, ATapDuringTheSlideEndsTheBannerAndItsSoundOnce) {
    test::SoundEffects sounds("SE", {"get"}, "COMMON_GET,SE,get,\n");
    const auto isSounding = [] {
        return Any(MiddlewareSoundManager::Sources(SoundFileType::SE),
                   [](const Ref<SoundSource>& source) { return source->Status() != SoundStatus::Stop; });
    };
    MissionNoticeUI::Open(MissionTable::First(), Note("done"));
    StepFrames(2);
    sounds.Listen(0);
    EXPECT_EQ(sounds.StartsOf("get").size(), 1u);
    EXPECT_TRUE(isSounding());
    TapBanner();
    EXPECT_FALSE(m_base->IsActiveSelf());
    EXPECT_FALSE(isSounding());
    StepSeconds(4);
    EXPECT_EQ(TakeHeard(), (std::vector<string>{"done"}));

    sounds.Forget();
    MissionNoticeUI::Open(nullptr, Note("no row"));
    EXPECT_EQ(TakeHeard(), (std::vector<string>{"no row"}));
    StepFrames(2);
    sounds.Listen(0);
    EXPECT_TRUE(sounds.Cues().empty());
    EXPECT_FALSE(m_base->IsActiveSelf());
}

// The banner runs on unscaled time, so a paused game does not hold it on screen.
TEST_F(MissionNoticeTest, TheBannerLeavesWhileTheGameIsPaused) {
    Time::SetTimeScale(0);
    MissionNoticeUI::Open(MissionTable::First(), Note("done"));
    StepSeconds(4);
    EXPECT_FALSE(m_base->IsActiveSelf());
    EXPECT_EQ(TakeHeard(), (std::vector<string>{"done"}));
}

// Only the banner that the system scene registers shows; without one a notice completes at once.
TEST_F(MissionNoticeTest, WithoutARegisteredBannerANoticeCompletesAtOnce) {
    MissionNoticeUI::SetInstance(nullptr);
    MissionNoticeUI::Open(MissionTable::First(), Note("done"));
    EXPECT_EQ(TakeHeard(), (std::vector<string>{"done"}));
    StepFrames(2);
    EXPECT_FALSE(m_base->IsActiveSelf());
}

} // namespace
} // namespace kelm
