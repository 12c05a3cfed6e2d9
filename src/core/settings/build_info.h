#pragma once

#include "base/types.h"

namespace kelm {

/// What the build wrote about itself: job, date, number, revision, application id and symbols.
struct BuildInfo {
    static constexpr string_view APP_VERSION = "1.0.0";
    /// The stamp of this build, written by the build (cmake/build_stamp.cmake): the six fields above, in that
    /// order, separated by ideographic spaces (U+3000); the date as 2017-09-01_22-21-30, the symbols by ";".
    static const string_view CONTENT;

    /// Missing fields read as empty.
    explicit BuildInfo(string_view stamp);
    /// The stamp of this build.
    static const BuildInfo& Current();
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
