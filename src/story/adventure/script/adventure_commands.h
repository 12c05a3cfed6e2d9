/*
 * Defines the script's commands as small objects that read their parameters when built and pass
 * them to the scene when started. Nearly all follow one path: `DoStart` calls `Raise`, which packs
 * the values and a completion callback into an action, and `CallAction` puts that action before
 * the scene's skip gate. The base keeps the one end flag, set at once or by the callback. Starting
 * and stopping sounds goes through two templates that take their handler as a template argument.
 * The handlers are static and shared, so the scene must have assigned them before a command
 * starts.
 */
#pragma once

#include "story/adventure/script/adventure_command_event.h"
#include "story/adventure/script/parameters.h"

namespace kelm::adventure {

/// What every command of a script shares. Its line's `WAIT` and `CAN_SKIP` are read as it is built, and so
/// are its parameters, so that a line that is not well formed fails there. Started, it asks the scene through
/// `AdventureCommandEvent::DoSkipOrRun` to run its action, which raises the command's own event. It is over
/// at once unless its line waits for the event's `onEnded`.
class AdventureCommandBase : public CommandBase {
public:
    // Runs before the body of the derived constructor, so both flags are settled by the time the
    // command reads its own parameters.
    explicit AdventureCommandBase(const CommandArugments& arguments)
        : m_canSkip(CommandArugmentsExt::ToBool(arguments, ArgsType::CAN_SKIP, "0")),
          m_isWait(CommandArugmentsExt::ToBool(arguments, ArgsType::WAIT, "0")) {}

    // Only reports the flag. Nothing is worked out here, so the answer changes only through the
    // setter below.
    bool IsEnd() const override { return m_isEnd; }
    void IsEnd(bool isEnd) override { m_isEnd = isEnd; }

protected:
    void DoStart() override {}
    // No command here does work per update. One that waits is closed by its callback, not by
    // polling, so a handler that drops `onEnded` leaves it open.
    void DoUpdate() override {}
    void DoDispose() override {}

    // The gate comes first and the flag second. A handler that finishes on the spot calls
    // `onEnded` inside the gate's call, and setting the flag again afterwards changes nothing. An
    // action passed in here must itself lead to `IsEnd(true)`, or a line with `WAIT` stays open.
    void CallAction(const Action<>& action) {
        AdventureCommandEvent::DoSkipOrRun(m_canSkip, action);
        // For a fade of 2 seconds without `WAIT`, the command is over here while the fade may
        // still be running; with `WAIT`, the flag stays false until the handler reports back.
        if (!m_isWait) IsEnd(true);
    }
    // Target of the callback that `Raise` hands out. It may come late or more than once, since it
    // only sets the flag to true again.
    void OnEnd() { IsEnd(true); }

    /// `CallAction` with an action that calls `handler` with `values` and this command's `OnEnd`. The handler
    /// is read when the action runs, which may be after a fade.
    template <class Handler, class... Values>
    void Raise(const Handler& handler, Values... values) {
        // The values are copied into the action because it may run after `DoStart` has returned.
        // The handler is held by reference, which works because the handlers are static members; a
        // local or temporary one would dangle. The values are passed on without being moved, so
        // the action still has them if it is copied or run again. `onEnded` is built with `Weak`
        // instead of a plain capture of `this`, as the scene decides how long it keeps the
        // callback.
        CallAction([&handler, ... values = std::move(values),
                    onEnded = Weak(this, &AdventureCommandBase::OnEnd)] { handler(values..., onEnded); });
    }

private:
    // Handed to the gate as it is; the command itself never decides whether it is skipped.
    bool m_canSkip;
    bool m_isWait;
    // Written only through `IsEnd`, which both `CallAction` and `OnEnd` use.
    bool m_isEnd = false;
};

// The commands, in the order of the script names' table. Each reads its parameters in field order.

class SetBackgroundCommand final : public AdventureCommandBase {
public:
    explicit SetBackgroundCommand(const CommandArugments& arguments);

private:
    void DoStart() override;

    string m_bgName;
};

// Differs from `SetBackgroundCommand` by the `ShowType` it sends along, and raises a separate
// event.
class ChangeBackgroundCommand final : public AdventureCommandBase {
public:
    explicit ChangeBackgroundCommand(const CommandArugments& arguments);

private:
    void DoStart() override;

    string m_bgName;
    ShowType m_showType{};
};

class ShowPictureCommand final : public AdventureCommandBase {
public:
    explicit ShowPictureCommand(const CommandArugments& arguments);

private:
    void DoStart() override;

    string m_pictureName;
    float m_posX = 0;
    float m_posY = 0;
    // Fills the `ShowType` place in `DoShowPicture`.
    ShowType m_shoeType{};
    float m_time = 0;
};

class HidePictureCommand final : public AdventureCommandBase {
public:
    explicit HidePictureCommand(const CommandArugments& arguments);

private:
    void DoStart() override;

    string m_pictureName;
    ShowType m_hiedType{};
    float m_time = 0;
};

// Has the same fields in the same order as `FadeOutCommand`. Both raise `DoFadeInOut`, so a change
// to that handler's parameters touches both.
class FadeInCommand final : public AdventureCommandBase {
public:
    explicit FadeInCommand(const CommandArugments& arguments);

private:
    void DoStart() override;

    float m_time = 0;
    // Passed on as text; turning it into a colour is left to the handler.
    string m_hexColor;
    LayerType m_layerType{};
};

class FadeOutCommand final : public AdventureCommandBase {
public:
    explicit FadeOutCommand(const CommandArugments& arguments);

private:
    void DoStart() override;

    float m_time = 0;
    string m_hexColor;
    LayerType m_layerType{};
};

class ShowTelopCommand final : public AdventureCommandBase {
public:
    explicit ShowTelopCommand(const CommandArugments& arguments);

private:
    void DoStart() override;

    string m_text;
    float m_waitTime = 0;
    int m_fontSize = 0;
};

// The line gives only the clear flag. That the window is shown, and in what time, is fixed in
// `DoStart`.
class ShowMessageWindowCommand final : public AdventureCommandBase {
public:
    explicit ShowMessageWindowCommand(const CommandArugments& arguments);

private:
    void DoStart() override;

    bool m_isClearMessage = false;
};

class HideMessageWindowCommand final : public AdventureCommandBase {
public:
    explicit HideMessageWindowCommand(const CommandArugments& arguments);

private:
    void DoStart() override;
};

class ShowCharaProfileCommand final : public AdventureCommandBase {
public:
    explicit ShowCharaProfileCommand(const CommandArugments& arguments);

private:
    void DoStart() override;

    u32 m_profileId = 0;
};

// The one command that carries both an object id and a character id. The other character commands
// send the object id alone, so the scene has to know from it which character is meant.
class SetCharacterCommand final : public AdventureCommandBase {
public:
    explicit SetCharacterCommand(const CommandArugments& arguments);

private:
    void DoStart() override;

    string m_objectId;
    u32 m_charaId = 0;
    string m_clothesName;
    // Fills the `showName` place, the last one before `onEnded` in `DoSetCharacter`.
    string m_shoeName;
};

class ShowCharacterCommand final : public AdventureCommandBase {
public:
    explicit ShowCharacterCommand(const CommandArugments& arguments);

private:
    void DoStart() override;

    string m_objectId;
    float m_posX = 0;
    float m_posY = 0;
    ShowType m_showType{};
    float m_time = 0;
    float m_brightness = 0;
};

class HideCharacterCommand final : public AdventureCommandBase {
public:
    explicit HideCharacterCommand(const CommandArugments& arguments);

private:
    void DoStart() override;

    string m_objectId;
    ShowType m_hideType{};
    float m_time = 0;
};

class SetCharacterDirectionCommand final : public AdventureCommandBase {
public:
    explicit SetCharacterDirectionCommand(const CommandArugments& arguments);

private:
    void DoStart() override;

    string m_objectId;
    FlipType m_flipType{};
};

// Brightness comes before time. Both are floats, so exchanging them would still compile.
class SetCharacterBrightnessCommand final : public AdventureCommandBase {
public:
    explicit SetCharacterBrightnessCommand(const CommandArugments& arguments);

private:
    void DoStart() override;

    string m_objectId;
    float m_brightness = 0;
    float m_time = 0;
};

// The move type stands between the position and the time, as it does in `DoMoveCharacter`.
class MoveCharacterCommand final : public AdventureCommandBase {
public:
    explicit MoveCharacterCommand(const CommandArugments& arguments);

private:
    void DoStart() override;

    string m_objectId;
    float m_posX = 0;
    float m_posY = 0;
    MoveType m_moveType{};
    float m_time = 0;
};

class JumpCharacterCommand final : public AdventureCommandBase {
public:
    explicit JumpCharacterCommand(const CommandArugments& arguments);

private:
    void DoStart() override;

    string m_objectId;
    float m_height = 0;
    float m_time = 0;
    int m_count = 0;
};

class ShakeCharacterCommand final : public AdventureCommandBase {
public:
    explicit ShakeCharacterCommand(const CommandArugments& arguments);

private:
    void DoStart() override;

    string m_objectId;
    ShakeType m_shakeType{};
    float m_time = 0;
    float m_power = 0;
};

// Carries no time, so the line cannot say how long the change of expression takes.
class SetExpressionCommand final : public AdventureCommandBase {
public:
    explicit SetExpressionCommand(const CommandArugments& arguments);

private:
    void DoStart() override;

    string m_objectId;
    ExpressionType m_expressionType{};
};

class ShowEmotionCommand final : public AdventureCommandBase {
public:
    explicit ShowEmotionCommand(const CommandArugments& arguments);

private:
    void DoStart() override;

    string m_objectId;
    string m_emotionName;
    /// One direction for each id, in order; at least one.
    List<FlipType> m_flipType;
    float m_offsetX = 0;
    float m_offsetY = 0;
};

class HideEmotionCommand final : public AdventureCommandBase {
public:
    explicit HideEmotionCommand(const CommandArugments& arguments);

private:
    void DoStart() override;

    string m_objectId;
};

// Its line has one parameter more than there are fields: the constructor steps over the one
// between `m_fontSize` and `m_voiceName`.
class ShowMessageCommand final : public AdventureCommandBase {
public:
    explicit ShowMessageCommand(const CommandArugments& arguments);

private:
    void DoStart() override;

    string m_name;
    string m_message;
    float m_interval = 0;
    bool m_isClear = false;
    string m_autoBrightnessId;
    int m_fontSize = 0;
    // Starts as `NONE_NAME`, like `m_commonVoiceName`, while `m_mobSpriteName` starts empty.
    string m_voiceName{NONE_NAME};
    string m_mobSpriteName;
    string m_commonVoiceName{NONE_NAME};
};

// Takes what `ShakeCharacterCommand` takes, less the object id.
class ShakeScreenCommand final : public AdventureCommandBase {
public:
    explicit ShakeScreenCommand(const CommandArugments& arguments);

private:
    void DoStart() override;

    ShakeType m_shakeType{};
    float m_time = 0;
    float m_power = 0;
};

class ShowChoicesCommand final : public AdventureCommandBase {
public:
    explicit ShowChoicesCommand(const CommandArugments& arguments);

private:
    void DoStart() override;

    List<string> m_choices;
};

// Sends two labels along with the choices, where `ShowChoicesCommand` sends the choices alone.
class ShowChoicesForGuestCharaEventCommand final : public AdventureCommandBase {
public:
    explicit ShowChoicesForGuestCharaEventCommand(const CommandArugments& arguments);

private:
    void DoStart() override;

    List<string> m_choices;
    string m_successLabel;
    string m_failureLabel;
};

class JumpLabelCommand final : public AdventureCommandBase {
public:
    explicit JumpLabelCommand(const CommandArugments& arguments);

private:
    void DoStart() override;

    string m_label;
};

// Raises no event of its own and reads no parameters, so it has no handler in
// `AdventureCommandEvent`.
class JumpPointCommand final : public AdventureCommandBase {
public:
    explicit JumpPointCommand(const CommandArugments& arguments);

private:
    void DoStart() override;
};

// Has the shape of `JumpLabelCommand` but raises its own event, so the scene can tell a sub task
// from a plain jump.
class StartSubTaskCommand final : public AdventureCommandBase {
public:
    explicit StartSubTaskCommand(const CommandArugments& arguments);

private:
    void DoStart() override;

    string m_label;
};

class EndSubTaskCommand final : public AdventureCommandBase {
public:
    explicit EndSubTaskCommand(const CommandArugments& arguments);

private:
    void DoStart() override;
};

// The time goes to the handler and is not counted here. Without `WAIT` on its line the command is
// over at once, whatever `m_waitTime` holds.
class WaitCommand final : public AdventureCommandBase {
public:
    explicit WaitCommand(const CommandArugments& arguments);

private:
    void DoStart() override;

    float m_waitTime = 0;
};

class WaitForTapCommand final : public AdventureCommandBase {
public:
    explicit WaitForTapCommand(const CommandArugments& arguments);

private:
    void DoStart() override;
};

/// Plays one sound by its name at `m_volume`, looping when `m_isLoop`; the sound effects' event takes an
/// empty id in front of the name. The command that derives holds the name and reads its parameters with
/// `Read`.
template <auto& Handler, bool WithId>
class PlaySoundCommand : public AdventureCommandBase {
public:
    explicit PlaySoundCommand(const CommandArugments& arguments) : AdventureCommandBase(arguments) {}

protected:
    // Called from the body of the derived constructor, when the name has been built. This class
    // cannot do it in its own constructor, because members of a derived class do not exist yet at
    // that point.
    void Read(const CommandArugments& arguments, string& name) {
        Parameters(arguments).Into(name, m_volume, m_isLoop);
    }

private:
    // Asked for when the command starts, by which time the derived object is complete. `Raise`
    // takes its values by value, so the returned reference is copied into the action.
    virtual const string& SoundName() const = 0;

    void DoStart() final {
        // The two kinds of handler take different numbers of arguments. `if constexpr` compiles
        // just the call that fits; with a plain `if` both would have to compile, and one could
        // not.
        if constexpr (WithId)
            Raise(Handler, string(), SoundName(), m_volume, m_isLoop);
        else
            Raise(Handler, SoundName(), m_volume, m_isLoop);
    }

    float m_volume = 0;
    bool m_isLoop = false;
};

/// Stops the sounds of one kind, fading out over `m_time` seconds when `m_isFade`; the sound effects' event
/// takes an empty id first.
template <auto& Handler, bool WithId>
class StopSoundCommand : public AdventureCommandBase {
public:
    // Can read its parameters right here, unlike `PlaySoundCommand`, because both fields belong to
    // this class.
    explicit StopSoundCommand(const CommandArugments& arguments) : AdventureCommandBase(arguments) {
        Parameters(arguments).Into(m_isFade, m_time);
    }

private:
    void DoStart() final {
        if constexpr (WithId)
            Raise(Handler, string(), m_isFade, m_time);
        else
            Raise(Handler, m_isFade, m_time);
    }

    bool m_isFade = false;
    float m_time = 0;
};

class PlaySeCommand final : public PlaySoundCommand<AdventureCommandEvent::DoPlaySe, true> {
public:
    // The name is read first, then volume and loop: a volume of 0.8 in second place ends up in
    // `m_volume`.
    explicit PlaySeCommand(const CommandArugments& arguments) : PlaySoundCommand(arguments) {
        Read(arguments, m_seName);
    }

private:
    const string& SoundName() const override { return m_seName; }

    string m_seName;
};

// Sends no sound name, so the line cannot pick out one sound to stop.
class StopSeCommand final : public StopSoundCommand<AdventureCommandEvent::DoStopSe, true> {
public:
    using StopSoundCommand::StopSoundCommand;
};

// `false` because `DoPlayBgm` has no id in front of the name.
class PlayBgmCommand final : public PlaySoundCommand<AdventureCommandEvent::DoPlayBgm, false> {
public:
    explicit PlayBgmCommand(const CommandArugments& arguments) : PlaySoundCommand(arguments) {
        Read(arguments, m_bgmName);
    }

private:
    const string& SoundName() const override { return m_bgmName; }

    string m_bgmName;
};

class StopBgmCommand final : public StopSoundCommand<AdventureCommandEvent::DoStopBgm, false> {
public:
    using StopSoundCommand::StopSoundCommand;
};

class EnableBackgroundBlurCommand final : public AdventureCommandBase {
public:
    explicit EnableBackgroundBlurCommand(const CommandArugments& arguments);

private:
    void DoStart() override;
};

// Shares its event with `EnableBackgroundBlurCommand`; neither reads a parameter, as the command's
// name already says which way to switch.
class DisableBackgroundBlurCommand final : public AdventureCommandBase {
public:
    explicit DisableBackgroundBlurCommand(const CommandArugments& arguments);

private:
    void DoStart() override;
};

// Reads no parameters, so the line cannot choose the effect; `DoStart` does.
class PlayScreenEffectCommand final : public AdventureCommandBase {
public:
    explicit PlayScreenEffectCommand(const CommandArugments& arguments);

private:
    void DoStart() override;
};

class StopScreenEffectCommand final : public AdventureCommandBase {
public:
    explicit StopScreenEffectCommand(const CommandArugments& arguments);

private:
    void DoStart() override;
};

class EndCommand final : public AdventureCommandBase {
public:
    explicit EndCommand(const CommandArugments& arguments);

private:
    void DoStart() override;
};

} // namespace kelm::adventure
