#pragma once

#include "base/types.h"

#include <filesystem>

/// The device's key-value store. Every change is on disk when the call returns, and a process that is killed
/// while writing leaves either the old value or the new. Until `Open` is called the store is in memory.
/// A failure of the disk throws an `Error`.
namespace kelm::Preferences {

/// Opens or creates the store in `file`. One that cannot be read throws and is left untouched.
void Open(const std::filesystem::path& file);
/// Goes back to an empty store in memory.
void Close();

bool HasKey(string_view key);
string GetString(string_view key, string_view defaultValue = {});
void SetString(string_view key, string_view value);
void DeleteKey(string_view key);
void DeleteAll();

} // namespace kelm::Preferences
