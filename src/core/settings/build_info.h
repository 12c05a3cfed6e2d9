#pragma once

#include "base/types.h"

namespace kelm {

/// The stamp that a build job writes into the game as the asset "Config/BuildInfo.txt": job, date, number,
/// revision, application id and symbols, separated by ideographic spaces.
struct BuildInfo {
    static constexpr string_view APP_VERSION = "1.0.0";
    static constexpr string_view BUNDLE_IDENTIFIER = "kelm";

    /// Missing fields read as empty.
    explicit BuildInfo(string_view stamp);
    /// A developer's own build has no stamp.
    static BuildInfo Current();
    /// For error reports and the test start screen.
    string ToString() const;

    bool IsValid;
    string JobName;
    string BuildDate;
    string BuildNumber;
    string SvnRevision;
    /// Separated by ";".
    string Symbols;
};

} // namespace kelm
