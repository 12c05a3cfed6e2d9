#pragma once

#include "base/ptr.h"
#include "base/types.h"

namespace kelm {

class HttpTransfer;

/// The download of one file, which its owner polls. Destroying it ends the transfer.
class Fetch {
public:
    /// `address` is http, https, "file://...", an absolute path, or a path relative to the built content.
    explicit Fetch(const string& address);
    Fetch(const Fetch&) = delete;
    Fetch& operator=(const Fetch&) = delete;
    ~Fetch();

    /// The file that an address names, its query dropped; absent for an address on the web.
    static optional<string> LocalPath(string_view address);

    /// True after a failure too.
    bool IsDone() const;
    /// 0 to 1.
    float Progress() const;
    /// Empty unless it has failed; a status of 400 or above is a failure.
    string Error() const;
    /// The whole file, once it is done without an error.
    const Bytes& Body() const;

private:
    Ptr<HttpTransfer> m_transfer; ///< Empty for a local file, which is read at once.
    Bytes m_file;
    string m_fileError;
};

} // namespace kelm
