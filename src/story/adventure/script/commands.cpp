/*
 * Fills in how each command reads its line and raises its event, and holds the table that turns a
 * name in a script into a command. The name finds a factory, the factory builds the command, the
 * constructor fills the fields through `Parameters`, and `DoStart` later sends them to the scene.
 * The order inside `Into` follows the line, the order inside `Raise` follows the handler, and both
 * have to hold. A new command needs its class, its constructor and `DoStart`, and a row in the
 * table.
 */
#include "story/adventure/script/commands.h"

#include "core/dictionary.h"
#include "story/adventure/script/adventure_commands.h"
#include "story_kit/adventure_manager.h"

namespace kelm::adventure {
namespace {

using Event = AdventureCommandEvent;

} // namespace

// The base constructor gets the same arguments and takes `WAIT` and `CAN_SKIP` from them; the body
// reads only what belongs to this command.
SetBackgroundCommand::SetBackgroundCommand(const CommandArugments& arguments)
    : AdventureCommandBase(arguments) {
    Parameters(arguments).Into(m_bgName);
}
void SetBackgroundCommand::DoStart() {
    // `onEnded` is not named in these calls, because `Raise` adds it after the last value.
    Raise(Event::DoSetBackground, m_bgName);
}

ChangeBackgroundCommand::ChangeBackgroundCommand(const CommandArugments& arguments)
    : AdventureCommandBase(arguments) {
    // The type of each field decides how its parameter is read, so the second one has to name a
    // `ShowType`.
    Parameters(arguments).Into(m_bgName, m_showType);
}
void ChangeBackgroundCommand::DoStart() {
    Raise(Event::DoChangeBackground, m_bgName, m_showType);
}

ShowPictureCommand::ShowPictureCommand(const CommandArugments& arguments) : AdventureCommandBase(arguments) {
    // With 120, 40, a show type and 0.5 after the name, `m_posX` becomes 120, `m_posY` 40 and
    // `m_time` 0.5. The position and time are all floats, so a wrong order here would go unnoticed
    // by the compiler.
    Parameters(arguments).Into(m_pictureName, m_posX, m_posY, m_shoeType, m_time);
}
void ShowPictureCommand::DoStart() {
    Raise(Event::DoShowPicture, m_pictureName, m_posX, m_posY, m_shoeType, m_time);
}

HidePictureCommand::HidePictureCommand(const CommandArugments& arguments) : AdventureCommandBase(arguments) {
    // The type comes before the time, and there is no position to read.
    Parameters(arguments).Into(m_pictureName, m_hiedType, m_time);
}
void HidePictureCommand::DoStart() {
    Raise(Event::DoHidePicture, m_pictureName, m_hiedType, m_time);
}

FadeInCommand::FadeInCommand(const CommandArugments& arguments) : AdventureCommandBase(arguments) {
    // The time comes first here, while in the picture commands it comes last.
    Parameters(arguments).Into(m_time, m_hexColor, m_layerType);
}
void FadeInCommand::DoStart() {
    // The closing `true` is `fadeIn`, the one thing that sets this call apart from that of
    // `FadeOutCommand`.
    Raise(Event::DoFadeInOut, m_time, m_hexColor, m_layerType, true);
}

FadeOutCommand::FadeOutCommand(const CommandArugments& arguments) : AdventureCommandBase(arguments) {
    Parameters(arguments).Into(m_time, m_hexColor, m_layerType);
}
void FadeOutCommand::DoStart() {
    Raise(Event::DoFadeInOut, m_time, m_hexColor, m_layerType, false);
}

ShowTelopCommand::ShowTelopCommand(const CommandArugments& arguments) : AdventureCommandBase(arguments) {
    Parameters(arguments).Into(m_text, m_waitTime, m_fontSize);
}
void ShowTelopCommand::DoStart() {
    // `m_waitTime` is only passed on. Whether the line itself waits for the telop is decided by
    // `WAIT`.
    Raise(Event::DoShowTelop, m_text, m_waitTime, m_fontSize);
}

ShowMessageWindowCommand::ShowMessageWindowCommand(const CommandArugments& arguments)
    : AdventureCommandBase(arguments) {
    Parameters(arguments).Into(m_isClearMessage);
}
void ShowMessageWindowCommand::DoStart() {
    // Show is fixed to `true` and the time to 0, so only the clear flag varies from line to line.
    Raise(Event::DoShowMessageWindow, true, 0.0f, m_isClearMessage);
}

HideMessageWindowCommand::HideMessageWindowCommand(const CommandArugments& arguments)
    : AdventureCommandBase(arguments) {}
void HideMessageWindowCommand::DoStart() {
    // Uses the same event with show set to `false`. The last `false` means that hiding the window
    // does not ask for the message to be cleared.
    Raise(Event::DoShowMessageWindow, false, 0.0f, false);
}

ShowCharaProfileCommand::ShowCharaProfileCommand(const CommandArugments& arguments)
    : AdventureCommandBase(arguments) {
    Parameters(arguments).Into(m_profileId);
}
void ShowCharaProfileCommand::DoStart() {
    Raise(Event::DoShowCharaProfile, m_profileId);
}

SetCharacterCommand::SetCharacterCommand(const CommandArugments& arguments)
    : AdventureCommandBase(arguments) {
    // The last two are both strings, so exchanging clothes and `m_shoeName` would compile and send
    // each to the other's place.
    Parameters(arguments).Into(m_objectId, m_charaId, m_clothesName, m_shoeName);
}
void SetCharacterCommand::DoStart() {
    Raise(Event::DoSetCharacter, m_objectId, m_charaId, m_clothesName, m_shoeName);
}

ShowCharacterCommand::ShowCharacterCommand(const CommandArugments& arguments)
    : AdventureCommandBase(arguments) {
    // The time comes before the brightness: a line ending in 0.3 and 1 gives `m_time` 0.3 and
    // `m_brightness` 1.
    Parameters(arguments).Into(m_objectId, m_posX, m_posY, m_showType, m_time, m_brightness);
}
void ShowCharacterCommand::DoStart() {
    Raise(Event::DoShowCharacter, m_objectId, m_posX, m_posY, m_showType, m_time, m_brightness);
}

HideCharacterCommand::HideCharacterCommand(const CommandArugments& arguments)
    : AdventureCommandBase(arguments) {
    Parameters(arguments).Into(m_objectId, m_hideType, m_time);
}
void HideCharacterCommand::DoStart() {
    Raise(Event::DoHideCharacter, m_objectId, m_hideType, m_time);
}

SetCharacterDirectionCommand::SetCharacterDirectionCommand(const CommandArugments& arguments)
    : AdventureCommandBase(arguments) {
    // No time is read, as `DoSetCharacterDirection` takes none.
    Parameters(arguments).Into(m_objectId, m_flipType);
}
void SetCharacterDirectionCommand::DoStart() {
    Raise(Event::DoSetCharacterDirection, m_objectId, m_flipType);
}

SetCharacterBrightnessCommand::SetCharacterBrightnessCommand(const CommandArugments& arguments)
    : AdventureCommandBase(arguments) {
    Parameters(arguments).Into(m_objectId, m_brightness, m_time);
}
void SetCharacterBrightnessCommand::DoStart() {
    Raise(Event::DoSetCharacterBrightness, m_objectId, m_brightness, m_time);
}

MoveCharacterCommand::MoveCharacterCommand(const CommandArugments& arguments)
    : AdventureCommandBase(arguments) {
    Parameters(arguments).Into(m_objectId, m_posX, m_posY, m_moveType, m_time);
}
void MoveCharacterCommand::DoStart() {
    Raise(Event::DoMoveCharacter, m_objectId, m_posX, m_posY, m_moveType, m_time);
}

JumpCharacterCommand::JumpCharacterCommand(const CommandArugments& arguments)
    : AdventureCommandBase(arguments) {
    // With 30, 0.5 and 2 after the object id, the height is 30, the time 0.5 and the count 2. The
    // count is an `int` and the time a float, and C++ converts between them silently, so their
    // order matters in `Raise` too.
    Parameters(arguments).Into(m_objectId, m_height, m_time, m_count);
}
void JumpCharacterCommand::DoStart() {
    Raise(Event::DoJumpCharacter, m_objectId, m_height, m_time, m_count);
}

ShakeCharacterCommand::ShakeCharacterCommand(const CommandArugments& arguments)
    : AdventureCommandBase(arguments) {
    // Time first, then power, the same order as in `ShakeScreenCommand`.
    Parameters(arguments).Into(m_objectId, m_shakeType, m_time, m_power);
}
void ShakeCharacterCommand::DoStart() {
    Raise(Event::DoShakeCharacter, m_objectId, m_shakeType, m_time, m_power);
}

SetExpressionCommand::SetExpressionCommand(const CommandArugments& arguments)
    : AdventureCommandBase(arguments) {
    Parameters(arguments).Into(m_objectId, m_expressionType);
}
void SetExpressionCommand::DoStart() {
    Raise(Event::DoSetExpression, m_objectId, m_expressionType);
}

ShowEmotionCommand::ShowEmotionCommand(const CommandArugments& arguments) : AdventureCommandBase(arguments) {
    Parameters(arguments).Into(m_objectId, m_emotionName, m_flipType, m_offsetX, m_offsetY);
}
void ShowEmotionCommand::DoStart() {
    // The whole list of directions is copied into the action, so the handler's reference to it
    // does not depend on this command's field.
    Raise(Event::DoShowEmotion, m_objectId, m_emotionName, m_flipType, m_offsetX, m_offsetY);
}

HideEmotionCommand::HideEmotionCommand(const CommandArugments& arguments) : AdventureCommandBase(arguments) {
    Parameters(arguments).Into(m_objectId);
}
void HideEmotionCommand::DoStart() {
    Raise(Event::DoHideEmotion, m_objectId);
}

ShowMessageCommand::ShowMessageCommand(const CommandArugments& arguments) : AdventureCommandBase(arguments) {
    // A named object, where the other constructors use a temporary, because the reading has to go
    // on from the same place over three calls.
    Parameters parameters(arguments);
    parameters.Into(m_name, m_message, m_interval, m_isClear, m_autoBrightnessId, m_fontSize);
    // Steps over the parameter after the font size. Without this the voice name would be taken
    // from it, and the two names after it would shift as well.
    parameters.Skip();
    parameters.Into(m_voiceName, m_mobSpriteName, m_commonVoiceName);
}
void ShowMessageCommand::DoStart() {
    // Nine values, in the order `DoShowMessage` takes them. The skipped parameter has no place
    // here.
    Raise(Event::DoShowMessage, m_name, m_message, m_interval, m_isClear, m_autoBrightnessId, m_fontSize,
          m_voiceName, m_mobSpriteName, m_commonVoiceName);
}

ShakeScreenCommand::ShakeScreenCommand(const CommandArugments& arguments) : AdventureCommandBase(arguments) {
    Parameters(arguments).Into(m_shakeType, m_time, m_power);
}
void ShakeScreenCommand::DoStart() {
    Raise(Event::DoShakeScreen, m_shakeType, m_time, m_power);
}

ShowChoicesCommand::ShowChoicesCommand(const CommandArugments& arguments) : AdventureCommandBase(arguments) {
    Parameters(arguments).Into(m_choices);
}
void ShowChoicesCommand::DoStart() {
    // The callback takes no arguments, so the command learns that the choice is over but not which
    // one was made.
    Raise(Event::DoShowChoices, m_choices);
}

ShowChoicesForGuestCharaEventCommand::ShowChoicesForGuestCharaEventCommand(const CommandArugments& arguments)
    : AdventureCommandBase(arguments) {
    Parameters(arguments).Into(m_choices, m_successLabel, m_failureLabel);
}
void ShowChoicesForGuestCharaEventCommand::DoStart() {
    // Both labels are sent every time; which one is followed is up to the handler.
    Raise(Event::DoShowChoicesForGusetCharaEvent, m_choices, m_successLabel, m_failureLabel);
}

JumpLabelCommand::JumpLabelCommand(const CommandArugments& arguments) : AdventureCommandBase(arguments) {
    Parameters(arguments).Into(m_label);
}
void JumpLabelCommand::DoStart() {
    // The command knows nothing of its place in the script, so the jump itself is the handler's
    // work.
    Raise(Event::DoJumpLabel, m_label);
}

JumpPointCommand::JumpPointCommand(const CommandArugments& arguments) : AdventureCommandBase(arguments) {}
// `Raise` is of no use here, as there is no handler to call. The action sets the end flag itself,
// so a line with `WAIT` is over as soon as the gate runs it, instead of waiting for a callback
// that no one would make.
void JumpPointCommand::DoStart() {
    // The line is there to carry a label; it only passes the skip gate.
    CallAction(Weak(this, [this] { IsEnd(true); }));
}

StartSubTaskCommand::StartSubTaskCommand(const CommandArugments& arguments)
    : AdventureCommandBase(arguments) {
    Parameters(arguments).Into(m_label);
}
void StartSubTaskCommand::DoStart() {
    Raise(Event::DoStartSubTask, m_label);
}

EndSubTaskCommand::EndSubTaskCommand(const CommandArugments& arguments) : AdventureCommandBase(arguments) {}
void EndSubTaskCommand::DoStart() {
    // With no values to pack, the handler receives `onEnded` alone.
    Raise(Event::DoEndSubTask);
}

WaitCommand::WaitCommand(const CommandArugments& arguments) : AdventureCommandBase(arguments) {
    Parameters(arguments).Into(m_waitTime);
}
void WaitCommand::DoStart() {
    // With a time of 1.5 and `WAIT` set, the command stays open until the handler calls back; the
    // 1.5 is never compared with a clock here.
    Raise(Event::DoWaitForSeconds, m_waitTime);
}

WaitForTapCommand::WaitForTapCommand(const CommandArugments& arguments) : AdventureCommandBase(arguments) {}
void WaitForTapCommand::DoStart() {
    // `true` is `showIcon`; the line has no way to turn the icon off.
    Raise(Event::DoWaitForTap, true);
}

EnableBackgroundBlurCommand::EnableBackgroundBlurCommand(const CommandArugments& arguments)
    : AdventureCommandBase(arguments) {}
void EnableBackgroundBlurCommand::DoStart() {
    Raise(Event::DoSetEnableBackgroundBlur, true);
}

DisableBackgroundBlurCommand::DisableBackgroundBlurCommand(const CommandArugments& arguments)
    : AdventureCommandBase(arguments) {}
void DisableBackgroundBlurCommand::DoStart() {
    Raise(Event::DoSetEnableBackgroundBlur, false);
}

PlayScreenEffectCommand::PlayScreenEffectCommand(const CommandArugments& arguments)
    : AdventureCommandBase(arguments) {}
void PlayScreenEffectCommand::DoStart() {
    // The effect is fixed here. Letting a script choose would take a field and a constructor that
    // reads it.
    Raise(Event::DoPlayScreenEffect, ScreenEffectType::RIPPLE);
}

StopScreenEffectCommand::StopScreenEffectCommand(const CommandArugments& arguments)
    : AdventureCommandBase(arguments) {}
void StopScreenEffectCommand::DoStart() {
    Raise(Event::DoStopScreenEffect);
}

EndCommand::EndCommand(const CommandArugments& arguments) : AdventureCommandBase(arguments) {}
void EndCommand::DoStart() {
    // Ending the adventure passes the skip gate like other commands, so `CAN_SKIP` on this line
    // still counts.
    Raise(Event::DoEndAdventure);
}

namespace {

// Makes the factory for one command type. The lambda captures nothing, and its written return type
// gives each factory the same signature whatever `Command` is. Building the command reads the
// parameters, so a badly formed line shows up when the factory is called, not when the table is
// made.
template <class Command>
CommandController::Factory Builds() {
    return [](const CommandArugments& arguments) -> Ptr<ICommand> { return New<Command>(arguments); };
}

/// Every command, by its name in a line; built on the first script.
const Ptr<CommandController::Registry>& CommandTypes() {
    // A local static, so it is created on the first call and the same registry is returned from
    // then on.
    static const Ptr<CommandController::Registry> types = New<CommandController::Registry>();
    // A table that is already filled is returned as it is, so the rows below are not built again
    // for later scripts.
    if (!types->empty()) return types;
    *types = {
        {"SetBackground", Builds<SetBackgroundCommand>()},
        {"ChangeBackground", Builds<ChangeBackgroundCommand>()},
        {"ShowPicture", Builds<ShowPictureCommand>()},
        {"HidePicture", Builds<HidePictureCommand>()},
        {"FadeIn", Builds<FadeInCommand>()},
        {"FadeOut", Builds<FadeOutCommand>()},
        {"ShowTelop", Builds<ShowTelopCommand>()},
        {"ShowMessageWindow", Builds<ShowMessageWindowCommand>()},
        {"HideMessageWindow", Builds<HideMessageWindowCommand>()},
        {"ShowCharaProfile", Builds<ShowCharaProfileCommand>()},
        {"SetCharacter", Builds<SetCharacterCommand>()},
        {"ShowCharacter", Builds<ShowCharacterCommand>()},
        {"HideCharacter", Builds<HideCharacterCommand>()},
        {"SetCharacterDirection", Builds<SetCharacterDirectionCommand>()},
        {"SetCharacterBrightness", Builds<SetCharacterBrightnessCommand>()},
        {"MoveCharacter", Builds<MoveCharacterCommand>()},
        {"JumpCharacter", Builds<JumpCharacterCommand>()},
        {"ShakeCharacter", Builds<ShakeCharacterCommand>()},
        {"SetExpression", Builds<SetExpressionCommand>()},
        {"ShowEmotion", Builds<ShowEmotionCommand>()},
        {"HideEmotion", Builds<HideEmotionCommand>()},
        {"ShowMessage", Builds<ShowMessageCommand>()},
        {"ShakeScreen", Builds<ShakeScreenCommand>()},
        {"ShowChoices", Builds<ShowChoicesCommand>()},
        {"ShowChoicesForGuestCharaEvent", Builds<ShowChoicesForGuestCharaEventCommand>()},
        {"JumpLabel", Builds<JumpLabelCommand>()},
        {"JumpPoint", Builds<JumpPointCommand>()},
        {"StartSubTask", Builds<StartSubTaskCommand>()},
        {"EndSubTask", Builds<EndSubTaskCommand>()},
        {"Wait", Builds<WaitCommand>()},
        {"WaitForTap", Builds<WaitForTapCommand>()},
        {"PlaySe", Builds<PlaySeCommand>()},
        {"StopSe", Builds<StopSeCommand>()},
        {"PlayBgm", Builds<PlayBgmCommand>()},
        {"StopBgm", Builds<StopBgmCommand>()},
        {"EnableBackgroundBlur", Builds<EnableBackgroundBlurCommand>()},
        {"DisableBackgroundBlur", Builds<DisableBackgroundBlurCommand>()},
        {"PlayScreenEffect", Builds<PlayScreenEffectCommand>()},
        {"StopScreenEffect", Builds<StopScreenEffectCommand>()},
        {"End", Builds<EndCommand>()},
    };
    return types;
}

} // namespace

// Ties the table to `COMMAND_TYPES`, the call `RegisterCommands` gets it through. It has to stand
// below `CommandTypes`, which it names.
KELM_SCREEN_CALL(AdventureManager::COMMAND_TYPES, CommandTypes);

// Gives a runner what it needs to read a script: the separator for arguments and the table of
// commands. A runner that has not been through here has not been given these names by this code.
void RegisterCommands(CommandController& runner) {
    runner.Separator(ARGS_SEPARATOR);
    runner.CommandType(AdventureManager::COMMAND_TYPES());
}

} // namespace kelm::adventure
