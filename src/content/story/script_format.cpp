/*
 * Cuts a story script into its commands and a choice's setting into text and label, dropping empty
 * pieces both times.
 */
#include "content/story/script_format.h"

#include "core/strings.h"

namespace kelm::AdventureUtils {

// A bare line break does not end a command; only the whole terminator does.
List<string> CreateCommands(string_view script) {
    return Split(script, SCENARIO_SCRIPT_LINE_END, SplitOptions::RemoveEmpty);
}

} // namespace kelm::AdventureUtils

namespace kelm::adventure {

Choice::Choice(string_view setting, char separator) {
    const List<string> parts = Split(setting, separator, SplitOptions::RemoveEmpty);
    text = parts.HasIndex(0) ? parts[0] : "Unknown";
    label = parts.HasIndex(1) ? parts[1] : string(NONE_NAME);
}

} // namespace kelm::adventure
