/*
 * Builds a live from its managers and runs it from the opening to the unloading. Scene data come
 * from the door, or from the layout's own fields when the door holds none, and a chain of steps
 * then downloads the song, loads it, prepares the load lists, creates the objects and connects
 * them. Playing needs StartOpning before StartLive, because the opening creates the crowd that
 * StartLive turns down. The song, camera and light motions start together at music time 0, and the
 * first instance to awake is the one that the static methods serve.
 */
#include "live_kit/stage/live_three_d_scene.h"

#include "app/errors/local_error_dialog_scene.h"
#include "app/scene_loader.h"
#include "content/sound/bgm_player.h"
#include "content/sound/sound_download_task.h"
#include "content/sound/sound_files.h"
#include "content/sound/sound_setting.h"
#include "core/scene/frame_wait_utils.h"
#include "core/sequence.h"
#include "live_kit/song/call_info_manager.h"
#include "live_kit/song/music_manager.h"
#include "live_kit/stage/appluse_manager.h"
#include "live_kit/stage/audience/audience_controllers.h"
#include "live_kit/stage/live_appeal_player.h"
#include "live_kit/stage/live_camera_manager.h"
#include "live_kit/stage/live_effect.h"
#include "live_kit/stage/live_light_manager.h"
#include "live_kit/stage/live_stage_manager.h"
#include "live_rules/live_clock.h"
#include "model3d/background/three_d_background_scene.h"
#include "model3d/graphics/graphics_settings.h"
#include "model3d/idol/idol_model_manager.h"
#include "platform/assets/assets.h"
#include "userdata/cards/card_data.h"

namespace kelm {
namespace {

using namespace AppealInfoExt;
using Applause = kelm::AppluseManager;
using enum AppluseVolumeCategoryType;
using enum AppluseVolumeType;
using AppluseManagerExt::ChangeVolume;

// Set by the first scene to awake and emptied by Clear. The other methods compare it with this to
// tell the running scene from a duplicate.
Ref<LiveThreeDScene> instance;
bool isDownloading = false;

void SetQuality(GraphicSettingType setting) {
    switch (setting) {
    case GraphicSettingType::GOOD: return GraphicsSettings::SetHighQuality();
    case GraphicSettingType::SIMPLE: return GraphicsSettings::SetMediumQuality();
    case GraphicSettingType::FAST: return GraphicsSettings::SetLowQuality();
    default: return; // leaves it as it is
    }
}

} // namespace

// Null methods are replaced here because PrepareLoadLists uses both without a check.
LiveThreeDSceneData::LiveThreeDSceneData(
    POSITION_TYPE mainPosition, List<Ptr<CardData>> mainCardList, List<Ptr<LiveAppealMst>> appealMstList,
    u32 musicId, u32 stageId, bool useSoundEffect, bool isHideBackDancer,
    LiveThreeDSceneUtils::CreateIdolModelParamMethod createModelParamMethod,
    LiveThreeDSceneUtils::ConvertDuplicateIdleMethod convertModelParamMethod)
    : m_mainPosition(mainPosition), m_mainCardList(std::move(mainCardList)),
      m_appealMstList(std::move(appealMstList)), m_musicId(musicId), m_stageId(stageId),
      m_useSoundEffect(useSoundEffect), m_isHideBackDancer(isHideBackDancer),
      m_createModelParamMethod(createModelParamMethod ? createModelParamMethod
                                                      : LiveThreeDSceneUtils::CreateIdolModelParam),
      m_convertModelParamMethod(convertModelParamMethod ? convertModelParamMethod
                                                        : LiveThreeDSceneUtils::ConvertDuplicateIdleModel) {}

KELM_COMPONENT(LiveThreeDScene)

Ref<LiveThreeDScene> LiveThreeDScene::Instance() {
    return instance;
}

const optional<LiveThreeDSceneData>& LiveThreeDScene::SceneData() {
    return LiveThreeDDoor::door.Pending();
}

bool LiveThreeDScene::IsDownloading() {
    return isDownloading;
}

void LiveThreeDScene::Clear() {
    LiveThreeDDoor::door.Clear();
    instance = nullptr;
    isDownloading = false;
}

KELM_SCENE_STATE(LiveThreeDScene, .clear = LiveThreeDScene::Clear,
                 .isDownloading = LiveThreeDScene::IsDownloading);

// Loading

void LiveThreeDScene::DoAwake() {
    // A duplicate leaves before it touches the quality, the instance or the background music, all
    // of which belong to the running live.
    if (instance) return DestroySceneObject();
    const auto& settings = MngLiveSettingData::Data();
    SetQuality(settings ? settings->GraphicSettingType() : m_graphicSettingType);
    instance = this;
    BgmPlayer::Stop(0);
}

// Builds the data from the layout's dummy fields, with no appeals. No live mode is there to
// advance the clock, so the update callback does it, and only once StartOpning has set
// m_isStarted; until then the time stands still.
LiveThreeDSceneData LiveThreeDScene::StandAloneData() {
    LiveThreeDSceneData data(
        m_dummyMainPosition, Select(m_dummyMainCardIdList, [](u32 cardId) { return New<CardData>(cardId); }),
        {}, m_dummyMusicId, m_dummyStageId, m_dummyUseSoundEffect, m_dummyIsHideBackDancer,
        LiveThreeDSceneUtils::ForceCreateIdolModelParam, LiveThreeDSceneUtils::ConvertIdolModelParam);
    data.m_onUpdate = Weak(this, [this] {
        if (m_isStarted) LiveTimeManager::AdvanceTheMusicTime();
    });
    return data;
}

void LiveThreeDScene::TakeSceneData(LiveThreeDSceneData data) {
    m_mainPosition = data.m_mainPosition;
    m_mainCardList = std::move(data.m_mainCardList);
    m_appealMstList = std::move(data.m_appealMstList);
    m_musicId = data.m_musicId;
    m_stageId = data.m_stageId;
    m_useSoundEffect = data.m_useSoundEffect;
    m_isHideBackDancer = data.m_isHideBackDancer;
    m_onUpdate = std::move(data.m_onUpdate);
    m_onError = std::move(data.m_onError);
    m_onDestroyed = std::move(data.m_onDestroyed);
    m_createIdolModelParamMethod = data.m_createModelParamMethod;
    m_convertIdolModelParamMethod = data.m_convertModelParamMethod;
}

void LiveThreeDScene::DoLoadContent(Action<> onCompleted) {
    if (instance != this) return; // a duplicate, on its way out
    const optional<LiveThreeDSceneData>& pending = LiveThreeDDoor::door.Pending();
    const bool isStandAlone = !pending;
    // The pending data are copied, not moved, so the door can still hand them out through
    // SceneData.
    TakeSceneData(isStandAlone ? StandAloneData() : *pending);
    // Appeals that give no valid info for this stage are dropped here, so neither the load lists
    // nor the appeal player sees them.
    for (const Ptr<LiveAppealMst>& appeal : m_appealMstList)
        if (AppealInfo info(appeal, m_stageId); info.IsValid()) m_appealInfoList.push_back(std::move(info));
    m_musicMst = MusicTable::FindAtMusicId(m_musicId);
    m_stageMst = StageTable::FindAtStageId(m_stageId);
    // A song without its row cannot be set up: the music manager reports it, and the live goes no further.
    // A stage without its row is a small one with no model; cameras and lights fall back to the first.
    if (isStandAlone)
        m_timeData = m_musicMst ? New<LiveTimeData>(m_musicMst) : New<LiveTimeData>();
    else
        m_timeData = LiveTimeManager::TimeData();
    m_isTenIdolLive = m_musicMst && m_musicMst->IsTenLive();

    Setup(Weak(this, [this, onCompleted] {
        onCompleted();
        // The opening's end starts the song, so the two are chained and not started together.
        if (m_enableAutoStart) StartOpning(Weak(this, [this] { StartLive({}, {}); }));
    }));
}

// Queues the loading steps; each one starts the next by calling the action it is given, so a step
// that never calls it halts the loading there. The order matters: PrepareLoadLists reads the
// song's row without a check and so must follow the music step, CreateObjects loads what the lists
// name, and ConnectObjects needs the objects to exist.
void LiveThreeDScene::Setup(Action<> onCompleted) {
    LiveTimeManager::SetInstance(m_timeData);
    if (m_musicMst)
        LiveTimeManager::AddAction(m_musicMst->EndAppluseStartTime(), Weak(this, [this] {
                                       // The crowd exists only from StartOpning on, so it is
                                       // checked when the moment comes and not when the action is
                                       // added.
                                       if (m_appluseManager)
                                           ChangeVolume(*m_appluseManager, VOLUME_75, LIVE_STATE);
                                   }));
    // Replaces the value from the scene data before LoadMusic passes it on.
    m_useSoundEffect = MngLiveSettingData::DataOrDefault().IsSoundEffect();
    SoundSetting::ApplayLiveSoundSetting(MngLiveSettingData::DataOrDefault());

    SingleTask task;
    task.Add("楽曲ダウンロード", Weak(this, &LiveThreeDScene::DownloadMusic));
    task.Add("楽曲読み込み", Weak(this, &LiveThreeDScene::LoadMusic));
    task.Add("ダウンロード", Weak(this, [this](Action<> next) {
                 CallWaitForCondition(AssetBundleAccesor::IsCreated, Weak(this, [this, next] {
                                          PrepareLoadLists();
                                          next();
                                      }));
             }));
    task.Add("事前オブジェクト作成", Weak(this, &LiveThreeDScene::CreateObjects));
    task.Add("事後オブジェクト作成", Weak(this, &LiveThreeDScene::ConnectObjects));
    // The audience is ready before the waiting callbacks run. onCompleted comes last because it
    // may start the live at once, and by then the scene counts as initialized and no longer as
    // downloading.
    task.Play("LiveThreeDScene.Setup", Weak(this, [this, onCompleted] {
                  SetupAudience();
                  std::exchange(m_onLoaded, {})();
                  m_isInitialized = true;
                  isDownloading = false;
                  onCompleted();
              }));
    // Hides the background scene for the length of the live; DoOnDestroy shows it again.
    ThreeDBackgroundScene::SetRootActive(false);
}

void LiveThreeDScene::DownloadMusic(Action<> next) {
    const Ptr<BgmMst> bgm = m_musicMst ? BgmTable::FindAtBgmType(m_musicMst->BgmType()) : nullptr;
    if (!bgm) return next(); // the music manager reports it
    // Stays true after the download itself and is cleared only at the end of Setup, so
    // IsDownloading covers the rest of the loading as well. A song that is already up to date
    // never sets it.
    isDownloading = !SoundFiles::IsDownloadedLatest(bgm->CueSheetName());
    SoundDownloadTask().Play(bgm->CueSheetName(), next);
}

void LiveThreeDScene::LoadMusic(Action<> next) {
    const Action<> onError = m_onError ? m_onError : [] { LocalErrorDialogScene::OpenDownloadError(); };
    m_musicManager->Setup(m_musicId, m_stageId, next, onError, m_useSoundEffect);
}

// Gives each manager its paths, which must happen before CreateObjects calls Load. The idols are
// lined up first from the cards, then passed through the convert method with the main position.
// Without a stage row the stage manager gets model id 0 and the song's light stays enabled.
void LiveThreeDScene::PrepareLoadLists() {
    const IdolParameterList idols = LiveThreeDSceneUtils::CreateLineUp(
        m_mainCardList, *m_musicMst, m_isHideBackDancer, m_createIdolModelParamMethod);
    m_idolModelManager->CreateLoadListForLive(m_convertIdolModelParamMethod(idols, m_mainPosition),
                                              m_appealInfoList, m_musicMst);
    m_liveStageManager->Init(m_stageMst ? m_stageMst->ModelId() : 0, GetStagePaths(m_appealInfoList));
    m_liveCameraManager->Init(m_musicId, m_stageId, GetAppealAnimationOfCameraPaths(m_appealInfoList));
    // The result effect of the special appeal is added whatever the appeals are, so it is loaded
    // even for a live without any.
    m_liveEffectManager->Init(
        ToList(Concat(GetEffectPaths(m_appealInfoList), GetStageEffectPaths(m_appealInfoList),
                      List<string>{LiveEffectManager::GetSpAppealResultEffectPath()})));
    m_liveLightManager->Init(m_musicId, GetAppealAnimationOfLightPaths(m_appealInfoList),
                             m_stageMst && m_stageMst->DisableMusicLightFlag() != 0);
}

void LiveThreeDScene::CreateObjects(Action<> next) {
    // The 5 stands for the five calls below, each given onEach. A further manager needs the count
    // raised with it, or the next step would begin before everything is loaded.
    const Action<> onEach = MultiTask::CallOfCountsFromDelegate(5, next);
    m_idolModelManager->CreateForLiveScene(onEach);
    m_liveStageManager->Load(onEach);
    m_liveCameraManager->Load(onEach);
    m_liveEffectManager->Load(onEach);
    m_liveLightManager->Load(onEach);
}

// Hands the finished stage and idols to the managers that follow them. It cannot be merged into
// CreateObjects, whose loads end in no fixed order, so a light could be asked to follow an idol
// that is not there yet.
void LiveThreeDScene::ConnectObjects(Action<> next) {
    // The main stage may be empty here, in which case the lights keep their setup.
    m_liveLightManager->SetupStageLight(m_liveStageManager->GetMainStageModel());
    m_liveLightManager->SetupCharacterLight(m_idolModelManager->GetIdolModels().value());
    m_liveCameraManager->SetIdolModels(m_idolModelManager->GetIdolModels().value());

    m_liveAppealPlayer = New<LiveAppealPlayer>(m_idolModelManager, m_liveCameraManager, m_liveStageManager,
                                               m_liveEffectManager, m_liveLightManager, m_isTenIdolLive);
    m_liveAppealPlayer->SetAppealInfoList(m_appealInfoList);
    // Over a special appeal the crowd's APPEAL volume goes from VOLUME_5, set by QuietenForAppeal,
    // to VOLUME_75 at its start, to VOLUME_100 with the result effect, and back to VOLUME_5 when
    // that effect ends.
    m_liveAppealPlayer->OnStartForSpAppeal =
        Weak(this, [this] { ChangeVolume(*m_appluseManager, VOLUME_75, APPEAL); });
    m_liveAppealPlayer->OnStartForSpAppealResultEffect =
        Weak(this, [this] { AppluseManagerExt::SetVolume(*m_appluseManager, VOLUME_100, APPEAL); });
    m_liveAppealPlayer->OnEndForSpAppealResultEffect =
        Weak(this, [this] { ChangeVolume(*m_appluseManager, VOLUME_5, APPEAL); });
    // Frees what loading decoded and nothing holds, then lets the long frames of loading pass before anything
    // is timed.
    Assets::UnloadUnused();
    CallWaitForSeconds(0.1f, next);
}

// Reads the idols' colors and the song's row, so it runs after the last loading step.
void LiveThreeDScene::SetupAudience() {
    m_cyalumeCtrl->SetCallInfo(m_musicMst->Bpm(),
                               CyalumeController::IdolColors(m_idolModelManager->GetIdolModels().value()),
                               CallInfoManager::CyalumeStates(), CallInfoManager::CyalumeColors());
    m_audienceCtrl->Init(m_musicMst->Bpm(), m_musicMst->AudienceJumpHeight());
}

void LiveThreeDScene::AddOrCall(Action<> onLoaded) {
    if (m_isInitialized) return onLoaded();
    m_onLoaded += onLoaded;
}

// Playing

void LiveThreeDScene::StartOpning(Action<> onEnded) {
    // Lets the update callback of a scene on its own begin to advance the clock.
    m_isStarted = true;
    m_liveCameraManager->StartOpeningAnimation(std::move(onEnded));
    // An opening of length 8 sets the time to -8, so the clock nears 0 as the opening ends and
    // StartLive takes over.
    LiveTimeManager::SetMusicTime(-m_liveCameraManager->GetOpeningAnimationLength());
    m_appluseManager = New<Applause>(this);
    // Without a stage row the scale type is the enum's zero value.
    m_appluseManager->Play(m_stageMst ? m_stageMst->StageScaleType() : STAGE_SCALE_TYPE{}, 0);
    m_appluseManager->ChangeVolume(AppluseVolumeTypeTypeExt::GetVolume(VOLUME_75), LIVE_STATE, 1.5f, {});
}

// Must follow StartOpning, as it uses the crowd without a check. The time is set to exactly 0,
// whatever the opening left on the clock, and the light and camera motions start from 0 as well,
// so that they agree with the music.
void LiveThreeDScene::StartLive(Action<> onStarted, Action<> onEnded) {
    ChangeVolume(*m_appluseManager, VOLUME_5, LIVE_STATE);
    LiveTimeManager::SetMusicTime(0);
    m_idolModelManager->PlayLiveAnimationFirst(m_musicMst->IsAll());
    m_liveLightManager->PlayMainAnimation(0);
    m_liveCameraManager->PlayMainAnimation(0);
    m_liveCameraManager->SetMainAnimationCallback(std::move(onEnded));
    m_musicManager->Play(false, std::move(onStarted));
}

void LiveThreeDScene::PlayAppeal(POSITION_TYPE position, u32 appealId, Action<> onStarted, Action<> onEnded) {
    // Comes before Play, so that it cannot undo the louder volume that a special appeal asks for
    // when it starts.
    QuietenForAppeal();
    m_liveAppealPlayer->Play(position, appealId, std::move(onStarted), std::move(onEnded));
}

void LiveThreeDScene::PlayAppealAtIdolModelIndex(int idolModelIndex, u32 appealId, Action<> onStarted,
                                                 Action<> onEnded) {
    QuietenForAppeal();
    m_liveAppealPlayer->Play(idolModelIndex, appealId, std::move(onStarted), std::move(onEnded));
}

void LiveThreeDScene::QuietenForAppeal() {
    // The crowd comes with the opening.
    if (m_appluseManager) ChangeVolume(*m_appluseManager, VOLUME_5, APPEAL);
}

// The clock is paused or resumed in the music manager's callback and not beside the call, so it
// changes when that manager reports back.
void LiveThreeDScene::PauseLive(bool pause) {
    m_musicManager->Pause(pause, [pause] { LiveTimeManager::Pause(pause); });
}

// Only the music stops here. The crowd plays on until UnloadAssetBundle, and the models stay in
// place behind the fade.
void LiveThreeDScene::EndLive(Action<> onEnded) {
    m_musicManager->StopBgm();
    onEnded();
}

// Leaving

void LiveThreeDScene::UnloadAssetBundle(Action<> onCompleted) {
    AppluseManagerExt::StopIfNotNull(m_appluseManager);
    const auto unload = [](auto manager) -> Step {
        return [manager](Action<> next) { manager ? manager->UnloadAssetBundle(next) : next(); };
    };
    const Step waitFrame = [](Action<> next) { FrameWaitUtils::CallWaitForEndOfFrame(next); };
    SingleTask({unload(m_idolModelManager), waitFrame, unload(m_liveLightManager),
                unload(m_liveCameraManager), unload(m_liveStageManager), waitFrame,
                unload(m_liveEffectManager), waitFrame})
        .Play(std::move(onCompleted));
}

void LiveThreeDScene::DoOnDestroy() {
    // A duplicate must not go further: Clear would empty the door and the instance of the live
    // that is still running.
    if (instance != this) return;
    AppluseManagerExt::StopIfNotNull(m_appluseManager);
    // The field is emptied as the crowd is handed over for cleanup, so nothing can reach it
    // through this scene afterwards.
    AppluseManagerExt::CleanupIfNotNull(std::exchange(m_appluseManager, nullptr));
    Clear();
    m_createIdolModelParamMethod = nullptr;
    ThreeDBackgroundScene::SetRootActive(true);
    // Sets medium quality whatever was in force before the live, as DoAwake keeps no record of it.
    GraphicsSettings::SetMediumQuality();
    // Runs after Clear, so the callback already finds IsValid false and the door empty. The
    // callbacks are dropped only after it, which also frees what they captured.
    if (m_onDestroyed) m_onDestroyed();
    m_onUpdate = m_onError = m_onDestroyed = {};
    m_onLoaded.Clear();
}

} // namespace kelm
