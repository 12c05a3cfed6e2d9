#include "doors/free_live_ui_scene.h"

#include "core/kelm_tester.h"
#include "live_kit/frame/free_live_ui_scene_base.h"
#include "live_rules/action_timer.h"
#include "live_rules/appeal_deck.h"
#include "live_rules/live_utils.h"
#include "live_rules/unit_info.h"
#include "platform/scene/time.h"

namespace kelm::free_live {

/// The unit's main card at the appeal's position speaks and dances it.
class FreeLiveUIScene : public FreeLiveUISceneBase, public LiveUISceneOf<FreeLiveUIScene> {
public:
    using FreeLiveUISceneBase::RequestLiveAppeal;
    void RequestLiveAppeal(const AppealCardData& card) override {
        if (const Ptr<LiveCardData> performer = Unit()->GetMainCard(card.PositionType()))
            m_voicePlayer.PlayAppealVoice(performer, card.AppealMst());
        UseAppeal(card.PositionType(), card.AppeaId(), true);
    }

private:
    Stage TakeStage() override {
        const FreeLiveUISceneData data = FreeLiveUIDoor::SceneData().value_or(
            FreeLiveUISceneData{1, LiveDataCreator::CreateUnitData({}, {}, nullptr, 0)});
        return {data.m_musicId, data.m_unitInfo, data.m_uiType};
    }

    /// In the test mode, once the widgets are set up, the hand plays itself.
    void OnInitialized() override {
        if (IsTestMode())
            m_actionTimer.Start(m_dummyAutoAppealInterval,
                                Weak(this, [this] { RandomRequestAppeal(m_dummyAutoUseSpAppealRate); }));
    }

    /// The free-live run with everything shown.
    bool IsTestMode() const { return KelmTester::IsFreeLive() && UiType() == FreeLiveUiType::SHOW; }

    bool IsShuffled() const override { return true; }
    bool IsHandGivenMainCards() const override { return true; }

    void OnChangedAppeal() override {
        FreeLiveUISceneBase::OnChangedAppeal();
        if (IsTestMode() && !IsAppeal()) m_actionTimer.Restart();
    }

    void UpdateTimers() override { m_actionTimer.Update(Time::DeltaTime()); }

    void OnClearSceneData() override { FreeLiveUIDoor::door.Release(); }

    /// The AP cap of the HUD.
    static constexpr float MAX_AP_VALUE = 9;
    // For automatic runs: the seconds between appeals, and the share of them that come from the hand.
    float m_dummyAutoAppealInterval = 5;
    float m_dummyAutoUseSpAppealRate = 0.7f;
    ActionTimer m_actionTimer;
    KELM_MORE_FIELDS(FreeLiveUISceneBase, m_dummyAutoAppealInterval, m_dummyAutoUseSpAppealRate)
};
KELM_COMPONENT(FreeLiveUIScene)

KELM_SCREEN_CALL(FreeLiveUIDoor::instance, []() -> LiveUISceneBase* { return FreeLiveUIScene::Instance(); });

} // namespace kelm::free_live
