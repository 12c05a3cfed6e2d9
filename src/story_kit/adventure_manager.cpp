/*
 * Runs an adventure story from request to end on the UI root that Load takes from the adventure
 * scene. CheckAndPlay settles whether the voice is downloaded, Play fetches the script, and
 * PlayScript chains the fades, the resources and the scenario. m_state guards this path: Play goes
 * ahead only from Wait, and EndPlay returns to Wait. A story that is refused, or switched off by
 * IsDisableAdv, runs m_onEnded but not m_onNext. The loading flags are kept beside m_state and
 * feed IsLoading.
 */
#include "story_kit/adventure_manager.h"

#include "app/fade_manager.h"
#include "app/ok_in_sight.h"
#include "app/scene_loader.h"
#include "base/log.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "content/bundles/loader.h"
#include "content/story/script_format.h"
#include "content/story/story_voice.h"
#include "core/enums/adv_log_title_type.h"
#include "core/format.h"
#include "core/kelm_utils.h"
#include "core/random_utils.h"
#include "core/sequence.h"
#include "core/settings/saved_settings.h"
#include "core/strings.h"
#include "core/task.h"
#include "doors/scene_door.h"
#include "master/charas/chara_clothes.h"
#include "master/story/story.h"
#include "master/texts/enum_string.h"
#include "platform/assets/assets.h"
#include "platform/scene/random.h"
#include "ui/dialogs/ok_dialog.h"
#include "userdata/managers/mng_tutorial_flag.h"

namespace kelm {

using namespace adventure;

namespace {

bool IsAutoVoiceDownload() {
    return MngGameSettingData::DataOrDefault().IsAutoVoiceDownload();
}

} // namespace

bool AdventureManager::IsLoading() {
    return m_isSceneLoading || m_isScriptLoading || m_isResouceLoading;
}

// Lowers the flags only; a load under way goes on and m_state is untouched.
void AdventureManager::Clear() {
    m_isSceneLoading = m_isScriptLoading = m_isResouceLoading = false;
}

// Callers may overlap: the first one starts the load, later ones queue behind it, and once the
// scene is taken a call is answered at once.
void AdventureManager::Load(Action<> onCompleted) {
    if (m_state != State::NotReady && m_state != State::Loading) return onCompleted();
    m_onLoadedScene.push_back(std::move(onCompleted));
    if (m_state == State::Loading) return;
    m_state = State::Loading;
    // The scene is already open, so the queue is answered within this call and no flag is raised.
    if (AdventureDoor::instance()) return TakeScene();
    m_isSceneLoading = true;
    // The flag stays set while the waiting callbacks run.
    AdventureDoor::door.LoadAdditiveByType(Keep(this, [this] {
        TakeScene();
        m_isSceneLoading = false;
    }));
}

void AdventureManager::TakeScene() {
    m_uiRoot = AdventureDoor::instance();
    // Wait is set before the callbacks run, so that one of them can call Play straight away.
    m_state = State::Wait;
    for (const Action<>& onLoaded : std::exchange(m_onLoadedScene, {})) onLoaded();
}

AdventureData::AdventureData(u32 storyId, Ptr<StoryVoiceData> voiceData, bool canSkip, bool isAlwaysSkip,
                             bool isDownload, bool isAutoChoice, AdventurePageTitleType pageTitleType,
                             FadeType fadeType, Action<> onStart, Func<int(int)> onChoice,
                             Action<Action<>> onLastCommand, Action<> onEnded, Action<> onNext)
    : m_storyId(storyId), m_voiceData(std::move(voiceData)), m_canSkip(canSkip), m_isAlwaysSkip(isAlwaysSkip),
      m_isDownload(isDownload), m_isAutoChoice(isAutoChoice), m_pageTitleType(pageTitleType),
      m_fadeType(fadeType), m_onStart(std::move(onStart)), m_onChoice(std::move(onChoice)),
      m_onLastCommand(std::move(onLastCommand)), m_onEnded(std::move(onEnded)), m_onNext(std::move(onNext)) {}

void AdventureManager::CheckAndPlay(u32 storyId, bool canSkip, bool isAlwaysSkip, bool isAutoChoice,
                                    AdventurePageTitleType pageTitleType, FadeType fadeType,
                                    Action<Action<>> onChecked, Action<> onStart, Func<int(int)> onChoice,
                                    Action<Action<>> onLastCommand, Action<> onEnded, Action<> onNext) {
    // The literal false is m_isDownload, a first value that the shared CheckAndPlay replaces once
    // the voice question is settled. Here the player may cancel that question.
    CheckAndPlay({storyId, StoryVoiceData::Of(storyId), canSkip, isAlwaysSkip, false, isAutoChoice,
                  pageTitleType, fadeType, std::move(onStart), std::move(onChoice), std::move(onLastCommand),
                  std::move(onEnded), std::move(onNext)},
                 std::move(onChecked), true, IsAutoVoiceDownload());
}

void AdventureManager::CheckAndPlayForProduce(u32 storyId, bool canSkip, bool isAlwaysSkip, bool isAutoChoice,
                                              AdventurePageTitleType pageTitleType, FadeType fadeType,
                                              Action<Action<>> onChecked, Action<> onStart,
                                              Func<int(int)> onChoice, Action<Action<>> onLastCommand,
                                              Action<> onEnded, Action<> onNext) {
    // Differs from CheckAndPlay in one point: canCancel is false, so the voice question cannot be
    // cancelled.
    CheckAndPlay({storyId, StoryVoiceData::Of(storyId), canSkip, isAlwaysSkip, false, isAutoChoice,
                  pageTitleType, fadeType, std::move(onStart), std::move(onChoice), std::move(onLastCommand),
                  std::move(onEnded), std::move(onNext)},
                 std::move(onChecked), false, IsAutoVoiceDownload());
}

void AdventureManager::CheckAndPlayForViewer(u32 storyId, bool canSkip, bool isAlwaysSkip, bool isAutoChoice,
                                             AdventureState defaultState,
                                             AdventurePageTitleType pageTitleType, FadeType fadeType,
                                             Action<Action<>> onChecked, Action<> onStart,
                                             Func<int(int)> onChoice, Action<Action<>> onLastCommand,
                                             Action<> onEnded, Action<> onNext) {
    // Only a root that Load has already taken receives the state.
    if (m_uiRoot) m_uiRoot->SetDefaultState(defaultState);
    // Automatic download is passed as false, so the question comes up whenever a valid voice is
    // not yet downloaded, whatever the player's setting.
    CheckAndPlay({storyId, StoryVoiceData::Of(storyId), canSkip, isAlwaysSkip, false, isAutoChoice,
                  pageTitleType, fadeType, std::move(onStart), std::move(onChoice), std::move(onLastCommand),
                  std::move(onEnded), std::move(onNext)},
                 std::move(onChecked), false, false);
}

void AdventureManager::CheckAndPlay(AdventureData data, Action<Action<>> onChecked, bool canCancel,
                                    bool isAutoDownload) {
    // With adventures switched off the request counts as ended at once; onChecked, m_onStart and
    // m_onNext do not run.
    if (KelmUtils::IsDisableAdv()) return data.m_onEnded();

    const StoryVoiceData& voice = *data.m_voiceData;
    // A voice already downloaded gives true and no question. A valid one still missing gives true
    // without a question under automatic download, and otherwise false until the player answers.
    // An invalid one that is not downloaded gives false and no question. The value is shared
    // because the dialog writes it in the first step and the second step reads it.
    const bool isDialog = voice.IsValid() && !voice.IsDownloaded() && !isAutoDownload;
    const auto isDownload =
        std::make_shared<bool>(voice.IsDownloaded() || (isAutoDownload && voice.IsValid()));
    SingleTask task;
    task.Add(Weak(this, [=, this](Action<> next) {
        // A given onChecked takes over `next` and must call it, or the story does not start.
        const Action<> checked = [onChecked, next] { onChecked ? onChecked(next) : next(); };
        if (!isDialog) return checked();
        // A cancelled question ends the request here.
        m_uiRoot->OpenPlayAdvCheckUI(*StoryTable::FindAtStoryId(data.m_storyId), canCancel,
                                     [isDownload, checked](bool withVoice) {
                                         *isDownload = withVoice;
                                         checked();
                                     });
    }));
    // This step ends as soon as Play has been called, not when the story is over; the end is
    // reported through the callbacks in data.
    task.Add(Keep(this, [this, data, isDownload](Action<> next) {
        AdventureData checked = data;
        checked.m_isDownload = *isDownload;
        Play(checked);
        next();
    }));
    task.Play();
}

void AdventureManager::Play(u32 storyId, bool isDownload, bool canSkip, bool isAlwaysSkip, bool isAutoChoice,
                            AdventurePageTitleType pageTitleType, FadeType fadeType, Action<> onStart,
                            Func<int(int)> onChoice, Action<Action<>> onLastCommand, Action<> onEnded,
                            Action<> onNext) {
    // AdventureData takes isDownload between isAlwaysSkip and isAutoChoice, not right after the
    // story id as this signature does; swapped bools would still compile.
    Play({storyId, StoryVoiceData::Of(storyId), canSkip, isAlwaysSkip, isDownload, isAutoChoice,
          pageTitleType, fadeType, std::move(onStart), std::move(onChoice), std::move(onLastCommand),
          std::move(onEnded), std::move(onNext)});
}

void AdventureManager::Play(const AdventureData& data) {
    if (KelmUtils::IsDisableAdv()) return data.m_onEnded();
    // A request made before Load is done, or while another story is being set up or played, is
    // dropped without any callback.
    if (m_state != State::Wait) return;
    m_state = State::Setup;
    LoadScript(data.m_storyId, Keep(this, [this, data](const Ptr<TextAsset>& script) {
                   // The root is tested once the script has arrived, since it may have gone during
                   // the load.
                   if (!m_uiRoot)
                       return Refuse(data, "The story could not start:\nno AdventureUIRoot is held.");
                   if (script) return PlayScript(data, CreateCommands(script->text));
                   Refuse(data,
                          fmt::format("The story asked for is not loaded.\nStory ID  : {}", data.m_storyId));
               }));
}

void AdventureManager::LoadScript(u32 storyId, Action<Ptr<TextAsset>> onLoaded) {
    // A script loaded once is kept by story id, so playing it again needs no load and answers
    // within this call.
    if (const Ptr<TextAsset> cached = GetOrDefault(m_scenarioData, storyId)) {
        m_state = State::Ready;
        onLoaded(cached);
        m_isScriptLoading = false;
        return;
    }
    m_isScriptLoading = true;
    const Action<Ptr<TextAsset>> onArrived = Weak(this, [=, this](const Ptr<TextAsset>& script) {
        m_state = State::Ready;
        // A null script is not cached, so a later request asks the loader again.
        if (script) return onLoaded(m_scenarioData[storyId] = script);
        // The player is told, then the set-up goes on without a script and refuses the story too. There is
        // one OK dialog, so the refusal waits for this OK rather than overwrite its message.
        AdventureUtils::OpenErrorDialogUI(
            fmt::format("The story asked for could not be loaded.\nStory ID  : {}", storyId),
            Weak(this, [this, onLoaded] {
                m_state = State::Wait;
                onLoaded(nullptr);
            }));
    });
    // The flag is lowered outside the weak callback, so it goes down even when the manager has
    // gone by the time the script arrives.
    AdventureUtils::LoadScenarioTextAsset(storyId, [onArrived](const Ptr<TextAsset>& script) {
        onArrived(script);
        m_isScriptLoading = false;
    });
}

// Each step hands on through `next`, so the order is strict. After the fade out, m_onStart runs
// and the UI root is shown; then the resources load and the scenario plays. EndPlay runs m_onEnded
// before the root is hidden and the fade in begins, and m_onNext comes last, with the state back
// at Wait.
void AdventureManager::PlayScript(const AdventureData& data, const List<string>& lines) {
    const bool fadesOut = FadeTypeExt::IsFadeOut(data.m_fadeType);
    const bool fadesIn = FadeTypeExt::IsFadeIn(data.m_fadeType);

    SingleTask task;
    task.Add("FadeManager.TryFadeOut", [=](Action<> next) { FadeManager::TryFadeOut(fadesOut, next); });
    task.Add("SetActive( true )", Keep(this, [=, this](Action<> next) {
                 SetActive(true,
                           Keep(this,
                                [=, this] {
                                    // This runs just before the root is shown, so the state
                                    // already reads Playing, as Skip requires, when the UI
                                    // appears.
                                    data.m_onStart();
                                    m_playingStoryId = data.m_storyId;
                                    m_state = State::Playing;
                                }),
                           next);
             }));
    task.Add("LoadResources", Keep(this, [=, this](Action<> next) { LoadResources(data, lines, next); }));
    task.Add("m_uiRoot.PlayScenario", Keep(this, [=, this](Action<> next) {
                 m_uiRoot->PlayScenario(this, lines, data.m_canSkip, data.m_isAlwaysSkip, data.m_isAutoChoice,
                                        data.m_pageTitleType, {}, data.m_onChoice, data.m_onLastCommand,
                                        next);
             }));
    task.Add("SetActive( false )", Keep(this, [=, this](Action<> next) {
                 SetActive(false, Keep(this, [=, this] { EndPlay(data); }), next);
             }));
    task.Add("FadeManager.TryFadeIn", [=](Action<> next) { FadeManager::TryFadeIn(fadesIn, next); });
    task.Play("AdventureManager.PlayScript", data.m_onNext);
}

void AdventureManager::LoadResources(const AdventureData& data, const List<string>& lines,
                                     Action<> onCompleted) {
    if (!m_uiRoot) return onCompleted();
    m_isResouceLoading = true;
    const List<string> names = GetResoucesData(lines);
    SingleTask task;
    task.Add("m_uiRoot.LoadVoiceData", Weak(this, [this, data](Action<> next) {
                 m_uiRoot->LoadVoiceData(data.m_voiceData, data.m_isDownload, next);
             }));
    task.Add("m_uiRoot.LoadResouces",
             Weak(this, [this, names](Action<> next) { m_uiRoot->LoadResouces(names, next); }));
    // The flag is lowered before onCompleted, which goes on to the scenario; the other way round,
    // IsLoading would still be true as the scenario starts.
    task.Play("AdventureManager.LoadResources", [onCompleted] {
        m_isResouceLoading = false;
        onCompleted();
    });
}

// Reads the script ahead of play and names each resource once, characters first, then backgrounds,
// pictures and profiles, whatever their order in the script. ShowPicture of a, then SetBackground
// and ChangeBackground of b, give BG:b.png and PICTURE:a.
List<string> AdventureManager::GetResoucesData(const List<string>& lines) {
    List<string> characters, backgrounds, pictures, profiles;
    const auto add = [](List<string>& names, string name) {
        if (!Contains(names, name)) names.push_back(std::move(name));
    };
    for (const string& line : lines) {
        const CommandArugments arguments(Split(line, ARGS_SEPARATOR));
        const string name = CommandArugmentsExt::ToStr(arguments, ArgsType::PARAM_01, "");
        // The bar is part of the test: without it, a command whose name merely begins with
        // SetCharacter would match too.
        if (line.starts_with("SetCharacter|")) {
            // A character is found by the second and third parameters, the idol's id and her
            // clothes; a pair that the table does not know adds nothing.
            const u32 charaId = CommandArugmentsExt::ToUint(arguments, ArgsType::PARAM_02, "0");
            if (const auto clothes = CharaClothesTable::Find(
                    charaId, CommandArugmentsExt::ToStr(arguments, ArgsType::PARAM_03, "")))
                add(characters, fmt::format("CHARA:{}.png", clothes->FileName()));
        } else if (line.starts_with("SetBackground|") || line.starts_with("ChangeBackground|")) {
            add(backgrounds, fmt::format("BG:{}.png", name));
        } else if (line.starts_with("ShowPicture|")) {
            add(pictures, "PICTURE:" + name);
        } else if (line.starts_with("ShowCharaProfile|")) {
            add(profiles, "PROFILE:" + name);
        }
    }
    for (List<string>* group : {&backgrounds, &pictures, &profiles})
        characters.insert(characters.end(), group->begin(), group->end());
    return characters;
}

void AdventureManager::EndPlay(const AdventureData& data) {
    const Ref<AdventureManager> self = this;
    // After a played story m_state is still Playing here, so a Play called from within m_onEnded
    // is dropped; a following story belongs in m_onNext.
    data.m_onEnded();
    // m_onEnded may destroy the manager. The Ref then tests false, and the fields below must not
    // be touched.
    if (!self) return;
    m_state = State::Wait;
    m_playingStoryId = 0;
}

void AdventureManager::Refuse(const AdventureData& data, const string& message) {
    // The story counts as ended only when the player closes the dialog.
    AdventureUtils::OpenErrorDialogUI(message, Weak(this, [this, data] { EndPlay(data); }));
}

void AdventureManager::Skip() {
    if (m_state == State::Playing && m_uiRoot) m_uiRoot->SkipStart();
}

void AdventureManager::SetActive(bool active) {
    if (m_uiRoot) m_uiRoot->SetActiveUIRoot(active);
}

void AdventureManager::SetActive(bool active, const Action<>& before, const Action<>& after) {
    // Held here: `before` may let go of the manager.
    const Ref<adventure::ScenarioPlayer> uiRoot = m_uiRoot;
    // `before` runs while the root is still in its old state: at the end of a story, m_onEnded can
    // prepare what comes next before the story's UI goes away.
    before();
    if (uiRoot) uiRoot->SetActiveUIRoot(active);
    after();
}

List<int> AdventureManager::GetChoiceIndexList() const {
    return m_uiRoot ? m_uiRoot->SelectChoicID() : List<int>();
}

void AdventureManager::SendGuestCharaEventChoice(int index, Action<bool> onCompleted) const {
    // Without a handler the answer is random, so a caller must be ready for either result.
    if (m_onSendGuestCharaEventChoice) return m_onSendGuestCharaEventChoice(index, onCompleted);
    onCompleted(RandomUtils::BoolValue());
}

// A bundle that came without the script hands back none; only a failed load is the download error's.
void AdventureUtils::LoadScenarioTextAsset(u32 storyId, Action<Ptr<TextAsset>> onLoaded) {
    const string path = CreatrScenarioPath(storyId);
    // Shared by both callbacks: once the load has failed, onLoaded is held back, so that a failure
    // is not taken for a bundle without the script.
    const auto failed = std::make_shared<bool>(false);
    Loader::LoadImpl(
        path, AssetKind::Of<TextAsset>(),
        [failed, onLoaded](const Ptr<Object>& asset) {
            if (!*failed) onLoaded(asset.As<TextAsset>());
        },
        [failed, path] {
            *failed = true;
            Loader::OnFailureWithDownloadErrorDialog(path);
        });
}

void AdventureUtils::OpenErrorDialogUI(const string& message, Action<> onClosed) {
    OpenOkInSight("", message, std::move(onClosed));
}

// The slot is shared by all copies of the returned action, so whichever is called first takes the
// action out for all of them.
Action<> AdventureUtils::ToOnceAction(Action<> action) {
    return [slot = std::make_shared<Action<>>(std::move(action))] { slot->Take()(); };
}

string AdventureUtils::GetLogDialogTitle(u32 storyId, AdventurePageTitleType pageTitleType) {
    using enum ADV_LOG_TITLE_TYPE;
    // The two event types are settled by the page type alone, before the story is looked up.
    if (pageTitleType == AdventurePageTitleType::GUEST_EVENT) return ToLogTitleText(GUEST_CHARA_EVENT);
    if (pageTitleType == AdventurePageTitleType::CHARA_EVENT) return ToLogTitleText(DECK_CHARA_EVENT);

    const Ptr<StoryMst> story = StoryTable::FindAtStoryId(storyId);
    if (!story) return ToLogTitleText(NONE);
    // The first match wins, and each kind fills its own text: a main story gives chapter number,
    // story number and name, an after story its chapter number alone. Memorials and the remaining
    // kinds use a text without values.
    if (story->IsPrologue()) return Format(ToLogTitleText(PROLOGUE), story->StoryName());
    if (story->IsAfter()) return Format(ToLogTitleText(AFTER), story->ChapterNumber());
    if (story->IsMain())
        return Format(ToLogTitleText(MAIN), story->ChapterNumber(), story->StoryNumber(), story->StoryName());
    if (story->IsChara()) return Format(ToLogTitleText(CHARA), story->StoryNumber(), story->StoryName());
    return ToLogTitleText(story->IsMemorial() ? MEMORIAL : NONE);
}

// False for a bundle that came without the script, so that a lesson without a story can pass it over.
void AdventureUtils::IsExistScenarioTextAsset(u32 storyId, Action<bool> onAnswered) {
    // Loads the script just to learn whether it is there. A failed load gives no answer here, only
    // the download dialog.
    LoadScenarioTextAsset(storyId, [onAnswered](const Ptr<TextAsset>& script) { onAnswered(bool(script)); });
}

SoundFileList AdventureUtils::GetTutorialDownloadVoiceList() {
    if (MngTutorialFlag::IsEnded(TUTORIAL_FLAG::ADV_AFTER_LIVE_PLAY)) return {};
    List<string> sheets;
    // Sheet names are made unique before any files are gathered: three prologue stories on two
    // sheets add the files of each sheet once.
    for (const Ptr<StoryMst>& story : StoryTable::List())
        if (story->IsPrologue() && !Contains(sheets, story->CueSheetName()))
            sheets.push_back(story->CueSheetName());
    SoundFileList voices;
    for (const string& sheet : sheets) {
        const SoundFileList files = SoundFiles::FilesOf(sheet);
        voices.insert(voices.end(), files.begin(), files.end());
    }
    return voices;
}

} // namespace kelm
