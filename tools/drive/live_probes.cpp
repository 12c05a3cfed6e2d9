// What journeys need to play a live by its clock, and to check that everything keeps to it.

#include "driver.h"

#include "content/sound/middleware_sound_manager.h"
#include "live_kit/frame/live_ui_scene_base.h"
#include "live_kit/hud/appeal_cut_in_ui.h"
#include "live_kit/song/music_manager.h"
#include "live_kit/stage/live_three_d_scene.h"
#include "live_kit/versus/versus_ui_scene_base.h"
#include "live_rules/live_clock.h"
#include "live_rules/live_match.h"
#include "model3d/idol/idol_model.h"
#include "model3d/idol/idol_model_creator.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/inspection.h"
#include "userdata/cards/card_data.h"
#include "userdata/managers/mng_deck_data.h"

namespace kelm::drive {
namespace {

constexpr float LONGEST_SONG = 300;

string lastCall = "none";

string FramesFromClock(float seconds) {
    return fmt::format("{:.2f}", std::abs(seconds - LiveTimeManager::MusicTime()) / Driver::STEP);
}

template <class T>
List<Ref<T>> OnStage() {
    const List<Ref<T>> found = Scenes::FindComponents<T>(false);
    if (found.empty()) Throw(ErrorKind::Argument, "No live is playing");
    return found;
}

/// The live screen that stands, of whichever kind; empty between lives.
Ref<LiveUISceneBase> Screen() {
    const List<Ref<LiveUISceneBase>> found = Scenes::FindComponents<LiveUISceneBase>(false);
    return found.empty() ? nullptr : found.front();
}

/// Of the idol who is furthest out. In a song for all units each lags by up to 0.1 s on purpose.
string DanceDrift() {
    float worst = LiveTimeManager::MusicTime();
    for (const Ref<IdolModel>& idol : OnStage<IdolModel>()) {
        const float time = idol->GetMainAnimationTime(IdolModel::AnimationType::Body, 0);
        if (std::abs(time - LiveTimeManager::MusicTime()) > std::abs(worst - LiveTimeManager::MusicTime()))
            worst = time;
    }
    return FramesFromClock(worst);
}

/// The call chart counts from the audio's first sample, so the call clock must read what is heard of the
/// song, measured on the music's own source rather than through the live's music manager.
string CallDrift() {
    OnStage<MusicManager>();
    const Ref<SoundSource> source = MiddlewareSoundManager::ReadySource(SoundFileType::BGM);
    if (!source || source->Status() != SoundStatus::Playing) Throw(ErrorKind::Argument, "No song is heard");
    const i64 heardMs = source->TimeMs() - MiddlewareSoundManager::EstimatedLatency();
    const float heard = static_cast<float>(heardMs) * 0.001f;
    return fmt::format("{:.2f}", std::abs(LiveTimeManager::CallMusicTime() - heard) / Driver::STEP);
}

/// "heard" while the music of a live plays, else "silent".
string SongHeard() {
    const Ref<SoundSource> source = MiddlewareSoundManager::ReadySource(SoundFileType::BGM);
    return source && source->Status() == SoundStatus::Playing ? "heard" : "silent";
}

/// "main unit" while the idols on stage are those of the main unit's cards; else their idols, by id.
string StageUnit() {
    List<u32> onStage = Select(OnStage<IdolModelCreator>(), &IdolModelCreator::CharaId);
    List<u32> unit = Select(MngDeckData::MainDeckData()->CardListWithoutNull(), &CardData::CharaId);
    std::ranges::sort(onStage);
    std::ranges::sort(unit);
    return onStage == unit ? "main unit" : fmt::format("{}", fmt::join(onStage, ","));
}

/// The appeal cut-ins of one side that are on screen now, by the cut-in's name.
string CutInsOf(string_view name) {
    int count = 0;
    for (const Inspection::Text& shown : Inspection::Texts()) {
        const Ref<NewAppealCutInUI> cutIn =
            shown.object ? shown.object->GetComponentInParent<NewAppealCutInUI>() : nullptr;
        if (cutIn && cutIn->Name() == name && shown.text.find(" Lv ") != string::npos) ++count;
    }
    return fmt::to_string(count);
}

void WaitMusic(Driver& driver, const Line& line) {
    const float time = line.Number(0);
    if (!driver.StepUntil([time] { return LiveTimeManager::MusicTime() >= time; }, LONGEST_SONG))
        Throw(ErrorKind::Argument, "The song has not reached {} s", time);
    if (const auto screen = Screen(); screen && !screen->IsCallHeard()) {
        screen->OnCall([](TimingResult result) { lastCall = EnumName(result); });
    }
}

const Command WAIT_MUSIC("wait-music", WaitMusic);

const Probe PROBES[] = {
    {"stage-unit", StageUnit},
    {"music-time", [] { return fmt::to_string(LiveTimeManager::MusicTime()); }},
    // 1 once the live clock has reached the end of the song.
    {"song-over", [] { return string(LiveTimeManager::IsEnd() ? "1" : "0"); }},
    {"audio-drift", [] { return FramesFromClock(OnStage<MusicManager>()[0]->GetMusicTime()); }},
    {"dance-drift", DanceDrift},
    {"call-drift", CallDrift},
    {"last-call", [] { return lastCall; }},
    // 1 while the idol of the sixth place, a supporter or a rival, is shown, as she is for her appeal only.
    {"sixth-idol-shown",
     [] {
         for (const Ref<IdolModel>& idol : OnStage<IdolModel>())
             if (idol->IsSupporterOrEnemy() && idol->IsActiveAndEnabled()) return string("1");
         return string("0");
     }},
    // The appeal cut-ins of each side that are on screen now.
    {"my-cut-ins", [] { return CutInsOf("myAppealCutInUI"); }},
    {"rival-cut-ins", [] { return CutInsOf("rivalAppealCutInUI"); }},
    // "held" while the player's own appeal keeps her from the next, "free" otherwise.
    {"appeal-lock",
     [] {
         const Ref<LiveUISceneBase> screen = Screen();
         if (!screen) Throw(ErrorKind::Argument, "No live is playing");
         return string(screen->IsAppeal() ? "held" : "free");
     }},
    // The AP of the player's side and of the rival's, in a live between two sides.
    {"ap",
     [] {
         const auto* screen = dynamic_cast<const VersusUISceneBase*>(Screen().Get());
         if (!screen) Throw(ErrorKind::Argument, "No live between two sides is playing");
         const LiveWideRules& match = *screen->Match();
         return fmt::format("{} {}", match.Mine()->ApData().Value(), match.Rival()->ApData().Value());
     }},
    {"song", SongHeard},
    // "MUSIC on STAGE" of the live on the stage now.
    {"stage-song",
     [] {
         const auto& data = LiveThreeDScene::SceneData();
         if (!data) Throw(ErrorKind::Argument, "No stage is loaded");
         return fmt::format("{} on {}", data->m_musicId, data->m_stageId);
     }},
};

} // namespace
} // namespace kelm::drive
