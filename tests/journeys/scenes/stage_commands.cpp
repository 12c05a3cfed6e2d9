// Drives the 3D stage as a live mode would, with no screen in front of it. docs/stages.md lists the commands.

#include "app/scene_loader.h"
#include "core/parse.h"
#include "core/sequence.h"
#include "driver.h"
#include "live_kit/song/music_manager.h"
#include "live_kit/stage/appluse_manager.h"
#include "live_kit/stage/live_appeal_player.h"
#include "live_kit/stage/live_camera_manager.h"
#include "live_kit/stage/live_effect.h"
#include "live_kit/stage/live_light_manager.h"
#include "live_kit/stage/live_stage_manager.h"
#include "live_kit/stage/live_three_d_scene.h"
#include "live_rules/live_clock.h"
#include "master/live/appeal_effect.h"
#include "model3d/graphics/graphics_settings.h"
#include "model3d/idol/idol_model_manager.h"
#include "model3d/stage/appeal_info.h"
#include "platform/render/graphics.h"
#include "platform/scene/scenes.h"
#include "userdata/cards/card_data.h"

namespace kelm::drive {
namespace {

// Set when the stage runs the second call queued by `StartLive`, cleared by the live's end
// callback or by the next load. `stage-end` waits for it to fall.
bool isPlaying = false;
int appealsEnded = 0;
/// The calls of `AddOrCall` in the order in which they ran.
List<int> loadedCalls;
/// What `EndLive` did in turn: its callback, with whether the song was still heard, then its return.
List<string> endLiveSteps;
/// How often the stage loaded last has told its destruction.
int destroyedCalls = 0;
/// The music time against the opening camera's start, and at the song's start.
float openingOffset = -1, startTime = -1;

// Dereferences the instance unchecked, so commands and probes that go through it need a loaded
// stage. `StartLive` awaits `IsValid` before its first use.
LiveThreeDScene& Stage() {
    return *LiveThreeDScene::Instance();
}

// Steps the game until the condition holds. When the limit runs out first it throws, so a stage
// that is stuck fails the script instead of hanging it.
void Await(Driver& driver, const Func<bool()>& condition) {
    if (!driver.StepUntil(condition, 120))
        Throw(ErrorKind::InvalidData, "the stage keeps the script waiting");
}

// Takes a music id, a stage id and then the card ids, where 0 leaves a place empty: `1 2 0 31`
// means music 1, stage 2, and the cards null and 31. It returns once the load has been asked for,
// so a caller that needs the stage must still await it.
void LoadLive(Driver& driver, const Line& line) {
    if (LiveThreeDScene::IsValid()) SceneTypeExt::Unload(SceneType::LiveThreeDScene);
    // The old stage has to be gone before the counter is cleared, or its own `m_onDestroyed` could
    // be counted for the new one.
    Await(driver, LiveThreeDScene::IsInvalid);
    destroyedCalls = 0;

    const u32 musicId = line.Number(0), stageId = line.Number(1);
    List<Ptr<CardData>> cards;
    for (size_t i = 2; i < line.arguments.size(); ++i) {
        const u32 cardId = line.Number(i);
        cards.push_back(cardId == 0 ? nullptr : New<CardData>(cardId));
    }
    isPlaying = false;
    appealsEnded = 0;
    const Ptr<MusicMst> music = MusicTable::FindAtMusicId(musicId);
    // The clock is replaced before the stage loads, because the stage's update hook advances it. A
    // music id that is not in the table gives a null master, and the clock then starts from
    // default data.
    LiveTimeManager::SetInstance(music ? New<LiveTimeData>(music) : New<LiveTimeData>());
    // The convert method left empty is the usual one.
    LiveThreeDSceneData data(POSITION_TYPE::CENTER, cards, LiveAppealTable::List(), musicId, stageId, true,
                             false, LiveThreeDSceneUtils::ForceCreateIdolModelParam, nullptr);
    // This hook advances the live clock that `WaitForBeat` and `Drift` read.
    data.m_onUpdate = [] { LiveTimeManager::AdvanceTheMusicTime(); };
    data.m_onDestroyed = [] { ++destroyedCalls; };
    LiveThreeDDoor::LoadAdditive(std::move(data));
}

void UnloadLive(Driver& driver, const Line&) {
    SceneTypeExt::Unload(SceneType::LiveThreeDScene);
    Await(driver, LiveThreeDScene::IsInvalid);
}

// Queues two calls once the stage is valid and a third after the second has run.
// `stage-loaded-calls` thus reads 1,2,3 when `AddOrCall` keeps its order both for calls that had
// to wait and for one made later.
void StartLive(Driver& driver, const Line& line) {
    LoadLive(driver, line);
    Await(driver, LiveThreeDScene::IsValid);
    loadedCalls.clear();
    Stage().AddOrCall([] { loadedCalls.push_back(1); });
    Stage().AddOrCall([] {
        loadedCalls.push_back(2);
        isPlaying = true;
        // The callbacks are chained: the end of the opening starts the live, and the end of the
        // live clears `isPlaying`.
        Stage().StartOpning([] {
            Stage().StartLive({}, [] { isPlaying = false; });
            startTime = LiveTimeManager::MusicTime();
        });
        // Zero when the clock stands exactly one opening length before the song: a clock at -5
        // with an opening of 5 seconds gives 0, while a clock at -4.9 gives 0.1.
        openingOffset = LiveTimeManager::MusicTime() +
                        Stage().GetComponentInChildren<LiveCameraManager>()->GetOpeningAnimationLength();
    });
    // This waits for the opening to be started, not for its end. Until the opening is over,
    // `startTime` may still hold the value of an earlier live, or -1.
    Await(driver, [] { return isPlaying; });
    Stage().AddOrCall([] { loadedCalls.push_back(3); });
}

// Changes the music's entry in the master table, so it must run before `LoadLive` reads that
// entry, and later loads of the same music see the change too. The id must be in the table.
void LoadWithoutMusic(Driver& driver, const Line& line) {
    MusicTable::FindAtMusicId(line.Number(0))->m_bgmType.emplace();
    LoadLive(driver, line);
}

// Edits the master entry itself, so the change is not undone by unloading the stage. The command
// id must be in the table.
void LoseCamera(Driver&, const Line& line) {
    AppealEffectTable::FindAtCommandId(line.Number(0))->m_cameraMotionId = 99999;
}

// Saves default settings first when there are none, since the type is written through `Data()`.
// The change itself goes to the data in memory; `SaveQuality` adds the save.
void SetQuality(Driver&, const Line& line) {
    if (!MngLiveSettingData::Data()) MngLiveSettingData::Save(LiveSettingData());
    MngLiveSettingData::Data()->m_graphicSettingType = Parse<GraphicSettingType>(line.arguments[0]);
}

/// As the live settings screen leaves it: saved, so that the next stage reads it when it wakes.
void SaveQuality(Driver& driver, const Line& line) {
    SetQuality(driver, line);
    MngLiveSettingData::Save(*MngLiveSettingData::Data());
}

// Turns a beat into seconds at the tempo of the loaded song: beat 32 at 120 beats a minute is 32 *
// 60 / 120 = 16 seconds. The scene data must be there, as the music id is taken from it.
void WaitForBeat(Driver& driver, const Line& line) {
    const float seconds =
        line.Number(0) * 60 / MusicTable::FindAtMusicId(LiveThreeDScene::SceneData()->m_musicId)->Bpm();
    Await(driver, [=] { return LiveTimeManager::MusicTime() >= seconds; });
}

// Returns without waiting for the appeal to end. Its end callback raises the count that
// `stage-appeals-ended` shows, which the next load sets back to 0.
void Appeal(Driver&, const Line& line) {
    Stage().PlayAppeal(static_cast<POSITION_TYPE>(line.Number(0)), line.Number(1), {},
                       [] { ++appealsEnded; });
}

// The time the music manager reports, as opposed to the live clock. `stage-music-drift` compares
// the two.
float HeardMusicTime() {
    return Stage().GetComponentInChildren<MusicManager>()->GetMusicTime();
}

// The order of the steps tells when the callback ran. "stopped,returned" means it ran inside the
// call with the music time already at 0; "returned" alone means it is still to come.
void EndLive(Driver&, const Line&) {
    endLiveSteps.clear();
    Stage().EndLive([] { endLiveSteps.push_back(HeardMusicTime() == 0 ? "stopped" : "playing"); });
    endLiveSteps.push_back("returned");
}

/// The stage that was in charge when a second one was loaded beside it.
Ref<LiveThreeDScene> firstStage;

void LoadSecondStage(Driver& driver, const Line&) {
    firstStage = LiveThreeDScene::Instance();
    LiveThreeDDoor::LoadAdditive(*LiveThreeDScene::SceneData());
    // The condition never holds, so this steps until its limit of 1 is used up. The result is
    // ignored, since running out is expected here.
    driver.StepUntil([] { return false; }, 1);
}

// The first stage must still exist, still be the instance, still have its scene data, and be the
// one stage found in the scenes. A second stage that lingers beside it is enough for a "no".
bool IsFirstStageInCharge() {
    return firstStage && LiveThreeDScene::Instance() == firstStage && LiveThreeDScene::SceneData() &&
           Scenes::FindComponents<LiveThreeDScene>(true).Count() == 1;
}

/// The hooks and callbacks of the last `stage-appeal-hooks`, in the order in which they ran.
List<string> appealCalls;

/// Plays one appeal through an appeal player of its own over the stage's managers, and waits for its end.
void PlayAppealRecordingHooks(Driver& driver, const Line& line) {
    LiveThreeDScene& stage = Stage();
    const auto player = New<LiveAppealPlayer>(
        stage.GetComponentInChildren<IdolModelManager>(), stage.GetComponentInChildren<LiveCameraManager>(),
        stage.GetComponentInChildren<LiveStageManager>(), stage.GetComponentInChildren<LiveEffectManager>(),
        stage.GetComponentInChildren<LiveLightManager>(), false);
    const u32 stageId = LiveThreeDScene::SceneData()->m_stageId;
    player->SetAppealInfoList(Select(
        LiveAppealTable::List(), [=](const Ptr<LiveAppealMst>& mst) { return AppealInfo(mst, stageId); }));
    appealCalls.clear();
    // The inner lambda keeps its own copy of the name, because the hooks run after `record` has
    // returned.
    const auto record = [](string call) { return [call] { appealCalls.push_back(call); }; };
    player->OnStartForSpAppeal = record("special");
    player->OnStartForSpAppealResultEffect = record("result");
    player->OnEndForSpAppealResultEffect = record("result-end");
    player->Play(static_cast<POSITION_TYPE>(line.Number(0)), line.Number(1), record("started"),
                 record("ended"));
    // The player is held by this function, so the function must not return before the end callback
    // has run. The extra step runs the game once more while the player is still held.
    Await(driver, [] { return std::ranges::find(appealCalls, "ended") != appealCalls.end(); });
    driver.Step();
}

// `value()` needs the list of models to be there, so the probes built on this belong after the
// idols have loaded. `stage-dance-drift` also needs at least one active idol, as it takes the
// first.
List<Ref<IdolModel>> ShownIdols() {
    return FindAll(Stage().GetComponentInChildren<IdolModelManager>()->GetIdolModels().value(),
                   &IdolModel::IsActiveSelf);
}

/// Milliseconds between the live clock and a time of the stage's.
string Drift(float seconds) {
    // The sign is dropped: 0.02 seconds ahead and 0.02 seconds behind both read 20.
    return fmt::format("{:.0f}", 1000 * std::abs(seconds - LiveTimeManager::MusicTime()));
}

// The commands differ in what they wait for: `stage-load` returns while the stage may still be
// loading, `stage-live` once the opening has been started, and `stage-unload` when the stage is
// gone.
const Command COMMANDS[] = {
    {"stage-live", StartLive},
    {"stage-live-without-music", LoadWithoutMusic},
    {"stage-load", LoadLive},
    {"stage-lose-camera", LoseCamera},
    {"stage-quality", SetQuality},
    {"stage-save-quality", SaveQuality},
    {"stage-unload", UnloadLive},
    {"stage-beat", WaitForBeat},
    {"stage-appeal", Appeal},
    {"stage-pause", [](Driver&, const Line& line) { Stage().PauseLive(line.Number(0) != 0); }},
    {"stage-end", [](Driver& driver, const Line&) { Await(driver, [] { return !isPlaying; }); }},
    {"stage-end-live", EndLive},
    {"stage-load-second", LoadSecondStage},
    {"stage-appeal-hooks", PlayAppealRecordingHooks}};

// Probes are evaluated when asked and answer in text. The opening offset and the start time read
// -1 until a live has set them.
const Probe PROBES[] = {
    {"stage-appeals-ended", [] { return std::to_string(appealsEnded); }},
    {"stage-destroyed", [] { return std::to_string(destroyedCalls); }},
    {"stage-door", [] { return string(LiveThreeDScene::SceneData() ? "kept" : "empty"); }},
    {"stage-downloading", [] { return string(LiveThreeDScene::IsDownloading() ? "yes" : "no"); }},
    {"graphics-quality", [] { return string(EnumName(GraphicsSettings::GetQuality())); }},
    {"stage-loaded-calls", [] { return fmt::format("{}", fmt::join(loadedCalls, ",")); }},
    {"stage-opening-offset", [] { return fmt::format("{}", openingOffset); }},
    {"stage-start-time", [] { return fmt::format("{}", startTime); }},
    {"stage-applause", [] { return fmt::format("{}", Stage().AppluseManager()->Volume()); }},
    {"stage-idols",
     [] {
         return fmt::format(
             "{}",
             fmt::join(Select(ShownIdols(), [](const auto& idol) { return idol->CreateParam()->PositionId; }),
                       ","));
     }},
    {"stage-dance-drift",
     [] { return Drift(ShownIdols()[0]->GetMainAnimationTime(IdolModel::AnimationType::Body, 0)); }},
    {"stage-music-drift", [] { return Drift(HeardMusicTime()); }},
    {"stage-heard-time", [] { return fmt::format("{}", HeardMusicTime()); }},
    {"stage-end-live", [] { return fmt::format("{}", fmt::join(endLiveSteps, ",")); }},
    {"stage-appeal-calls", [] { return fmt::format("{}", fmt::join(appealCalls, ",")); }},
    {"stage-first-in-charge", [] { return string(IsFirstStageInCharge() ? "yes" : "no"); }},
    {"stage-draw-calls", [] { return std::to_string(Graphics::DrawCalls()); }},
    {"stage-triangles", [] { return std::to_string(Graphics::Triangles()); }}};

} // namespace
} // namespace kelm::drive
