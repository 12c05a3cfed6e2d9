#pragma once

#include "base/action.h"
#include "master/column.h"

namespace kelm {

/// One master table, for code that treats them all alike.
struct MasterTableInfo {
    string_view name; ///< As "player_level".
    bool isLocal;     ///< It ships inside the application.
    std::span<const MasterColumn> (*columns)();
    void (*loadFromCsv)(string_view csv);
    void (*loadFromAssetBundle)(Action<> onLoaded);
    void (*loadFromLocal)(Action<> onLoaded);
    string (*toJson)();
    void (*clear)();

    /// "MasterData/card.csv", or "Master/local_se" for a local table.
    string Key() const;
};

/// Fills the master tables. Each of the two loads runs once until `Clear`.
namespace MasterManager {

/// Fetches the text of a downloaded table by its key. When that fails it tells the player itself and never
/// calls back, so that the load does not complete.
using Source = Action<const string&, Action<string_view>>;

/// The content layer's hook. Without one the texts are read from the mounted assets.
void SetSource(Source source);

/// Asks for all downloaded tables at once, each by its `LoadFromAssetBundle`. A second call completes
/// straight away, even while the first is under way. A table that cannot be had keeps the load under way
/// until `Clear`.
void LoadAll(Action<> onCompleted = {});

/// Fills the four local tables, each by its `LoadFromLocal`, before it returns. A missing file gives an empty
/// table.
void LoadLocalAll(Action<> onCompleted = {});

/// Loads one table ahead of the others: `Load(CharaMst::FILE_NAME, next)`.
void Load(string_view name, Action<> onLoaded = {});

/// For the connecting indicator.
bool IsLoadingLocal();

/// From the start of `LoadAll` until its callback has returned.
bool IsLoadingAssetBundle();

/// On the return to the title: lets both loads run again. The rows stay until they do.
void Clear();

/// For the server, tools and tests: fills every table from `folder`/NAME.csv before it returns, and counts as
/// both loads. Each table is cleared first, as on the way back to the title, so that nothing it kept from the
/// rows before stays. Throws an error that names a missing file.
void LoadFolder(const string& folder);

std::span<const MasterTableInfo> Tables();

} // namespace MasterManager
} // namespace kelm
