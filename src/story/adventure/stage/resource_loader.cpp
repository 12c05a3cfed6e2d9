#include "story/adventure/stage/resource_loader.h"

#include "content/bundles/loader.h"
#include "content/bundles/loading_manager.h"
#include "content/story/script_format.h"
#include "core/format.h"
#include "core/strings.h"
#include "core/task.h"
#include "master/charas/chara_clothes.h"
#include "master/story/one_picture.h"
#include "platform/render/texture.h"
#include "story/adventure/stage/picture_manager.h"
#include "ui/idols/standing_character.h"

#include <set>

namespace kelm::adventure {

KELM_COMPONENT(ResourceLoader)

string BackgroundKey(string_view name) {
    return fmt::format("Textures/Adventure/{}.png", name);
}

string NameKey(u32 charaId) {
    return Format(NAME_TEXTURE_PATH_BASE, ZeroFill(charaId, 3));
}

List<string> TextureKeysOf(const CommandArugments& line) {
    const string& command = line[ArgsType::COMMAND_NAME];
    const string name = line.ToStr(ArgsType::PARAM_01);
    if (command == "SetBackground" || command == "ChangeBackground") return {BackgroundKey(name)};
    if (command == "SetCharacter") {
        const u32 charaId = ParseOr<u32>(line.ToStr(ArgsType::PARAM_02));
        if (const auto clothes = CharaClothesTable::Find(charaId, line.ToStr(ArgsType::PARAM_03)))
            return {StandingCharacterUI::GetLoadPath(*clothes)};
    } else if (command == "ShowCharaProfile") {
        const auto profile = CharaProfileTable::FindAtCharaProfileId(ParseOr<u32>(name));
        if (!profile) return {};
        if (const auto clothes = CharaClothesTable::Find(profile->CharaImageId, profile->ClothesName))
            return {StandingCharacterUI::GetLoadPath(*clothes), NameKey(clothes->CharaId)};
    }
    return {};
}

namespace ResouceLoader {

List<string> GetResouceNames(const List<string>& paths, string_view fileType) {
    List<string> names;
    for (const string& path : paths) {
        const size_t colon = path.find(':');
        if (colon == string::npos || !string_view(path).starts_with(fileType)) continue;
        const size_t end = path.find(':', colon + 1);
        string name = path.substr(colon + 1, end == string::npos ? string::npos : end - colon - 1);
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
    for (const auto& mst : mstList) names.push_back(mst->FilePath);
    return CreateLoadAssetPaths(format, names);
}

void LoadTextures(const List<string>& paths, Action<string, Ptr<Texture>> onLoad, Action<> onEnded) {
    if (paths.empty()) return onEnded();
    auto left = std::make_shared<int>(paths.Count());
    for (const string& path : paths)
        Loader::LoadWithDownloadErrorDialog<Texture>(path, [=](const Ptr<Texture>& texture) {
            --*left;
            onLoad(path, texture);
            if (*left < 1) onEnded();
        });
}

List<string> LoadAssetBundle(const List<string>& paths, Action<> onEnded) {
    List<string> bundleNames = AssetBundleAccesor::Catalogue().BundlesOf(paths);
    LoadingManager::DownloadStart(bundleNames, false, std::move(onEnded));
    return bundleNames;
}

void UnloadAssetBundle(const List<string>& paths, Action<> onEnded) {
    for (const string& bundleName : paths) AssetBundleAccesor::Unload(bundleName);
    onEnded();
}

} // namespace ResouceLoader

void ResourceLoader::Load(const List<string>& lines, Action<> onLoaded) {
    std::set<string> keys;
    List<Ptr<OnePictureMst>> pictures;
    for (const string& line : lines) {
        const CommandArugments command(Split(line, ARGS_SEPARATOR));
        for (const string& key : TextureKeysOf(command)) keys.insert(key);
        if (command[ArgsType::COMMAND_NAME] != "ShowPicture") continue;
        const auto picture = OnePictureTable::FindAtPictureName(command.ToStr(ArgsType::PARAM_01));
        if (picture && !Contains(pictures, picture)) pictures.push_back(picture);
    }

    const auto load = [this](const string& key, const Action<>& next) {
        Loader::LoadWithDownloadErrorDialog<Texture>(this, key,
                                                     [this, key, next](const Ptr<Texture>& texture) {
                                                         m_textures[key] = texture;
                                                         next();
                                                     });
    };
    MultiTask task;
    task.Add([pictures](Action<> next) { OnePictureUI::LoadTextures(pictures, {}, next); });
    task.PlayAll(keys, load, std::move(onLoaded));
}

Ptr<Texture> ResourceLoader::Get(const string& key) const {
    return GetOrDefault(m_textures, key);
}

} // namespace kelm::adventure
