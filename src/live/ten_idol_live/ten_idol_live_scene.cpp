#include "doors/ten_idol_live_scene.h"

#include "app/scene_loader.h"
#include "core/kelm_utils.h"
#include "doors/produce_scene.h"
#include "live/ten_idol_live/ten_idol_stage.h"
#include "live_kit/frame/live_scene_base.h"
#include "live_kit/stage/live_three_d_scene.h"
#include "live_rules/unit_info.h"
#include "master/live/music.h"
#include "userdata/cards/card_data.h"
#include "userdata/managers/mng_deck_data.h"

namespace kelm::ten_idol_live {

class TenIdolLiveScene : public LiveSceneBase {
public:
    /// The record of the live on its way in, then the one that the live under way was opened with, until the
    /// scene is gone; none for a live that was started on its own, which plays its dummies.
    static const optional<TenIdolLiveSceneData>& SceneData() {
        return m_sceneData ? m_sceneData : TenIdolLiveDoor::door.Pending();
    }
    /// For the return to the title: no record, and no cleanup under way.
    static void Clear() {
        m_sceneData.reset();
        LiveSceneBase::Clear();
    }

private:
    LiveThreeDSceneData CreateSceneData() override {
        m_sceneData = TenIdolLiveDoor::door.TryTake();
        m_data = m_sceneData ? *m_sceneData : DummyData();
        m_music = FindMusic(m_data.m_musicId);
        InstallClock(m_music);

        m_unit = UnitData(m_data.m_idolCardList);
        return StageData(m_data);
    }

    void LoadUIScene(Action<> onCompleted) override {
        TenIdolLiveUIDoor::door.LoadAdditive({m_data.m_musicId, m_unit, m_data.m_uiType},
                                             std::move(onCompleted));
    }
    LiveUISceneBase* KindUIScene() const override { return TenIdolLiveUIDoor::Instance(); }

    void StartScreenOpening(Action<> onCompleted) override {
        TenIdolLiveUIDoor::StartOpening(std::move(onCompleted));
    }

    void LoadResouces(Action<> onLoaded) override {
        LoadCardImages(LineUp(ToList(NotNull(m_data.m_idolCardList))), std::move(onLoaded));
    }

    void OnClearSceneData() override { m_sceneData.reset(); }

    /// Going to the background pauses this live also in an automatic run of the free live.
    bool IsAutoTest() const override { return false; }

    /// The free live's frame, under the free live's names; the pictures load as the produce live's do. Its
    /// HUD has no skip, and names every appeal's idol by her model.
    FrameRules Rules() const override {
        return {.isSkipConnected = false,
                .isAppealConnected = false,
                .isAppealAtIdolModelIndexConnected = true,
                .logName = "FreeLiveScene",
                .resourcesLogName = "ProduceLiveScene"};
    }

    void OnSend(bool isFinish, Action<> next) override {
        isFinish&& m_data.m_onSend ? m_data.m_onSend(next) : next();
    }

    void OnEnded(bool, Action<>) override {
        m_data.m_onFinish ? m_data.m_onFinish() : ProduceDoor::door.Load({});
    }

    /// For a scene that is started directly: the main deck, main cards then under cards.
    TenIdolLiveSceneData DummyData() const {
        return {m_dummyMusicId, m_dummyStageId, MngDeckData::MainDeckData()->AllCardList(), m_dummyUiType};
    }

    u32 m_dummyMusicId = 100100000;
    u32 m_dummyStageId = 111000100;
    FreeLiveUiType m_dummyUiType = FreeLiveUiType::SHOW;

    TenIdolLiveSceneData m_data;
    Ptr<MusicMst> m_music;
    Ptr<UnitInfo> m_unit;
    static inline optional<TenIdolLiveSceneData> m_sceneData;
    KELM_MORE_FIELDS(LiveSceneBase, m_dummyMusicId, m_dummyStageId, m_dummyUiType)
};
KELM_COMPONENT(TenIdolLiveScene)

} // namespace kelm::ten_idol_live
