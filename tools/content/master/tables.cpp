#include "build.h"

namespace kelm::content {
namespace {

/// The tables that ship inside the application go to Master/, and the downloaded ones to MasterData/.
void AddTables(Build& build) {
    const string folder = "master/";
    for (const string& key : build.ClaimAll(folder, ".csv")) {
        const string file = key.substr(folder.size());
        // A built-in table is a resource named without its extension.
        const string target =
            file.starts_with("local_") ? "Master/" + file.substr(0, file.size() - 4) : "MasterData/" + file;
        build.Add({.name = key, .inputs = {key}, .run = [&build, key, target](const Output& output) {
                       output.Write(target, build.ReadSource(key));
                   }});
    }
}

const Step tables("master tables", Stage::Generate, AddTables);

} // namespace
} // namespace kelm::content
