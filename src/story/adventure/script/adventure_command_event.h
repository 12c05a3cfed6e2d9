#pragma once

#include "base/action.h"
#include "base/list.h"
#include "base/types.h"
#include "content/story/vocabulary.h"
#include "story/adventure/stage/screen_effects.h"

namespace kelm::adventure {

/// Where a script's commands hand their work to the story scene: one handler per kind of work. The scene
/// assigns its own while it exists; until then, and after `ResetEvent`, each does nothing, so a line that
/// waits never ends. Every handler but `DoSkipOrRun` is given `onEnded` last, to call once the work is done.
struct AdventureCommandEvent {
    using SetBackground = Action<const string& /*bgName*/, Action<>>;
    using ChangeBackground = Action<const string& /*bgName*/, ShowType, Action<>>;
    using ShowPicture = Action<const string& /*pictureName*/, float /*posX*/, float /*posY*/, ShowType,
                               float /*time*/, Action<>>;
    using HidePicture =
        Action<const string& /*pictureName*/, ShowType /*hideType*/, float /*time*/, Action<>>;
    using FadeInOut =
        Action<float /*time*/, const string& /*hexColor*/, LayerType, bool /*fadeIn*/, Action<>>;
    using ShowTelop = Action<const string& /*text*/, float /*waitTime*/, int /*fontSize*/, Action<>>;
    using ShowMessageWindow = Action<bool /*show*/, float /*time*/, bool /*isClear*/, Action<>>;
    using ShowCharaProfile = Action<u32 /*profileId*/, Action<>>;
    using SetCharacter = Action<const string& /*objectId*/, u32 /*charaId*/, const string& /*clothesName*/,
                                const string& /*showName*/, Action<>>;
    using ShowCharacter = Action<const string& /*objectId*/, float /*posX*/, float /*posY*/, ShowType,
                                 float /*time*/, float /*brightness*/, Action<>>;
    using HideCharacter = Action<const string& /*objectId*/, ShowType /*hideType*/, float /*time*/, Action<>>;
    using SetCharacterDirection = Action<const string& /*objectId*/, FlipType, Action<>>;
    using SetCharacterBrightness =
        Action<const string& /*objectId*/, float /*brightness*/, float /*time*/, Action<>>;
    using MoveCharacter = Action<const string& /*objectId*/, float /*posX*/, float /*posY*/, MoveType,
                                 float /*time*/, Action<>>;
    using JumpCharacter =
        Action<const string& /*objectId*/, float /*height*/, float /*time*/, int /*count*/, Action<>>;
    using ShakeCharacter =
        Action<const string& /*objectId*/, ShakeType, float /*time*/, float /*power*/, Action<>>;
    using SetExpression = Action<const string& /*objectId*/, ExpressionType, Action<>>;
    using ShowEmotion = Action<const string& /*objectId*/, const string& /*emotionName*/,
                               const List<FlipType>&, float /*offsetX*/, float /*offsetY*/, Action<>>;
    using HideEmotion = Action<const string& /*objectId*/, Action<>>;
    using ShowMessage =
        Action<const string& /*name*/, const string& /*message*/, float /*interval*/, bool /*isClear*/,
               const string& /*autoBrightnessId*/, int /*fontSize*/, const string& /*voiceName*/,
               const string& /*mobSpriteName*/, const string& /*commonVoiceName*/, Action<>>;
    using ShakeScreen = Action<ShakeType, float /*time*/, float /*power*/, Action<>>;
    using ShowChoices = Action<const List<string>& /*choices*/, Action<>>;
    using ShowChoicesForGuestCharaEvent =
        Action<const List<string>& /*choices*/, const string& /*successLabel*/,
               const string& /*failureLabel*/, Action<>>;
    using JumpLabel = Action<const string& /*label*/, Action<>>;
    using WaitForSeconds = Action<float /*time*/, Action<>>;
    using WaitForTap = Action<bool /*showIcon*/, Action<>>;
    using PlaySe =
        Action<const string& /*id*/, const string& /*seName*/, float /*volume*/, bool /*isLoop*/, Action<>>;
    using StopSe = Action<const string& /*id*/, bool /*fadeOut*/, float /*time*/, Action<>>;
    using PlayBgm = Action<const string& /*bgmName*/, float /*volume*/, bool /*isLoop*/, Action<>>;
    using StopBgm = Action<bool /*fadeOut*/, float /*time*/, Action<>>;
    using SetEnableBackgroundBlur = Action<bool /*isEnable*/, Action<>>;
    using PlayScreenEffect = Action<ScreenEffectType, Action<>>;
    using StopScreenEffect = Action<Action<>>;
    using StartSubTask = Action<const string& /*label*/, Action<>>;
    using EndSubTask = Action<Action<>>;
    using EndAdventure = Action<Action<>>;
    /// Runs the command's action, or first ends the scene's skipping when the command may not be skipped.
    using SkipOrRun = Action<bool /*canSkip*/, Action<> /*action*/>;

    static inline SetBackground DoSetBackground;
    static inline ChangeBackground DoChangeBackground;
    static inline ShowPicture DoShowPicture;
    static inline HidePicture DoHidePicture;
    static inline FadeInOut DoFadeInOut;
    static inline ShowTelop DoShowTelop;
    static inline ShowMessageWindow DoShowMessageWindow;
    static inline ShowCharaProfile DoShowCharaProfile;
    static inline SetCharacter DoSetCharacter;
    static inline ShowCharacter DoShowCharacter;
    static inline HideCharacter DoHideCharacter;
    static inline SetCharacterDirection DoSetCharacterDirection;
    static inline SetCharacterBrightness DoSetCharacterBrightness;
    static inline MoveCharacter DoMoveCharacter;
    static inline JumpCharacter DoJumpCharacter;
    static inline ShakeCharacter DoShakeCharacter;
    static inline SetExpression DoSetExpression;
    static inline ShowEmotion DoShowEmotion;
    static inline HideEmotion DoHideEmotion;
    static inline ShowMessage DoShowMessage;
    static inline ShakeScreen DoShakeScreen;
    static inline ShowChoices DoShowChoices;
    static inline ShowChoicesForGuestCharaEvent DoShowChoicesForGusetCharaEvent;
    static inline JumpLabel DoJumpLabel;
    static inline WaitForSeconds DoWaitForSeconds;
    static inline WaitForTap DoWaitForTap;
    static inline PlaySe DoPlaySe;
    static inline StopSe DoStopSe;
    static inline PlayBgm DoPlayBgm;
    static inline StopBgm DoStopBgm;
    static inline SetEnableBackgroundBlur DoSetEnableBackgroundBlur;
    static inline PlayScreenEffect DoPlayScreenEffect;
    static inline StopScreenEffect DoStopScreenEffect;
    static inline StartSubTask DoStartSubTask;
    static inline EndSubTask DoEndSubTask;
    static inline EndAdventure DoEndAdventure;
    static inline SkipOrRun DoSkipOrRun;

    /// Every handler back to one that does nothing.
    static void ResetEvent();
};

} // namespace kelm::adventure
