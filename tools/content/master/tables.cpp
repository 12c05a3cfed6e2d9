#include "build.h"

#include <algorithm>

namespace kelm::content {
namespace {

/// Downloaded tables that also ship a copy inside the application, under their name without extension.
constexpr string_view builtInCopies[] = {
    "mission",
    "mission_reward",
    "quest",
    "quest_first_clear_reward",
    "quest_guest_chara",
    "quest_mission",
    "quest_mission_complete_reward",
    "quest_mission_reward",
};

/// The tables that ship inside the application go to Master/, and the downloaded ones to MasterData/.
void AddTables(Build& build) {
    const string folder = "master/";
    for (const string& key : build.ClaimAll(folder, ".csv")) {
        const string file = key.substr(folder.size());
        // A built-in table is a resource named without its extension.
        const string name = file.substr(0, file.size() - 4);
        List<string> targets;
        if (name.starts_with("local_"))
            targets.push_back("Master/" + name);
        else {
            targets.push_back("MasterData/" + file);
            if (std::ranges::find(builtInCopies, name) != std::end(builtInCopies))
                targets.push_back("Master/" + name);
        }
        build.Add({.name = key, .inputs = {key}, .run = [&build, key, targets](const Output& output) {
                       const string text = build.ReadSource(key);
                       for (const string& target : targets) output.Write(target, text);
                   }});
    }
}

const Step tables("master tables", Stage::Generate, AddTables);

} // namespace
} // namespace kelm::content
