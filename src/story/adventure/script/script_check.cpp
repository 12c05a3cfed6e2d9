/*
 * Walks a script command by command, without a scene, and collects what cannot be built or leads
 * nowhere. A runner set up by RegisterCommands first builds each command; then the arguments are
 * read again as typed parameters, and the names in them are looked up in the master tables, the
 * ScriptContent callbacks or the script's own labels. Lines are taken in script order, because the
 * cast gathered from SetCharacter decides which ids later commands may name. An error thrown by a
 * line becomes one entry, and the walk goes on.
 */
#include "story/adventure/script/script_check.h"

#include "content/story/vocabulary.h"
#include "core/sequence.h"
#include "master/charas/chara_clothes.h"
#include "master/sound/sound.h"
#include "master/story/one_picture.h"
#include "story/adventure/script/commands.h"
#include "story/adventure/script/parameters.h"
#include "story/adventure/stage/resource_loader.h"
#include "ui/idols/standing_character.h"

namespace kelm::adventure {
namespace {

// Keeps the content by reference, so that must outlive the checker; CheckScript uses both within
// one call.
class ScriptChecker {
public:
    ScriptChecker(string_view script, const ScriptContent& content)
        : m_lines(CreateCommands(script)), m_content(content) {
        RegisterCommands(m_runner);
    }

    List<string> Run() {
        for (m_index = 0; m_index < m_lines.Count(); ++m_index) {
            try {
                CheckLine(m_lines[m_index]);
            } catch (const Error& error) {
                // A throw leaves CheckLine at once, so the rest of that line goes unchecked, but
                // the next line is still reached.
                Report(error.what());
            }
        }
        m_index = 0;
        if (m_lines.FindIndexOfCommand(0, "FadeIn") < 0) Report("a story starts black, and needs a FadeIn");
        return m_problems;
    }

private:
    // The index counts from 0 and the report from 1: a problem at index 4 reads "5: ...".
    void Report(string_view what) { m_problems.push_back(fmt::format("{}: {}", m_index + 1, what)); }

    void Need(bool exists, string_view kind, string_view name) {
        if (!exists) Report(fmt::format("there is no {} \"{}\"", kind, name));
    }

    // NONE_NAME stands for no jump and passes without a search.
    void NeedLabel(const string& label) {
        Need(label == NONE_NAME || m_lines.FindIndexOfTag(0, label, int(ArgsType::LABEL)) >= 0, "label",
             label);
    }

    void CheckLine(const string& line) {
        if (Contains(line, "#EOL")) return Report("#EOL must be followed by CR LF");
        // Called for its throw alone: building the command parses its parameters, so a bad one
        // ends up in Run's catch.
        m_runner.CreateCommand(line);
        const CommandArugments arguments(Split(line, ARGS_SEPARATOR));
        for (const string& key : TextureKeysOf(line)) Need(m_content.hasAsset(key), "asset", key);

        const string& command = arguments[int(ArgsType::COMMAND_NAME)];
        if (command == "ShowMessage") return CheckMessage(Parameters(arguments).Next<MessageLine>());
        if (command.starts_with("ShowChoices")) return CheckChoices(command, Parameters(arguments));
        // Must come before the next test, which would also match "SetCharacter" and treat its id
        // as one already in the cast.
        if (command == "SetCharacter") return CheckClothes(Parameters(arguments));
        if (Contains(command, "Character") || command == "SetExpression" || command.ends_with("Emotion"))
            return CheckCast(command, Parameters(arguments));
        CheckName(command, CommandArugmentsExt::ToStr(arguments, ArgsType::PARAM_01, ""));
    }

    void CheckName(const string& command, const string& name) {
        if (command.ends_with("Picture"))
            Need(bool(OnePictureTable::FindAtPictureName(name)), "picture", name);
        if (command == "PlaySe") Need(bool(SeTable::FindAtSeType(name)), "sound effect", name);
        if (command == "PlayBgm") Need(bool(BgmTable::FindAtBgmType(name)), "music", name);
        if (command == "JumpLabel" || command == "StartSubTask") NeedLabel(name);
        if (command == "ShowCharaProfile")
            Need(bool(CharaProfileTable::FindAtCharaProfileId(ParseOr<u32>(name))), "profile", name);
    }

    void CheckMessage(const MessageLine& line) {
        const auto needUnlessNone = [this](const Func<bool(string)>& has, string_view kind,
                                           const string& name) {
            Need(name.empty() || name == NONE_NAME || has(name), kind, name);
        };
        needUnlessNone(m_content.hasVoice, "voice", line.voiceName);
        needUnlessNone(m_content.hasCommonVoice, "common voice", line.commonVoiceName);
        needUnlessNone(m_content.hasSprite, "sprite", line.mobSpriteName);
    }

    // Reading the choices takes five fields even when fewer are filled, so with two choices the
    // next reads still land on the sixth and seventh, the success and failure labels.
    void CheckChoices(const string& command, Parameters parameters) {
        for (const Choice& choice : parameters.Next<List<Choice>>()) NeedLabel(choice.label);
        if (command == "ShowChoices") return;
        NeedLabel(parameters.Next<string>());
        NeedLabel(parameters.Next<string>());
    }

    void CheckClothes(Parameters parameters) {
        const string id = parameters.Next<string>();
        // The id joins the cast before its picture is checked, so a wrong picture is reported once
        // and not again at each later use of the id.
        const u32 charaId = m_cast[id] = parameters.Next<u32>();
        const string clothes = parameters.Next<string>();
        Need(bool(CharaClothesTable::Find(charaId, clothes)), fmt::format("picture of idol {} in", charaId),
             clothes);
    }

    void CheckCast(const string& command, Parameters parameters) {
        const Ids ids = parameters.Next<Ids>();
        for (const string& id : ids) Need(m_cast.contains(id), "character", id);
        if (command == "ShowEmotion") {
            const string name = parameters.Next<string>();
            Need(ParseEnum<EmotionType>(name).has_value(), "emotion", name);
        } else if (command == "SetExpression") {
            const auto expression = parameters.Next<ExpressionType>();
            for (const string& id : ids) {
                const string face = StandingCharacterUI::FaceSpriteName(
                    GetOrDefault(m_cast, id), ExpressionTypeExt::ToSpriteName(expression));
                // An id outside the cast was reported above; its face name would be built from a
                // default idol, so it is passed over here.
                Need(!m_cast.contains(id) || m_content.hasSprite(face), "sprite", face);
            }
        }
    }

    CommandList m_lines;
    const ScriptContent& m_content;
    CommandController m_runner;
    Dictionary<string, u32> m_cast; ///< The idol of each object id set so far.
    List<string> m_problems;
    int m_index = 0;
};

} // namespace

List<string> CheckScript(string_view script, const ScriptContent& content) {
    return ScriptChecker(script, content).Run();
}

} // namespace kelm::adventure
