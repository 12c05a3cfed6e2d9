#pragma once

#include "master/cards/card.h"
#include "master/cards/costume.h"
#include "master/charas/chara.h"
#include "protocol/records/card_records.h"
#include "protocol/records/player_records.h"

namespace kelm {

/// What a made-up player owns.
struct OfflineConfig {
    /// An id that is no main idol's picks one at random.
    u32 m_favoriteCharaId = 0;
    u32 m_centerCharaId = 0;
    /// What everybody wears. An unknown body picks one at random; an unknown accessory is left off.
    u32 m_costumeBodyId = 0;
    u32 m_costumeHeadId = 0;
    u32 m_costumeFaceId = 0;
    u32 m_costumeBackId = 0;
    /// At least 5 are made.
    u32 m_cardCount = 100;
    u32 m_cardPresentCount = 25;
    u32 m_itemPresentCount = 25;
    /// Every idol knows this many, from the top of the table.
    u32 m_abilityCount = 50;
    u32 m_maxCard = 200;
    StarDataP m_starData{};
    u32 m_freeCurrencyAmount = 99999;
    u32 m_friendCurrencyAmount = 99999;
    u32 m_billingCurrencyAmount = 99999;
    u32 m_battleMedalCurrencyAmount = 99999;
    /// This flag and all before it are finished.
    TUTORIAL_FLAG m_tutorialFlag = TUTORIAL_FLAG::NONE;
    KELM_FIELDS(m_favoriteCharaId, m_centerCharaId, m_costumeBodyId, m_costumeHeadId, m_costumeFaceId,
                m_costumeBackId, m_cardCount, m_cardPresentCount, m_itemPresentCount, m_abilityCount,
                m_maxCard, m_starData, m_freeCurrencyAmount, m_friendCurrencyAmount, m_billingCurrencyAmount,
                m_battleMedalCurrencyAmount, m_tutorialFlag)

#define KELM_OFFLINE_PROPERTY(Name, field)                                                                   \
    const auto& Name() const {                                                                               \
        return field;                                                                                        \
    }
    KELM_OFFLINE_PROPERTY(FavoriteCharaId, m_favoriteCharaId)
    KELM_OFFLINE_PROPERTY(CenterCharaId, m_centerCharaId)
    KELM_OFFLINE_PROPERTY(CostumeBodyId, m_costumeBodyId)
    KELM_OFFLINE_PROPERTY(CostumeHeadId, m_costumeHeadId)
    KELM_OFFLINE_PROPERTY(CostumeFaceId, m_costumeFaceId)
    KELM_OFFLINE_PROPERTY(CostumeBackId, m_costumeBackId)
    KELM_OFFLINE_PROPERTY(CardCount, m_cardCount)
    KELM_OFFLINE_PROPERTY(CardPresentCount, m_cardPresentCount)
    KELM_OFFLINE_PROPERTY(ItemPresentCount, m_itemPresentCount)
    KELM_OFFLINE_PROPERTY(AbilityCount, m_abilityCount)
    KELM_OFFLINE_PROPERTY(MaxCard, m_maxCard)
    KELM_OFFLINE_PROPERTY(StarData, m_starData)
    KELM_OFFLINE_PROPERTY(FreeCurrencyAmount, m_freeCurrencyAmount)
    KELM_OFFLINE_PROPERTY(FriendCurrencyAmount, m_friendCurrencyAmount)
    KELM_OFFLINE_PROPERTY(BillingCurrencyAmount, m_billingCurrencyAmount)
    KELM_OFFLINE_PROPERTY(BattleMedalCurrencyAmount, m_battleMedalCurrencyAmount)
    KELM_OFFLINE_PROPERTY(TutorialFlagId, m_tutorialFlag)
#undef KELM_OFFLINE_PROPERTY

    /// From the asset "Config/OfflineConfig.json". Throws if it is missing or damaged.
    static OfflineConfig Load();
    /// The same with the random choices made and the counts within what the tables allow.
    OfflineConfig Resolved() const;
};

/// The configuration of the current offline run.
namespace MngOfflineConfig {

/// Call it once the tables are loaded. Each call makes the random choices anew.
void Init(const OfflineConfig& config = OfflineConfig::Load());
/// The costume of `costumeId`, of any type. None for an accessory of id 0 or an unknown id; a body is never
/// none while the table has one, and is then drawn at random.
Ptr<CostumeMst> FindCostumeMstOrRandom(COSTUME_TYPE costumeType, u32 costumeId);
/// Resolved. Before `Init` it has no idols, costumes or abilities.
const OfflineConfig& Data();

/// The records that `Init` chose, each with its setter; none before it.
#define KELM_OFFLINE_RECORD(Type, Name)                                                                      \
    const Ptr<Type>& Name();                                                                                 \
    void Set##Name(Ptr<Type> mst);
KELM_OFFLINE_RECORD(CharaMst, FavoriteCharaMst)
KELM_OFFLINE_RECORD(CharaMst, CenterCharaMst)
KELM_OFFLINE_RECORD(CostumeMst, CostumeBodyMst)
KELM_OFFLINE_RECORD(CostumeMst, CostumeHeadMst)
KELM_OFFLINE_RECORD(CostumeMst, CostumeFaceMst)
KELM_OFFLINE_RECORD(CostumeMst, CostumeBackMst)
#undef KELM_OFFLINE_RECORD

/// The loaded asset's count, at least 5.
u32 CardCount();
/// 0 before an asset is loaded; else the asset's count, at most the ability table's rows.
u32 AbilityCount();
/// The loaded asset's values as they are.
u32 CardPresentCount();
u32 ItemPresentCount();
u32 MaxCard();
u32 FreeCurrencyAmount();
u32 FriendCurrencyAmount();
u32 BillingCurrencyAmount();
u32 BattleMedalCurrencyAmount();
const StarDataP& StarData();
TUTORIAL_FLAG TutorialFlagId();

} // namespace MngOfflineConfig

inline namespace CardDataExt {

/// A card of a random level and position, dressed as `config` says. Its unique id is `index` + 1, and its
/// kind the one at `index` in `cards`, counted round and round.
CardDataP CreateDummyCardDataP(const List<Ptr<CardMst>>& cards, int index, const OfflineConfig& config);
/// The same for the current offline run.
CardDataP CreateDummyCardDataP(const List<Ptr<CardMst>>& cards, int index);
/// The same among all cards but the tutorial's.
CardDataP CreateDummyCardDataP(int index);

} // namespace CardDataExt

} // namespace kelm
