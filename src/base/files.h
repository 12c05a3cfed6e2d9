#pragma once

#include "base/types.h"

namespace kelm {

/// Throws an `Io` error that names the file.
Bytes ReadFile(const string& path);
string ReadTextFile(const string& path);

/// Makes the file's folder, writes under a temporary name and renames, so that a reader sees the old
/// file or the new one, whenever the process dies. Throws an `Io` error that names the file.
void WriteFileAtomically(const string& path, string_view content);
inline void WriteFileAtomically(const string& path, const Bytes& content) {
    WriteFileAtomically(path, AsText(content));
}

bool FileExists(const string& path);

/// The files at any depth below `folder`, relative to it and sorted. Empty when there is no such folder.
std::vector<string> ListFiles(const string& folder);

/// True when joining `path` to a folder stays inside it: not empty, not absolute, no "..", "\" or NUL.
bool IsSafeRelativePath(string_view path);

} // namespace kelm
