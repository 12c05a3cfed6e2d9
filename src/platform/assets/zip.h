#pragma once

#include "base/list.h"
#include "base/types.h"

#include <memory>

struct zip;

namespace kelm {

/// A zip file held in memory. Everything that is wrong with it throws an `Error` that names it.
class ZipArchive {
public:
    /// `name` is only for messages.
    ZipArchive(Bytes file, string name);

    const string& Name() const { return m_name; }
    bool Contains(string_view entry) const;
    List<string> Entries() const;
    /// Inflates one entry and checks its CRC. Entries over 256 MiB are refused.
    Bytes Read(string_view entry) const;

private:
    Bytes m_file;
    string m_name;
    std::unique_ptr<::zip, void (*)(::zip*)> m_zip;
};

struct ZipEntry {
    string Name;
    Bytes Data;
};

/// The same entries always give the same bytes. Pictures and sounds, packed already, are stored as they are.
Bytes WriteZip(const List<ZipEntry>& entries);

} // namespace kelm
