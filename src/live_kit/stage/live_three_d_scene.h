#pragma once

#include "app/scene_base.h"
#include "base/event.h"
#include "core/settings/saved_settings.h"
#include "doors/scene_door.h"
#include "live_kit/stage/line_up.h"
#include "model3d/stage/appeal_info.h"

namespace kelm {

class AppluseManager;
class AudienceController;
class CyalumeController;
class IdolModelManager;
class LiveAppealPlayer;
class LiveCameraManager;
class LiveEffectManager;
class LiveLightManager;
class LiveStageManager;
class LiveTimeData;
class MusicManager;
struct StageMst;

/// What a live mode wants on the stage.
struct LiveThreeDSceneData {
    /// An empty method is the usual one. The callbacks are set afterwards, if at all.
    explicit LiveThreeDSceneData(
        POSITION_TYPE mainPosition = POSITION_TYPE::CENTER, List<Ptr<CardData>> mainCardList = {},
        List<Ptr<LiveAppealMst>> appealMstList = {}, u32 musicId = 0, u32 stageId = 0,
        bool useSoundEffect = true, bool isHideBackDancer = false,
        LiveThreeDSceneUtils::CreateIdolModelParamMethod createModelParamMethod = nullptr,
        LiveThreeDSceneUtils::ConvertDuplicateIdleMethod convertModelParamMethod = nullptr);

    /// Of the player's own idol.
    POSITION_TYPE m_mainPosition = POSITION_TYPE::CENTER;
    /// Card i stands at position i + 1; an empty one leaves its place free. A sixth is the supporter.
    List<Ptr<CardData>> m_mainCardList{};
    /// Every appeal that may be played. Empty entries are dropped.
    List<Ptr<LiveAppealMst>> m_appealMstList{};
    u32 m_musicId = 0;
    u32 m_stageId = 0;
    /// The hall's echo. The player's live setting overrules it.
    bool m_useSoundEffect = true;
    bool m_isHideBackDancer = false;
    LiveThreeDSceneUtils::CreateIdolModelParamMethod m_createModelParamMethod =
        LiveThreeDSceneUtils::CreateIdolModelParam;
    LiveThreeDSceneUtils::ConvertDuplicateIdleMethod m_convertModelParamMethod =
        LiveThreeDSceneUtils::ConvertDuplicateIdleModel;
    /// Once a frame.
    Action<> m_onUpdate = {};
    Action<> m_onDestroyed = {};
    /// The song cannot be played. Without this, the download error dialog opens.
    Action<> m_onError = {};
};

/// The stage's door. The data stay in it after the scene has read them, until the next call, the scene's
/// destruction or the return to the title: `LiveThreeDScene::SceneData` gives them.
namespace LiveThreeDDoor {

inline SceneDoor<LiveThreeDSceneData> door{SceneType::LiveThreeDScene};

/// `onCompleted` runs when the scene is in place, before its content is loaded.
inline void LoadAdditive(LiveThreeDSceneData data, Action<> onCompleted = {}) {
    door.LoadAdditive(std::move(data), std::move(onCompleted));
}
/// The same, in place of every scene but the persistent ones.
inline void Load(LiveThreeDSceneData data, Action<> onCompleted = {}) {
    door.Load(std::move(data), std::move(onCompleted));
}

} // namespace LiveThreeDDoor

/// A live in 3D: stage, idols, cameras, lights, audience and music. A live mode installs the live clock
/// (`LiveTimeManager::SetInstance`), loads this scene beside its own, waits for `IsValid`, and calls the
/// instance's operations in the order in which they are declared. The mode advances the clock every frame
/// from the opening on.
///
/// Started on its own (`--scene LiveThreeDScene`), it loads the song that its layout names; it plays it once
/// loaded when `m_enableAutoStart` is set, as it does for a live mode too, so the shared layout leaves it
/// off.
class LiveThreeDScene : public SceneBase {
public:
    static Ref<LiveThreeDScene> Instance();
    static bool IsValid() { return static_cast<bool>(Instance()); }
    static bool IsInvalid() { return !IsValid(); }
    static const optional<LiveThreeDSceneData>& SceneData();
    /// The song had to be downloaded, and loading is not over yet.
    static bool IsDownloading();
    /// For the return to the title.
    static void Clear();

    /// Calls when the content is loaded: at once, if it is.
    void AddOrCall(Action<> onLoaded);
    /// Plays the stage's opening camera, and sets the music time to minus its length.
    void StartOpning(Action<> onEnded);
    /// Sets the music time to 0. `onStarted` runs when the music sounds, `onEnded` when the song's camera
    /// ends.
    void StartLive(Action<> onStarted, Action<> onEnded);
    /// From the opening on. `NONE` is the supporter's position. `onEnded` runs when the dance has been taken
    /// up again, unless another appeal takes over. Both callbacks run at once for an unknown appeal or idol.
    void PlayAppeal(POSITION_TYPE position, u32 appealId, Action<> onStarted, Action<> onEnded);
    void PlayAppealAtIdolModelIndex(int idolModelIndex, u32 appealId, Action<> onStarted, Action<> onEnded);
    /// Stops or resumes the music, the clock and game time.
    void PauseLive(bool pause);
    /// Stops the music; `onEnded` runs at once.
    void EndLive(Action<> onEnded);
    /// After the fade to black. Works at time scale 0.
    void UnloadAssetBundle(Action<> onCompleted);

    /// Empty until the opening.
    const Ptr<kelm::AppluseManager>& AppluseManager() const { return m_appluseManager; }

private:
    void DoAwake() override;
    void DoLoadContent(Action<> onCompleted) override;
    void DoUpdate() override {
        if (m_onUpdate) m_onUpdate();
    }
    void DoOnDestroy() override;

    LiveThreeDSceneData StandAloneData();
    void TakeSceneData(LiveThreeDSceneData data);
    void Setup(Action<> onCompleted);
    void DownloadMusic(Action<> next);
    void LoadMusic(Action<> next);
    void PrepareLoadLists();
    void CreateObjects(Action<> next);
    void ConnectObjects(Action<> next);
    void SetupAudience();
    /// Quietens the crowd for an appeal.
    void QuietenForAppeal();

    Ref<IdolModelManager> m_idolModelManager;
    Ref<LiveStageManager> m_liveStageManager;
    Ref<LiveCameraManager> m_liveCameraManager;
    Ref<LiveEffectManager> m_liveEffectManager;
    Ref<LiveLightManager> m_liveLightManager;
    Ref<MusicManager> m_musicManager;
    Ref<CyalumeController> m_cyalumeCtrl;
    Ref<AudienceController> m_audienceCtrl;

    // For the scene on its own.
    bool m_enableAutoStart = false;
    /// The quality while the player has saved no live settings.
    GraphicSettingType m_graphicSettingType = GraphicSettingType::SIMPLE;
    u32 m_dummyMusicId = 1;
    u32 m_dummyStageId = 1;
    POSITION_TYPE m_dummyMainPosition = POSITION_TYPE::CENTER;
    List<u32> m_dummyMainCardIdList{999999991, 999999992, 999999993, 999999994, 999999995};
    bool m_dummyUseSoundEffect = true;
    bool m_dummyIsHideBackDancer = false;

    // Taken from the scene data as loading starts.
    POSITION_TYPE m_mainPosition = POSITION_TYPE::CENTER;
    List<Ptr<CardData>> m_mainCardList;
    List<Ptr<LiveAppealMst>> m_appealMstList;
    u32 m_musicId = 0;
    u32 m_stageId = 0;
    /// The player's live setting overwrites it before the song is set up.
    bool m_useSoundEffect = true;
    bool m_isHideBackDancer = false;
    Action<> m_onUpdate;
    Action<> m_onError;
    Action<> m_onDestroyed;
    LiveThreeDSceneUtils::CreateIdolModelParamMethod m_createIdolModelParamMethod = nullptr;
    LiveThreeDSceneUtils::ConvertDuplicateIdleMethod m_convertIdolModelParamMethod = nullptr;

    List<AppealInfo> m_appealInfoList;
    Ptr<MusicMst> m_musicMst;
    Ptr<StageMst> m_stageMst;
    Ptr<LiveTimeData> m_timeData;
    bool m_isTenIdolLive = false;
    Ptr<LiveAppealPlayer> m_liveAppealPlayer;
    Ptr<kelm::AppluseManager> m_appluseManager;
    bool m_isInitialized = false;
    bool m_isStarted = false; ///< The opening has begun.
    /// Waits for the end of loading, in the order of the calls.
    Event<> m_onLoaded;

    KELM_FIELDS(m_idolModelManager, m_liveStageManager, m_liveCameraManager, m_liveEffectManager,
                m_liveLightManager, m_musicManager, m_cyalumeCtrl, m_audienceCtrl, m_enableAutoStart,
                m_graphicSettingType, m_dummyMusicId, m_dummyStageId, m_dummyMainPosition,
                m_dummyMainCardIdList, m_dummyUseSoundEffect, m_dummyIsHideBackDancer)
};

} // namespace kelm
