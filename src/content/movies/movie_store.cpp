/*
 * Keeps one folder of movies and fills it from the server. A download turns the name into a
 * time-stamped address, counts that address in `m_requests`, and hands the bytes to `Store`, which
 * puts a file under its final name only once it has opened as a movie. Names pass through
 * `WithExtension`, so lookups, downloads and deletion agree on the file they mean. The download
 * callbacks hold `this`, so a store must outlive its downloads.
 */
#include "content/movies/movie_store.h"

#include "base/files.h"
#include "base/log.h"
#include "content/content_lists.h"
#include "core/settings/config_manager.h"
#include "core/strings.h"
#include "platform/device/folders.h"
#include "platform/video/movie_file.h"

namespace kelm {

namespace fs = std::filesystem;

string MovieStore::DownloadPath() {
    return JoinAddress(ConfigManager::AssetBundleURL(), MovieConst::FOLDER_NAME);
}

string MovieStore::ToStoragePath(string_view fileName) const {
    return m_folder() / WithExtension(fileName);
}

// The name is tested first because `ToStoragePath` throws for an unsafe one; here such a name is
// merely not downloaded.
bool MovieStore::IsDownloaded(string_view fileName) const {
    return IsSafeRelativePath(fileName) && FileExists(ToStoragePath(fileName));
}

string MovieStore::ToDownloadPath(string_view fileName) const {
    return WithTimeStamp(JoinAddress(DownloadPath(), WithExtension(fileName)));
}

void MovieStore::Delete(string_view fileName) const {
    // An empty name would otherwise become the bare extension and be looked for as a file.
    if (fileName.empty() || !IsSafeRelativePath(fileName)) return;
    std::error_code ignored;
    fs::remove(m_folder() / WithExtension(fileName), ignored);
}

void MovieStore::Download(const string& fileName, Action<> onCompleted, Action<> onError,
                          Action<float> onUpdate, float timeout) {
    if (m_isEmptyNameDone && fileName.empty()) return onCompleted();
    CreateFolder();
    string address;
    // A name that is no movie has nothing to fetch: an error, as from the server.
    if (!Guarded(
            fileName, [&] { address = ToDownloadPath(fileName); }, LogLevel::Warning))
        return onError();
    const auto onEnded = [=, this](bool isStored) {
        isStored ? onCompleted() : onError();
        // Only one entry goes, so a second download with an equal address stays counted. There may
        // be none left if `ForgetDownloads` ran meanwhile, even from the callback just above.
        if (const auto found = std::ranges::find(m_requests, address); found != m_requests.end())
            m_requests.erase(found);
    };
    m_requests.push_back(address);
    Routines::Start(
        kelm::Download({.Address = address,
                        .Timeout = timeout,
                        .IsCheckedAtOnce = true,
                        .Accept = [this, fileName](const Bytes& movie) { Store(fileName, movie); },
                        .OnProgress = onUpdate,
                        .OnEnded = onEnded}));
}

void MovieStore::CleanCache() const {
    Folders::Recreate(m_folder());
}

void MovieStore::CreateFolder() const {
    fs::create_directories(m_folder());
}

string MovieStore::WithExtension(string_view fileName) const {
    // An empty name is the extension alone, which no movie is stored under: it is asked for, and not found.
    if (!fileName.empty() && !IsSafeRelativePath(fileName))
        Throw(ErrorKind::Argument, "\"{}\" is no movie name", fileName);
    return SafeAddExtension(fileName, m_extension);
}

void MovieStore::Store(const string& fileName, const Bytes& movie) const {
    // "opening.mp4" is first written as "opening.mp4.part", a name that `IsDownloaded` does not
    // look for.
    const string path = m_folder() / WithExtension(fileName), unchecked = path + ".part";
    WriteFileAtomically(unchecked, movie);
    try {
        // Opening the file is the check. The block ends the reader's life before the file is
        // removed or renamed.
        const MovieFile checked(unchecked);
    } catch (const Error&) {
        fs::remove(unchecked);
        throw;
    }
    // The rename replaces an earlier copy, which therefore stays in place until the new one has
    // passed.
    fs::rename(unchecked, path);
}

} // namespace kelm
