#include "master/master_manager.h"

#include "base/files.h"
#include "core/task.h"
#include "platform/assets/assets.h"

#include <algorithm>

namespace kelm {

string MasterTableInfo::Key() const {
    return fmt::format("{}/{}.csv", isLocal ? "Master" : "MasterData", name);
}

namespace MasterManager {
namespace {

Source downloadSource;
bool hasStartedAll = false;
bool hasStartedLocal = false;
bool isLoadingLocal = false;

void LoadTable(const MasterTableInfo& table, Action<> onLoaded) {
    const auto fill = [load = table.loadFromCsv, onLoaded](string_view csv) {
        load(csv);
        onLoaded();
    };
    const string key = table.Key();
    if (table.isLocal && !Assets::Exists(key)) return fill("");
    if (table.isLocal || !downloadSource) return fill(AsText(Assets::Read(key)));
    downloadSource(key, fill);
}

} // namespace

void SetSource(Source source) {
    downloadSource = std::move(source);
}

void LoadAll(Action<> onCompleted) {
    if (std::exchange(hasStartedAll, true)) return onCompleted();
    MultiTask task;
    for (const MasterTableInfo& table : Tables())
        if (!table.isLocal) task.Add([table](Action<> next) { LoadTable(table, next); });
    task.Play(onCompleted);
}

void LoadLocalAll(Action<> onCompleted) {
    if (std::exchange(hasStartedLocal, true)) return onCompleted();
    isLoadingLocal = true;
    for (const MasterTableInfo& table : Tables())
        if (table.isLocal) LoadTable(table, {});
    // The load still counts as under way while its callback runs, as the full load does.
    onCompleted();
    isLoadingLocal = false;
}

void Load(string_view name, Action<> onLoaded) {
    const auto table = std::ranges::find(Tables(), name, &MasterTableInfo::name);
    if (table == Tables().end()) Throw(ErrorKind::KeyNotFound, "there is no master table \"{}\"", name);
    LoadTable(*table, onLoaded);
}

bool IsLoadingLocal() {
    return isLoadingLocal;
}

void Clear() {
    hasStartedAll = hasStartedLocal = isLoadingLocal = false;
}

void LoadFolder(const string& folder) {
    for (const MasterTableInfo& table : Tables())
        table.loadFromCsv(ReadTextFile(fmt::format("{}/{}.csv", folder, table.name)));
    hasStartedAll = hasStartedLocal = true;
}

} // namespace MasterManager
} // namespace kelm
