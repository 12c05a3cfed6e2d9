/*
 * Keeps the story's figures by object id and carries out the character commands on them. Textures
 * are registered first, SetCharacter creates or redresses a figure, and the other commands work on
 * figures that exist; for an id without one, a command that reports an end still does so, so the
 * script is not held up. Commands for a list of ids go through RunAll, which joins the ends of the
 * single figures into the end of the cue. The ids on show are kept in the order they appeared,
 * which sets their stand layers and whom a message dims.
 */
#include "story/adventure/stage/character_manager.h"

#include "core/format.h"
#include "core/strings.h"
#include "core/task.h"
#include "master/charas/chara_clothes.h"
#include "platform/render/texture.h"
#include "story/adventure/stage/character_ui.h"
#include "story/adventure/stage/emotion_manager.h"
#include "story/adventure/stage/resource_loader.h"
#include "story_kit/adventure_manager.h"
#include "ui/effects/emotion_player.h"
#include "ui/idols/standing_character.h"

namespace kelm::adventure {

KELM_COMPONENT(CharacterManager)

CharaClothesData::CharaClothesData(string_view line, string_view separator) {
    // Reads the idol and clothes fields of a SetCharacter line and passes over the first, the
    // object id. Missing fields give idol 0 and an empty name.
    const CommandArugments command(Split(line, separator));
    m_charaId = CommandArugmentsExt::ToUint(command, ArgsType::PARAM_02, "0");
    m_clothesName = CommandArugmentsExt::ToStr(command, ArgsType::PARAM_03, "");
}

Ptr<CharaClothesMst> CharaClothesData::GetMst() const {
    return CharaClothesTable::Find(m_charaId, m_clothesName);
}

void CharacterManager::LoadedTexture(const string& name, Ptr<Texture> texture) {
    m_textures.try_emplace(name, std::move(texture));
}

// Works on a figure that already exists as well, giving it the new picture in place. A texture
// that was not registered is passed on as null, and the end is reported before the call returns.
void CharacterManager::SetCharacter(const string& id, u32 charaId, const string& textureName,
                                    Vec2 facePosition, bool isExistExpression, const Action<>& onEnded) {
    GetOrCreateCharacter(id)->SetCharaTexture(charaId, GetOrDefault(m_textures, textureName), facePosition,
                                              isExistExpression);
    onEnded();
}

void CharacterManager::SetCharacter(const string& id, const CharaClothesMst& clothes,
                                    const Action<>& onEnded) {
    SetCharacter(id, clothes.CharaId(), clothes.FileName(), clothes.FacePosition(),
                 clothes.IsExistExpressions(), onEnded);
}

// Looks up without adding an entry, unlike GetOrCreateCharacter, so asking for an unknown id
// leaves the map as it was and gives an empty reference.
Ref<CharacterUI> CharacterManager::GetCharacter(const string& id) const {
    return GetOrDefault(m_objects, id);
}

Ref<CharacterUI> CharacterManager::GetOrCreateCharacter(const string& id) {
    // A reference into the map, so the assignment below stores the new figure there; an entry that
    // holds an empty reference is filled in the same way.
    Ref<CharacterUI>& character = m_objects[id];
    if (!character) {
        character = Instantiate(m_characterUIBase, this);
        character->SetName(id);
        // A copy of the inactive template wakes at its first activation, and its awake hook leaves it
        // inactive: woken now, it stands off the stage until it is shown.
        character->SetActive(true);
    }
    return character;
}

// Ids without a figure are left out, so the result can be shorter than `ids` and its places need
// not match.
List<Ref<CharacterUI>> CharacterManager::GetCharacterList(const Ids& ids) const {
    List<Ref<CharacterUI>> characters;
    for (const string& id : ids)
        if (const Ref<CharacterUI> character = GetCharacter(id)) characters.push_back(character);
    return characters;
}

Finish CharacterManager::ShowCharacter(const string& id, Vec2 position, ShowType type, float time,
                                       Action<> onEnded) {
    return ShowOrHide(id, true, position, type, time, std::move(onEnded));
}

Finish CharacterManager::HideCharacter(const string& id, ShowType type, float time, Action<> onEnded) {
    return ShowOrHide(id, false, {}, type, time, std::move(onEnded));
}

// Shared by show and hide. A hide starts from where the figure stands now. The show list and the
// stand layers change only if the figure returned a finish, that is, if there is a motion to run.
Finish CharacterManager::ShowOrHide(const string& id, bool isShow, Vec2 position, ShowType type, float time,
                                    Action<> onEnded) {
    const Ref<CharacterUI> character = GetCharacter(id);
    if (!character) return onEnded(), Finish();
    const Vec2 from = isShow ? position : Vec2(character->LocalPosition());
    const Finish finish = character->Show(isShow, from, time, type, onEnded);
    if (finish && isShow) {
        m_showList.push_back(id);
        // A figure takes the count after it was added, and a hide numbers the rest from 0. A, B
        // and C shown in turn get 1, 2 and 3; hiding B gives A 0 and C 1; D shown next gets 3 and
        // still stands after both.
        character->SetStandLayer(m_showList.Count());
    } else if (finish) {
        std::erase(m_showList, id);
        // RemoveCharacter leaves the show list alone, so an id here may have no figure; the call
        // has to accept an empty reference.
        for (int layer = 0; layer < m_showList.Count(); ++layer)
            CharacterUIExt::SetStandLayerIfNotNull(GetCharacter(m_showList[layer]), layer);
    }
    // The motion may report its end and this finish reports it again, so `onEnded` can come twice;
    // RunAll makes that count once.
    return [finish, onEnded] {
        finish();
        onEnded();
    };
}

Finish CharacterManager::MoveCharacter(const string& id, Vec2 position, float time, Action<> onEnded) {
    const Ref<CharacterUI> character = GetCharacter(id);
    if (!character) return onEnded(), Finish();
    return character->Move(position, time, std::move(onEnded));
}

Finish CharacterManager::JumpCharacter(const string& id, float height, float time, int count,
                                       Action<> onEnded) {
    const Ref<CharacterUI> character = GetCharacter(id);
    if (!character) return onEnded(), Finish();
    return character->Jump(height, time, count, std::move(onEnded));
}

// The change is immediate, so the end is reported inside the call, with or without a figure.
void CharacterManager::SetExpression(const string& id, ExpressionType type, Action<> onEnded) {
    if (const Ref<CharacterUI> character = GetCharacter(id)) character->SetExpression(type);
    onEnded();
}

void CharacterManager::SetBrightness(const string& id, float brightness, float, Action<> onEnded) {
    if (const Ref<CharacterUI> character = GetCharacter(id)) character->SetBrightness(brightness);
    onEnded();
}

void CharacterManager::ShowEmotion(const string& id, const string& name, FlipType flip, Vec2 offset,
                                   Action<> onEnded) {
    const Ref<CharacterUI> character = GetCharacter(id);
    const EmotionManager::EmotionData* entry = m_emotionManager->GetEmotion(name);
    // Without a figure, an entry of that name or a player in it, there is no mark to wait for, so
    // the end is reported at once.
    if (!character || !entry || !entry->Player()) return onEnded();
    // The mark is made under the figure's own root, and it is initialised before the figure takes
    // it over.
    const Ref<EmotionPlayer> mark = Instantiate(entry->Player(), character->CharacterRoot());
    mark->Init();
    character->ShowEmotion(mark, flip, offset, std::move(onEnded));
}

void CharacterManager::SetDirection(const string& id, FlipType flip) {
    if (const Ref<CharacterUI> character = GetCharacter(id)) character->SetDirection(flip);
}

void CharacterManager::HideEmotion(const string& id) {
    if (const Ref<CharacterUI> character = GetCharacter(id)) character->HideEmotion();
}

void CharacterManager::RemoveCharacter(const string& id) {
    const Ref<CharacterUI> character = GetCharacter(id);
    if (!character) return;
    // Taken out of the map before it is destroyed, so that a lookup during the destruction no
    // longer finds it.
    m_objects.erase(id);
    character->DestroySceneObject();
}

void CharacterManager::RemoveAll() {
    m_showList.clear();
    // The map is emptied first and the loop runs over what it held, so code called by a
    // destruction cannot disturb the loop.
    for (const auto& [id, character] : std::exchange(m_objects, {})) character->DestroySceneObject();
}

// Runs `single` for each place in `ids` and reports `onEnded` when each has ended. Places are
// passed along with ids so that ShowEmotion can match a second list to them. The steps have to
// start within Play: the closure holds locals by reference, and `finishes` is read straight
// afterwards.
Finish CharacterManager::RunAll(const Ids& ids, Action<> onEnded, const Single& single) {
    Event<> finishes;
    List<int> places;
    for (int place = 0; place < ids.Count(); ++place) places.push_back(place);
    MultiTask::Play(
        places,
        [&](int place, const Action<>& next) {
            // A figure's end counts once, however often it is reported.
            if (const Finish finish = single(place, ids[place], AdventureUtils::ToOnceAction(next)))
                finishes += finish;
        },
        std::move(onEnded));
    // An empty result tells the caller that there is nothing to cut short.
    if (finishes.IsEmpty()) return {};
    return [finishes] { finishes(); };
}

// Gives each figure a cue of its own, with the line's skip flag and its own share of the end.
Finish CharacterManager::ForEach(const Cue& cue, const Ids& ids, const Operation& operation) const {
    return RunAll(ids, cue.onEnded, [&](int, const string& id, Action<> next) -> Finish {
        const Ref<CharacterUI> character = GetCharacter(id);
        if (!character) return next(), Finish();
        return operation({cue.isSkip, next}, *character);
    });
}

Finish CharacterManager::ShowCharacter(const Cue& cue, const Ids& ids, Vec2 position, ShowType type,
                                       float time) {
    const Finish finish = RunAll(ids, cue.onEnded, [&](int, const string& id, Action<> next) {
        return ShowCharacter(id, position, type, time, std::move(next));
    });
    // With a skip or no time, the motion is still started and then finished at once, so the figure
    // is on show in its final place and nothing is left to cut short.
    if (!cue.isSkip && time > 0) return finish;
    finish();
    return {};
}

Finish CharacterManager::HideCharacter(const Cue& cue, const Ids& ids, ShowType type, float time) {
    const Finish finish = RunAll(ids, cue.onEnded, [&](int, const string& id, Action<> next) {
        return HideCharacter(id, type, time, std::move(next));
    });
    // A skipped hide also starts first and is then finished: the figure has to leave the show list
    // and the stage.
    if (!cue.isSkip) return finish;
    finish();
    return {};
}

Finish CharacterManager::MoveCharacter(const Cue& cue, const Ids& ids, Vec2 position, float time) {
    const Finish finish = RunAll(ids, cue.onEnded, [&](int, const string& id, Action<> next) {
        return MoveCharacter(id, position, time, std::move(next));
    });
    // The new position must hold after a skip too, so the move is started and completed rather
    // than left out.
    if (!cue.isSkip) return finish;
    finish();
    return {};
}

Finish CharacterManager::JumpCharacter(const Cue& cue, const Ids& ids, float height, float time, int count) {
    // Skipping leaves the jump out altogether, unlike a move, whose end position has to be
    // reached.
    if (cue.isSkip) return cue.End();
    return RunAll(ids, cue.onEnded, [&](int, const string& id, Action<> next) {
        return JumpCharacter(id, height, time, count, std::move(next));
    });
}

// Each figure returns an empty finish, so the whole line ends inside the call and gives nothing to
// cut short.
Finish CharacterManager::SetExpression(const Cue& cue, const Ids& ids, ExpressionType type) {
    return RunAll(ids, cue.onEnded, [&](int, const string& id, Action<> next) {
        SetExpression(id, type, std::move(next));
        return Finish();
    });
}

Finish CharacterManager::SetBrightness(const Cue& cue, const Ids& ids, float brightness, float time) {
    return RunAll(ids, cue.onEnded, [&](int, const string& id, Action<> next) {
        SetBrightness(id, brightness, time, std::move(next));
        return Finish();
    });
}

Finish CharacterManager::ShowEmotion(const Cue& cue, const Ids& ids, const string& name,
                                     const List<FlipType>& flips, Vec2 offset) {
    if (cue.isSkip) return cue.End();
    // The line ends with the last mark; there is nothing to cut short.
    return RunAll(ids, cue.onEnded, [&](int place, const string& id, Action<> next) {
        // Flips are matched to ids by place and the last one serves the rest: with three ids and
        // two flips, the third figure takes the second flip. The list must hold at least one
        // entry.
        ShowEmotion(id, name, flips.HasIndex(place) ? flips[place] : flips.back(), offset, std::move(next));
        return Finish();
    });
}

void CharacterManager::SetDirection(const Ids& ids, FlipType flip) {
    for (const string& id : ids) SetDirection(id, flip);
}

void CharacterManager::HideEmotion(const Ids& ids) {
    for (const string& id : ids) HideEmotion(id);
}

// An id listed twice does no harm: the second pass finds no figure and returns.
void CharacterManager::RemoveCharacter(const Ids& ids) {
    for (const string& id : ids) RemoveCharacter(id);
}

// Only figures in the show list change; with no talkers they all take the brightness `other`.
// ShowMessage calls this for each line, so it replaces the brightness a figure was given when it
// was shown.
void CharacterManager::SetTalkCharacter(const Ids& talkers, float talking, float other) {
    for (const string& id : m_showList)
        if (const Ref<CharacterUI> character = GetCharacter(id))
            character->SetBrightness(Contains(talkers, id) ? talking : other);
}

} // namespace kelm::adventure
