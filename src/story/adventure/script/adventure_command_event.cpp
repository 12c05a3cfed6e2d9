/*
 * Clears the static handlers through which script commands reach the scene, so that a command
 * started later finds nothing left over from the scene that had assigned them.
 */
#include "story/adventure/script/adventure_command_event.h"

namespace kelm::adventure {

void AdventureCommandEvent::ResetEvent() {
    // An empty callback does nothing when it is called.
    auto reset = [](auto&... handlers) { ((handlers = {}), ...); };
    // The handlers are listed by hand; one left out would keep its last assigned callback after a
    // reset.
    reset(DoSetBackground, DoChangeBackground, DoShowPicture, DoHidePicture, DoFadeInOut, DoShowTelop,
          DoShowMessageWindow, DoShowCharaProfile, DoSetCharacter, DoShowCharacter, DoHideCharacter,
          DoSetCharacterDirection, DoSetCharacterBrightness, DoMoveCharacter, DoJumpCharacter,
          DoShakeCharacter, DoSetExpression, DoShowEmotion, DoHideEmotion, DoShowMessage, DoShakeScreen,
          DoShowChoices, DoShowChoicesForGusetCharaEvent, DoJumpLabel, DoWaitForSeconds, DoWaitForTap,
          DoPlaySe, DoStopSe, DoPlayBgm, DoStopBgm, DoSetEnableBackgroundBlur, DoPlayScreenEffect,
          DoStopScreenEffect, DoStartSubTask, DoEndSubTask, DoEndAdventure, DoSkipOrRun);
}

} // namespace kelm::adventure
