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

    /// From the asset "Config/OfflineConfig.json". Throws if it is missing or damaged.
    static OfflineConfig Load();
    /// The same with the random choices made and the counts within what the tables allow.
    OfflineConfig Resolved() const;
};

/// The configuration of the current offline run.
namespace MngOfflineConfig {

/// Call it once the tables are loaded. Each call makes the random choices anew.
void Init(const OfflineConfig& config = OfflineConfig::Load());
/// Resolved. Before `Init` it has no idols, costumes or abilities.
const OfflineConfig& Data();

} // namespace MngOfflineConfig

/// A card of a random level and position, dressed as `config` says. Its unique id is `index` + 1, and its
/// kind the one at `index` in `cards`, counted round and round.
CardDataP CreateDummyCardDataP(const List<Ptr<CardMst>>& cards, int index, const OfflineConfig& config);
/// The same among all cards but the tutorial's, for the current offline run.
CardDataP CreateDummyCardDataP(int index);

} // namespace kelm
