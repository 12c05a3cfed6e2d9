#include "story/adventure/stage/character_manager.h"

#include "core/format.h"
#include "core/strings.h"
#include "core/task.h"
#include "master/charas/chara_clothes.h"
#include "platform/render/texture.h"
#include "story/adventure/stage/character_ui.h"
#include "story/adventure/stage/emotion_manager.h"
#include "story/adventure/stage/resource_loader.h"
#include "ui/effects/emotion_player.h"

namespace kelm::adventure {

KELM_COMPONENT(CharacterManager)

CharaClothesData::CharaClothesData(string_view line, string_view separator) {
    const CommandArugments command(Split(line, separator));
    m_charaId = ParseOr<u32>(command.ToStr(ArgsType::PARAM_02, "0"));
    m_clothesName = command.ToStr(ArgsType::PARAM_03);
}

Ptr<CharaClothesMst> CharaClothesData::GetMst() const {
    return CharaClothesTable::Find(m_charaId, m_clothesName);
}

void CharacterManager::LoadedTexture(const string& name, Ptr<Texture> texture) {
    m_textures.try_emplace(name, std::move(texture));
}

void CharacterManager::SetCharacter(const string& id, u32 charaId, const string& textureName,
                                    Vec2 facePosition, bool isExistExpression, const Action<>& onEnded) {
    // Pictures are registered under their load paths.
    const string path = Format(StandingCharacterUI::TEXTURE_PATH_BASE, textureName);
    GetOrCreateCharacter(id)->SetCharaTexture(charaId, GetOrDefault(m_textures, path), facePosition,
                                              isExistExpression);
    onEnded();
}

void CharacterManager::SetCharacter(const string& id, const CharaClothesMst& clothes,
                                    const Action<>& onEnded) {
    SetCharacter(id, clothes.CharaId, clothes.FileName, clothes.FacePosition(), clothes.IsExistExpressions(),
                 onEnded);
}

bool CharacterManager::SetCharacterLine(const string& id, u32 charaId, const string& clothesName) {
    const Ptr<CharaClothesMst> clothes = CharaClothesTable::Find(charaId, clothesName);
    if (!clothes) return false;
    SetCharacter(id, *clothes);
    return true;
}

Ref<CharacterUI> CharacterManager::GetCharacter(const string& id) const {
    return GetOrDefault(m_objects, id);
}

Ref<CharacterUI> CharacterManager::GetOrCreateCharacter(const string& id) {
    Ref<CharacterUI>& character = m_objects[id];
    if (!character) {
        character = Instantiate(m_characterUIBase, this);
        character->SetName(id);
        character->SetActive(false);
    }
    return character;
}

void CharacterManager::RemoveCharacter(const Ids& ids) {
    for (const Ref<CharacterUI>& character : GetCharacterList(ids)) {
        std::erase(m_showList, character);
        m_objects.erase(character->Name());
        character->DestroySceneObject();
    }
}

List<Ref<CharacterUI>> CharacterManager::GetCharacterList(const Ids& ids) const {
    List<Ref<CharacterUI>> characters;
    for (const string& id : ids)
        if (const Ref<CharacterUI> character = GetCharacter(id)) characters.push_back(character);
    return characters;
}

void CharacterManager::RemoveAll() {
    m_showList.clear();
    for (const auto& [id, character] : std::exchange(m_objects, {})) character->DestroySceneObject();
}

bool CharacterManager::IsShown(const CharacterUI& character) const {
    return std::ranges::any_of(m_showList,
                               [&](const Ref<CharacterUI>& shown) { return shown == &character; });
}

Finish CharacterManager::ForEach(const Cue& cue, const Ids& ids, const Operation& operation) const {
    Event<> finishes;
    const auto start = [&](const Ref<CharacterUI>& character, const Action<>& next) {
        finishes += operation({cue.isSkip, next}, *character);
    };
    MultiTask::Play(GetCharacterList(ids), start, cue.onEnded);
    if (finishes.IsEmpty()) return {};
    return [finishes] { finishes(); };
}

Finish CharacterManager::ShowCharacter(const Cue& cue, const Ids& ids, Vec2 position, ShowType type,
                                       float seconds, float brightness) {
    SetBrightness(ids, brightness);
    return ForEach(cue, ids, [&](const Cue& own, CharacterUI& character) {
        if (IsShown(character)) return own.End();
        m_showList.push_back(&character);
        character.SetStandLayer(m_showList.Count());
        return character.Show(own, position, type, seconds);
    });
}

Finish CharacterManager::HideCharacter(const Cue& cue, const Ids& ids, ShowType type, float seconds) {
    return ForEach(cue, ids, [&](const Cue& own, CharacterUI& character) {
        if (!IsShown(character)) return own.End();
        std::erase(m_showList, Ref(&character));
        for (int layer = 0; layer < m_showList.Count(); ++layer) m_showList[layer]->SetStandLayer(layer);
        return character.Hide(own, type, seconds);
    });
}

Finish CharacterManager::MoveCharacter(const Cue& cue, const Ids& ids, Vec2 position, MoveType,
                                       float seconds) {
    return ForEach(cue, ids, [&](const Cue& own, CharacterUI& character) {
        return character.Move(own, position, seconds);
    });
}

Finish CharacterManager::JumpCharacter(const Cue& cue, const Ids& ids, float height, float seconds,
                                       int count) {
    return ForEach(cue, ids, [&](const Cue& own, CharacterUI& character) {
        return character.Jump(own, height, seconds, count);
    });
}

void CharacterManager::SetDirection(const Ids& ids, FlipType flip) {
    for (const auto& character : GetCharacterList(ids)) character->SetDirection(flip);
}

void CharacterManager::SetBrightness(const Ids& ids, float brightness, float) {
    for (const auto& character : GetCharacterList(ids)) character->SetBrightness(brightness);
}

void CharacterManager::SetExpression(const Ids& ids, ExpressionType type) {
    for (const auto& character : GetCharacterList(ids)) character->SetExpression(type);
}

void CharacterManager::SetTalkCharacter(const Ids& talkers, float talking, float other) {
    for (const auto& character : m_showList) character->SetBrightness(other);
    for (const auto& talker : GetCharacterList(talkers))
        if (IsShown(*talker)) talker->SetBrightness(talking);
}

Finish CharacterManager::ShowEmotion(const Cue& cue, const Ids& ids, const string& name,
                                     const List<FlipType>& flips, Vec2 offset) {
    const auto* entry = m_emotionManager->GetEmotion(name);
    if (cue.isSkip || !entry || !entry->Player()) return cue.End();
    const Ref<EmotionPlayer> mark = entry->Player();
    // The line ends with the last mark; there is nothing to cut short.
    return ForEach(cue, ids, [&](const Cue& own, CharacterUI& character) {
        const auto place = int(std::ranges::find(ids, character.Name()) - ids.begin());
        character.ShowEmotion(mark, flips.HasIndex(place) ? flips[place] : flips.back(), offset, own.onEnded);
        return Finish();
    });
}

void CharacterManager::HideEmotion(const Ids& ids) {
    for (const auto& character : GetCharacterList(ids)) character->HideEmotion();
}

} // namespace kelm::adventure
