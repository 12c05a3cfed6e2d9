#include "live_kit/frame/live_ui_scene_base.h"
#include "master/live/music.h"
#include "ui/kit_test.h"

namespace kelm {
namespace {

/// The frame of a live screen with nothing of its own but a way in to its lock on appeals.
class LockScreen : public LiveUISceneBase {
public:
    using LiveUISceneBase::CanStartAppeal;
    using LiveUISceneBase::EndLive;
    using LiveUISceneBase::PlayRivalAppeal;
    using LiveUISceneBase::UseAppeal;

private:
    Song Init() override { return {MusicTable::FindAtMusicId(1), {}}; }
};
KELM_COMPONENT(LockScreen)

/// A stage that keeps each appeal's end until the test lets it run.
class AppealLockTest : public KitTest {
protected:
    AppealLockTest() {
        m_root = Build(R"(<Layout><Use file="Layouts/Live/frame.xml"/><Use file="Layouts/Live/hand.xml"/>
                            <LiveScreen name="screen" with="LockScreen">
                              <AppealHand slot="bottom"/><SpAppealButton slot="right"/>
                            </LiveScreen></Layout>)");
        m_screen = m_root->FindDeep("screen", true)->GetComponent<LockScreen>();
        m_screen->OnAppeal([this](POSITION_TYPE position, u32 appealId, Action<> onEnded) {
            m_performed.push_back({position, appealId});
            m_endings.push_back(std::move(onEnded));
        });
        m_screen->StartLive();
    }
    ~AppealLockTest() override { m_root->Destroy(); }

    Ref<SceneObject> m_root;
    Ref<LockScreen> m_screen;
    List<std::pair<POSITION_TYPE, u32>> m_performed;
    List<Action<>> m_endings;
};

// Every appeal that the room relays to the stage is performed there, but only my own keeps me from appealing
// until it is over: another member's special frees me at once, even while mine still plays.
TEST_F(AppealLockTest, OnlyMyOwnAppealHoldsTheLockUntilTheStageHasPlayedIt) {
    using enum POSITION_TYPE;
    EXPECT_TRUE(m_screen->CanStartAppeal());
    m_screen->UseAppeal(LEFT_FRONT, 12, true);
    EXPECT_FALSE(m_screen->CanStartAppeal()) << "my own appeal plays";
    m_endings[0]();
    EXPECT_TRUE(m_screen->CanStartAppeal()) << "it has been played";

    m_screen->UseAppeal(LEFT_FRONT, 13, true);
    m_screen->UseAppeal(RIGHT_SIDE, 90, false);
    EXPECT_TRUE(m_screen->CanStartAppeal()) << "another's special frees me";
    m_endings[2]();
    EXPECT_TRUE(m_screen->CanStartAppeal());
    EXPECT_EQ(m_performed,
              (List<std::pair<POSITION_TYPE, u32>>{{LEFT_FRONT, 12}, {LEFT_FRONT, 13}, {RIGHT_SIDE, 90}}));
}

// The rival's appeal frees me at once, also from my own that still plays, and the stage is told of no end of
// hers, which would free me from my next appeal while that still plays.
TEST_F(AppealLockTest, TheRivalsAppealFreesMeAtOnceAndWaitsForNothing) {
    using enum POSITION_TYPE;
    m_screen->UseAppeal(LEFT_FRONT, 12, true);
    m_screen->PlayRivalAppeal(NONE, 90);
    EXPECT_TRUE(m_screen->CanStartAppeal()) << "her appeal frees me";
    EXPECT_EQ(m_performed.back(), (std::pair{NONE, 90u}));
    EXPECT_FALSE(m_endings.back()) << "the stage is told of no end";
}

// The song's end takes the lock, and an appeal that the stage dances to its end afterwards frees it again,
// while the hand still takes nothing.
TEST_F(AppealLockTest, AnAppealDancedAfterTheSongsEndFreesTheLock) {
    m_screen->UseAppeal(POSITION_TYPE::CENTER, 12, true);
    m_screen->EndLive();
    EXPECT_TRUE(m_screen->IsAppeal());
    m_endings.at(0)();
    EXPECT_FALSE(m_screen->IsAppeal()) << "the stage has danced it";
    EXPECT_FALSE(m_screen->CanStartAppeal());
}

} // namespace
} // namespace kelm
