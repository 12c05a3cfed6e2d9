/*
 * Opens zip bundles as asset sources, reads and writes the manifest that lists their versions, and
 * keeps downloaded bundles on disk. The MD5 of a bundle's file is its version throughout: the
 * manifest lists it, the cache names the file by it, and both loading from and storing to the
 * cache compare it with the bytes. In the cache each address has one folder, which holds one
 * version.
 */
#include "platform/assets/bundle.h"

#include "base/files.h"
#include "base/log.h"

#include <filesystem>
#include <openssl/evp.h>
#include <sstream>

namespace kelm {
namespace {

namespace fs = std::filesystem;

constexpr size_t HASH_DIGITS = 32;

// Upper case is refused, in line with the lower case digits that `Bundle::HashOf` writes.
bool IsHash(string_view text) {
    return text.size() == HASH_DIGITS && text.find_first_not_of("0123456789abcdef") == string_view::npos;
}

/// The version of a bundle that the manifest does not list, or of any while there is no manifest yet.
bool IsUnknownVersion(string_view hash) {
    return hash.find_first_not_of('0') == string_view::npos;
}

string WithoutQuery(string_view address) {
    return string(address.substr(0, address.find('?')));
}

Ptr<Bundle> OpenChecked(Bytes file, string_view hash, const string& name) {
    // Compared before the move, while `file` still holds the bytes.
    if (Bundle::HashOf(file) != hash)
        Throw(ErrorKind::InvalidData, "{}: damaged, or not the listed version", name);
    return New<Bundle>(std::move(file), name);
}

} // namespace

Bundle::Bundle(Bytes file, string name) : m_archive(std::move(file), std::move(name)) {
    for (string& key : m_archive.Entries()) m_keys.insert(std::move(key));
}

Ptr<Bundle> Bundle::FromFile(const string& path) {
    return New<Bundle>(ReadFile(path), path);
}

string Bundle::HashOf(const Bytes& file) {
    u8 digest[EVP_MAX_MD_SIZE];
    EVP_Digest(file.data(), file.size(), digest, nullptr, EVP_md5(), nullptr);
    // MD5 fills 16 bytes of the larger buffer. Two digits for each give the 32.
    return fmt::format("{:02x}", fmt::join(digest, digest + HASH_DIGITS / 2, ""));
}

// A blank line has no hash and so throws. When a name occurs twice, the later line wins.
BundleManifest BundleManifest::Parse(string_view text) {
    BundleManifest manifest;
    std::istringstream lines{string(text)};
    for (string line; std::getline(lines, line);) {
        std::istringstream cells(line);
        string name;
        Entry entry;
        std::getline(cells, name, '\t');
        std::getline(cells, entry.Hash, '\t');
        // The hash becomes a file name in the cache.
        if (!IsHash(entry.Hash)) Throw(ErrorKind::InvalidData, "the manifest has no hash for \"{}\"", name);
        for (string dependency; std::getline(cells, dependency, '\t');)
            entry.Dependencies.push_back(dependency);
        manifest.Bundles[name] = std::move(entry);
    }
    return manifest;
}

string BundleManifest::ToText() const {
    string text;
    for (const auto& [name, entry] : Bundles) {
        text += name + '\t' + entry.Hash;
        for (const string& dependency : entry.Dependencies) text += '\t' + dependency;
        text += '\n';
    }
    return text;
}

string BundleManifest::HashOf(string_view bundle) const {
    const auto found = Bundles.find(bundle);
    return found == Bundles.end() ? string(HASH_DIGITS, '0') : found->second.Hash;
}

List<string> BundleManifest::AllDependencies(string_view bundle) const {
    List<string> all;
    // Starting with the bundle itself keeps it out of its own list when a cycle leads back to it.
    std::set<string_view> seen{bundle};
    // Depth first, without recursion: the manifest decides how deep it goes.
    List<std::pair<string_view, size_t>> path{{bundle, 0}};
    while (!path.empty()) {
        const auto found = Bundles.find(path.back().first);
        if (found != Bundles.end() && path.back().second < found->second.Dependencies.size()) {
            // Each step of the path remembers which dependency comes next. If A needs B and C, and
            // B needs C, the walk goes A, B, C and lists C, then B; back at A, C has been seen
            // already. A name without an entry is listed too, as one without dependencies.
            const string_view next = found->second.Dependencies[path.back().second++];
            if (seen.insert(next).second) path.emplace_back(next, 0);
            continue;
        }
        if (path.size() > 1) all.emplace_back(path.back().first);
        path.pop_back();
    }
    return all;
}

bool BundleCache::Contains(string_view address, string_view hash) const {
    return FileExists(PathOf(address, hash));
}

Ptr<Bundle> BundleCache::Load(string_view address, string_view hash) const {
    const string path = PathOf(address, hash);
    Ptr<Bundle> bundle;
    const auto open = [&] { bundle = OpenChecked(ReadFile(path), hash, WithoutQuery(address)); };
    // `bundle` is set only when opening succeeds, so a failure returns it empty. Removing the file
    // lets a later `Contains` answer false.
    if (std::error_code ignored; FileExists(path) && !Guarded("bundle cache", open, LogLevel::Warning))
        fs::remove(path, ignored);
    return bundle;
}

Ptr<Bundle> BundleCache::Store(string_view address, string_view hash, const Bytes& file) const {
    // Without a version there is nothing to check the file against, and nothing to keep it under.
    if (IsUnknownVersion(hash)) return New<Bundle>(file, WithoutQuery(address));
    // Checked outside the guard, so that a wrong download throws to the caller while a failed
    // write does not.
    const Ptr<Bundle> bundle = OpenChecked(file, hash, WithoutQuery(address));
    const auto write = [&] {
        const fs::path path = PathOf(address, hash);
        // The folder belongs to this address alone, so this removes its older versions.
        fs::remove_all(path.parent_path());
        WriteFileAtomically(path, file);
    };
    Guarded("bundle cache", write, LogLevel::Warning);
    return bundle;
}

void BundleCache::Clear() const {
    fs::remove_all(m_folder);
}

string BundleCache::PathOf(string_view address, string_view hash) const {
    if (!IsHash(hash)) Throw(ErrorKind::Argument, "\"{}\" is no bundle hash", hash);
    // Hashing turns an address of any length and characters into one plain folder name.
    // "a.cask?x=1" and "a.cask?x=2" share it, as the query is cut first.
    return fmt::format("{}/{}/{}.cask", m_folder, Bundle::HashOf(ToBytes(WithoutQuery(address))), hash);
}

} // namespace kelm
