#include "master/master_manager.h"

#include "base/files.h"
#include "core/task.h"
#include "master/table.h"
#include "platform/assets/assets.h"

#include <algorithm>

namespace kelm {

string MasterTableInfo::Key() const {
    return isLocal ? fmt::format("Master/{}", name) : fmt::format("MasterData/{}.csv", name);
}

namespace {

MasterManager::Source downloadSource;

struct LoadState {
    bool isStarted = false; ///< Since the last `Clear`, even while it is still under way.
    bool isLoading = false;
};

LoadState bundleLoad, localLoad;

using Loader = void (*)(Action<> onLoaded);

/// Runs one step per table that `isLocal` picks, each calling that table's `load`, and keeps `state` up to
/// date. The load counts as under way while `onCompleted` runs. `state` is one of the two above, which live
/// as long as the process.
template <class Chain>
void Run(LoadState& state, bool isLocal, Loader MasterTableInfo::*load, Action<> onCompleted) {
    if (std::exchange(state.isStarted, true)) return onCompleted();
    Chain chain;
    for (const MasterTableInfo& table : MasterManager::Tables())
        if (table.isLocal == isLocal) chain.Add([step = table.*load](Action<> next) { step(next); });
    state.isLoading = true;
    chain.Play([state = &state, onCompleted] {
        onCompleted();
        state->isLoading = false;
    });
}

} // namespace

namespace detail {

void LoadTableFromAssetBundle(string_view name, LoadCsv loadFromCsv, Action<> onLoaded) {
    const auto fill = [loadFromCsv, onLoaded](string_view csv) {
        loadFromCsv(csv);
        onLoaded();
    };
    const string key = fmt::format("MasterData/{}.csv", name);
    if (!downloadSource) return fill(AsText(Assets::Read(key)));
    downloadSource(key, fill);
}

void LoadTableFromLocal(string_view name, LoadCsv loadFromCsv, Action<> onLoaded) {
    const string key = fmt::format("Master/{}", name);
    loadFromCsv(Assets::Exists(key) ? AsText(Assets::Read(key)) : string());
    onLoaded();
}

} // namespace detail

namespace MasterManager {

void SetSource(Source source) {
    downloadSource = std::move(source);
}

void LoadAll(Action<> onCompleted) {
    Run<MultiTask>(bundleLoad, false, &MasterTableInfo::loadFromAssetBundle, std::move(onCompleted));
}

void LoadLocalAll(Action<> onCompleted) {
    Run<SingleTask>(localLoad, true, &MasterTableInfo::loadFromLocal, std::move(onCompleted));
}

void Load(string_view name, Action<> onLoaded) {
    const auto table = std::ranges::find(Tables(), name, &MasterTableInfo::name);
    if (table == Tables().end()) Throw(ErrorKind::KeyNotFound, "there is no master table \"{}\"", name);
    (table->isLocal ? table->loadFromLocal : table->loadFromAssetBundle)(std::move(onLoaded));
}

bool IsLoadingLocal() {
    return localLoad.isLoading;
}

bool IsLoadingAssetBundle() {
    return bundleLoad.isLoading;
}

void Clear() {
    for (LoadState* state : {&bundleLoad, &localLoad}) state->isStarted = state->isLoading = false;
}

void LoadFolder(const string& folder) {
    for (const MasterTableInfo& table : Tables()) {
        table.clear();
        table.loadFromCsv(ReadTextFile(fmt::format("{}/{}.csv", folder, table.name)));
    }
    bundleLoad.isStarted = localLoad.isStarted = true;
}

} // namespace MasterManager
} // namespace kelm
