/*
 * Makes up costumes, abilities and idol data for other players' cards from the ids on the card,
 * without looking in the local player's lists. Both kinds of card build abilities through one
 * helper, which sets level 1 and the card's own idol. The battle card then turns an ability
 * without a master row into null, while the room member's card keeps it.
 */
#include "userdata/cards/battle_card_data.h"

#include "userdata/cards/card_list.h"

namespace kelm {

const Ptr<CardData>& BattleCardData::DUMMY() {
    // Made on the first call and shared by every caller from then on.
    static const Ptr<CardData> dummy = New<CardData>(CardDataP(), false, false);
    return dummy;
}

namespace {

Ptr<AbilityData> MadeUpAbility(const CardDataBase& card, u32 abilityId) {
    return New<AbilityData>(
        AbilityDataP{.ability_id = abilityId, .chara_id = card.CharaId(), .ability_level = 1});
}

} // namespace

Ptr<CostumeData> BattleCardData::GetCostumeData(COSTUME_TYPE type) const {
    // Tested before the id is read, so GetCostumeId is asked only for listed parts.
    if (!Contains(CostumeTypeUtils::ListWithoutNone(), type)) return nullptr;
    return GetCostumeData(GetCostumeId(type));
}

Ptr<CostumeData> BattleCardData::GetCostumeData(u32 costumeId) const {
    return New<CostumeData>(CostumeDataP{.costume_id = costumeId, .chara_id = CharaId()});
}

Ptr<AbilityData> BattleCardData::GetAbilityData(u32 abilityId) const {
    const Ptr<AbilityData> ability = MadeUpAbility(*this, abilityId);
    return ability->Mst() ? ability : nullptr;
}

PtrList<AbilityData> BattleCardData::AbilityList() const {
    // One entry per id, nulls included, so an index still matches its place in AbilityIdList.
    return Select(AbilityIdList(), [this](u32 id) { return GetAbilityData(id); });
}

Ptr<CharaData> BattleCardData::CharaData() const {
    return GetCharaDate(CharaId());
}

Ptr<CharaData> BattleCardData::GetCharaDate(u32 charaId) {
    return New<kelm::CharaData>(charaId);
}

PtrList<AbilityData> CoopAbilityData::AbilityList() const {
    PtrList<AbilityData> abilities;
    // Zero ids are dropped here, so ids 7, 0, 9 give two entries and a position no longer tells
    // the slot.
    for (u32 id : IdList())
        if (id != 0) abilities.push_back(CreateAbilityData(id));
    return abilities;
}

Ptr<AbilityData> CoopAbilityData::CreateAbilityData(u32 id) const {
    return MadeUpAbility(*m_cardData, id);
}

PtrList<AbilityMst> CoopAbilityData::MstList() const {
    return GetAbilityMstListWithoutNullIfNotNull(m_cardData);
}

Ptr<CostumeData> CoopCostumeData::CreateCostumeData(u32 id) const {
    return New<CostumeData>(CostumeDataP{.costume_id = id, .chara_id = m_data->CharaId()});
}

Ptr<CostumeData> CoopCostumeData::GetCostumeData(COSTUME_TYPE type) const {
    if (!Contains(CostumeTypeUtils::ListWithoutNone(), type)) return nullptr;
    return CreateCostumeData(m_data->GetCostumeId(type));
}

} // namespace kelm
