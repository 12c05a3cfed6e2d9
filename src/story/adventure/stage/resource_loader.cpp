#include "story/adventure/stage/resource_loader.h"

#include "content/bundles/loader.h"
#include "content/story/script_format.h"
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
    return fmt::format("Textures/CharacterName/charaname_text_{:03}.png", charaId);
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
