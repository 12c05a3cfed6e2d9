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
/// The asset as it was loaded; none before `Init`.
optional<OfflineConfig> m_config;
Ptr<CharaMst> g_favoriteCharaMst, g_centerCharaMst;
Ptr<CostumeMst> g_costumeBodyMst, g_costumeHeadMst, g_costumeFaceMst, g_costumeBackMst;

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
    m_config = config;
    g_config = config.Resolved();
    g_favoriteCharaMst = FindAtId(CharaTable::MainList(), g_config.m_favoriteCharaId);
    g_centerCharaMst = FindAtId(CharaTable::MainList(), g_config.m_centerCharaId);
    g_costumeBodyMst = CostumeTable::FindAtCostumeId(g_config.m_costumeBodyId);
    g_costumeHeadMst = CostumeTable::FindAtCostumeId(g_config.m_costumeHeadId);
    g_costumeFaceMst = CostumeTable::FindAtCostumeId(g_config.m_costumeFaceId);
    g_costumeBackMst = CostumeTable::FindAtCostumeId(g_config.m_costumeBackId);
}

const OfflineConfig& MngOfflineConfig::Data() {
    return g_config;
}

// Each record with its getter and setter.
#define KELM_OFFLINE_RECORD(Type, Name, field)                                                               \
    const Ptr<Type>& MngOfflineConfig::Name() {                                                              \
        return field;                                                                                        \
    }                                                                                                        \
    void MngOfflineConfig::Set##Name(Ptr<Type> mst) {                                                        \
        field = std::move(mst);                                                                              \
    }
KELM_OFFLINE_RECORD(CharaMst, FavoriteCharaMst, g_favoriteCharaMst)
KELM_OFFLINE_RECORD(CharaMst, CenterCharaMst, g_centerCharaMst)
KELM_OFFLINE_RECORD(CostumeMst, CostumeBodyMst, g_costumeBodyMst)
KELM_OFFLINE_RECORD(CostumeMst, CostumeHeadMst, g_costumeHeadMst)
KELM_OFFLINE_RECORD(CostumeMst, CostumeFaceMst, g_costumeFaceMst)
KELM_OFFLINE_RECORD(CostumeMst, CostumeBackMst, g_costumeBackMst)
#undef KELM_OFFLINE_RECORD

u32 MngOfflineConfig::CardCount() {
    return std::max(m_config.value_or(OfflineConfig{}).CardCount(), 5u);
}

u32 MngOfflineConfig::AbilityCount() {
    if (!m_config) return 0;
    return std::min<u32>(m_config->AbilityCount(), AbilityTable::List().size());
}

// The asset's values, unchanged.
#define KELM_OFFLINE_VALUE(Type, Name)                                                                       \
    Type MngOfflineConfig::Name() {                                                                          \
        return m_config.value_or(OfflineConfig{}).Name();                                                    \
    }
KELM_OFFLINE_VALUE(u32, CardPresentCount)
KELM_OFFLINE_VALUE(u32, ItemPresentCount)
KELM_OFFLINE_VALUE(u32, MaxCard)
KELM_OFFLINE_VALUE(u32, FreeCurrencyAmount)
KELM_OFFLINE_VALUE(u32, FriendCurrencyAmount)
KELM_OFFLINE_VALUE(u32, BillingCurrencyAmount)
KELM_OFFLINE_VALUE(u32, BattleMedalCurrencyAmount)
KELM_OFFLINE_VALUE(TUTORIAL_FLAG, TutorialFlagId)
#undef KELM_OFFLINE_VALUE

const StarDataP& MngOfflineConfig::StarData() {
    static const StarDataP none{};
    return m_config ? m_config->StarData() : none;
}

inline namespace CardDataExt {

CardDataP CreateDummyCardDataP(const List<Ptr<CardMst>>& cards, int index, const OfflineConfig& config) {
    const CardMst& mst = *cards[Remainder(index, cards.Count())];
    const RarityMst& rarity = OrEmpty(RarityTable::FindAtRarity(mst.Rarity));
    CardDataP card = CreateCardDataP(mst.CardId);
    card.card_uniqid = index + 1;
    card.vocal = card.dance = card.style = card.ap = 0;
    card.level = static_cast<u16>(RandomUtils::Range(1, std::max<int>(1, rarity.LevelMax)));
    card.exp = CardLevelTable::GetExp(mst.GrowthTableId, card.level);
    card.dear = RandomUtils::Range(rarity.DearMax);
    // A draw at the very top of the range gives one past the rarity's cap.
    card.chance_rank =
        static_cast<u32>(RandomUtils::Range(1.0f, static_cast<float>(rarity.ChanceRankMax) + 1));
    card.new_flag = RandomUtils::Flag();

    const List<POSITION_TYPE>& positions = PositionTypeUtils::ListWithoutNone();
    const POSITION_TYPE mainPosition = ElementAtRandom(positions);
    card.main_position = static_cast<u8>(mainPosition);
    for (POSITION_TYPE position : positions)
        PositionLevelOf(card, position) = position == mainPosition ? RandomUtils::Range(1, 11) : 0;

    card.costume_bodyid = config.m_costumeBodyId;
    card.costume_headid = config.m_costumeHeadId;
    card.costume_faceid = config.m_costumeFaceId;
    card.costume_backid = config.m_costumeBackId;
    const auto known = AbilityTable::List() | std::views::take(config.m_abilityCount);
    int slot = 0;
    for (u32* id : {&card.ability_id1, &card.ability_id2, &card.ability_id3, &card.ability_id4})
        if (slot++ < card.ability_slot) *id = GetIdIfNotNull(ElementAtRandom(known));
    return card;
}

CardDataP CreateDummyCardDataP(const List<Ptr<CardMst>>& cards, int index) {
    return CreateDummyCardDataP(cards, index, g_config);
}

CardDataP CreateDummyCardDataP(int index) {
    return CreateDummyCardDataP(CardTable::ListWithoutTutorial(), index);
}

} // namespace CardDataExt

} // namespace kelm
