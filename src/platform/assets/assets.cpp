/*
 * Keeps a stack of mounted sources and a cache of what was decoded from them, as state shared by
 * the whole process and without locks. `Load` tries a container's part first, then the cache, and
 * only then reads the file from the topmost source that holds the key and decodes it. Cache
 * entries are filed under key and type together, so a file loaded as two types is decoded for
 * each. `Mount` and `Unmount` drop the entries that their change makes stale. `Find` gives null
 * where `Load` would throw for a missing file or part.
 */
#include "platform/assets/assets.h"

#include "base/files.h"

#include <algorithm>
#include <map>
#include <typeindex>

namespace kelm {

namespace {

class FolderSource final : public AssetSource {
public:
    explicit FolderSource(string folder) : m_folder(std::move(folder)) {}

    bool Contains(string_view key) const override {
        return IsSafeRelativePath(key) && FileExists(PathOf(key));
    }
    List<string> Keys() const override { return ListFiles(m_folder); }

    Bytes Read(string_view key) const override {
        if (!IsSafeRelativePath(key)) Throw(ErrorKind::KeyNotFound, "\"{}\" is no asset key", key);
        return ReadFile(PathOf(key));
    }

private:
    string PathOf(string_view key) const { return fmt::format("{}/{}", m_folder, key); }

    string m_folder;
};

class MemorySource final : public AssetSource {
public:
    explicit MemorySource(const List<std::pair<string, string>>& files)
        : m_files(files.begin(), files.end()) {}

    bool Contains(string_view key) const override { return m_files.contains(key); }
    Bytes Read(string_view key) const override { return ToBytes(m_files.at(string(key))); }

    List<string> Keys() const override {
        List<string> keys;
        for (const auto& file : m_files) keys.push_back(file.first);
        return keys;
    }

private:
    std::map<string, string, std::less<>> m_files;
};

struct Loaded {
    Ptr<Object> asset; ///< Empty while it is being decoded.
    // Only compared with the address of a source, never followed.
    const AssetSource* source;
};

List<Ptr<AssetSource>> sources;
std::map<std::pair<string, std::type_index>, Loaded> loaded;

struct Container {
    string extension;
    std::type_index own;
    Assets::PartFinder find;
};

List<Container>& Containers() {
    // Built on the first call, so a registration that runs during static initialisation finds the
    // list ready.
    static List<Container> containers;
    return containers;
}

/// Nothing when the key and type are not those of a container's part; an empty part when the container
/// has no such part.
optional<Ptr<Object>> FindPart(string_view key, const std::type_info& type) {
    // For "Atlas/Common.png#Icon" the file is the first 16 characters and the part is "Icon". For
    // plain "Atlas/Common.png" the offset 17 is cut to 16, which gives an empty part, where
    // `substr(17)` would throw.
    const string_view file = Assets::FileKey(key);
    for (const Container& container : Containers())
        if (file.ends_with(container.extension) && container.own != type)
            return container.find(file, key.substr(std::min(file.size() + 1, key.size())), type);
    return std::nullopt;
}

Ptr<AssetSource> FindSource(string_view key) {
    const auto found = std::find_if(sources.rbegin(), sources.rend(),
                                    [&](const auto& source) { return source->Contains(key); });
    return found == sources.rend() ? nullptr : *found;
}

Ptr<AssetSource> SourceOf(string_view key) {
    Ptr<AssetSource> source = FindSource(key);
    if (!source) Throw(ErrorKind::KeyNotFound, "there is no asset \"{}\"", key);
    return source;
}

Ptr<Object> Decode(const AssetSource& source, const string& key, Assets::Decoder decode) {
    try {
        Ptr<Object> object = decode({key, source.Read(key)});
        if (!object) Throw(ErrorKind::InvalidData, "cannot be decoded");
        if (const auto asset = object.As<Asset>()) asset->SetKey(key);
        return object;
    } catch (const std::exception& error) {
        // An error that already names the key passes unchanged and keeps its kind. Any other
        // becomes `InvalidData` with the key in front.
        if (string_view(error.what()).find(key) != string_view::npos) throw;
        Throw(ErrorKind::InvalidData, "{}: {}", key, error.what());
    }
}

} // namespace

string Asset::Name() const {
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, so the whole key is kept.
    // Only the last extension goes: "Fonts/a.b.ttf" gives "a.b".
    const string file = m_key.substr(m_key.rfind('/') + 1);
    return file.substr(0, file.rfind('.'));
}

Ptr<TextAsset> TextAsset::Decode(const AssetFile& file) {
    auto asset = New<TextAsset>();
    asset->text = file.Text();
    return asset;
}

Ptr<AssetSource> MakeFolderSource(string folder) {
    return New<FolderSource>(std::move(folder));
}

Ptr<AssetSource> MakeMemorySource(List<std::pair<string, string>> files) {
    return New<MemorySource>(files);
}

void Assets::Mount(const Ptr<AssetSource>& source) {
    // Mounting a source again moves it to the top.
    std::erase(sources, source);
    sources.push_back(source);
    // Entries that the new top source now hides are forgotten, so the next load decodes its
    // version. Entries still being decoded stay, because `Load` needs them to notice a cycle.
    std::erase_if(loaded, [&](const auto& entry) {
        return entry.second.asset && entry.second.source != source.Get() &&
               source->Contains(entry.first.first);
    });
}

void Assets::Unmount(const Ptr<AssetSource>& source) {
    std::erase_if(loaded, [&](const auto& entry) { return entry.second.source == source.Get(); });
    // Works on a copy, since `source` may be a reference to the very element that is erased.
    std::erase(sources, Ptr(source));
}

bool Assets::Exists(string_view key) {
    return bool(FindSource(FileKey(key)));
}

List<string> Assets::KeysWithPrefix(string_view prefix) {
    List<string> keys;
    for (const auto& source : sources) {
        for (const string& key : source->Keys()) {
            if (key.starts_with(prefix)) keys.push_back(key);
        }
    }
    std::ranges::sort(keys);
    // `unique` drops only neighbours, so the sort has to come first.
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

Bytes Assets::Read(string_view key) {
    return SourceOf(key)->Read(key);
}

Ptr<Object> Assets::Load(string_view key, const std::type_info& type, Decoder decode) {
    if (const optional<Ptr<Object>> part = FindPart(key, type)) {
        if (!*part) Throw(ErrorKind::KeyNotFound, "there is no asset \"{}\" of that kind", key);
        return *part;
    }
    const std::pair id(string(key), std::type_index{type});
    if (const auto found = loaded.find(id); found != loaded.end()) {
        if (!found->second.asset) Throw(ErrorKind::InvalidData, "{}: refers to itself", key);
        return found->second.asset;
    }
    const Ptr<AssetSource> source = SourceOf(key);
    // The empty entry marks the decoding as under way. If A loads B and B loads A again, the inner
    // call finds the mark and throws instead of recursing without end.
    loaded[id] = {nullptr, source.Get()};
    try {
        const Ptr<Object> asset = Decode(*source, id.first, decode);
        loaded[id] = {asset, source.Get()};
        return asset;
    } catch (...) {
        // Left in place, the mark would make every later attempt look like a cycle.
        loaded.erase(id);
        throw;
    }
}

Ptr<Object> Assets::Find(string_view key, const std::type_info& type, Decoder decode) {
    if (!Exists(key)) return nullptr;
    if (const optional<Ptr<Object>> part = FindPart(key, type)) return *part;
    return Load(key, type, decode);
}

bool Assets::RegisterContainer(string extension, const std::type_info& own, PartFinder find) {
    Containers().push_back({std::move(extension), own, find});
    return true;
}

string_view Assets::FileKey(string_view key) {
    return key.substr(0, key.find('#'));
}

// A use count of 1 means that the cache alone holds the asset. Passes repeat until one erases
// nothing.
void Assets::UnloadUnused() {
    // Freeing a material can leave its textures unused in turn.
    while (std::erase_if(loaded, [](const auto& entry) { return entry.second.asset.UseCount() == 1; }) > 0) {
    }
}

int Assets::LoadedCount() {
    return static_cast<int>(loaded.size());
}

void Assets::Clear() {
    loaded.clear();
    sources.clear();
}

} // namespace kelm
