#include "story/adventure/script/commands.h"

#include "story/adventure/adventure_scene.h"
#include "story/adventure/panels/chara_profile_ui.h"
#include "story/adventure/panels/message_ui.h"
#include "story/adventure/script/parameters.h"
#include "story/adventure/stage/background_manager.h"
#include "story/adventure/stage/character_manager.h"
#include "story/adventure/stage/picture_manager.h"
#include "story/adventure/stage/screen_effects.h"
#include "story/adventure/stage/story_sound.h"

namespace kelm::adventure {
namespace {

/// What a line does, with its parameters bound. It answers with the exit action that it leaves with the scene
/// (even nothing), or without an answer when it leaves the one kept before in place.
using Work = Func<optional<Finish>(const Ref<AdventureScene>&, const Cue&)>;
using Parser = Func<Work(Parameters)>;

template <class... Args>
auto ReadAll([[maybe_unused]] Parameters parameters) {
    return std::tuple<std::decay_t<Args>...>{parameters.Next<std::decay_t<Args>>()...};
}

/// A line whose work is done by a part of the scene, given the line's parameters (`Args`, read in field
/// order) and its cue; `run` answers with the exit action.
template <class Part, class... Args, class Run>
Parser Binds(Run run) {
    return [run](const Parameters& parameters) -> Work {
        return [run, values = ReadAll<Args...>(parameters)](const Ref<AdventureScene>& scene,
                                                            const Cue& cue) -> optional<Finish> {
            Part& part = *scene->GetComponentInChildren<Part>(true);
            return std::apply([&](const auto&... value) { return run(part, cue, value...); }, values);
        };
    };
}

/// A command that takes time is given a cue; what finishes it at once, or nothing, is its exit action.
template <class Part, class... Args>
Parser Calls(Finish (Part::*operation)(const Cue&, Args...)) {
    return Binds<Part, Args...>(
        [operation](Part& part, const Cue& cue, const auto&... value) -> optional<Finish> {
            return (part.*operation)(cue, value...);
        });
}

/// One without a cue ends at once, and leaves no exit action.
template <class Part, class... Args>
Parser Calls(void (Part::*operation)(Args...)) {
    return Binds<Part, Args...>(
        [operation](Part& part, const Cue& cue, const auto&... value) -> optional<Finish> {
            (part.*operation)(value...);
            cue.onEnded();
            return std::nullopt;
        });
}

/// The list form of a cast operation, which a line calls with the ids of its object id field.
template <class... Args>
auto ForIds(Finish (CharacterManager::*operation)(const Cue&, const Ids&, Args...)) {
    return operation;
}
template <class... Args>
auto ForIds(void (CharacterManager::*operation)(const Ids&, Args...)) {
    return operation;
}

/// `parse`, with the exit action that `exit` gives for the line's cue in place of its own.
Parser WithExit(const Parser& parse, optional<Finish> (*exit)(const Cue&)) {
    return [parse, exit](const Parameters& parameters) -> Work {
        return [work = parse(parameters), exit](const Ref<AdventureScene>& scene, const Cue& cue) {
            work(scene, cue);
            return exit(cue);
        };
    };
}

/// A line that leaves the exit action kept before in place.
Parser Leaves(const Parser& parse) {
    return WithExit(parse, [](const Cue&) -> optional<Finish> { return std::nullopt; });
}

/// A line whose exit action ends it again, in place of the one kept before.
Parser EndsAgain(const Parser& parse) {
    return WithExit(parse, [](const Cue& cue) -> optional<Finish> { return cue.onEnded; });
}

// Every script command, its parameters and the part of the scene that carries it out, in one table. A line
// calls that part straight away, through the scene's skip gate: there is no class per command and no hub of
// handlers that the scene fills in, since each would only say again, in its own place, what a row here says.
// The parameters are the operation's own, read in field order by their types (see parameters.h).
List<std::pair<string_view, Parser>> CommandTable() {
    return {
        {"SetBackground", EndsAgain(Calls(&BackgroundManager::SetBackground))},
        {"ChangeBackground", Calls(&BackgroundManager::ChangeBackground)},
        {"EnableBackgroundBlur", Calls(&BackgroundManager::EnableBlur)},
        {"DisableBackgroundBlur", Calls(&BackgroundManager::DisableBlur)},

        {"ShowPicture", Calls(&PictureManager::Show)},
        {"HidePicture", Calls(&PictureManager::Hide)},

        {"FadeIn", Calls(&AdvFadeManager::FadeIn)},
        {"FadeOut", Calls(&AdvFadeManager::FadeOut)},
        {"ShakeScreen", Calls(&AdventureScene::DoShakeScreen)},
        {"PlayScreenEffect", Calls(&AdventureScene::DoPlayScreenEffect)},
        {"StopScreenEffect", Calls(&AdventureScene::DoStopScreenEffect)},

        {"SetCharacter", Calls(&AdventureScene::SetCharacter)},
        {"ShowCharacter", Calls(&AdventureScene::ShowCharacter)},
        {"HideCharacter", Calls(ForIds<ShowType, float>(&CharacterManager::HideCharacter))},
        {"SetCharacterDirection", Calls(ForIds<FlipType>(&CharacterManager::SetDirection))},
        {"SetCharacterBrightness", EndsAgain(Calls(ForIds<float, float>(&CharacterManager::SetBrightness)))},
        {"MoveCharacter", Calls(ForIds<Vec2, MoveType, float>(&CharacterManager::MoveCharacter))},
        {"JumpCharacter", Calls(ForIds<float, float, int>(&CharacterManager::JumpCharacter))},
        {"ShakeCharacter", Calls(&AdventureScene::DoShakeCharacter)},
        {"SetExpression", EndsAgain(Calls(ForIds<ExpressionType>(&CharacterManager::SetExpression)))},
        {"ShowEmotion",
         Calls(ForIds<const string&, const List<FlipType>&, Vec2>(&CharacterManager::ShowEmotion))},
        {"HideEmotion", Calls(ForIds<>(&CharacterManager::HideEmotion))},

        {"ShowTelop", Calls(&AdventureScene::ShowTelop)},
        {"ShowCharaProfile",
         Leaves(Calls(static_cast<Finish (CharaProfileUI::*)(const Cue&, u32)>(&CharaProfileUI::Play)))},
        {"ShowMessageWindow", EndsAgain(Calls(&MessageUI::ShowWindow))},
        {"HideMessageWindow", EndsAgain(Calls(&MessageUI::HideWindow))},
        {"ShowMessage", Calls(&AdventureScene::ShowMessage)},

        {"PlaySe", Calls(&StorySound::PlaySe)},
        {"StopSe", Calls(&StorySound::StopSe)},
        {"PlayBgm", Calls(&StorySound::PlayBgm)},
        {"StopBgm", Calls(&StorySound::StopBgm)},

        {"ShowChoices", Leaves(Calls(&AdventureScene::ShowChoices))},
        {"ShowChoicesForGuestCharaEvent", Leaves(Calls(&AdventureScene::ShowChoicesForGuestCharaEvent))},
        {"JumpLabel", Calls(&AdventureScene::JumpLabel)},
        {"JumpPoint", Calls(&AdventureScene::JumpPoint)},
        {"StartSubTask", Calls(&AdventureScene::StartSubTask)},
        {"EndSubTask", Calls(&AdventureScene::EndSubTask)},
        {"Wait", Calls(&AdventureScene::WaitForSeconds)},
        {"WaitForTap", Calls(&AdventureScene::WaitForTap)},
        {"End", Calls(&AdventureScene::EndAdventure)},
    };
}

/// What every command of a script shares: it asks the scene to run its work, through the skip gate, and ends
/// at once unless its line waits for that work.
class AdventureCommandBase : public CommandBase {
public:
    AdventureCommandBase(const CommandArugments& arguments, const Parser& parse)
        : m_canSkip(arguments.ToBool(ArgsType::CAN_SKIP)), m_isWait(arguments.ToBool(ArgsType::WAIT)),
          m_work(parse(Parameters(arguments))) {}

    bool IsEnd() const override { return m_isEnd; }

private:
    void DoStart() override {
        const Ref<AdventureScene> scene = AdventureScene::Instance();
        CallAction([scene, work = m_work, onEnded = Weak(this, &AdventureCommandBase::OnEnd)] {
            const Func<bool()> isSkipping = [scene] { return scene && scene->IsSkipping(); };
            return work(scene, {scene->IsSkipping(), onEnded, isSkipping});
        });
    }

    /// Without a scene nothing runs, and a line that waits never ends.
    void CallAction(const Func<optional<Finish>()>& action) {
        if (const Ref<AdventureScene> scene = AdventureScene::Instance()) scene->SkipOrRun(m_canSkip, action);
        m_isEnd = m_isEnd || !m_isWait;
    }
    void OnEnd() { m_isEnd = true; }

    bool m_canSkip;
    bool m_isWait;
    bool m_isEnd = false;
    Work m_work;
};

/// Every command of `CommandTable`, by its name in a line; built on the first script.
const Dictionary<string, CommandController::Factory>& CommandTypes() {
    static const Dictionary<string, CommandController::Factory> types = [] {
        Dictionary<string, CommandController::Factory> built;
        for (const auto& [name, parse] : CommandTable()) {
            built.emplace(name, [parse = parse](const CommandArugments& arguments) -> Ptr<CommandBase> {
                return New<AdventureCommandBase>(arguments, parse);
            });
        }
        return built;
    }();
    return types;
}

} // namespace

KELM_SCREEN_CALL(AdventureManager::COMMAND_TYPES, CommandTypes);

void RegisterCommands(CommandController& runner) {
    runner.SetSeparator(ARGS_SEPARATOR);
    runner.SetCommandType(AdventureManager::COMMAND_TYPES());
}

} // namespace kelm::adventure
