/*
 * Reads whole files into memory, replaces files through a temporary one, lists folders and checks
 * relative paths. Reading and replacing report failure by throwing, while the existence check
 * turns an error into false.
 */
#include "base/files.h"

#include "base/error.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace kelm {

namespace fs = std::filesystem;

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

template <class Buffer>
Buffer Read(const string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) Throw(ErrorKind::Io, "cannot read {}: {}", path, error.message());
    const File file(std::fopen(path.c_str(), "rb"), std::fclose);
    Buffer content(size, 0);
    // An empty file skips the read but must still open. A file that shrank since its size was
    // taken gives a short read and throws.
    if (!file || (size > 0 && std::fread(content.data(), 1, size, file.get()) != size)) {
        Throw(ErrorKind::Io, "cannot read {}: {}", path, std::strerror(errno));
    }
    return content;
}

bool Write(const string& path, string_view content) {
    File file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) return false;
    if (!content.empty() && std::fwrite(content.data(), 1, content.size(), file.get()) != content.size())
        return false;
    // Closing flushes buffered bytes, so a full disk may show only here. Releasing first keeps the
    // deleter from closing the file twice.
    return std::fclose(file.release()) == 0;
}

} // namespace

Bytes ReadFile(const string& path) {
    return Read<Bytes>(path);
}

string ReadTextFile(const string& path) {
    return Read<string>(path);
}

void WriteFileAtomically(const string& path, string_view content) {
    std::error_code ignored; // A folder that cannot be made fails the write below.
    fs::create_directories(fs::path(path).parent_path(), ignored);
    // The temporary file sits beside its target because a rename cannot cross file systems; the
    // thread id keeps concurrent writers apart.
    const string temporary = fmt::format("{}.{}.tmp", path, gettid());
    if (Write(temporary, content) && std::rename(temporary.c_str(), path.c_str()) == 0) return;
    // Saved before the removal, which may overwrite errno.
    const string reason = std::strerror(errno);
    std::remove(temporary.c_str());
    Throw(ErrorKind::Io, "cannot write {}: {}", path, reason);
}

bool FileExists(const string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::vector<string> ListFiles(const string& folder) {
    std::vector<string> files;
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder).string());
    }
    // Directory iteration has no specified order.
    std::ranges::sort(files);
    return files;
}

bool IsSafeRelativePath(string_view path) {
    if (path.empty() || path.front() == '/' ||
        path.find_first_of(string_view("\\\0", 2)) != string_view::npos)
        return false;
    // The added slashes let one search find ".." at either end: ".." becomes "/../" and is
    // refused, while "a/..b" becomes "/a/..b/" and passes.
    return fmt::format("/{}/", path).find("/../") == string::npos;
}

} // namespace kelm
