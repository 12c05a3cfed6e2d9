#include "doors/ten_idol_live_scene.h"

#include "live/ten_idol_live/idol_model_index.h"
#include "live_kit/frame/free_live_ui_scene_base.h"
#include "live_rules/appeal_deck.h"
#include "live_rules/live_utils.h"
#include "live_rules/unit_info.h"

namespace kelm::ten_idol_live {

/// The free live's screen with ten performers: the deck is drawn in card order, and the idol of the card
/// speaks and dances its appeal.
class TenIdolLiveUIScene : public FreeLiveUISceneBase, public LiveUISceneOf<TenIdolLiveUIScene> {
public:
    /// The opening under this screen's own name.
    void StartOpening(Action<> onCompleted) { StartOpning(std::move(onCompleted)); }
    using FreeLiveUISceneBase::RequestLiveAppeal;
    void RequestLiveAppeal(const AppealCardData& card) override {
        m_voicePlayer.PlayAppealVoice(card.Owner(), card.AppealMst());
        UseAppealAtIdolModelIndex(card, IdolModelIndexOf(card));
    }

private:
    Stage TakeStage() override {
        const TenIdolLiveUISceneData data = TenIdolLiveUIDoor::SceneData().value_or(
            TenIdolLiveUISceneData{1, LiveDataCreator::CreateUnitData({}, {})});
        return {data.m_musicId, data.m_unitInfo, data.m_uiType};
    }

    bool IsShuffled() const override { return false; }
    bool IsHandGivenMainCards() const override { return false; }

    void OnClearSceneData() override { TenIdolLiveUIDoor::door.Release(); }
};
KELM_COMPONENT(TenIdolLiveUIScene)

KELM_SCREEN_CALL(TenIdolLiveUIDoor::instance,
                 []() -> LiveUISceneBase* { return TenIdolLiveUIScene::Instance(); });

KELM_SCREEN_CALL(TenIdolLiveUIDoor::startOpening, [](Action<> onCompleted) {
    TenIdolLiveUIScene::Instance()->StartOpening(std::move(onCompleted));
});

} // namespace kelm::ten_idol_live
