// A play from start to end, and the modes of reading. The commands that steer a script are in
// script_flow.cpp.

#include "story/adventure/adventure_scene.h"

#include "app/fade_manager.h"
#include "base/log.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "content/sound/bgm_player.h"
#include "content/sound/se_player.h"
#include "core/kelm_tester.h"
#include "core/task.h"
#include "master/charas/chara_clothes.h"
#include "master/story/one_picture.h"
#include "master/texts/enum_string.h"
#include "platform/scene/time.h"
#include "platform/widgets/sprite.h"
#include "story/adventure/panels/chara_profile_ui.h"
#include "story/adventure/panels/choice_ui.h"
#include "story/adventure/panels/log_dialog_ui.h"
#include "story/adventure/panels/menu_ui.h"
#include "story/adventure/panels/message_ui.h"
#include "story/adventure/panels/play_adventure_check_ui.h"
#include "story/adventure/panels/telop_ui.h"
#include "story/adventure/script/adventure_command_event.h"
#include "story/adventure/script/commands.h"
#include "story/adventure/stage/background_manager.h"
#include "story/adventure/stage/character_manager.h"
#include "story/adventure/stage/picture_manager.h"
#include "story/adventure/stage/resource_loader.h"
#include "story/adventure/stage/screen_effects.h"
#include "story/adventure/voice/adventure_voice.h"
#include "ui/dialogs/ok_dialog.h"

namespace kelm::adventure {

KELM_COMPONENT(AdventureScene)

namespace {

using enum AdventureState;

// The one live scene. OnCreate sets it, and only the scene that set it clears it.
Ref<AdventureScene> instance;

} // namespace

Ref<AdventureScene> AdventureScene::Instance() {
    return instance;
}

KELM_SCREEN_CALL(AdventureDoor::instance, [] { return Ref<ScenarioPlayer>(instance); });

void AdventureScene::OnCreate() {
    // A second scene switches itself off and goes away, leaving the first in charge. It returns
    // before registering anything.
    if (instance) {
        SetActive(false);
        return DestroySceneObject();
    }
    instance = this;
    for (const Ref<SceneObject>& object : m_deactiveObjectList) object->SetActive(false);
    RegisterCommands(m_commandController);
    RegisterCommandEvents();
    RegisterControls();
    SetActiveUIRoot(false);
}

void AdventureScene::OnDestroy() {
    // A rejected duplicate also ends up here, and must not clear the events, voices and bundles
    // that the live scene is using.
    if (instance != this) return;
    instance = nullptr;
    AdventureCommandEvent::ResetEvent();
    AdventureVoiceManager::Cleanup();
    using enum AssetBundleUnloadGroup;
    for (const auto group :
         {EVENT_SCRIPT, TEXTURE_ADVENTURE, CHARACTER_NAME, CHARACTER_ADVENTURE, ENGINE_ANIMATION_ADVENTURE})
        AssetBundleUnloadGroupExt::UnloadAll(group);
    OnTapEvent.Clear();
    OnTapEventWithoutAuto.Clear();
    OnExitCommandEvent = {};
    OnChoiceEvent = {};
}

// Binds the state values to the widgets through their change callbacks, so the rest of the scene
// sets a value and the menu or front layer follows.
void AdventureScene::RegisterControls() {
    m_canSkip.mChanged = Weak(this, [this] { m_menuUI->CanSkip(m_canSkip.Value()); });
    m_selectedState.mChanged = Weak(this, [this] { m_menuUI->SetAutoModeState(State() == AUTO); });
    m_isOpenMenu.mChanged = Weak(this, [this] { m_menuUI->Open(m_isOpenMenu.Value()); });
    m_isHide.mChanged = Weak(this, [this] { ShowFront(!m_isHide.Value()); });
    m_hitUI->mCanRelease = Weak(m_menuUI, &MenuUI::IsNotMoving);
    m_hitUI->mHold = Weak(this, &AdventureScene::StartFastRead);
    // Ends the fast reading that the hold began.
    m_hitUI->mTapUp = Weak(this, [this] { SetState(NORMAL); });
    // A real tap runs both events. Auto mode calls Tap alone, so handlers waiting on the second
    // event are reached only by the reader's hand.
    m_hitUI->mReleased = Weak(this, [this] {
        Tap();
        OnTapEventWithoutAuto.Take()();
    });
    m_showButtonUI->mReleased = Weak(this, [this] { m_isHide.SetValueIfNotEqual(false); });
    m_choiceUI->Init();

    m_menuUI->mCanRelease(Weak(m_menuUI, &MenuUI::IsNotMoving));
    // Pressing this while auto mode is on turns it off, because SetState treats a repeated state
    // as a return to normal.
    m_menuUI->mReleasedAutoButtonUI(Weak(this, [this] { SetState(AUTO); }));
    m_menuUI->mReleasedSkipButtonUI(Weak(this, &AdventureScene::OfferSkip));
    m_menuUI->mReleasedOpenButtonUI(Weak(this, [this] { m_isOpenMenu.SetValue(!m_isOpenMenu.Value()); }));
    m_menuUI->mReleasedHideButtonUI(Weak(this, [this] {
        // Auto or fast reading is stopped first, so the story does not run on in that mode while
        // the text is hidden.
        SetState(NORMAL);
        m_isHide.SetValueIfNotEqual(true);
    }));
    m_menuUI->mReleasedLogButtonUI(Weak(this, [this] {
        SetState(NORMAL);
        m_logDialogUI->Open(m_logTitle, m_messageLog);
    }));
    m_messageManager.OnChangeSetting += Weak(m_messageUI, &MessageUI::SetFontSize);
    // Entries go in at the front, so the log is held newest first.
    m_messageManager.OnCreateLogData +=
        Weak(this, [this](const LogItemUIData& entry) { m_messageLog.insert(m_messageLog.begin(), entry); });
    // A message met once the script has ended is passed over as while skipping.
    m_messageUI->IsSkipping(Weak(this, [this] { return IsSkipping() || m_isEnded; }));
}

void AdventureScene::SetActiveUIRoot(bool active) {
    m_sceneUIRoot->SetActive(active);
}

void AdventureScene::LoadVoiceData(const Ptr<StoryVoiceData>& voice, bool isDownload, Action<> onEnded) {
    m_voiceData = AdvVoiceData(voice, isDownload);
    // The voices are initialised only after the download has ended, from the data kept in the
    // member.
    m_voiceData.DoDownload(Weak(this, [this, onEnded] {
        AdventureVoiceManager::Init(m_voiceData);
        onEnded();
    }));
}

// Picks the names carrying each kind's tag, then loads the four kinds side by side and calls
// `onEnded` when all of them are done. Picture names and profile ids without a table row are
// passed over.
void AdventureScene::LoadResouces(const List<string>& names, Action<> onEnded) {
    using namespace ResouceLoader;
    // Copied to locals so that the closures below capture these references and not the scene.
    const Ref<CharacterManager> characters = m_characterManager;
    const Ref<BackgroundManager> backgrounds = m_backgroundManager;
    List<Ptr<OnePictureMst>> pictures;
    for (const string& name : GetResouceNames(names, "PICTURE:"))
        if (Ptr<OnePictureMst> picture = OnePictureTable::FindAtPictureName(name))
            pictures.push_back(std::move(picture));
    List<Ptr<CharaProfileMst>> profiles;
    for (const string& id : GetResouceNames(names, CharaProfileUI::TAG_NAME))
        if (Ptr<CharaProfileMst> profile = CharaProfileTable::FindAtCharaProfileId(ParseOr<u32>(id)))
            profiles.push_back(std::move(profile));

    // Every picture is in before the first line plays.
    MultiTask task;
    task.Add([=](Action<> next) {
        LoadTextures(CreateLoadAssetPaths(CharacterManager::TEXTURE_PATH_BASE,
                                          GetResouceNames(names, CharacterManager::TAG_NAME)),
                     Weak(characters, &CharacterManager::LoadedTexture), next);
    });
    task.Add([=](Action<> next) {
        LoadTextures(CreateLoadAssetPaths(BackgroundManager::TEXTURE_PATH_BASE,
                                          GetResouceNames(names, BackgroundManager::TAG_NAME)),
                     Weak(backgrounds, &BackgroundManager::LoadedTexture), next);
    });
    task.Add([=](Action<> next) { OnePictureUI::LoadTextures(pictures, {}, next); });
    task.Add([=](Action<> next) { CharaProfileUI::LoadTextures(profiles, {}, next); });
    task.Play(std::move(onEnded));
}

void AdventureScene::OpenPlayAdvCheckUI(const StoryMst& story, bool canCancel, Action<bool> onAnswered) {
    m_playAdvCheckUI->Open(story, canCancel, std::move(onAnswered));
}

void AdventureScene::StartFastRead() {
    // Asking for fast reading while it is already on goes back to normal, but the pending exit
    // action is run either way.
    SetState(SKIP);
    RunExitAction();
}

void AdventureScene::StopFastRead(bool isStop) {
    if (isStop) SetState(NORMAL);
}

void AdventureScene::SetEnableAlwaysSkipState(bool isEnable) {
    if (!isEnable) return;
    // EnterState is used because SetState would clear `m_isAutoChoice`, which PlayScenario has
    // just set for this play, and would switch the mode off if it were already on.
    EnterState(ALWAYS_SKIP);
    RunExitAction();
}

// Resets what the last play left behind, stores the callbacks of this one and fades in; the script
// itself begins in Start, once the fade is over.
void AdventureScene::PlayScenario(const Ref<AdventureManager>& manager, const List<string>& lines,
                                  bool canSkip, bool isEnableAlwaysSkip, bool isAutoChoice,
                                  AdventurePageTitleType pageTitleType, Action<> onStart,
                                  Func<int(int)> onChoice, Action<Action<>> onLastCommand, Action<> onEnded) {
    BgmPlayer::Stop();
    EnterState(NORMAL);
    m_advManager = manager;
    m_commandList = lines;
    m_isAutoChoice = isAutoChoice;
    OnChoiceEvent = std::move(onChoice);
    m_onLastCommand = std::move(onLastCommand);
    m_onEnded = std::move(onEnded);
    m_waitingTime = 0;
    m_choicResultData.Clear();
    m_characterInfo.clear();

    // Set silently, with the front layer shown by hand, so the layer is right whatever the value
    // was before.
    m_isHide.SetValueWithoutCallback(false);
    ShowFront(true);
    m_isOpenMenu.SetValueWithoutCallback(false);
    m_menuUI->Init();
    // Set with its callback and after the menu's Init, so the menu is told this play's value last.
    m_canSkip.SetValue(canSkip);
    m_choiceUI->Init();
    m_messageUI->Init();
    m_logDialogUI->Init();
    m_messageManager.Init();
    m_messageManager.SetFontSize(m_defaultFontSize);
    m_messageManager.SetFontColor(DEFAULT_FONT_COLOR);
    m_messageLog.clear();
    m_fadeManager->Init();
    m_logTitle = AdventureUtils::GetLogDialogTitle(manager->PlayingStoryId(), pageTitleType);
    m_pageTitleUI->SetDisp(pageTitleType);
    m_commandController.InitEvent();
    m_commandController.mEnded += Weak(this, &AdventureScene::OnScriptEnded);

    // The flag and `onStart` are copied, since this method has returned by the time the fade ends.
    FadeManager::FadeIn(Weak(this, [=, this] { Start(isEnableAlwaysSkip, onStart); }));
}

void AdventureScene::Start(bool isEnableAlwaysSkip, const Action<>& onStart) {
    // Cleared before the first command runs; left set from the last play, it would make every
    // message be passed over.
    m_isEnded = false;
    try {
        m_commandController.Start(m_commandList);
    } catch (const Error& error) {
        // A script that fails to start goes no further, so `onStart` is not called.
        return Abort(error);
    }
    onStart();
    if (isEnableAlwaysSkip || KelmTester::IsAny()) SetEnableAlwaysSkipState(true);
}

void AdventureScene::OnUpdate() {
    // The script moves first, so the skip text and the auto timer below see any state its commands
    // have just set.
    StepRunner();
    m_skipTextUI->SetActive(IsSkipping());
    UpdateAutoMode();
}

void AdventureScene::StepRunner() {
    // Slows fast reading to one step per interval, while the other states step on every frame.
    // With an interval of 0.05 and frames of 0.02, the time grows to 0.02, 0.04 and 0.06 over
    // three waiting frames, and the fourth steps and starts again from 0. The shake also stands
    // still on waiting frames.
    if (State() == SKIP && m_updateTime <= m_updateInterval) {
        m_updateTime += Time::DeltaTime();
        return;
    }
    m_updateTime = 0;
    try {
        m_commandController.Update();
    } catch (const Error& error) {
        Abort(error);
    }
    m_shakeManager.DoUpdate();
}

// A logged error opens the error dialog, which leads to the title.
void AdventureScene::Abort(const Error& error) {
    m_isEnded = true;
    m_commandController.Clear();
    Log::Error("story {}, command {}: {}", m_advManager ? m_advManager->PlayingStoryId() : 0,
               m_commandController.CurrentIndex() + 1, error.what());
}

void AdventureScene::UpdateAutoMode() {
    // Counts only while auto mode is on and a message is waiting, and any other frame puts it back
    // to 0. Leaving auto mode after 1.5 seconds therefore means a full wait the next time.
    m_waitingTime = State() == AUTO && m_messageUI->IsWaiting() ? m_waitingTime + Time::DeltaTime() : 0;
    if (m_waitingTime >= m_autoModeWaitTime) Tap();
}

void AdventureScene::Tap() {
    // The handler is taken out of the event before it runs, so it serves one tap and may register
    // the next one itself.
    OnTapEvent.Take()();
}

// The change made on the reader's behalf: asking for the current state returns to normal, so AUTO
// during AUTO gives NORMAL. It also ends automatic choices. Use EnterState where neither effect is
// wanted.
void AdventureScene::SetState(AdventureState state) {
    EnterState(state == State() ? NORMAL : state);
    m_isAutoChoice = false;
}

void AdventureScene::EnterState(AdventureState state) {
    m_selectedState.SetValue(state);
}

void AdventureScene::RunExitAction() {
    // Run from a copy, and cleared after: one that is handed over meanwhile is dropped.
    if (const Finish exitAction = OnExitCommandEvent) exitAction();
    OnExitCommandEvent = {};
}

void AdventureScene::ShowFront(bool isShown) {
    m_frontUI->SetActive(isShown);
    m_showButtonUI->SetActive(!isShown);
}

void AdventureScene::OfferSkip() {
    // The skip is already under way, and the return to normal below would cancel it.
    if (State() == FADE_SKIP) return;
    if (m_canSkipCommand && !IsInSkipState())
        OpenOkCancel(DIALOG_TEXT_ID::ADVENTURE_SKIP, Weak(this, &AdventureScene::SkipStart));
    // Done whether or not the dialog was opened, so auto or fast reading does not carry on behind
    // it.
    SetState(NORMAL);
}

void AdventureScene::SkipStart() {
    // Asked again because the state may have changed while the dialog was open.
    if (IsInSkipState()) return;
    m_fadeManager->SystamFadeInOut(SYSTEM_FADE_DURATION, false, Weak(this, [this] {
                                       // Set from the fade's callback and before the two calls
                                       // below, so whatever they run already sees the skip state.
                                       SetState(FADE_SKIP);
                                       EndAdventure();
                                       RunExitAction();
                                   }));
}

// The other half of SkipStart: returns to normal and fades the opposite way before calling
// `onEnded`. With no skip to finish, it calls it at once.
void AdventureScene::SkipEnd(const Action<>& onEnded) {
    if (!IsInSkipState()) return onEnded();
    SetState(NORMAL);
    m_fadeManager->SystamFadeInOut(SYSTEM_FADE_DURATION, true, onEnded);
}

void AdventureScene::OnScriptEnded() {
    m_isEnded = true;
    const Action<> finish =
        Weak(this, [this] { FadeManager::FadeOut(Weak(this, &AdventureScene::Cleanup)); });
    // A last command given by the caller receives `finish` and has to call it; until then there is
    // no fade out, no Cleanup and no `m_onEnded`.
    m_onLastCommand ? m_onLastCommand.Take()(finish) : finish();
}

void AdventureScene::Cleanup() {
    BgmPlayer::Stop();
    SePlayer::StopAll();
    m_advManager = nullptr;
    m_commandList.clear();
    m_onLastCommand = {};
    OnExitCommandEvent = {};
    m_characterInfo.clear();
    OnTapEvent.Clear();
    OnTapEventWithoutAuto.Clear();
    m_telopRuns.clear();
    OnChoiceEvent = {};
    m_saveCommandIndex.clear();

    m_messageLog.clear();
    m_messageManager.Clear();
    m_charaProfileUI->Cleanup();
    // A profile's line is left behind with the story; the base layer is shown again.
    m_baseUIFade.Kill();
    m_baseUIAnimation->SetAlpha(1);
    CharaProfileUI::Clear();
    m_shakeManager.Cleanup();
    const Ref<CharacterManager> characters = m_characterManager;
    // The characters are removed before their textures are unloaded, so none is left showing a
    // texture that is gone. The pictures below follow the same order.
    characters->RemoveAll();
    characters->UnloadTextures();
    const Ref<PictureManager> pictures = m_pictureManager;
    pictures->RemoveAll();
    pictures->UnloadTextures();
    m_backgroundManager->UnloadTextures();
    m_backgroundManager->SetEnableBlur(false);
    SetActiveUIRoot(false);
    AdventureVoiceManager::Cleanup();
    m_voiceData = {};
    // Must stay last: the callback may begin another play, and any clearing done after it would
    // wipe what that play had set up.
    m_onEnded.Take()();
}

} // namespace kelm::adventure

KELM_SCENE_STATE(AdventureScene, .clear = kelm::AdventureManager::Clear,
                 .isLoading = kelm::AdventureManager::IsLoading);
