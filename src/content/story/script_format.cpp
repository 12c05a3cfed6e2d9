#include "content/story/script_format.h"

#include "core/strings.h"

namespace kelm::adventure {

List<string> CreateCommands(string_view script) {
    return Split(script, SCENARIO_SCRIPT_LINE_END, SplitOptions::RemoveEmpty);
}

Choice::Choice(string_view setting, char separator) {
    const List<string> parts = Split(setting, separator, SplitOptions::RemoveEmpty);
    text = parts.HasIndex(0) ? parts[0] : "Unknown";
    label = parts.HasIndex(1) ? parts[1] : string(NONE_NAME);
}

} // namespace kelm::adventure
