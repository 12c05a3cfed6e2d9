#pragma once

#include "base/list.h"
#include "base/types.h"
#include "core/command_controller.h"
#include "core/strings.h"

// The shape of a story script. See docs/stories.md.

namespace kelm::AdventureUtils {

constexpr string_view SCENARIO_SCRIPT_LINE_END = "#EOL\r\n";
constexpr string_view ARGS_SEPARATOR = "|";
/// Where a story's script is; {0} is the file name.
constexpr string_view SCENARIO_PATH_FORMAT = "EventScript/{0}.txt";
/// The file name: the story id in decimal, padded to nine digits and never cut.
constexpr string_view SCENARIO_FILE_NAME_FORMAT = "{:09}";
/// Of the message text, as hexadecimal RGB, when a story starts.
constexpr string_view DEFAULT_FONT_COLOR = "333333";
constexpr int DEFAULT_MSG_FONT_SIZE = 24;
constexpr int DEFAULT_LOG_FONT_SIZE = 18;
/// Seconds that automatic reading waits on a finished message.
constexpr float AUTO_MODE_WAIT_TIME = 2.5f;
/// Seconds of the black fade around skipping.
constexpr float SYSTEM_FADE_DURATION = 0.25f;
/// Stands for "no voice" and "no label".
constexpr string_view NONE_NAME = "NONE";

inline string CreatrScenarioPath(u32 storyId) {
    return fmt::format(fmt::runtime(SCENARIO_PATH_FORMAT),
                       fmt::format(fmt::runtime(SCENARIO_FILE_NAME_FORMAT), storyId));
}

List<string> CreateCommands(string_view script);

} // namespace kelm::AdventureUtils

namespace kelm::adventure {

// The story's code names the format's constants and readers as its own.
using namespace ::kelm::AdventureUtils;

/// The positions of a line's fields.
enum class ArgsType : int {
    COMMAND_NAME,
    LABEL,
    WAIT,
    CAN_SKIP,
    PARAM_01,
    PARAM_02,
    PARAM_03,
    PARAM_04,
    PARAM_05,
    PARAM_06,
    PARAM_07,
    PARAM_08,
    PARAM_09,
    PARAM_10,
};

/// A line's fields read by their position, each with the text read in its place when the line is shorter.
namespace CommandArugmentsExt {
inline string ToStr(const CommandArugments& args, ArgsType type, string_view fallback) {
    return args.ToStr(int(type), fallback);
}
inline int ToInt(const CommandArugments& args, ArgsType type, string_view fallback) {
    return args.ToInt(int(type), fallback);
}
/// Read as text, then parsed as an unsigned decimal.
inline u32 ToUint(const CommandArugments& args, ArgsType type, string_view fallback) {
    return Parse<u32>(ToStr(args, type, fallback));
}
inline float ToFloat(const CommandArugments& args, ArgsType type, string_view fallback) {
    return args.ToFloat(int(type), fallback);
}
inline bool ToBool(const CommandArugments& args, ArgsType type, string_view fallback) {
    return args.ToBool(int(type), fallback);
}
/// A member's exact name, or the decimal value of a member; any other text is a script error.
template <DescribedEnum E>
E ToEnum(const CommandArugments& args, ArgsType type, string_view fallback) {
    return args.template ToEnum<E>(int(type), fallback);
}
} // namespace CommandArugmentsExt

/// Stage object ids, written "a/b".
struct Ids : List<string> {};

/// One button of a choice, written "text:label".
struct Choice {
    /// "text:label"; without a text "Unknown", and without a label "NONE".
    explicit Choice(string_view setting, char separator = ':');

    string text;
    string label;
};

/// The parameters of a `ShowMessage` line.
struct MessageLine {
    /// An object id, or a name to show as it is. Empty keeps the speaker.
    string name{};
    string message{};
    /// Seconds a character.
    float interval = 0;
    bool isClear = false;
    /// Who stays lit.
    Ids talkers{};
    int fontSize = 0;
    string voiceName{NONE_NAME};
    string mobSpriteName{};
    string commonVoiceName{NONE_NAME};
};

} // namespace kelm::adventure
