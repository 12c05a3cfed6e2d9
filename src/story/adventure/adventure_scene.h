#pragma once

#include "content/story/script_format.h"
#include "core/command_controller.h"
#include "core/dictionary.h"
#include "core/selectable.h"
#include "platform/scene/component.h"
#include "story/adventure/panels/choice_ui.h"
#include "story/adventure/panels/message_manager.h"
#include "story/adventure/script/adventure_command_event.h"
#include "story/adventure/stage/character_manager.h"
#include "story/adventure/stage/cue.h"
#include "story/adventure/stage/shake_manager.h"
#include "story/adventure/voice/adventure_voice.h"
#include "story_kit/adventure_manager.h"

namespace kelm {
struct StoryMst;
class Sprite;
class UIButtonEvent;
class Widget;
} // namespace kelm

namespace kelm::adventure {

class AdvFadeManager;
class BackgroundManager;
class CharaProfileUI;
class LogDialogUI;
class MenuUI;
class MessageUI;
class PageTitleUI;
class PictureManager;
class PlayAdventureCheckUI;
class ScreenEffectManager;
class TelopUI;

/// The root of the story scene, and its interpreter. It runs a script one command at a time, and turns taps,
/// holds and the menu into modes of reading. What a command shows is the work of the parts below it (see
/// script/commands.cpp). The scene stays loaded, and hidden, between stories; `AdventureManager` is the way
/// in.
class AdventureScene : public Component, public ScenarioPlayer {
public:
    static Ref<AdventureScene> Instance();

    // For the manager, in the order of a play.

    /// Shows or hides the story's whole screen.
    void SetActiveUIRoot(bool active) override;
    /// The story's voice, when `isDownload` lets it be fetched and played; nothing otherwise.
    void LoadVoiceData(const Ptr<StoryVoiceData>& voice, bool isDownload, Action<> onEnded) override;
    /// The pictures that the script's lines name.
    void LoadResouces(const List<string>& names, Action<> onEnded) override;
    /// Asks whether to fetch the story's voice; `onAnswered` gets whether it is to be played.
    void OpenPlayAdvCheckUI(const StoryMst& story, bool canCancel, Action<bool> onAnswered) override;
    /// `onEnded` runs when the screen is dark and the stage cleared.
    void PlayScenario(const Ref<AdventureManager>& manager, const List<string>& lines, bool canSkip,
                      bool isEnableAlwaysSkip, bool isAutoChoice, AdventurePageTitleType pageTitleType,
                      Action<> onStart, Func<int(int)> onChoice, Action<Action<>> onLastCommand,
                      Action<> onEnded) override;
    /// Fades to black and ends the script.
    void SkipStart() override;
    /// Out of any skip state, with the fade back from black, then `onEnded`; at once in none.
    void SkipEnd(const Action<>& onEnded);
    /// The indices of the choices taken, in order.
    const List<int>& SelectChoicID() const override { return m_choicResultData.SelectChoiceId(); }
    bool IsAuto() const { return State() == AdventureState::AUTO; }
    /// Fast read, as a hold on the screen starts it; with `isStop`, back to normal reading.
    void StartFastRead();
    void StopFastRead(bool isStop);
    /// With `isEnable`, every command runs at once until one may not be skipped.
    void SetEnableAlwaysSkipState(bool isEnable);
    /// The story viewer's own default mode, which it keeps here; a play does not read it.
    void SetDefaultState(AdventureState state) override { m_defaultState = state; }
    AdventureState DefaultState() const { return m_defaultState; }

    // For the commands.

    /// The profile of that id, over the stage; `onEnded` once it has closed, at once for none or while
    /// skipping.
    void ShowCharaProfile(u32 profileId, Action<> onEnded);
    /// What finishes the running command's work at once when the player starts to skip. It replaces the one
    /// kept before, and stays after its work has ended.
    void AddExitCommandEvent(Finish exitAction) { OnExitCommandEvent = std::move(exitAction); }
    bool IsSkipping() const { return m_canSkipCommand && IsInSkipState(); }
    /// Run and cleared by every tap, the automatic mode's included.
    Event<> OnTapEvent;
    /// Run and cleared by every tap of the player, after `OnTapEvent`; never by the automatic mode.
    Event<> OnTapEventWithoutAuto;

    /// Sets the object up in those clothes, and notes whom it stands for when it speaks; `onEnded` runs when
    /// the character manager reports it set, or at once, and nothing else, without a clothes row.
    void SetCharacter(const Cue& cue, const string& objectId, u32 charaId, const string& clothesName,
                      const string& showName);
    /// The caption's show, stay and hide, one after another; a tap of the player cuts the stay short. Each
    /// step that starts while the story is skipping is over at once. The line ends once the caption has gone.
    Finish ShowTelop(const Cue& cue, const string& text, float waitTime, int fontSize);
    /// With the line's brightness first, so that nobody appears with the brightness of her last scene.
    Finish ShowCharacter(const Cue& cue, const Ids& objectId, Vec2 position, ShowType showType, float time,
                         float brightness);
    /// Spoken by the character that the name stands for, if it is an object id; else by that name, as it is.
    Finish ShowMessage(const Cue& cue, const MessageLine& line);
    Finish ShowChoices(const Cue& cue, const List<Choice>& choices);
    /// A choice without a label of its own is judged by the manager, and leads to one of the two given.
    Finish ShowChoicesForGuestCharaEvent(const Cue& cue, const List<Choice>& choices,
                                         const string& successLabel, const string& failureLabel);
    /// To the first line with that label, if there is one.
    void JumpLabel(const string& label);
    void JumpPoint() {}
    void StartSubTask(const string& label);
    void EndSubTask();
    /// The whole screen, around where it stands.
    Finish DoShakeScreen(const Cue& cue, ShakeType shakeType, float time, float power);
    /// Each of the characters; ids without one are passed over.
    Finish DoShakeCharacter(const Cue& cue, const Ids& objectId, ShakeType shakeType, float time,
                            float power);
    /// The ripple; none while skipping.
    Finish DoPlayScreenEffect(const Cue& cue, ScreenEffectType effectType);
    void DoStopScreenEffect();
    Finish WaitForSeconds(const Cue& cue, float seconds);
    /// Calls `onEnded` after `time` seconds of game time, or at its first step for none.
    Routine WaitForSecondsRoutine(float time, Action<> onEnded);
    /// Calls `onEnded` once `condition` holds, tried at its first step and then once a frame; at once without
    /// a condition.
    Routine WaitForCondition(Func<bool()> condition, Action<> onEnded);
    /// With `isSkip` only calls back. Otherwise runs `routine` on the scene, and gives what stops it and
    /// calls back.
    Finish DoExecutRoutine(Routine routine, bool isSkip, Action<> onEnded);
    /// Ends at the next tap, with the tap icon shown while it waits when `showIcon`.
    Finish WaitForTap(const Cue& cue, bool showIcon);
    void EndAdventure();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void RegisterControls();

    // The handlers of the commands' events, which the scene holds while it exists (command_handlers.cpp).
    void RegisterCommandEvents();
    template <class... Args>
    void Handle(Action<Args...>& field, std::type_identity_t<void (AdventureScene::*)(Args...)> handler);
    /// For a command's work that starts now.
    Cue CueOf(const Action<>& onEnded);
    /// Every command passes here. One that may not be skipped first ends any skipping.
    void SkipOrRun(bool canSkip, Action<> action);
    void SetBackground(const string& bgName, Action<> onEnded);
    void ChangeBackground(const string& bgName, ShowType showType, Action<> onEnded);
    void SetEnableBackgroundBlur(bool isEnable, Action<> onEnded);
    void ShowPicture(const string& pictureName, float posX, float posY, ShowType showType, float time,
                     Action<> onEnded);
    void HidePicture(const string& pictureName, ShowType hideType, float time, Action<> onEnded);
    void FadeInOut(float time, const string& hexColor, LayerType layerType, bool fadeIn, Action<> onEnded);
    void ShowTelop(const string& text, float waitTime, int fontSize, Action<> onEnded);
    /// `time` is not used: the window shows or hides at once.
    void ShowMessageWindow(bool show, float time, bool isClear, Action<> onEnded);
    void SetCharacter(const string& objectId, u32 charaId, const string& clothesName, const string& showName,
                      Action<> onEnded);
    void ShowCharacter(const string& objectId, float posX, float posY, ShowType showType, float time,
                       float brightness, Action<> onEnded);
    void HideCharacter(const string& objectId, ShowType hideType, float time, Action<> onEnded);
    void SetCharacterDirection(const string& objectId, FlipType flipType, Action<> onEnded);
    void SetCharacterBrightness(const string& objectId, float brightness, float time, Action<> onEnded);
    void MoveCharacter(const string& objectId, float posX, float posY, MoveType moveType, float time,
                       Action<> onEnded);
    void JumpCharacter(const string& objectId, float height, float time, int count, Action<> onEnded);
    void ShakeCharacter(const string& objectId, ShakeType shakeType, float time, float power,
                        Action<> onEnded);
    void SetExpression(const string& objectId, ExpressionType expressionType, Action<> onEnded);
    void ShowEmotion(const string& objectId, const string& emotionName, const List<FlipType>& flipType,
                     float offsetX, float offsetY, Action<> onEnded);
    void HideEmotion(const string& objectId, Action<> onEnded);
    void ShowMessage(const string& name, const string& message, float interval, bool isClear,
                     const string& autoBrightnessId, int fontSize, const string& voiceName,
                     const string& mobSpriteName, const string& commonVoiceName, Action<> onEnded);
    void ShakeScreen(ShakeType shakeType, float time, float power, Action<> onEnded);
    void ShowChoices(const List<string>& choices, Action<> onEnded);
    void ShowChoicesForGuestCharaEvent(const List<string>& choices, const string& successLabel,
                                       const string& failureLabel, Action<> onEnded);
    void JumpLabel(const string& label, Action<> onEnded);
    void WaitForSeconds(float time, Action<> onEnded);
    void WaitForTap(bool showIcon, Action<> onEnded);
    void PlaySe(const string& id, const string& seName, float volume, bool isLoop, Action<> onEnded);
    void StopSe(const string& id, bool fadeOut, float time, Action<> onEnded);
    void PlayBgm(const string& bgmName, float volume, bool isLoop, Action<> onEnded);
    void StopBgm(bool fadeOut, float time, Action<> onEnded);
    void PlayScreenEffect(ScreenEffectType effectType, Action<> onEnded);
    void StopScreenEffect(Action<> onEnded);
    void StartSubTask(const string& label, Action<> onEnded);
    void EndSubTask(Action<> onEnded);
    void EndAdventure(Action<> onEnded);
    void Start(bool isEnableAlwaysSkip, const Action<>& onStart);
    void StepRunner();
    void Abort(const Error& error);
    void UpdateAutoMode();
    void OnScriptEnded();
    void Cleanup();

    AdventureState State() const { return m_selectedState.Value(); }
    bool IsInSkipState() const { return State() >= AdventureState::SKIP; }
    /// The player's way to a mode: asking for the present one returns to normal.
    void SetState(AdventureState state);
    void EnterState(AdventureState state);
    /// Entering fast read, always skip or skip to the end finishes the running command's work at once.
    void RunExitAction();
    void OfferSkip();
    void ShowFront(bool isShown);
    void Tap();
    int FindAtLabel(const string& label) const;
    /// Goes on at `index`; false, and nothing done, for a negative one.
    bool JumpCommand(int index);
    /// `resolve` turns the index and label taken into the label to jump to.
    using Resolve = Action<int, string, Action<string>>;
    Finish Choose(const Cue& cue, const List<Choice>& choices, const Resolve& resolve);

    /// Switched off when the scene is made.
    List<Ref<SceneObject>> m_deactiveObjectList;
    Ref<SceneObject> m_sceneUIRoot;
    /// What the screen shakes move.
    Ref<SceneObject> m_ScreenRoot;
    /// What the hide button hides.
    Ref<SceneObject> m_frontUI;
    /// The base layer, which makes way for a profile.
    Ref<Widget> m_baseUIAnimation;
    Ref<UIButtonEvent> m_hitUI;
    Ref<UIButtonEvent> m_showButtonUI;
    Ref<SceneObject> m_tapWaitIconUI;
    Ref<SceneObject> m_skipTextUI;
    Ref<PageTitleUI> m_pageTitleUI;
    Ref<MenuUI> m_menuUI;
    Ref<MessageUI> m_messageUI;
    Ref<CharacterManager> m_characterManager;
    Ref<BackgroundManager> m_backgroundManager;
    Ref<PictureManager> m_pictureManager;
    Ref<ScreenEffectManager> m_screenEffectManager;
    Ref<PlayAdventureCheckUI> m_playAdvCheckUI;
    Ref<CharaProfileUI> m_charaProfileUI;
    Ref<TelopUI> m_telopUI;
    Ref<ChoiceUI> m_choiceUI;
    Ref<LogDialogUI> m_logDialogUI;
    Ref<AdvFadeManager> m_fadeManager;
    /// Seconds between two steps of the runner in fast reading, at least.
    float m_updateInterval = 0.017f;
    float m_autoModeWaitTime = AUTO_MODE_WAIT_TIME;

    CommandController m_commandController;
    ShakeManager m_shakeManager;
    Ref<AdventureManager> m_advManager;
    /// The playing story's lines.
    List<string> m_commandList;
    /// Choices are taken by `OnChoiceEvent`; until the player changes the mode.
    bool m_isAutoChoice = false;
    /// The caller's, given a finish callback when the script has run out.
    Action<Action<>> m_onLastCommand;
    /// The backlog's, taken as the play starts.
    string m_logTitle = "ログ";
    /// The size of the message text, at every play start.
    int m_defaultFontSize = DEFAULT_MSG_FONT_SIZE;
    AdvVoiceData m_voiceData;
    Action<> m_onEnded;
    Selectable<AdventureState> m_selectedState{AdventureState::NORMAL};
    AdventureState m_defaultState = AdventureState::NORMAL;
    bool m_isEnded = true;
    bool m_canSkipCommand = false;
    Selectable<bool> m_isOpenMenu{false};
    /// The front layer is hidden.
    Selectable<bool> m_isHide{false};
    /// The story may be skipped; the menu follows it.
    Selectable<bool> m_canSkip{false};
    float m_updateTime = 0;
    float m_waitingTime = 0;
    /// The exit action of the running command.
    Finish OnExitCommandEvent;
    /// The caller's automatic choice: from the number of choices to the index to take.
    Func<int(int)> OnChoiceEvent;
    /// The lines at which the running sub tasks were started.
    List<int> m_saveCommandIndex;
    ChoicResultData m_choicResultData;
    /// Whom each object id stands for when it speaks, as the `SetCharacter` lines had it.
    Dictionary<string, CharacterInfo> m_characterInfo;
    /// Folds the script's lines into pages.
    MessageManager m_messageManager;
    /// The filed pages, newest first.
    List<LogItemUIData> m_messageLog;
    /// The base layer's fade around a profile.
    Tween m_baseUIFade;
    /// What finishes the steps reached so far, for each caption line still running. A line holds its own only
    /// weakly, so that one left unfinished when the story ends holds nothing.
    List<std::shared_ptr<List<Finish>>> m_telopRuns;

    KELM_FIELDS(m_deactiveObjectList, m_sceneUIRoot, m_ScreenRoot, m_frontUI, m_baseUIAnimation, m_hitUI,
                m_showButtonUI, m_tapWaitIconUI, m_skipTextUI, m_pageTitleUI, m_menuUI, m_messageUI,
                m_telopUI, m_choiceUI, m_logDialogUI, m_fadeManager, m_characterManager, m_backgroundManager,
                m_pictureManager, m_screenEffectManager, m_playAdvCheckUI, m_charaProfileUI, m_updateInterval,
                m_autoModeWaitTime, m_defaultFontSize)
};

} // namespace kelm::adventure
