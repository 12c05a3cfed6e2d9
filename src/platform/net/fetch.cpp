/*
 * Offers files on the web and on disk through the same polling calls. The constructor either
 * starts an `HttpTransfer` or reads the file at once, and a null `m_transfer` tells the other
 * methods which it was.
 */
#include "platform/net/fetch.h"

#include "base/files.h"
#include "platform/device/folders.h"
#include "platform/net/http.h"

namespace kelm {

Fetch::Fetch(const string& address) {
    const optional<string> path = LocalPath(address);
    if (!path) {
        HttpRequest request;
        request.Url = address;
        m_transfer = HttpTransfer::Start(std::move(request));
        return;
    }
    try {
        m_file = ReadFile(*path);
    } catch (const kelm::Error& error) {
        // Kept for `Error`, so that a missing file is reported by polling, as a failed download
        // is.
        m_fileError = error.what();
    }
}

Fetch::~Fetch() {
    if (m_transfer) m_transfer->Abort();
}

optional<string> Fetch::LocalPath(string_view address) {
    constexpr string_view FILE_SCHEME = "file://";
    address = address.substr(0, address.find('?'));
    if (address.starts_with(FILE_SCHEME)) return string(address.substr(FILE_SCHEME.size()));
    if (address.find("://") != string_view::npos) return {};
    // An absolute path replaces the content folder in this join, while "ui/a.png?v=2" becomes
    // "ui/a.png" below it.
    return (Folders::Content() / address).string();
}

bool Fetch::IsDone() const {
    return !m_transfer || m_transfer->IsDone();
}

float Fetch::Progress() const {
    return m_transfer ? m_transfer->Progress() : 1;
}

string Fetch::Error() const {
    if (!m_transfer) return m_fileError;
    const HttpResponse& response = m_transfer->Response();
    if (response.State != HttpState::Finished || response.IsSuccess()) return response.Error;
    // The transfer itself went well here, so the text is made from the status, such as "404 Not
    // Found".
    return fmt::format("{} {}", response.StatusCode, response.StatusMessage);
}

const Bytes& Fetch::Body() const {
    return m_transfer ? m_transfer->Response().Body : m_file;
}

} // namespace kelm
