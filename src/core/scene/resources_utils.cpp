#include "core/scene/resources_utils.h"

#include <filesystem>

namespace kelm {
namespace {

string After(string_view path, string_view folder) {
    const size_t at = path.find(folder);
    return at == string_view::npos ? "" : string(path.substr(at + folder.size()));
}

} // namespace

string DirectoryUtils::CurrentDirectory() {
    return std::filesystem::current_path();
}

bool DirectoryUtils::SafeCreateDirectory(const string& path) {
    std::error_code error;
    const bool created = std::filesystem::create_directories(path, error);
    if (error) Throw(ErrorKind::Io, "cannot create the folder {}: {}", path, error.message());
    return created;
}

string PathUtils::RemoveInvalidVariableStrings(string text) {
    std::erase_if(text, [](char c) {
        return string_view(R"( !"#$%&'()-=^~\|[{@`]}:*;+/?.>,<)").find(c) != string::npos;
    });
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
    const size_t dot = path.find_last_of("./");
    if (dot == string_view::npos || path[dot] != '.' || dot + 1 == path.size()) return result;
    const string_view extension = path.substr(dot);
    for (size_t at = 0; (at = result.find(extension, at)) != string::npos;)
        result.erase(at, extension.size());
    return result;
}

} // namespace kelm
