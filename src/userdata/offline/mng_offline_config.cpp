#include "userdata/offline/mng_offline_config.h"

#include "base/numeric.h"
#include "core/enums/position_type_text.h"
#include "core/json.h"
#include "core/random_utils.h"
#include "platform/assets/assets.h"
#include "userdata/cards/card_data.h"

namespace kelm {

namespace {

OfflineConfig g_config{.m_abilityCount = 0};

u32 MainCharaOrRandom(u32 charaId) {
    return FindAtId(CharaTable::MainList(), charaId)
               ? charaId
               : GetIdIfNotNull(ElementAtRandom(CharaTable::MainList()));
}

u32 CostumeOrNone(u32 costumeId) {
    return GetIdIfNotNull(CostumeTable::FindAtCostumeId(costumeId));
}

} // namespace

OfflineConfig OfflineConfig::Load() {
    return JsonManager::FromJson<OfflineConfig>(AsText(Assets::Read("Config/OfflineConfig.json")));
}

OfflineConfig OfflineConfig::Resolved() const {
    OfflineConfig resolved = *this;
    for (u32* id : {&resolved.m_favoriteCharaId, &resolved.m_centerCharaId}) *id = MainCharaOrRandom(*id);
    for (u32* id : {&resolved.m_costumeBodyId, &resolved.m_costumeHeadId, &resolved.m_costumeFaceId,
                    &resolved.m_costumeBackId})
        *id = CostumeOrNone(*id);
    if (resolved.m_costumeBodyId == 0)
        resolved.m_costumeBodyId = ElementAtRandom(CostumeTable::IdListAtCostumeType(COSTUME_TYPE::BODY));
    resolved.m_cardCount = std::max(m_cardCount, 5u);
    resolved.m_abilityCount = std::min<u32>(m_abilityCount, AbilityTable::List().size());
    return resolved;
}

void MngOfflineConfig::Init(const OfflineConfig& config) {
    g_config = config.Resolved();
}

const OfflineConfig& MngOfflineConfig::Data() {
    return g_config;
}

CardDataP CreateDummyCardDataP(const List<Ptr<CardMst>>& cards, int index, const OfflineConfig& config) {
    const CardMst& mst = *cards[Remainder(index, cards.Count())];
    const RarityMst& rarity = OrEmpty(RarityTable::FindAtRarity(mst.Rarity));
    const InitialMst& initial = OrEmpty(InitialTable::FindOrFirst(&InitialMst::CardId, mst.CardId));
    // The draws come in this order, so that a seed gives the same cards.
    const auto known = AbilityTable::List() | std::views::take(config.m_abilityCount);
    std::array<u32, 4> abilities{};
    for (int slot = 0; slot < std::min<int>(initial.AbilitySlot, abilities.size()); ++slot)
        abilities[slot] = GetIdIfNotNull(ElementAtRandom(known));
    const POSITION_TYPE mainPosition = ElementAtRandom(PositionTypeUtils::ListWithoutNone());
    const u32 levelMax = rarity.LevelMax;
    const auto level =
        static_cast<u16>(1 + RandomUtils::Range(std::max<int>(0, static_cast<int>(levelMax) - 1)));

    const CardDataP initialCard = CreateCardDataP(mst.CardId);
    CardDataP card{.card_uniqid = static_cast<u64>(index) + 1,
                   .card_id = mst.CardId,
                   .level = level,
                   .exp = CardLevelTable::GetExp(mst.GrowthTableId, level),
                   .talent_level = 1,
                   .ability_slot = initialCard.ability_slot,
                   .main_position = static_cast<u8>(mainPosition),
                   .card_skill_data = initialCard.card_skill_data,
                   .live_appeal_id = initial.LiveAppealId,
                   .special_appeal_id = initial.SpecialAppealId,
                   .max_level = static_cast<u16>(static_cast<u8>(levelMax))};
    std::tie(card.costume_bodyid, card.costume_headid, card.costume_faceid, card.costume_backid) = std::tuple(
        config.m_costumeBodyId, config.m_costumeHeadId, config.m_costumeFaceId, config.m_costumeBackId);
    std::tie(card.costume_head_disp_flag, card.costume_face_disp_flag, card.costume_back_disp_flag) =
        std::tuple(1, 1, 1);
    std::tie(card.ability_id1, card.ability_id2, card.ability_id3, card.ability_id4) =
        std::tuple_cat(abilities);
    card.new_flag = RandomUtils::Flag();
    card.dear = RandomUtils::Range(rarity.DearMax);
    card.chance_rank = static_cast<u32>(Random::Range(1.0f, static_cast<float>(rarity.ChanceRankMax) + 1));
    PositionLevelOf(card, mainPosition) = static_cast<u16>(Random::Range(1, 11));
    return card;
}

CardDataP CreateDummyCardDataP(int index) {
    return CreateDummyCardDataP(CardTable::ListWithoutTutorial(), index, g_config);
}

} // namespace kelm
