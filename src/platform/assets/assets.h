#pragma once

#include "base/action.h"
#include "base/list.h"
#include "base/object.h"

#include <typeinfo>

namespace kelm {

/// What an asset is decoded from.
struct AssetFile {
    string key; ///< As "Atlas/Common.png".
    Bytes bytes;

    string_view Text() const { return AsText(bytes); }
};

/// Something decoded from one file and shared by everybody who loads it. An asset type has a
/// `static Ptr<T> Decode(const AssetFile&)`, which throws for a damaged file and may load other assets.
class Asset : public Object {
public:
    /// Empty for an asset that was made in code.
    const string& Key() const { return m_key; }
    void SetKey(string key) { m_key = std::move(key); }

    /// The key without its folder and extension.
    string Name() const;

private:
    string m_key;
};

/// A file as it stands: a table, a script, a sound bank.
class TextAsset : public Asset {
public:
    static Ptr<TextAsset> Decode(const AssetFile& file);

    string text;
};

/// A set of files by key: a folder, a bundle.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    virtual bool Contains(string_view key) const = 0;
    /// Throws when the file is missing or damaged.
    virtual Bytes Read(string_view key) const = 0;
    virtual List<string> Keys() const = 0;
};

/// The files below a folder. No key reaches outside it.
Ptr<AssetSource> MakeFolderSource(string folder);

/// Files held in memory, as pairs of key and content.
Ptr<AssetSource> MakeMemorySource(List<std::pair<string, string>> files);

/// All mounted sources as one space of keys. Where two hold a key, the one mounted later wins.
namespace Assets {

void Mount(const Ptr<AssetSource>& source);
/// Assets that were loaded from the source stay valid for those who hold them.
void Unmount(const Ptr<AssetSource>& source);

bool Exists(string_view key);
/// Sorted.
List<string> KeysWithPrefix(string_view prefix);
/// Throws `KeyNotFound` for a key that no source holds.
Bytes Read(string_view key);

using Decoder = Ptr<Object> (*)(const AssetFile&);

/// `Load` for a caller that knows the type only at run time (`TypeInfo::target` and `decode`).
Ptr<Object> Load(string_view key, const std::type_info& type, Decoder decode);

/// The asset of this key, decoded on first use. Throws an error that names the file when it is
/// missing or damaged; a failure is not remembered.
template <class T>
Ptr<T> Load(string_view key) {
    return Load(key, typeid(T), [](const AssetFile& file) -> Ptr<Object> { return T::Decode(file); })
        .template As<T>();
}

/// `Find` for a caller that knows the type only at run time.
Ptr<Object> Find(string_view key, const std::type_info& type, Decoder decode);

/// Empty when no source holds the key, and when the file holds no such part. Throws as `Load` does for a
/// file that is there and cannot be decoded.
template <class T>
Ptr<T> Find(string_view key) {
    return Find(key, typeid(T), [](const AssetFile& file) -> Ptr<Object> { return T::Decode(file); })
        .template As<T>();
}

using PartFinder = Ptr<Object> (*)(string_view fileKey, string_view part, const std::type_info& type);

/// Makes the files of one extension hold assets of several types, named "Folder/file.ext#part". Asked for
/// any type but `own`, `Load` leaves such a key to `find`, which answers empty when there is no such part.
bool RegisterContainer(string extension, const std::type_info& own, PartFinder find);
/// The key without its "#part".
string_view FileKey(string_view key);

/// Frees the decoded assets that nobody holds.
void UnloadUnused();
int LoadedCount();

/// Unmounts and forgets everything.
void Clear();

} // namespace Assets
} // namespace kelm
