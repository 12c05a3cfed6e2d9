// What the scene does for each event of the script's commands: which part does the work, when the command
// ends, and what is left as the exit action for the player's skip.

#include "story/adventure/adventure_scene.h"

#include "core/task.h"
#include "master/charas/chara_clothes.h"
#include "platform/widgets/widget.h"
#include "story/adventure/panels/chara_profile_ui.h"
#include "story/adventure/panels/message_ui.h"
#include "story/adventure/script/adventure_command_event.h"
#include "story/adventure/stage/background_manager.h"
#include "story/adventure/stage/picture_manager.h"
#include "story/adventure/stage/screen_effects.h"
#include "story/adventure/stage/story_sound.h"

namespace kelm::adventure {
namespace {

using Event = AdventureCommandEvent;

/// Seconds of the base layer's fade out before a profile, and of its fade back after.
constexpr float BASE_UI_FADE_DURATION = 0.25f;

Ids IdsOf(const string& objectId) {
    return {Split(objectId, '/')};
}

List<Choice> ChoicesOf(const List<string>& settings) {
    List<Choice> choices;
    for (const string& setting : settings) choices.emplace_back(setting);
    return choices;
}

} // namespace

template <class... Args>
void AdventureScene::Handle(Action<Args...>& field,
                            std::type_identity_t<void (AdventureScene::*)(Args...)> handler) {
    field = Weak(this, [this, handler](detail::Param<Args>... args) { (this->*handler)(args...); });
}

void AdventureScene::RegisterCommandEvents() {
    Handle(Event::DoSetBackground, &AdventureScene::SetBackground);
    Handle(Event::DoChangeBackground, &AdventureScene::ChangeBackground);
    Handle(Event::DoShowPicture, &AdventureScene::ShowPicture);
    Handle(Event::DoHidePicture, &AdventureScene::HidePicture);
    Handle(Event::DoFadeInOut, &AdventureScene::FadeInOut);
    Handle(Event::DoShowTelop, &AdventureScene::ShowTelop);
    Handle(Event::DoShowMessageWindow, &AdventureScene::ShowMessageWindow);
    Handle(Event::DoShowCharaProfile, &AdventureScene::ShowCharaProfile);
    Handle(Event::DoSetCharacter, &AdventureScene::SetCharacter);
    Handle(Event::DoShowCharacter, &AdventureScene::ShowCharacter);
    Handle(Event::DoHideCharacter, &AdventureScene::HideCharacter);
    Handle(Event::DoSetCharacterDirection, &AdventureScene::SetCharacterDirection);
    Handle(Event::DoSetCharacterBrightness, &AdventureScene::SetCharacterBrightness);
    Handle(Event::DoMoveCharacter, &AdventureScene::MoveCharacter);
    Handle(Event::DoJumpCharacter, &AdventureScene::JumpCharacter);
    Handle(Event::DoShakeCharacter, &AdventureScene::ShakeCharacter);
    Handle(Event::DoSetExpression, &AdventureScene::SetExpression);
    Handle(Event::DoShowEmotion, &AdventureScene::ShowEmotion);
    Handle(Event::DoHideEmotion, &AdventureScene::HideEmotion);
    Handle(Event::DoShowMessage, &AdventureScene::ShowMessage);
    Handle(Event::DoShakeScreen, &AdventureScene::ShakeScreen);
    Handle(Event::DoShowChoices, &AdventureScene::ShowChoices);
    Handle(Event::DoShowChoicesForGusetCharaEvent, &AdventureScene::ShowChoicesForGuestCharaEvent);
    Handle(Event::DoJumpLabel, &AdventureScene::JumpLabel);
    Handle(Event::DoWaitForSeconds, &AdventureScene::WaitForSeconds);
    Handle(Event::DoWaitForTap, &AdventureScene::WaitForTap);
    Handle(Event::DoPlaySe, &AdventureScene::PlaySe);
    Handle(Event::DoStopSe, &AdventureScene::StopSe);
    Handle(Event::DoPlayBgm, &AdventureScene::PlayBgm);
    Handle(Event::DoStopBgm, &AdventureScene::StopBgm);
    Handle(Event::DoSetEnableBackgroundBlur, &AdventureScene::SetEnableBackgroundBlur);
    Handle(Event::DoPlayScreenEffect, &AdventureScene::PlayScreenEffect);
    Handle(Event::DoStopScreenEffect, &AdventureScene::StopScreenEffect);
    Handle(Event::DoStartSubTask, &AdventureScene::StartSubTask);
    Handle(Event::DoEndSubTask, &AdventureScene::EndSubTask);
    Handle(Event::DoEndAdventure, &AdventureScene::EndAdventure);
    Handle(Event::DoSkipOrRun, &AdventureScene::SkipOrRun);
}

Cue AdventureScene::CueOf(const Action<>& onEnded) {
    return {IsSkipping(), onEnded, Weak(this, [this] { return IsSkipping(); })};
}

void AdventureScene::SkipOrRun(bool canSkip, Action<> action) {
    m_canSkipCommand = canSkip;
    canSkip ? action() : SkipEnd(action);
}

void AdventureScene::SetBackground(const string& bgName, Action<> onEnded) {
    m_backgroundManager->SetBackground(CueOf(onEnded), bgName);
    AddExitCommandEvent(onEnded);
}

void AdventureScene::ChangeBackground(const string& bgName, ShowType showType, Action<> onEnded) {
    AddExitCommandEvent(m_backgroundManager->ChangeBackground(CueOf(onEnded), bgName, showType));
}

void AdventureScene::SetEnableBackgroundBlur(bool isEnable, Action<> onEnded) {
    m_backgroundManager->SetEnableBlur(isEnable);
    onEnded();
}

void AdventureScene::ShowPicture(const string& pictureName, float posX, float posY, ShowType showType,
                                 float time, Action<> onEnded) {
    AddExitCommandEvent(m_pictureManager->Show(CueOf(onEnded), pictureName, {posX, posY}, showType, time));
}

void AdventureScene::HidePicture(const string& pictureName, ShowType hideType, float time, Action<> onEnded) {
    AddExitCommandEvent(m_pictureManager->Hide(CueOf(onEnded), pictureName, hideType, time));
}

void AdventureScene::FadeInOut(float time, const string& hexColor, LayerType layerType, bool fadeIn,
                               Action<> onEnded) {
    AddExitCommandEvent(m_fadeManager->FadeInOut(CueOf(onEnded), time, hexColor, layerType, fadeIn));
}

void AdventureScene::ShowTelop(const string& text, float waitTime, int fontSize, Action<> onEnded) {
    AddExitCommandEvent(ShowTelop(CueOf(onEnded), text, waitTime, fontSize));
}

void AdventureScene::ShowMessageWindow(bool show, float /*time*/, bool isClear, Action<> onEnded) {
    if (isClear) {
        // A write still under way is dropped with its end: the line it belonged to did not hold the story.
        m_messageUI->ClearName();
        m_messageUI->ClearMessage();
        m_messageUI->ClearMobTesture();
    }
    m_messageUI->SetShowWindow(show);
    onEnded();
    AddExitCommandEvent(onEnded);
}

// Once on the screen, a profile is not cut short by a skip: it runs until the player has read it, so it
// leaves no exit action.
void AdventureScene::ShowCharaProfile(u32 profileId, Action<> onEnded) {
    const Ptr<CharaProfileMst> profile = CharaProfileTable::FindAtCharaProfileId(profileId);
    if (!profile || profileId == 0 || IsSkipping()) return onEnded();
    const Ref<CharaProfileUI> panel = m_charaProfileUI;
    panel->SetMainBG(m_backgroundManager->MainTex());
    // The story's own figures and windows make way over the background in force, and come back after; each
    // fade goes on from where the layer stands.
    const auto fade = [this](float to) -> Step {
        return Weak(this, [this, to](Action<> next) {
            m_baseUIFade = Tweens::To(Weak(m_baseUIAnimation, &Widget::SetAlpha), m_baseUIAnimation->Alpha(),
                                      to, BASE_UI_FADE_DURATION)
                               .SetEase(Ease::Linear)
                               .OnComplete(next);
        });
    };
    SingleTask task;
    task.Add("FadeOut", fade(0));
    task.Add("Play", Weak(panel, [panel, profile](Action<> next) { panel->Play(profile, next); }));
    task.Add("FadeIn", fade(1));
    task.Play("AdventureScene.ShowCharaProfile", [panel, onEnded] {
        if (panel) panel->SetMainBG(nullptr);
        onEnded();
    });
}

void AdventureScene::SetCharacter(const string& objectId, u32 charaId, const string& clothesName,
                                  const string& showName, Action<> onEnded) {
    SetCharacter(CueOf(onEnded), objectId, charaId, clothesName, showName);
}

void AdventureScene::ShowCharacter(const string& objectId, float posX, float posY, ShowType showType,
                                   float time, float brightness, Action<> onEnded) {
    AddExitCommandEvent(
        ShowCharacter(CueOf(onEnded), IdsOf(objectId), {posX, posY}, showType, time, brightness));
}

void AdventureScene::HideCharacter(const string& objectId, ShowType hideType, float time, Action<> onEnded) {
    AddExitCommandEvent(m_characterManager->HideCharacter(CueOf(onEnded), IdsOf(objectId), hideType, time));
}

void AdventureScene::SetCharacterDirection(const string& objectId, FlipType flipType, Action<> onEnded) {
    m_characterManager->SetDirection(IdsOf(objectId), flipType);
    onEnded();
}

void AdventureScene::SetCharacterBrightness(const string& objectId, float brightness, float time,
                                            Action<> onEnded) {
    m_characterManager->SetBrightness(CueOf(onEnded), IdsOf(objectId), brightness, time);
    AddExitCommandEvent(onEnded);
}

void AdventureScene::MoveCharacter(const string& objectId, float posX, float posY, MoveType /*moveType*/,
                                   float time, Action<> onEnded) {
    AddExitCommandEvent(
        m_characterManager->MoveCharacter(CueOf(onEnded), IdsOf(objectId), {posX, posY}, time));
}

void AdventureScene::JumpCharacter(const string& objectId, float height, float time, int count,
                                   Action<> onEnded) {
    AddExitCommandEvent(
        m_characterManager->JumpCharacter(CueOf(onEnded), IdsOf(objectId), height, time, count));
}

void AdventureScene::ShakeCharacter(const string& objectId, ShakeType shakeType, float time, float power,
                                    Action<> onEnded) {
    AddExitCommandEvent(DoShakeCharacter(CueOf(onEnded), IdsOf(objectId), shakeType, time, power));
}

void AdventureScene::SetExpression(const string& objectId, ExpressionType expressionType, Action<> onEnded) {
    m_characterManager->SetExpression(CueOf(onEnded), IdsOf(objectId), expressionType);
    AddExitCommandEvent(onEnded);
}

void AdventureScene::ShowEmotion(const string& objectId, const string& emotionName,
                                 const List<FlipType>& flipType, float offsetX, float offsetY,
                                 Action<> onEnded) {
    m_characterManager->ShowEmotion(CueOf(onEnded), IdsOf(objectId), emotionName, flipType,
                                    {offsetX, offsetY});
    // A hold ends the line at once; the mark plays on to its end.
    AddExitCommandEvent(onEnded);
}

void AdventureScene::HideEmotion(const string& objectId, Action<> onEnded) {
    m_characterManager->HideEmotion(IdsOf(objectId));
    onEnded();
}

void AdventureScene::ShowMessage(const string& name, const string& message, float interval, bool isClear,
                                 const string& autoBrightnessId, int fontSize, const string& voiceName,
                                 const string& mobSpriteName, const string& commonVoiceName,
                                 Action<> onEnded) {
    const MessageLine line{name,     message,   interval,      isClear,        IdsOf(autoBrightnessId),
                           fontSize, voiceName, mobSpriteName, commonVoiceName};
    AddExitCommandEvent(ShowMessage(CueOf(onEnded), line));
}

void AdventureScene::ShakeScreen(ShakeType shakeType, float time, float power, Action<> onEnded) {
    AddExitCommandEvent(DoShakeScreen(CueOf(onEnded), shakeType, time, power));
}

void AdventureScene::ShowChoices(const List<string>& choices, Action<> onEnded) {
    ShowChoices(CueOf(onEnded), ChoicesOf(choices));
}

void AdventureScene::ShowChoicesForGuestCharaEvent(const List<string>& choices, const string& successLabel,
                                                   const string& failureLabel, Action<> onEnded) {
    ShowChoicesForGuestCharaEvent(CueOf(onEnded), ChoicesOf(choices), successLabel, failureLabel);
}

void AdventureScene::JumpLabel(const string& label, Action<> onEnded) {
    JumpLabel(label);
    onEnded();
}

void AdventureScene::WaitForSeconds(float time, Action<> onEnded) {
    AddExitCommandEvent(WaitForSeconds(CueOf(onEnded), time));
}

void AdventureScene::WaitForTap(bool showIcon, Action<> onEnded) {
    AddExitCommandEvent(WaitForTap(CueOf(onEnded), showIcon));
}

void AdventureScene::PlaySe(const string& /*id*/, const string& seName, float volume, bool isLoop,
                            Action<> onEnded) {
    AddExitCommandEvent(
        GetComponentInChildren<StorySound>(true)->PlaySe(CueOf(onEnded), seName, volume, isLoop));
}

void AdventureScene::StopSe(const string& /*id*/, bool fadeOut, float time, Action<> onEnded) {
    AddExitCommandEvent(GetComponentInChildren<StorySound>(true)->StopSe(CueOf(onEnded), fadeOut, time));
}

void AdventureScene::PlayBgm(const string& bgmName, float volume, bool isLoop, Action<> onEnded) {
    GetComponentInChildren<StorySound>(true)->PlayBgm(bgmName, volume, isLoop);
    onEnded();
}

void AdventureScene::StopBgm(bool fadeOut, float time, Action<> onEnded) {
    AddExitCommandEvent(GetComponentInChildren<StorySound>(true)->StopBgm(CueOf(onEnded), fadeOut, time));
}

void AdventureScene::PlayScreenEffect(ScreenEffectType effectType, Action<> onEnded) {
    AddExitCommandEvent(DoPlayScreenEffect(CueOf(onEnded), effectType));
}

void AdventureScene::StopScreenEffect(Action<> onEnded) {
    DoStopScreenEffect();
    onEnded();
}

void AdventureScene::StartSubTask(const string& label, Action<> onEnded) {
    StartSubTask(label);
    onEnded();
}

void AdventureScene::EndSubTask(Action<> onEnded) {
    EndSubTask();
    onEnded();
}

void AdventureScene::EndAdventure(Action<> onEnded) {
    EndAdventure();
    onEnded();
}

} // namespace kelm::adventure
