#pragma once

#include "base/error.h"

#include <cstdlib>
#include <filesystem>

namespace kelm::test {

/// A fresh folder that goes, with all in it, when this object does.
class TempFolder {
public:
    TempFolder() : m_path(std::filesystem::temp_directory_path() / "kelm-XXXXXX") {
        if (!mkdtemp(m_path.data())) Throw(ErrorKind::Io, "cannot make {}", m_path);
    }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    const string& Path() const { return m_path; }
    string operator/(string_view name) const { return m_path + "/" + string(name); }

private:
    string m_path;
};

} // namespace kelm::test
