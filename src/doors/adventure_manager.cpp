/*
 * Plays one story at a time over the current screen. `Load` brings in the story scene and holds it
 * in `m_uiRoot`; `CheckAndPlay` settles whether the voice is used, `Play` gets the script, and
 * `PlayScript` runs the play as a chain of steps, each going on through the callback it is given.
 * `m_state` goes from Loading to Wait, then through Setup, Ready and Playing back to Wait, and
 * `Play` starts only from Wait. The `AdventureUtils` functions load scripts, build log titles and
 * gather the tutorial's voice files.
 */
#include "doors/adventure_manager.h"

#include "app/busy_flag.h"
#include "app/fade_manager.h"
#include "app/scene_loader.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "content/bundles/loader.h"
#include "content/story/script_format.h"
#include "content/story/story_voice.h"
#include "core/enums/adv_log_title_type.h"
#include "core/format.h"
#include "core/kelm_utils.h"
#include "core/sequence.h"
#include "core/settings/saved_settings.h"
#include "core/task.h"
#include "doors/scene_door.h"
#include "master/story/story.h"
#include "master/texts/enum_string.h"
#include "platform/assets/assets.h"
#include "platform/scene/random.h"
#include "ui/dialogs/ok_dialog.h"
#include "userdata/managers/mng_tutorial_flag.h"

namespace kelm {

using namespace adventure;

namespace {

// One flag for the whole file, not one per manager: the scene, script and resource loads all go
// through it, so `IsLoading` answers for any of them.
BusyFlag loading;

bool IsAutoVoiceDownload() {
    return MngGameSettingData::Data()->IsAutoVoiceDownload();
}

} // namespace

bool AdventureManager::IsLoading() {
    return loading.IsSet();
}

void AdventureManager::Clear() {
    loading.Clear();
}

// With the scene already held, `onCompleted` runs at once. Otherwise it is queued, and calls made
// during a load only join the queue, so the scene is requested once and `TakeScene` answers them
// together.
void AdventureManager::Load(Action<> onCompleted) {
    if (m_uiRoot) return onCompleted();
    m_onLoadedScene.push_back(std::move(onCompleted));
    if (m_state == State::Loading) return;
    m_state = State::Loading;
    if (AdventureDoor::instance()) return TakeScene();
    AdventureDoor::door.LoadAdditiveByType(loading.Until(Keep(this, &AdventureManager::TakeScene)));
}

void AdventureManager::TakeScene() {
    m_uiRoot = AdventureDoor::instance();
    m_state = State::Wait;
    // The queue is emptied before the first callback runs, so one that calls `Load` again cannot
    // change the list being walked.
    for (const Action<>& onLoaded : std::exchange(m_onLoadedScene, {})) onLoaded();
}

void AdventureManager::CheckAndPlay(const AdventureData& data) {
    CheckAndPlay(data, true, IsAutoVoiceDownload());
}

// Honours the player's automatic download setting, but a question about the voice cannot be
// cancelled.
void AdventureManager::CheckAndPlayForProduce(const AdventureData& data) {
    CheckAndPlay(data, false, IsAutoVoiceDownload());
}

void AdventureManager::CheckAndPlayForViewer(const AdventureData& data, AdventureState defaultState) {
    // The mode reaches only a scene that is already held, so `Load` has to have ended before this
    // call.
    if (m_uiRoot) m_uiRoot->SetDefaultState(defaultState);
    // The download setting is passed over here: a voice that is not yet downloaded is always asked
    // about.
    CheckAndPlay(data, false, false);
}

void AdventureManager::CheckAndPlay(AdventureData data, bool canCancel, bool isAutoDownload) {
    if (KelmUtils::IsDisableAdv()) return data.m_onEnded();

    const Action<bool> play = Weak(this, [this, data](bool withVoice) {
        AdventureData checked = data;
        checked.m_isDownload = withVoice;
        const Action<> next = Keep(this, [this, checked] { Play(checked); });
        // A caller with `m_onChecked` is handed the start of the play and decides when to make it;
        // without one the play starts straight away.
        data.m_onChecked ? data.m_onChecked(next) : next();
    });
    const StoryVoiceData voice = StoryVoiceData::Of(data.m_storyId);
    // Asking is the last resort. A story without a voice plays with false; a voice that is
    // downloaded, or may be fetched automatically, plays with true. Only a valid voice that is
    // missing, with automatic download off, gets to the dialog, which needs `m_uiRoot`.
    if (!voice.IsValid() || voice.IsDownloaded() || isAutoDownload) return play(voice.IsValid());
    const Ptr<StoryMst> story = StoryTable::FindAtStoryId(data.m_storyId);
    m_uiRoot->OpenPlayAdvCheckUI(*story, canCancel, play);
}

void AdventureManager::Play(const AdventureData& data) {
    if (KelmUtils::IsDisableAdv()) return data.m_onEnded();
    // A call in any other state is dropped, and none of the callbacks in `data` run.
    if (m_state != State::Wait) return;
    m_state = State::Setup;
    LoadScript(data.m_storyId, Keep(this, [this, data](const Ptr<TextAsset>& script) {
                   m_state = State::Ready;
                   if (!m_uiRoot)
                       return Refuse(data, "AdventureUIRootを保持していない為\n開始できませんでした。");
                   if (script) return PlayScript(data, CreateCommands(script->text));
                   Refuse(data,
                          fmt::format("指定されたストーリーは読み込まれていません。\nストーリーID  : {}",
                                      data.m_storyId));
               }));
}

void AdventureManager::LoadScript(u32 storyId, Action<Ptr<TextAsset>> onLoaded) {
    // A cached script is answered within this call, without touching the busy flag. Only scripts
    // that arrived are cached, so a story that failed is requested again next time.
    if (const Ptr<TextAsset> cached = GetOrDefault(m_scenarioData, storyId)) return onLoaded(cached);
    AdventureUtils::LoadScenarioTextAsset(
        storyId, Weak(this, [=, this, settle = loading.Until()](const Ptr<TextAsset>& script) {
            settle();
            if (script) return onLoaded(m_scenarioData[storyId] = script);
            // The bundle came, without the script: say so, and let the set-up refuse the story too.
            AdventureUtils::OpenErrorDialogUI(
                fmt::format("指定されたストーリーが読み込めませんでした。\nストーリーID  : {}", storyId),
                Weak(this, [this] { m_state = State::Wait; }));
            onLoaded(nullptr);
        }));
}

// The order of the steps is what the caller sees: fade out, `m_onStart`, scene shown, resources,
// the script, `m_onEnded`, scene hidden, fade in, and `m_onNext` last. The steps outlive this
// call, so they hold copies of `data` and `lines`.
void AdventureManager::PlayScript(const AdventureData& data, const List<string>& lines) {
    const bool fadesOut = FadeTypeExt::IsFadeOut(data.m_fadeType);
    const bool fadesIn = FadeTypeExt::IsFadeIn(data.m_fadeType);

    SingleTask task;
    task.Add("FadeManager.TryFadeOut", [=](Action<> next) { FadeManager::TryFadeOut(fadesOut, next); });
    task.Add("SetActive( true )", Keep(this, [=, this](Action<> next) {
                 data.m_onStart();
                 m_playingStoryId = data.m_storyId;
                 // From here `Skip` is passed on to the scene, even while the resources are still
                 // loading.
                 m_state = State::Playing;
                 SetActive(true);
                 next();
             }));
    task.Add("LoadResources", Keep(this, [=, this](Action<> next) { LoadResources(data, lines, next); }));
    task.Add("m_uiRoot.PlayScenario",
             Keep(this, [=, this](Action<> next) { m_uiRoot->PlayScenario(this, lines, data, next); }));
    task.Add("SetActive( false )", Keep(this, [=, this](Action<> next) {
                 // `m_onEnded` runs while the scene is still shown and before the fade in. If the
                 // manager is gone after it, nothing of it is touched, but the chain still goes on
                 // to the fade and `m_onNext`.
                 if (EndPlay(data)) SetActive(false);
                 next();
             }));
    task.Add("FadeManager.TryFadeIn", [=](Action<> next) { FadeManager::TryFadeIn(fadesIn, next); });
    task.Play("AdventureManager.PlayScript", data.m_onNext);
}

void AdventureManager::LoadResources(const AdventureData& data, const List<string>& lines,
                                     Action<> onCompleted) {
    if (!m_uiRoot) return onCompleted();
    SingleTask task;
    task.Add("m_uiRoot.LoadVoiceData", Weak(this, [this, data](Action<> next) {
                 m_uiRoot->LoadVoiceData(StoryVoiceData::Of(data.m_storyId), data.m_isDownload, next);
             }));
    task.Add("m_uiRoot.LoadResouces",
             Weak(this, [this, lines](Action<> next) { m_uiRoot->LoadResouces(lines, next); }));
    // The wrapped callback spans both steps, voice and then pictures, as one load.
    task.Play("AdventureManager.LoadResources", loading.Until(std::move(onCompleted)));
}

bool AdventureManager::EndPlay(const AdventureData& data) {
    const Ref<AdventureManager> self = this; // the caller may let go of its manager
    data.m_onEnded();
    // Tested after the callback because members may be used only if the manager is still there;
    // false tells `PlayScript` to leave the scene alone.
    if (!self) return false;
    m_state = State::Wait;
    m_playingStoryId = 0;
    return true;
}

// Ends a play that never began: closing the dialog runs `m_onEnded` through `EndPlay`, while
// `m_onStart` and `m_onNext` do not run.
void AdventureManager::Refuse(const AdventureData& data, const string& message) {
    AdventureUtils::OpenErrorDialogUI(message, Weak(this, [this, data] { EndPlay(data); }));
}

void AdventureManager::Skip() {
    if (m_state == State::Playing && m_uiRoot) m_uiRoot->SkipStart();
}

void AdventureManager::SetActive(bool active) {
    if (m_uiRoot) m_uiRoot->SetActiveUIRoot(active);
}

List<int> AdventureManager::GetChoiceIndexList() const {
    return m_uiRoot ? m_uiRoot->SelectChoicID() : List<int>();
}

void AdventureManager::SendGuestCharaEventChoice(int index, Action<bool> onCompleted) const {
    if (OnSendGuestCharaEventChoice) return OnSendGuestCharaEventChoice(index, onCompleted);
    // Without a handler the answer is drawn at random, whatever the index, and given at once.
    onCompleted(Random::Range(0, 2) == 0);
}

void AdventureUtils::LoadScenarioTextAsset(u32 storyId, Action<Ptr<TextAsset>> onLoaded) {
    Loader::LoadWithDownloadErrorDialog<TextAsset>(CreatrScenarioPath(storyId), std::move(onLoaded));
}

void AdventureUtils::OpenErrorDialogUI(const string& message, Action<> onClosed) {
    OkDialogFrontFadeUI::OpenWithoutTitle(message, std::move(onClosed));
}

Action<> AdventureUtils::ToOnceAction(Action<> action) {
    // Copies of the returned call share one slot, so "once" holds across them all; an action
    // captured directly would be run once per copy.
    return [slot = std::make_shared<Action<>>(std::move(action))] { slot->Take()(); };
}

string AdventureUtils::GetLogDialogTitle(u32 storyId, AdventurePageTitleType pageTitleType) {
    using enum ADV_LOG_TITLE_TYPE;
    // The event pages are settled by their page type alone, before any look-up, so their `storyId`
    // need not name a story.
    if (pageTitleType == AdventurePageTitleType::GUEST_EVENT) return ToLogTitleText(GUEST_CHARA_EVENT);
    if (pageTitleType == AdventurePageTitleType::CHARA_EVENT) return ToLogTitleText(DECK_CHARA_EVENT);

    const Ptr<StoryMst> story = StoryTable::FindAtStoryId(storyId);
    if (!story) return ToLogTitleText(NONE);
    // The first kind that matches decides the title and its arguments. Story 2 of chapter 3 in the
    // main line is filled with 3, 2 and its name, a character's story 2 with 2 and its name.
    if (story->IsPrologue()) return Format(ToLogTitleText(PROLOGUE), story->StoryName);
    if (story->IsAfter()) return Format(ToLogTitleText(AFTER), story->ChapterNumber);
    if (story->IsMain())
        return Format(ToLogTitleText(MAIN), story->ChapterNumber, story->StoryNumber, story->StoryName);
    if (story->IsChara()) return Format(ToLogTitleText(CHARA), story->StoryNumber, story->StoryName);
    return ToLogTitleText(story->IsMemorial() ? MEMORIAL : NONE);
}

void AdventureUtils::IsExistScenarioTextAsset(u32 storyId, Action<bool> onAnswered) {
    const string key = CreatrScenarioPath(storyId);
    // A lesson without a story is no fault: the loader would take a script that no bundle lists for a failed
    // download, and its dialog back to the title.
    if (!AssetBundleAccesor::Catalogue().FindAsset(key) && !Assets::Exists(key)) return onAnswered(false);
    // Being listed is not enough for true: the script is really loaded, and the answer is whether
    // it came.
    Loader::LoadWithDownloadErrorDialog<TextAsset>(
        key, [onAnswered](const Ptr<TextAsset>& script) { onAnswered(bool(script)); });
}

SoundFileList AdventureUtils::GetTutorialDownloadVoiceList() {
    if (MngTutorialFlag::IsEnded(TUTORIAL_FLAG::ADV_AFTER_LIVE_PLAY)) return {};
    List<string> sheets;
    // Stories may share a cue sheet, so each name is kept once: prologues with sheets A, A and B
    // give A and B, and the files of A are listed a single time.
    for (const Ptr<StoryMst>& story : StoryTable::List())
        if (story->IsPrologue() && !Contains(sheets, story->CueSheetName))
            sheets.push_back(story->CueSheetName);
    SoundFileList voices;
    for (const string& sheet : sheets) {
        const SoundFileList files = SoundFiles::FilesOf(sheet);
        voices.insert(voices.end(), files.begin(), files.end());
    }
    return voices;
}

} // namespace kelm
