#pragma once

#include "platform/assets/assets.h"
#include "platform/assets/zip.h"

#include <map>
#include <set>

namespace kelm {

/// A zip of asset files, named by their keys. Mount it in `Assets` to load from it.
class Bundle final : public AssetSource {
public:
    /// The file of the built content that holds what ships inside the application.
    static constexpr const char* BUILT_IN_FILE = "BuiltIn.cask";

    /// Throws an error that holds `name` when the bytes are no bundle.
    Bundle(Bytes file, string name);
    static Ptr<Bundle> FromFile(const string& path);

    /// The version of a bundle: the MD5 of its file, as 32 hexadecimal digits.
    static string HashOf(const Bytes& file);

    bool Contains(string_view key) const override { return m_keys.contains(key); }
    Bytes Read(string_view key) const override { return m_archive.Read(key); }
    List<string> Keys() const override { return {m_keys.begin(), m_keys.end()}; }

private:
    ZipArchive m_archive;
    std::set<string, std::less<>> m_keys;
};

/// The version and the dependencies of every bundle. As text it has one line per bundle: the name, the hash
/// and the direct dependencies, with tabs between them.
struct BundleManifest {
    struct Entry {
        string Hash;
        List<string> Dependencies;
    };
    std::map<string, Entry, std::less<>> Bundles;

    /// Throws for a line without a valid hash.
    static BundleManifest Parse(string_view text);
    string ToText() const;

    /// All zeros for an unknown bundle.
    string HashOf(string_view bundle) const;
    /// Direct and indirect, each after those that it needs in turn. A cycle is cut where it closes.
    List<string> AllDependencies(string_view bundle) const;
};

/// Downloaded bundles on disk: one version for each address, whose query does not count.
class BundleCache {
public:
    explicit BundleCache(string folder) : m_folder(std::move(folder)) {}

    bool Contains(string_view address, string_view hash) const;
    /// Empty when that version is not there. A damaged file is deleted, with a warning.
    Ptr<Bundle> Load(string_view address, string_view hash) const;
    /// Keeps a download in place of older versions. Throws, keeping nothing, unless it is a bundle of that
    /// hash. A disk that refuses the file is only a warning. An all-zero hash, a version nobody knows, is
    /// not checked and not kept: the download is only opened.
    Ptr<Bundle> Store(string_view address, string_view hash, const Bytes& file) const;
    void Clear() const;

private:
    string PathOf(string_view address, string_view hash) const;

    string m_folder;
};

} // namespace kelm
