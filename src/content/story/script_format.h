#pragma once

#include "base/list.h"
#include "base/types.h"

// The shape of a story script. See docs/stories.md.

namespace kelm::adventure {

constexpr string_view SCENARIO_SCRIPT_LINE_END = "#EOL\r\n";
constexpr string_view ARGS_SEPARATOR = "|";
/// Stands for "no voice" and "no label".
constexpr string_view NONE_NAME = "NONE";

/// The positions of a line's fields.
namespace ArgsType {
enum : int { COMMAND_NAME, LABEL, WAIT, CAN_SKIP, PARAM_01, PARAM_02, PARAM_03 };
}

inline string CreatrScenarioPath(u32 storyId) {
    return fmt::format("EventScript/{:09}.txt", storyId);
}

List<string> CreateCommands(string_view script);

/// Stage object ids, written "a/b".
struct Ids : List<string> {};

/// One button of a choice, written "text:label".
struct Choice {
    /// "text:label"; without a text "不明", and without a label "NONE".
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
