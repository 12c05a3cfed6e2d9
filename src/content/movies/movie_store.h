#pragma once

#include "base/action.h"
#include "base/list.h"
#include "content/downloads/file_download.h"

#include <filesystem>

namespace kelm {

/// A folder of downloaded movies of one kind, and the downloads into it. A file name may leave out the
/// extension. A movie plays only from this folder: offline, where the content address is the built content's
/// folder, it is downloaded from there as from a server.
class MovieStore {
public:
    /// `folder` is asked each time, since the device's folders are set at start-up.
    /// With `isEmptyNameDone`, a download of an empty name has nothing to do and completes.
    MovieStore(std::filesystem::path (*folder)(), string_view extension, bool isEmptyNameDone = false)
        : m_folder(folder), m_extension(extension), m_isEmptyNameDone(isEmptyNameDone) {}

    /// The server's folder of movies.
    static string DownloadPath();
    /// Throws for a name that would lead out of the folder.
    string ToStoragePath(string_view fileName) const;
    bool IsDownloaded(string_view fileName) const;
    /// Where a download comes from, with a time stamp that gets it past caches.
    string ToDownloadPath(string_view fileName) const;
    /// Deletes the downloaded file, if there is one.
    void Delete(string_view fileName) const;

    /// What is no movie, or stalls for `timeout` seconds, is an error and leaves the device as it was. The
    /// download counts until its callback has run.
    void Download(const string& fileName, Action<> onCompleted, Action<> onError, Action<float> onUpdate = {},
                  float timeout = DOWNLOAD_STALL_SECONDS);
    /// Until the last download has ended, or the store has forgotten them.
    bool IsDownloading() const { return !m_requests.empty(); }
    /// Downloads that go on are no longer counted.
    void ForgetDownloads() { m_requests.clear(); }
    /// Deletes every downloaded movie, and leaves the folder there and empty.
    void CleanCache() const;
    void CreateFolder() const;

private:
    string WithExtension(string_view fileName) const;
    void Store(const string& fileName, const Bytes& movie) const;

    std::filesystem::path (*m_folder)();
    string m_extension;
    bool m_isEmptyNameDone;
    List<string> m_requests; ///< The address of each download in flight.
};

} // namespace kelm
