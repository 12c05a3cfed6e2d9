/*
 * Keeps a card's record in step with the master rows found from it, and derives parameters, skills
 * and appeals from the two. A new record comes in through Rebind, which looks up all the rows
 * again, while a growth update writes into the record held and renews only the level row. The
 * parameter getters scale the initial row by the level row, so they are right only while that row
 * fits `level`. The free functions build a new card's record from an initial row.
 */
#include "userdata/cards/card_data_base.h"

#include "master/cards/rarity.h"
#include "master/player/const.h"
#include "userdata/managers/mng_master_skill_data.h"

namespace kelm {

namespace {

// Rates count in ten-thousandths, so 12000 means 1.2 times.
constexpr u32 RATE_ONE = 10000;

// The order must match ToIndex, because GetPositionLevel and PositionLevelOf both index this table
// with it.
constexpr std::array POSITION_LEVELS = {&CardDataP::position_level_c, &CardDataP::position_level_lf,
                                        &CardDataP::position_level_rf, &CardDataP::position_level_ls,
                                        &CardDataP::position_level_rs};

// The first row of type CENTER becomes the center skill; without one, an empty row supplies the
// id. Rows of types other than CENTER and NORMAL are left out.
CardSkillDataP InitialSkills(const InitialMst& initial) {
    const auto skills = SkillTable::FindEach(&SkillMst::SkillId, initial.SkillIdList());
    const auto atLevelOne = [](u32 id, SKILL_TYPE type) { return SkillDataP{id, static_cast<u8>(type), 1}; };
    CardSkillDataP result{atLevelOne(
        OrEmpty(FindAt(skills, &SkillMst::SkillType, SKILL_TYPE::CENTER)).SkillId(), SKILL_TYPE::CENTER)};
    for (const Ptr<SkillMst>& skill : FindAllAt(skills, &SkillMst::SkillType, SKILL_TYPE::NORMAL))
        result.skill_data_list.push_back(atLevelOne(skill->SkillId(), SKILL_TYPE::NORMAL));
    return result;
}

} // namespace

void CardDataBase::Set(const CardDataP& data) {
    Rebind(New<CardDataP>(data));
}

CardDataBase::CardDataBase(Ptr<CardDataP> data, bool isSupport) : m_isSupport(isSupport) {
    Rebind(std::move(data));
}

// Later changes to the record show in both cards, but each keeps its own rows: after a level
// change the other card needs UpdateCardLevelMst as well.
void CardDataBase::SetShared(const CardDataBase& other) {
    Rebind(other.m_data);
}

void CardDataBase::Rebind(Ptr<CardDataP> data) {
    // Bind comes first because ResolveRows reads the new record from m_data.
    Bind(std::move(data));
    ResolveRows();
}

void CardDataBase::ResolveRows() {
    // The card row is found first: it supplies the idol's id here and the growth table in
    // UpdateCardLevelMst.
    m_mst = CardTable::FindOrEmpty(&kelm::CardMst::CardId, m_data->card_id);
    m_charaMst = CharaTable::FindOrEmpty(&kelm::CharaMst::CharaId, m_mst->CharaId());
    m_initialMst = InitialTable::FindOrEmpty(&kelm::InitialMst::CardId, m_data->card_id);
    UpdateCardLevelMst();
}

// Writes into the held record in place, so a card that shares it sees the values too. `card_id`
// stays, so only the level row has to be renewed.
void CardDataBase::Set(const CardParamDataP& data) {
    m_data->level = data.level;
    m_data->exp = data.exp;
    m_data->vocal = data.vocal;
    m_data->dance = data.dance;
    m_data->style = data.style;
    m_data->dear = data.dear;
    m_data->chance_rank = data.chance_rank;
    UpdateCardLevelMst();
}

void CardDataBase::UpdateCardLevelMst() {
    m_cardLevelMst = CardLevelTable::Find(GrowthTableId(), m_data->level);
    // GetBaseParam dereferences this row unchecked, so a level without a row gets an empty one.
    if (!m_cardLevelMst) m_cardLevelMst = New<CardLevelMst>();
}

u16 CardDataBase::GetPositionLevel(POSITION_TYPE position) const {
    // A position outside the table gives a null member pointer, which reads as level 0.
    const auto level = ElementAtOrDefault(POSITION_LEVELS, ToIndex(position));
    return level ? (*m_data).*level : 0;
}

string CardDataBase::SpriteName() const {
    return m_mst->GetSpriteName(IsAwaked());
}

u32 CardDataBase::GetParam(PARAM_TYPE type, [[maybe_unused]] const PtrList<CostumeData>& costumes) const {
    // On a support card the first and last terms are 0, so the record's own value is the total.
    return GetBaseParam(type) + m_data->GetParam(type) + GetTalentLevelParam(type);
}

u32 CardDataBase::GetBaseParam(PARAM_TYPE type) const {
    if (m_isSupport) return 0;
    // Multiplying before dividing keeps the precision, and the fraction is dropped: 333 at a rate
    // of 10500 gives 349.
    return m_initialMst->GetParam(type) * m_cardLevelMst->GetParamRate(type) / RATE_ONE;
}

u32 CardDataBase::GetCardParam(PARAM_TYPE type) const {
    return m_isSupport ? 0 : m_data->GetParam(type);
}

u32 CardDataBase::GetTalentLevelParam(PARAM_TYPE type) const {
    // Level 1 adds nothing, and stopping here also keeps the unsigned subtraction below from
    // wrapping at level 0.
    if (TalentLevel() <= 1) return 0;
    const u32 divisor = GetValue(CONST_ID::CARD_TALENT_PARAM_RATE);
    // With a base of 600, talent level 3 and a divisor of 20 this gives 600 * 2 / 20 = 60.
    return divisor == 0 ? 0 : GetBaseParam(type) * (TalentLevel() - 1) / divisor;
}

u32 CardDataBase::GetCostumeParam(PARAM_TYPE type, const PtrList<CostumeData>& costumes) const {
    // The costumes' rates are summed before the one division, so rounding happens once: a base of
    // 333 with two costumes of 150 gives 9, not 4 + 4.
    return GetBaseParam(type) *
           SumOf(costumes, [=](const CostumeData& costume) { return costume.GetParam(type); }) / RATE_ONE;
}

u32 CardDataBase::GetCostumeId(COSTUME_TYPE type) const {
    return PickCostumeId(type, m_data->costume_bodyid, m_data->costume_headid, m_data->costume_faceid,
                         m_data->costume_backid);
}

PtrList<AbilityMst> CardDataBase::AbilityMstList() const {
    return Select(AbilityIdList(), AbilityTable::FindAtAbilityId);
}

Ptr<SkillData> CardDataBase::CenterSkillData() const {
    return New<SkillData>(m_data->card_skill_data->center_skill_data.Shared());
}

PtrList<SkillData> CardDataBase::SkillList() const {
    const SharedValue<CardSkillDataP>& skills = m_data->card_skill_data;
    return Select(PartsOf(skills.Shared(), skills->skill_data_list),
                  [](const Ptr<SkillDataP>& skill) { return New<SkillData>(skill); });
}

PtrList<MasterSkillData> CardDataBase::MasterSkillList() const {
    return CharaData()->MasterSkillList();
}

Ptr<LiveAppealMst> CardDataBase::LiveAppealMst() const {
    return LiveAppealTable::FindAtLiveAppealId(LiveAppealId());
}

Ptr<LiveAppealMst> CardDataBase::SpecialAppealMst() const {
    return LiveAppealTable::FindAtLiveAppealId(SpecialAppealId());
}

inline namespace CardDataExt {

CardDataP CreateCardDataP(u32 cardId) {
    return CreateCardDataP(cardId, InitialTable::FindAtCardId(cardId));
}

CardDataP CreateCardDataP(u32 cardId, Ptr<InitialMst> initialMst) {
    // The row may belong to another card. Only the id and the rarity, and through it `max_level`,
    // follow `cardId`.
    if (!initialMst) initialMst = InitialTable::First();
    const InitialMst& initial = OrEmpty(initialMst);
    const RARITY rarity = OrEmpty(CardTable::FindAtCardId(cardId)).Rarity();
    // Fields not named here, such as `card_uniqid` and `awake`, take their defaults. The names
    // must keep the order in which CardDataP declares them.
    return {
        .card_id = cardId,
        .level = 1,
        .vocal = initial.Vocal(),
        .dance = initial.Dance(),
        .style = initial.Style(),
        .ap = static_cast<u8>(initial.Ap()),
        .talent_level = 1,
        .ability_slot = static_cast<u8>(initial.AbilitySlot()),
        .position_level_c = static_cast<u8>(initial.PositionLevelC()),
        .position_level_lf = static_cast<u8>(initial.PositionLevelLf()),
        .position_level_rf = static_cast<u8>(initial.PositionLevelRf()),
        .position_level_ls = static_cast<u8>(initial.PositionLevelLs()),
        .position_level_rs = static_cast<u8>(initial.PositionLevelRs()),
        .chance_rank = 1,
        .card_skill_data = InitialSkills(initial),
        .live_appeal_id = initial.LiveAppealId(),
        .special_appeal_id = initial.SpecialAppealId(),
        .costume_bodyid = initial.CostumeBodyid(),
        .costume_headid = initial.CostumeHeadid(),
        .costume_faceid = initial.CostumeFaceid(),
        .costume_backid = initial.CostumeBackid(),
        .costume_head_disp_flag = 1,
        .costume_face_disp_flag = 1,
        .costume_back_disp_flag = 1,
        .max_level = static_cast<u8>(OrEmpty(RarityTable::FindAtRarity(rarity)).LevelMax()),
    };
}

POSITION_TYPE GetMainPositionType(const InitialMst& initial) {
    const std::array levels = {initial.PositionLevelC(), initial.PositionLevelLf(), initial.PositionLevelRf(),
                               initial.PositionLevelLs(), initial.PositionLevelRs()};
    // The levels stand in index order, so 0, 0, 3, 0, 1 gives index 2, the RF position, although a
    // later one is set too.
    return PositionTypeExt::FromIndex(FindIndex(levels, [](u32 level) { return level != 0; }));
}

} // namespace CardDataExt

u16& PositionLevelOf(CardDataP& card, POSITION_TYPE position) {
    // at() checks the index, unlike the lookup in GetPositionLevel. The reference points into
    // `card` and lasts no longer than it.
    return card.*POSITION_LEVELS.at(ToIndex(position));
}

} // namespace kelm
