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

/// For any finished request with an error text: a download, or a bundle's request.
namespace WWWExtensions {
/// Whether a text holds more than white space. Error texts come from transfers and the file system, in ASCII.
bool HoldsMoreThanWhiteSpace(string_view text);
/// An absent request counts as failed, and so does an error text with more than white space in it.
template <class Request>
requires requires(const Request& request) {
    string_view(request.Error());
}
bool IsError(const Request* self) {
    return !self || HoldsMoreThanWhiteSpace(self->Error());
}
inline bool IsError(std::nullptr_t) {
    return true;
}
template <class Request>
bool IsNotError(const Request* self) {
    return !IsError(self);
}
} // namespace WWWExtensions

} // namespace kelm
