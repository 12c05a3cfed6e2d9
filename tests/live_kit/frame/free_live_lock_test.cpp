#include "core/kelm_utils.h"
#include "live_kit/frame/free_live_ui_scene_base.h"
#include "live_rules/unit_info.h"
#include "master/live/music.h"
#include "platform/widgets/inspection.h"
#include "ui/kit_test.h"

namespace kelm {
namespace {

/// The screen of a live without a rival, over a unit with no cards, with a way in to its lock on appeals.
class FreeScreen : public FreeLiveUISceneBase {
public:
    using FreeLiveUISceneBase::CanStartAppeal;
    using FreeLiveUISceneBase::ClosePauseDialog;
    using FreeLiveUISceneBase::EndLive;
    using FreeLiveUISceneBase::m_appealButtonUIList;
    using FreeLiveUISceneBase::m_spAppealButtonUI;
    using FreeLiveUISceneBase::UseAppeal;

    static inline FreeLiveUiType uiType = FreeLiveUiType::SHOW;

private:
    Stage TakeStage() override { return {1, LiveDataCreator::CreateUnitData({}, {}, nullptr, 0), uiType}; }
    bool IsShuffled() const override { return false; }
    bool IsHandGivenMainCards() const override { return true; }
    void RequestLiveAppeal(const AppealCardData& card) override { UseAppeal(card); }
};
KELM_COMPONENT(FreeScreen)

class FreeLiveLockTest : public KitTest {
protected:
    FreeLiveLockTest() {
        // The screen loads its content at once, with no system scene to wait for.
        KelmUtils::SetIsStartedFromTitle(true);
        Open(FreeLiveUiType::SHOW);
    }
    ~FreeLiveLockTest() override {
        m_root->Destroy();
        KelmUtils::SetIsStartedFromTitle(false);
        FreeScreen::uiType = FreeLiveUiType::SHOW;
    }

    /// A screen of that display type, its live started.
    void Open(FreeLiveUiType type) {
        if (m_root) {
            m_root->Destroy();
            StepFrames();
        }
        FreeScreen::uiType = type;
        m_endings.clear();
        m_root = Build(R"(<Layout><Use file="Layouts/Live/frame.xml"/><Use file="Layouts/Live/hand.xml"/>
                            <LiveScreen name="screen" with="FreeScreen">
                              <Widget slot="bottom"><AppealHand greyLookOnly="true"/><SpAppealButton/></Widget>
                              <TapArea slot="over" name="invisiblePauseButtonUI" size="140 140"/>
                              <TapArea slot="over" name="pauseFilterUI" stretch="Both"/>
                              <Label slot="over" name="pauseTextTweener" text="PAUSED" with="AlphaTween"/>
                            </LiveScreen></Layout>)");
        m_screen = m_root->FindDeep("screen", true)->GetComponent<FreeScreen>();
        m_screen->OnAppeal([this](POSITION_TYPE, u32, Action<> onEnded) { m_endings.push_back(onEnded); });
        StepFrames();
        m_screen->StartLive();
    }

    /// The opening takes the cover off the screen.
    void Uncover() {
        m_screen->StartOpning({});
        StepSeconds(5);
    }

    static bool Reaches(string_view name) {
        return std::ranges::any_of(Inspection::Tappables(), [name](const Inspection::Tappable& target) {
            return target.object->Name() == name && target.point;
        });
    }

    bool HandTakes() const { return m_screen->m_appealButtonUIList->CanRequest(nullptr); }

    Ref<SceneObject> m_root;
    Ref<FreeScreen> m_screen;
    List<Action<>> m_endings;
};

// The hand refuses a card while the stage dances one, and takes one again as soon as the stage has danced it.
TEST_F(FreeLiveLockTest, TheHandWaitsForTheStageToDanceTheAppeal) {
    EXPECT_TRUE(HandTakes());
    m_screen->UseAppeal(POSITION_TYPE::CENTER, 12, true);
    EXPECT_FALSE(HandTakes()) << "an appeal plays";
    m_endings.at(0)();
    EXPECT_TRUE(HandTakes()) << "the stage has danced it";
}

// A unit without a special appeal shows its button clear, and a finger cannot reach it.
TEST_F(FreeLiveLockTest, WithoutASpecialAppealItsButtonTakesNoTap) {
    m_screen->StartOpning(Note("in"));
    StepSeconds(5);
    ASSERT_THAT(TakeHeard(), testing::ElementsAre("in")) << "the HUD has come in";
    const Ref<SceneObject> button = m_screen->m_spAppealButtonUI->GetSceneObject();
    for (const Inspection::Tappable& target : Inspection::Tappables())
        EXPECT_FALSE(target.point && (target.object == button || target.object->IsChildOf(button)))
            << target.object->Name();
}

// An appeal that the stage dances to its end after the song's end frees the lock, but the hand takes nothing
// any more.
TEST_F(FreeLiveLockTest, AfterTheSongsEndTheStageFreesTheLockAndTheHandStaysShut) {
    m_screen->UseAppeal(POSITION_TYPE::CENTER, 12, true);
    m_screen->EndLive();
    EXPECT_TRUE(m_screen->IsAppeal());
    m_endings.at(0)();
    EXPECT_FALSE(m_screen->IsAppeal()) << "the stage has danced it";
    EXPECT_FALSE(m_screen->CanStartAppeal());
    EXPECT_FALSE(HandTakes());
}

// Without the HUD, the first tap on the screen stops the live under the pause text and the second opens the
// pause dialog; once resumed, the next tap stops it again.
TEST_F(FreeLiveLockTest, WithoutTheHudATapPausesAndTheNextOpensTheDialog) {
    Open(FreeLiveUiType::HIDE_PAUSE);
    Uncover();
    const Ref<SceneObject> text = m_root->FindDeep("pauseTextTweener", true);
    const Ref<SceneObject> dialog = m_root->FindDeep("pauseDialogUI", true);
    EXPECT_FALSE(text->IsActiveSelf());
    TapObject("pauseFilterUI");
    EXPECT_TRUE(m_screen->IsPause());
    EXPECT_TRUE(text->IsActiveSelf());
    EXPECT_FALSE(dialog->IsActiveInHierarchy());
    TapObject("pauseFilterUI");
    EXPECT_FALSE(text->IsActiveSelf());
    StepSeconds(0.5f);
    EXPECT_TRUE(dialog->IsActiveInHierarchy());
    m_screen->ClosePauseDialog();
    EXPECT_FALSE(m_screen->IsPause());
    StepSeconds(0.5f);
    TapObject("pauseFilterUI");
    EXPECT_TRUE(m_screen->IsPause());
    EXPECT_TRUE(text->IsActiveSelf());
}

// From the song's end on, the tap areas of the hidden displays take no tap.
TEST_F(FreeLiveLockTest, AfterTheSongsEndTheHiddenDisplaysPauseAreasAreDead) {
    for (const auto& [type, area] : {std::pair(FreeLiveUiType::HIDE_CALL, "invisiblePauseButtonUI"),
                                     std::pair(FreeLiveUiType::HIDE_PAUSE, "pauseFilterUI")}) {
        Open(type);
        Uncover();
        EXPECT_TRUE(Reaches(area)) << area;
        m_screen->EndLive();
        EXPECT_FALSE(Reaches(area)) << area;
    }
}

} // namespace
} // namespace kelm
