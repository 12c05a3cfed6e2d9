#pragma once

#include "base/types.h"

#include <filesystem>

/// Where the game keeps its files. Start-up sets them; no folder is created here.
namespace kelm::Folders {

/// What the player would miss: preferences, installed sounds, movies. `$XDG_DATA_HOME/kelm` by default.
std::filesystem::path Data();
/// What can be fetched again: bundles. `$XDG_CACHE_HOME/kelm` by default.
std::filesystem::path Cache();
/// The built content, read-only. Relative content addresses are resolved against it.
std::filesystem::path Content();

/// Keeps everything that is written under `folder`, the cache in its sub-folder "cache".
void SetData(const std::filesystem::path& folder);
void SetContent(const std::filesystem::path& folder);

/// Deletes the folder with everything in it, and creates it empty.
void Recreate(const std::filesystem::path& folder);

} // namespace kelm::Folders
