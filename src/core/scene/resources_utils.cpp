/*
 * Keeps the queue of pending loads and helps with bundles, folders and path text. `Enqueue` adds a
 * request with its callback to one list shared by the whole program, and `UpdateAsyncLoadRequest`
 * calls and removes the entries that are done. Nothing here locks that list, so both belong on the
 * same thread. The path functions work on text alone, except `IsExistMetaFile`, which looks at the
 * disk.
 */
#include "core/scene/resources_utils.h"
#include "core/callbacks.h"

#include "base/files.h"
#include "core/strings.h"
#include "platform/scene/time.h"

#include <filesystem>

namespace kelm {
namespace {

struct ResourceRequestData {
    Ptr<AssetRequest> RequestData;
    Action<> LoadComplete;
};

// A static inside a function is built on first use, so the queue exists even for a caller that
// runs during static initialisation.
List<ResourceRequestData>& LoadRequestList() {
    static List<ResourceRequestData> mLoadRequestList;
    return mLoadRequestList;
}

constexpr std::array<string_view, 32> INVARID_VARIABLE_STRINGS = {
    " ", "!", "\"", "#", "$", "%", "&", "'", "(", ")", "-", "=", "^", "~", "\\", "|",
    "[", "{", "@",  "`", "]", "}", ":", "*", ";", "+", "/", "?", ".", ">", ",",  "<"};

// The first occurrence counts, and later ones stay in the result: "Assets/a/Assets/b" gives
// "a/Assets/b" for "Assets/".
string After(string_view path, string_view folder) {
    const size_t at = path.find(folder);
    return at == string_view::npos ? "" : string(path.substr(at + folder.size()));
}

} // namespace

// The frame is noted when the request is made, not when it is queued.
AssetRequest::AssetRequest(Ptr<Object> asset) : m_asset(std::move(asset)), m_startFrame(Time::FrameCount()) {}

bool AssetRequest::IsDone() const {
    return Time::FrameCount() > m_startFrame;
}

void ResourcesUtils::Enqueue(const Ptr<AssetRequest>& request, Action<> loadComplete) {
    LoadRequestList().push_back({request, std::move(loadComplete)});
}

void ResourcesUtils::UpdateAsyncLoadRequest() {
    List<ResourceRequestData>& requests = LoadRequestList();
    // Backwards, so that a load queued by a callback waits for the next call.
    for (size_t index = requests.size(); index-- > 0;) {
        if (!requests[index].RequestData->IsDone()) continue;
        // Copied, because the callback may queue another load, and the growing list could then
        // move its entries while the action runs. New entries go to the end, so `index` still
        // names this one when it is erased.
        const Action<> loadComplete = requests[index].LoadComplete;
        Call(loadComplete);
        requests.erase(requests.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

int ResourcesUtils::PendingLoadCount() {
    return LoadRequestList().Count();
}

// An `Error` from reading is treated like one from decoding and gives empty; exceptions of other
// types pass through.
Ptr<Object> AssetBundleExtensions::LoadAsset(const AssetSource& self, string_view name,
                                             Assets::Decoder decode) {
    if (!self.Contains(name)) return nullptr;
    try {
        return decode(AssetFile{string(name), self.Read(name)});
    } catch (const Error&) {
        return nullptr; // a file of another kind
    }
}

string DirectoryUtils::CurrentDirectory() {
    return std::filesystem::current_path();
}

optional<string> DirectoryUtils::SafeCreateDirectory(const string& path) {
    if (std::filesystem::is_directory(path)) return std::nullopt;
    std::error_code error;
    // The error code overload reports failure without throwing, so that the error raised below can
    // name the path.
    std::filesystem::create_directories(path, error);
    if (error) Throw(ErrorKind::Io, "cannot create the folder {}: {}", path, error.message());
    return std::filesystem::absolute(path).string();
}

const std::array<string_view, 32>& PathUtils::InvalidVariableStrings() {
    return INVARID_VARIABLE_STRINGS;
}

// Nothing else is checked, so a leading digit stays: "1st-place" gives "1stplace".
string PathUtils::RemoveInvalidVariableStrings(string text) {
    for (const string_view invalid : INVARID_VARIABLE_STRINGS) text = ReplaceEmpty(text, invalid);
    return text;
}

string PathUtils::RelativeToAssetsPath(string_view path) {
    return After(path, "Assets/");
}

string PathUtils::RelativeToResourcesPath(string_view path) {
    return GetPathWithoutExtension(After(path, "Resources/"));
}

string PathUtils::GetPathWithoutExtension(string_view path) {
    string result(path);
    // Finds the last dot or slash, whichever comes later, so a dot in a folder name is no
    // extension: "v1.2/readme" stays whole. A final dot stays too, as an extension of "." would
    // take every dot out.
    const size_t dot = path.find_last_of("./");
    if (dot == string_view::npos || path[dot] != '.' || dot + 1 == path.size()) return result;
    const string_view extension = path.substr(dot);
    // The search resumes at the cut, so a repeat directly behind it goes too: "a.x.x" gives "a".
    // `extension` views `path`, not `result`, and so survives the erasing.
    for (size_t at = 0; (at = result.find(extension, at)) != string::npos;)
        result.erase(at, extension.size());
    return result;
}

bool PathUtils::IsExistMetaFile(const string& path) {
    return FileExists(path + ".meta");
}

} // namespace kelm
