/*
 * Pins down how story text becomes action: a script is cut into commands, checked for faults, read
 * field by field, and handed to the scene through the handlers of AdventureCommandEvent. A second
 * thread follows MessageManager, which gathers spoken lines into pages and files a page when it is
 * left. The handlers are static, so they are shared by the whole test program, and a case that
 * expects no scene relies on earlier cases having reset them. RegisterCommands has to come before
 * a runner creates commands, and the page cases call Init before their first UpdateData.
 */
#include "content/story/vocabulary.h"
#include "core/command_controller.h"
#include "story/adventure/panels/message_manager.h"
#include "story/adventure/script/adventure_command_event.h"
#include "story/adventure/script/commands.h"
#include "story/adventure/script/parameters.h"
#include "story/adventure/script/script_check.h"
#include "story_kit/adventure_manager.h"
#include "support/checks.h"
#include "support/player_test.h"
#include "ui/idols/standing_character.h"

#include <gmock/gmock.h>

namespace kelm::adventure {
namespace {

using namespace testing;
using StoryScript = SampleTablesTest;

// The text is cut at #EOL followed by CR LF, and empty pieces are dropped. Here the pieces are an
// empty one, "A|x\r\ny", another empty one, "B#EOL\nC" and "\n". A bare CR LF or an #EOL with only
// LF stays inside its command, and a lone "\n" is not empty, so it survives as a command.
TEST_F(StoryScript, OnlyTheFullSeparatorEndsACommand) {
    EXPECT_THAT(CreateCommands("#EOL\r\nA|x\r\ny#EOL\r\n#EOL\r\nB#EOL\nC#EOL\r\n\n"),
                ElementsAre("A|x\r\ny", "B#EOL\nC", "\n"));
    EXPECT_THAT(CreateCommands("#EOL\r\n#EOL\r\n"), testing::IsEmpty());
    // The id is filled with zeros to nine digits, so 1001 gains five. A ten-digit id is already
    // longer and goes in whole.
    EXPECT_EQ(CreatrScenarioPath(1001), "EventScript/000001001.txt");
    EXPECT_EQ(CreatrScenarioPath(1234567890), "EventScript/1234567890.txt") << "padded, never cut";
}

TEST_F(StoryScript, TheCheckNamesTheLineAndTheFault) {
    // The only asset that exists is one whose key ends in "uniform.png", which is what lets the
    // SetCharacter line of the opening pass while the moon background below is reported as absent.
    const ScriptContent content{.hasAsset = [](const string& key) { return key.ends_with("uniform.png"); }};
    // These two commands give later lines something to refer to: a FadeIn, the label "top" and the
    // character "a". Both end with the full separator, so whatever is appended becomes command 3,
    // the number the fault messages are expected to start with.
    const string opening = "FadeIn||1|1|0.5#EOL\r\nSetCharacter|top|1|1|a|1|uniform|Mio#EOL\r\n";
    // A flag of -1, a show type given as the number 5 and a last line without a separator are all
    // accepted.
    EXPECT_THAT(CheckScript(opening + "ShowCharacter||1|-1|a|0|0|5#EOL\r\nEnd", content), testing::IsEmpty());
    EXPECT_THAT(CheckScript("End", content), ElementsAre(HasSubstr("FadeIn")));

    // Each pair holds a third line and a piece of text its message must contain. Several differ
    // from a valid line by case alone: "Top" against the label "top", "Uniform" against "uniform",
    // "love" against LOVE. Others refer to something never set up, such as character "b". In the
    // expression case, character 1 with OTHER_03 leads to the sprite name 0001_other_3.
    const std::pair<string, string> faults[] = {
        {"Dance||1|1", "unknown script command"},
        {"Wait||1|1|", "number"},
        {"ShowCharacter||1|1|a|0|0|fade_in", "fade_in"},
        {"ShowEmotion||1|1|a|LOVE", "FlipType"},
        {"ShowEmotion||1|1|a|love|NORMAL", "emotion \"love\""},
        {"End#EOL\nEnd", "CR LF"},
        {"SetBackground||1|1|moon", "Textures/Adventure/moon.png"},
        {"SetCharacter||1|1|b|1|Uniform|Mio", "\"Uniform\""},
        {"HideCharacter||1|1|a/b", "character \"b\""},
        {"SetExpression||1|1|a|OTHER_03", "0001_other_3"},
        {"ShowChoices||1|1|Yes:top||No:Top", "label \"Top\""},
        {"ShowPicture||1|1|moon", "picture \"moon\""},
        {"PlayBgm||1|1|SILENCE", "music"},
        {"ShowMessage||1|1|a|Hi|0|1|a|24||hello", "voice \"hello\""},
    };
    // ElementsAre with a single matcher also demands that there is exactly one message, so a fault
    // that sets off a second complaint fails the test.
    for (const auto& [line, fault] : faults)
        EXPECT_THAT(CheckScript(opening + line, content),
                    ElementsAre(AllOf(StartsWith("3: "), HasSubstr(fault))));
}

// The pages as the scene keeps them: each filed one in front.
struct FiledPages {
    // The handler keeps the address of this object, so it must not be moved or copied and has to
    // outlive any call that can still file a page.
    explicit FiledPages(MessageManager& pages) {
        pages.OnCreateLogData += [this](const LogItemUIData& entry) { filed.insert(filed.begin(), entry); };
    }
    // Newest first: index 0 is the page filed last.
    List<LogItemUIData> filed;
};

// An empty name continues the page of the current speaker, while a new name or a clear flag leaves
// it. The page for "Rain." is started but not left, so two entries are expected, not three.
TEST_F(StoryScript, LinesGatherIntoPagesThatAreFiledWhenLeft) {
    MessageManager pages;
    const FiledPages backlog(pages);
    pages.Init();
    // The page is filed under the id of its last line: the scene gives 0 for a line without a speaker.
    const MessageInfo first = pages.UpdateData("Mio", "One<br>", 5, false, "v1");
    // m_autoNext is true for this text and false for the next one, which carries [end]. That mark
    // does not show up in the message, whereas <br> turns into a line break.
    EXPECT_TRUE(first.m_isCrear && first.m_autoNext);
    EXPECT_EQ(first.m_voiceCueName, "v1");

    pages.SetFontSize(30);
    const MessageInfo second = pages.UpdateData("", "two[end]", 0, false, "v2");
    EXPECT_EQ(second.m_name, "Mio");
    EXPECT_EQ(second.m_message, "[333333]One\ntwo");
    // The returned info carries the voice of the line just given, but the page is filed below with
    // "v1", the voice of the line that opened it.
    EXPECT_EQ(second.m_voiceCueName, "v2") << "the line's own voice";
    EXPECT_FALSE(second.m_isCrear || second.m_autoNext);
    EXPECT_THAT(backlog.filed, testing::IsEmpty());

    // A line that names no size reads 0, which would write the page too small to see.
    pages.SetFontSize(0);
    // Unlike an empty name, 空白 does not continue Mio's page: it starts a new one whose name reads
    // as empty, and that files the page before it.
    EXPECT_EQ(pages.UpdateData("空白", "Wind.", 0, false, "NONE").m_name, "");
    pages.UpdateData("", "Rain.", 0, true, "NONE");
    // The filed sizes fit three quarters of the font size with the fraction dropped: 30 gives 22.5
    // and so 22, and 24 gives 18. Mio's page keeps the 22 of its own lines even though size 0 was
    // set before it was filed, and size 0 itself falls back to 24.
    EXPECT_THAT(backlog.filed,
                ElementsAre(FieldsAre("", "[333333]Wind.", "icon_unitcos_001", 18, "NONE"),
                            FieldsAre("Mio", "[333333]One\ntwo", "icon_unitcos_001", 22, "v1")));
}

TEST_F(StoryScript, AChangeOfFontIsToldAndColoursThePage) {
    MessageManager pages;
    List<int> sizes;
    const FiledPages backlog(pages);
    // The handler receives just the size, so a change of colour reports the size still in force.
    // It is attached before Init, and the three sizes expected below leave no room for a call from
    // Init or UpdateData.
    pages.OnChangeSetting += [&](int size) { sizes.push_back(size); };
    pages.Init();

    pages.UpdateData("Mio", "One", 1, false, "NONE");
    pages.SetFontColor("ff0000");
    // A page has one colour tag, at its front. A colour set halfway through therefore recolours
    // the text already on the page instead of adding a second tag before "Two".
    EXPECT_EQ(pages.UpdateData("", "Two", 1, false, "NONE").m_message, "[ff0000]OneTwo");
    pages.SetFontSize(32);
    pages.UpdateData("", "Big", 1, false, "NONE");
    pages.SetFontSize(24);
    // A new speaker starts a page of her own, with her voice, though the line does not ask for a clear.
    const MessageInfo third = pages.UpdateData("Rin", "Three", 2, false, "v2");
    EXPECT_TRUE(third.m_isCrear);
    // The colour outlives the page it was set on and goes on to the next speaker; Init is what
    // brings back 333333.
    EXPECT_EQ(third.m_message, "[ff0000]Three");
    EXPECT_EQ(third.m_voiceCueName, "v2");
    EXPECT_THAT(sizes, ElementsAre(24, 32, 24)) << "colour, size, and back to the default size";
    // Changing the colour or size does not split a page: the three lines of Mio are filed together
    // once Rin speaks.
    ASSERT_EQ(backlog.filed.Count(), 1);
    EXPECT_EQ(backlog.filed[0].m_text, "[ff0000]OneTwoBig");

    pages.Init();
    EXPECT_EQ(pages.UpdateData("Mio", "Four", 1, false, "NONE").m_message, "[333333]Four")
        << "the default colour again";
}

// Outside gives the place a slide comes from or goes to, shifted along one axis: x moves by -1250
// (100 to -1150) for the left and y by -750 (50 to -700) for under.
TEST_F(StoryScript, AShowTypeSaysWhereAndHow) {
    const Vec2 place(100, 50);
    EXPECT_EQ(Transition::Of(ShowType::SLIDE_IN_LEFT).Outside(place), Vec2(-1150, 50));
    // A plain slide stays fully opaque from its first moment. The fading kind going out loses
    // alpha with progress, so a quarter of the way leaves 0.75.
    EXPECT_EQ(Transition::Of(ShowType::SLIDE_IN_LEFT).AlphaAt(0), 1);
    EXPECT_EQ(Transition::Of(ShowType::SLIDE_FADE_OUT_UNDER).Outside(place), Vec2(100, -700));
    EXPECT_EQ(Transition::Of(ShowType::SLIDE_FADE_OUT_UNDER).AlphaAt(0.25f), 0.75f);
    // A type that only describes leaving has no outside place for the way in, so the given place
    // comes back unchanged.
    EXPECT_EQ(Transition::Of(ShowType::SLIDE_OUT_TOP, Transition::Way::In).Outside(place), place);
}

// The numbers are pinned along with the names, because inserting a value in the middle of either
// enum would shift those after it. The last entry of each table is one past the end and must give
// an empty text instead of failing.
TEST(StoryWords, FacesAndMarksHaveTheNamesThatScriptsAndSpritesUse) {
    const std::pair<int, string_view> faces[] = {
        {0, "normal"},   {1, "smile"},    {2, "angry"},    {3, "sad"},     {4, "surprise"},
        {5, "shy"},      {6, "glad"},     {7, "serious"},  {8, "other_1"}, {9, "other_2"},
        {10, "other_3"}, {11, "other_4"}, {12, "other_5"}, {13, ""},
    };
    for (const auto& [value, suffix] : faces)
        EXPECT_EQ(ExpressionTypeExt::ToSpriteName(ExpressionType(value)), suffix) << value;
    // Character ids are filled to four digits, so 12 becomes 0012, and a longer id is kept whole.
    EXPECT_EQ(StandingCharacterUI::FaceSpriteName(12, "smile"), "0012_smile");
    EXPECT_EQ(StandingCharacterUI::FaceSpriteName(12345, "other_1"), "12345_other_1");

    const std::pair<int, string_view> marks[] = {
        {0, "ANGRY"}, {1, "DISAPPOINT"}, {2, "ENJOY"}, {3, "EXCLAMATION"}, {4, "LOVE"},
        {5, "PANIC"}, {6, "QUESTION"},   {7, "SHOCK"}, {8, "TURN"},        {9, ""},
    };
    for (const auto& [value, name] : marks)
        EXPECT_EQ(EmotionTypeExt::ToName(EmotionType(value)), name) << value;
}

// The spent state belongs to the wrapped callback, not to each copy, so a copy made after the
// first run does nothing either.
TEST(AdventureUtils, AOnceActionRunsOnlyTheFirstTime) {
    int runs = 0;
    const Action<> once = AdventureUtils::ToOnceAction([&] { ++runs; });
    once();
    once();
    Action<> copy = once;
    copy();
    EXPECT_EQ(runs, 1) << "copies share the one callback";
    // Wrapping an empty action must still give something that can be called.
    AdventureUtils::ToOnceAction({})();
}

// Splits a whole script line, so the command name sits at index 0, the label at 1, the wait flag
// at 2, the skip flag at 3 and the first parameter at 4. The tests can then use real lines and
// ArgsType together.
CommandArugments LineOf(string_view line) {
    return CommandArugments(Split(line, ARGS_SEPARATOR));
}

TEST(StoryLine, FieldsReadAsTheirKindWithTheDefaultForAMissingOne) {
    const CommandArugments wait = LineOf("Wait||1|1|0.5");
    EXPECT_EQ(wait.ToStr(int(ArgsType::LABEL), ""), "");
    EXPECT_TRUE(wait.ToBool(int(ArgsType::WAIT), "0"));
    EXPECT_TRUE(wait.ToBool(int(ArgsType::CAN_SKIP), "0"));
    EXPECT_EQ(wait.ToFloat(int(ArgsType::PARAM_01), "0"), 0.5f);
    EXPECT_EQ(int(ArgsType::PARAM_10), 13);

    // Any of these numbers other than 0 reads as true, -1 included. The default steps in only when
    // the line ends before the field; a field that is there but empty throws.
    const CommandArugments flags = LineOf("X|0|1|-1");
    EXPECT_FALSE(flags.ToBool(1, "0"));
    EXPECT_TRUE(flags.ToBool(2, "0"));
    EXPECT_TRUE(flags.ToBool(3, "0"));
    EXPECT_FALSE(flags.ToBool(4, "0")) << "missing, with the default 0";
    EXPECT_THROW(LineOf("X|").ToBool(1, "0"), Error) << "present but empty";

    using CommandArugmentsExt::ToEnum;
    // Field 0 is "X", so the values start at index 1. Names and numbers are mixed on purpose:
    // SLIDE_IN_LEFT and 5 must agree, as must FADE_IN and 1.
    const CommandArugments shows =
        LineOf("X|SLIDE_IN_LEFT|5|slide_in_left|FADE_IN|1|19|-1| FADE_IN||FADE_IN,SLIDE_IN_TOP|NONE,FADE_IN");
    EXPECT_EQ(ToEnum<ShowType>(shows, ArgsType(1), "0"), ShowType::SLIDE_IN_LEFT);
    EXPECT_EQ(ToEnum<ShowType>(shows, ArgsType(2), "0"), ShowType::SLIDE_IN_LEFT);
    EXPECT_EQ(ToEnum<ShowType>(shows, ArgsType(4), "0"), ToEnum<ShowType>(shows, ArgsType(5), "0"));
    EXPECT_EQ(ToEnum<ShowType>(shows, ArgsType(20), "0"), ShowType::NONE) << "missing, with the default 0";
    // Runs the conversion of one field and gives back the kind of error it threw, so the checks
    // below can tell a bad argument from other failures.
    const auto read = [&](int field) {
        return test::ThrownKind([&] { ToEnum<ShowType>(shows, ArgsType(field), "0"); });
    };
    EXPECT_EQ(read(9), ErrorKind::Argument) << "present but empty";
    EXPECT_EQ(read(3), ErrorKind::Argument) << "case matters";
    EXPECT_EQ(ToEnum<ShowType>(shows, ArgsType(8), "0"), ShowType::FADE_IN) << "spaces around are trimmed";
    EXPECT_EQ(i32(ToEnum<ShowType>(shows, ArgsType(6), "0")), 19) << "a number reads as itself";
    EXPECT_EQ(i32(ToEnum<ShowType>(shows, ArgsType(7), "0")), -1);
    EXPECT_EQ(i32(ToEnum<ShowType>(shows, ArgsType(10), "0")),
              i32(ShowType::FADE_IN) | i32(ShowType::SLIDE_IN_TOP))
        << "names joined by commas are flags";
    // This is the largest value 32 unsigned bits can hold, so a conversion through a signed int
    // would fail here.
    EXPECT_EQ(CommandArugmentsExt::ToUint(LineOf("X|4294967295"), ArgsType(1), "0"), 4294967295u);
    EXPECT_THROW(CommandArugmentsExt::ToUint(LineOf("X|-1"), ArgsType(1), "0"), Error) << "no sign";

    // The label "A" stands at index 0 and again at 2. "End" has no label field at all, and a
    // search that finds nothing has to get past it and return -1, which a caller must rule out
    // before using the result as an index.
    const CommandList lines({"JumpPoint|A|0|0", "End", "JumpPoint|A|0|0", "JumpPoint|B|0|0"});
    EXPECT_EQ(lines.FindIndexOfTag(0, "A", int(ArgsType::LABEL)), 0) << "from the top, the upper one";
    EXPECT_EQ(lines.FindIndexOfTag(0, "a", int(ArgsType::LABEL)), -1);
    EXPECT_EQ(lines.FindIndexOfTag(0, "C", int(ArgsType::LABEL)), -1);
}

// Parameters starts at the first field after the skip flag and hands out values in order. A list
// of choices takes the rest of the line, splitting each field at the colon into text and label.
TEST(StoryLine, ACommandReadsItsParametersInFieldOrder) {
    const auto choices = Parameters(LineOf("ShowChoices||1|1|A:one||B:two||")).Next<List<Choice>>();
    ASSERT_EQ(choices.Count(), 2) << "empty fields are no choices";
    EXPECT_EQ(choices[0].text, "A");
    EXPECT_EQ(choices[1].label, "two");
    EXPECT_THAT(Parameters(LineOf("ShowChoices||1|1|||||")).Next<List<Choice>>(), testing::IsEmpty());

    const MessageLine line = Parameters(LineOf("ShowMessage||1|1|a|Hi|0.05|1|a/b|28")).Next<MessageLine>();
    EXPECT_EQ(line.name, "a");
    EXPECT_EQ(line.message, "Hi");
    EXPECT_EQ(line.interval, 0.05f);
    EXPECT_TRUE(line.isClear);
    EXPECT_THAT(line.talkers, ElementsAre("a", "b"));
    EXPECT_EQ(line.fontSize, 28);
    EXPECT_EQ(line.voiceName, "NONE") << "a line that ends after its font size has no voice";
    EXPECT_EQ(line.commonVoiceName, "NONE");

    // Field by field: name, message, interval, clear flag, talkers, font size, one skipped, voice,
    // mob sprite, common voice. Dropping the skipped place would make "ignored" the voice.
    const MessageLine full =
        Parameters(LineOf("ShowMessage||1|1|a|Hi|0|0||24|ignored|v_01|mob_1|c_01")).Next<MessageLine>();
    EXPECT_EQ(full.voiceName, "v_01") << "the seventh parameter is not read";
    EXPECT_EQ(full.mobSpriteName, "mob_1");
    EXPECT_EQ(full.commonVoiceName, "c_01");
}

// The match is exact apart from order, so a command added to or removed from the table fails here
// until this list follows.
TEST(StoryLine, TheScriptNamesAreTheFortyCommands) {
    List<string> names;
    for (const auto& [name, factory] : *AdventureManager::COMMAND_TYPES()) names.push_back(name);
    EXPECT_THAT(names,
                UnorderedElementsAre(
                    "SetBackground", "ChangeBackground", "ShowPicture", "HidePicture", "FadeIn", "FadeOut",
                    "ShowTelop", "ShowMessageWindow", "HideMessageWindow", "ShowCharaProfile", "SetCharacter",
                    "ShowCharacter", "HideCharacter", "SetCharacterDirection", "SetCharacterBrightness",
                    "MoveCharacter", "JumpCharacter", "ShakeCharacter", "SetExpression", "ShowEmotion",
                    "HideEmotion", "ShowMessage", "ShakeScreen", "ShowChoices",
                    "ShowChoicesForGuestCharaEvent", "JumpLabel", "JumpPoint", "StartSubTask", "EndSubTask",
                    "Wait", "WaitForTap", "PlaySe", "StopSe", "PlayBgm", "StopBgm", "EnableBackgroundBlur",
                    "DisableBackgroundBlur", "PlayScreenEffect", "StopScreenEffect", "End"));
}

// The first line has wait flag 0, so one Update moves on to index 1. The second has wait flag 1
// and no handler to report its end, so five more updates leave the index where it is.
TEST(StoryLine, WithoutAStorySceneNothingRunsAndAWaitingLineNeverEnds) {
    CommandController runner;
    RegisterCommands(runner);
    runner.Start(List<string>{"Wait||0|1|0.5", "Wait||1|1|0.5", "End"});
    runner.Update();
    EXPECT_EQ(runner.CurrentIndex(), 1) << "a line that does not wait ends as it starts";
    for (int frame = 0; frame < 5; ++frame) runner.Update();
    EXPECT_EQ(runner.CurrentIndex(), 1);
    EXPECT_THROW(runner.CreateCommand("wait||0|0|1"), Error) << "names match with their case";
}

// 4000000000 is above 2147483647, the largest signed 32-bit value, and must come through
// unchanged. The line has fields 0 to 2, so field 5 is missing.
TEST(AdventureUtils, ArgumentsReadAnUnsignedNumberFromTheText) {
    const CommandArugments line(List<string>{"SetCharacter", "4000000000", "7"});
    EXPECT_EQ(CommandArugmentsExt::ToUint(line, ArgsType(1), "0"), 4000000000u);
    EXPECT_EQ(CommandArugmentsExt::ToUint(line, ArgsType(2), "0"), 7u);
    EXPECT_EQ(CommandArugmentsExt::ToUint(line, ArgsType(5), "12"), 12u)
        << "a missing field reads the default";
}

// What the commands hand to the story scene, recorded in place of its handlers.
struct RecordedEvents {
    using E = AdventureCommandEvent;
    // The constructor puts its handlers in static slots, so two recorders must not be alive at
    // once: the later one would replace the handlers of the first, and whichever dies first would
    // clear them for both.
    RecordedEvents() {
        // This handler comes first and assigns to seen, wiping what an earlier command left. It
        // then runs the action straight away, and the event raised inside appends its text through
        // Note.
        E::DoSkipOrRun = [this](bool canSkip, const Action<>& action) {
            seen = canSkip ? "skippable " : "";
            action();
        };
        E::DoShowPicture = [this](const string& name, float x, float y, ShowType type, float time,
                                  const Action<>& onEnded) {
            Note(fmt::format("picture {} {} {} {} {}", name, x, y, static_cast<int>(type), time), onEnded);
        };
        E::DoFadeInOut = [this](float time, const string& color, LayerType layer, bool fadeIn,
                                const Action<>& onEnded) {
            Note(fmt::format("fade {} {} {} {}", time, color, static_cast<int>(layer), fadeIn), onEnded);
        };
        E::DoShowMessageWindow = [this](bool show, float time, bool isClear, const Action<>& onEnded) {
            Note(fmt::format("window {} {} {}", show, time, isClear), onEnded);
        };
        E::DoShowMessage = [this](const string& name, const string& message, float interval, bool isClear,
                                  const string& talkers, int size, const string& voice, const string& mob,
                                  const string& common, const Action<>& onEnded) {
            Note(fmt::format("message {} {} {} {} {} {} {} {} {}", name, message, interval, isClear, talkers,
                             size, voice, mob, common),
                 onEnded);
        };
        // Directions are written as digits without a gap, so NORMAL/1 shows as 01. The ids arrive
        // as one text, still joined by the slash.
        E::DoShowEmotion = [this](const string& ids, const string& name, const List<FlipType>& flips, float x,
                                  float y, const Action<>& onEnded) {
            string directions;
            for (const FlipType flip : flips) directions += std::to_string(static_cast<int>(flip));
            Note(fmt::format("emotion {} {} {} {} {}", ids, name, directions, x, y), onEnded);
        };
        E::DoShowChoices = [this](const List<string>& choices, const Action<>& onEnded) {
            Note(fmt::format("choices {}", fmt::join(choices, ",")), onEnded);
        };
        // The brackets keep an empty id visible in the expected text.
        E::DoPlaySe = [this](const string& id, const string& name, float volume, bool loop,
                             const Action<>& onEnded) {
            Note(fmt::format("se [{}] {} {} {}", id, name, volume, loop), onEnded);
        };
        E::DoStopSe = [this](const string& id, bool fadeOut, float time, const Action<>& onEnded) {
            Note(fmt::format("stop se [{}] {} {}", id, fadeOut, time), onEnded);
        };
        E::DoPlayBgm = [this](const string& name, float volume, bool loop, const Action<>& onEnded) {
            Note(fmt::format("bgm {} {} {}", name, volume, loop), onEnded);
        };
        E::DoStopBgm = [this](bool fadeOut, float time, const Action<>& onEnded) {
            Note(fmt::format("stop bgm {} {}", fadeOut, time), onEnded);
        };
        E::DoPlayScreenEffect = [this](ScreenEffectType type, const Action<>& onEnded) {
            Note(fmt::format("effect {}", static_cast<int>(type)), onEnded);
        };
        E::DoWaitForTap = [this](bool showIcon, const Action<>& onEnded) {
            Note(fmt::format("tap {}", showIcon), onEnded);
        };
    }
    // The handlers capture this object, so they have to go with it; otherwise the next command to
    // start would call into a destroyed recorder.
    ~RecordedEvents() { E::ResetEvent(); }

    // Stores the end callback without calling it, which leaves the test to decide when the scene
    // is done.
    void Note(const string& what, const Action<>& ended) {
        seen += what;
        onEnded = ended;
    }

    string seen;
    Action<> onEnded;
};

TEST(StoryLine, EachCommandHandsItsParametersToItsEvent) {
    CommandController runner;
    RegisterCommands(runner);
    // Each pair is a line and the record it must leave. Enums are recorded as numbers, so FADE_IN
    // shows as 1 and BACK as 1, while a FadeIn without a layer gives 0. The two spaces before the
    // last NONE are an empty mob sprite name. HideMessageWindow reports time 0 and no clear
    // although its line holds 1 and 1.
    const std::pair<string_view, string_view> lines[] = {
        {"ShowPicture||1|1|bell|10|-20|FADE_IN|0.5", "skippable picture bell 10 -20 1 0.5"},
        {"FadeOut||0|0|1.5|#000000|BACK", "fade 1.5 #000000 1 false"},
        {"FadeIn||0|0|1|#fff", "fade 1 #fff 0 true"},
        {"HideMessageWindow||0|0|1|1", "window false 0 false"},
        {"ShowMessageWindow||0|0|1", "window true 0 true"},
        {"ShowMessage||0|0|a|Hi|0.05|1|a/b|28", "message a Hi 0.05 true a/b 28 NONE  NONE"},
        {"ShowMessage||0|0|a|Hi|0|0||24|x|v_01|mob_1|c_01", "message a Hi 0 false  24 v_01 mob_1 c_01"},
        {"ShowEmotion||0|0|a/b|LOVE|NORMAL/1|4|-2", "emotion a/b LOVE 01 4 -2"},
        {"ShowChoices||0|0|A:one||B:two||", "choices A:one,B:two"},
        {"ShowChoices||0|0|||||", "choices "},
        {"PlaySe||0|0|se_bell|0.8|1", "se [] se_bell 0.8 true"},
        {"StopSe||0|0|1|0.25", "stop se [] true 0.25"},
        {"PlayBgm||0|0|bgm_town|0.5|0", "bgm bgm_town 0.5 false"},
        {"StopBgm||0|0|0|2", "stop bgm false 2"},
        {"PlayScreenEffect||0|0|NONE|NONE", "effect 1"},
        {"WaitForTap||1|0", "tap true"},
    };
    for (const auto& [line, expected] : lines) {
        // A new recorder for each line keeps the text of one command from reaching the next
        // comparison.
        RecordedEvents events;
        runner.CreateCommand(line)->Start();
        EXPECT_EQ(events.seen, expected) << line;
    }
}

TEST(StoryLine, AWaitingCommandEndsWithItsEventsCallbackAndOtherAtOnce) {
    CommandController runner;
    RegisterCommands(runner);
    RecordedEvents events;
    const Ptr<ICommand> waits = runner.CreateCommand("WaitForTap||1|1");
    waits->Start();
    EXPECT_FALSE(waits->IsEnd());
    // Stands in for the scene reporting that the tap came. It has to happen before the next Start,
    // which replaces the stored callback.
    events.onEnded();
    EXPECT_TRUE(waits->IsEnd());

    const Ptr<ICommand> passes = runner.CreateCommand("WaitForTap||0|1");
    passes->Start();
    EXPECT_TRUE(passes->IsEnd()) << "ended before its work is done";

    const Ptr<ICommand> end = runner.CreateCommand("End");
    end->Start();
    // The command before this one left text in seen, so an empty text shows that End did go
    // through DoSkipOrRun, with skipping refused.
    EXPECT_EQ(events.seen, "") << "End may not be skipped";
    EXPECT_TRUE(end->IsEnd());

    // Clears DoSkipOrRun as well as the event itself, so the waiting command has nothing that
    // could run it or end it.
    AdventureCommandEvent::ResetEvent();
    const Ptr<ICommand> unheard = runner.CreateCommand("WaitForTap||1|1");
    unheard->Start();
    EXPECT_FALSE(unheard->IsEnd()) << "with no handler nothing runs";
}

// Parameters are read when the command is created, so a bad line throws from CreateCommand before
// anything starts. The directions tried are a missing field, an empty one, one with an empty piece
// in the middle and one in the wrong case.
TEST(StoryLine, AnEmotionNeedsADirectionForEachId) {
    CommandController runner;
    RegisterCommands(runner);
    for (const string_view directions : {"", "|", "|NORMAL//REVERSE", "|normal"})
        EXPECT_THROW(runner.CreateCommand(fmt::format("ShowEmotion||1|1|a|LOVE{}", directions)), Error)
            << directions;
    EXPECT_NO_THROW(runner.CreateCommand("ShowEmotion||1|1|a/b|LOVE|NORMAL/REVERSE"));
    EXPECT_NO_THROW(runner.CreateCommand("ShowEmotion||1|1|a/b|LOVE|NORMAL/ REVERSE"))
        << "read as enum texts are";
    EXPECT_THROW(runner.CreateCommand("JumpCharacter||1|1|a|10|1|1.5"), Error) << "a fraction for a count";
}

} // namespace
} // namespace kelm::adventure
