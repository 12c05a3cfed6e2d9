/*
 * Works out which assets a script line needs, and loads or unloads them. `TextureKeysOf` takes the
 * tagged names that the adventure manager lists, sorts them by tag and turns them into load paths,
 * going through the master tables for profiles. Loading has two separate routes: `LoadTextures`
 * hands over single textures, while `LoadAssetBundle` fetches whole bundles and returns the names
 * that `UnloadAssetBundle` needs later.
 */
#include "story/adventure/stage/resource_loader.h"

#include "content/bundles/asset_bundle_accesor.h"
#include "content/bundles/loader.h"
#include "content/bundles/loading_manager.h"
#include "content/story/script_format.h"
#include "core/format.h"
#include "core/strings.h"
#include "master/charas/chara_clothes.h"
#include "master/story/one_picture.h"
#include "platform/render/texture.h"
#include "story/adventure/stage/background_manager.h"
#include "story/adventure/stage/character_manager.h"
#include "story_kit/adventure_manager.h"
#include "ui/idols/standing_character.h"

namespace kelm::adventure {

// Id 7 gives "charaname_text_007.png" as the file.
string NameKey(u32 charaId) {
    return Format(NAME_TEXTURE_PATH_BASE, ZeroFill(charaId, 3));
}

List<string> TextureKeysOf(const string& line) {
    using namespace ResouceLoader;
    const List<string> names = AdventureManager::GetResoucesData({line});
    // Repeats are removed only within the backgrounds and within the characters. Two profiles of
    // one character both add her name picture, so a key can occur twice.
    List<string> keys;
    for (const auto& [format, tag] :
         {std::pair(BackgroundManager::TEXTURE_PATH_BASE, BackgroundManager::TAG_NAME),
          std::pair(CharacterManager::TEXTURE_PATH_BASE, CharacterManager::TAG_NAME)})
        for (string& key : CreateLoadAssetPaths(format, GetResouceNames(names, tag)))
            keys.push_back(std::move(key));
    for (const string& id : GetResouceNames(names, "PROFILE:")) {
        const auto profile = CharaProfileTable::FindAtCharaProfileId(ParseOr<u32>(id));
        if (!profile) continue;
        // A profile adds its standing picture and its name picture together, or neither when its
        // clothes have no row.
        if (const auto clothes = CharaClothesTable::Find(profile->CharaImageId(), profile->ClothesName())) {
            keys.push_back(StandingCharacterUI::GetLoadPath(*clothes));
            keys.push_back(NameKey(clothes->CharaId()));
        }
    }
    return keys;
}

namespace ResouceLoader {

List<string> GetResouceNames(const List<string>& paths, string_view fileType) {
    List<string> names;
    for (const string& path : paths) {
        // In "BG:room:2" the colons are at 2 and 7, so 7 - 2 - 1 = 4 characters make "room".
        // Without a second colon the count is huge, and `substr` stops at the end of the string.
        const size_t colon = path.find(':');
        // The tag is compared with its own colon, so "BG:" does not select "BGM:x".
        if (colon == string::npos || !string_view(path).starts_with(fileType)) continue;
        // The name ends at a second colon, if there is one.
        string name = path.substr(colon + 1, path.find(':', colon + 1) - colon - 1);
        if (!Contains(names, name)) names.push_back(std::move(name));
    }
    return names;
}

List<string> CreateLoadAssetPaths(string_view format, const List<string>& atlasName) {
    List<string> paths;
    for (const string& name : atlasName) {
        string path = Format(format, name);
        if (!Contains(paths, path)) paths.push_back(std::move(path));
    }
    return paths;
}

List<string> CreateLoadAssetPaths(string_view format, const List<Ptr<OnePictureMst>>& mstList) {
    List<string> names;
    for (const auto& mst : mstList) names.push_back(mst->FilePath());
    return CreateLoadAssetPaths(format, names);
}

void LoadTextures(const List<string>& paths, Action<string, Ptr<Texture>> onLoad, Action<> onEnded) {
    if (paths.empty()) return onEnded();
    // Shared by the callbacks, which can outlive this call. It holds the full count before the
    // first load starts, so a load that answers at once cannot end the batch early.
    auto left = std::make_shared<int>(paths.Count());
    for (const string& path : paths)
        Loader::LoadWithDownloadErrorDialog<Texture>(path, [=](const Ptr<Texture>& texture) {
            --*left;
            onLoad(texture->Name(), texture);
            // Checked after `onLoad`, so the last texture is handed over before the batch ends.
            if (*left < 1) onEnded();
        });
}

List<string> LoadAssetBundle(const List<string>& paths, Action<> onEnded) {
    List<string> bundleNames = AssetBundleAccesor::ConvertToAssetBundleName(paths);
    LoadingManager::DownloadStart(bundleNames, false, std::move(onEnded));
    // Returned without waiting for the download; `onEnded` tells when that is over.
    return bundleNames;
}

// Despite its name, `paths` holds bundle names, not asset paths.
void UnloadAssetBundle(const List<string>& paths, Action<> onEnded) {
    for (const string& bundleName : paths) AssetBundleAccesor::Unload(bundleName);
    onEnded();
}

} // namespace ResouceLoader

} // namespace kelm::adventure
