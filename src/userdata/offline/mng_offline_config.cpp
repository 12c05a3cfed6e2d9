/*
 * Turns the offline configuration into the records, ids and counts that made-up cards and players
 * are built from. `Init` keeps the given values in `m_config`, looks up or draws the idols and
 * costumes, and then writes `g_config`, where the chosen ids and the bounded counts replace the
 * raw ones. The count and value getters read `m_config`, while `Data` and the shorter
 * `CreateDummyCardDataP` overloads read `g_config`, so `Init` has to run before cards can wear
 * costumes or know abilities. `Resolved` makes the same choices on a copy and leaves this shared
 * state alone.
 */
#include "userdata/offline/mng_offline_config.h"

#include "base/numeric.h"
#include "core/enums/position_type_text.h"
#include "core/json.h"
#include "core/random_utils.h"
#include "core/scene/resources_utils.h"
#include "userdata/cards/card_data.h"

namespace kelm {

namespace {

// The ability count is forced to 0 because the struct's own default is 50, which would let cards
// made before `Init` draw abilities. The other fields keep their defaults, so the card count
// already reads 100.
OfflineConfig g_config{.m_abilityCount = 0};
/// The asset as it was loaded; none before `Init`.
optional<OfflineConfig> m_config;
// The setters replace these pointers alone. The ids in `g_config` stay as the last `Init` wrote
// them.
Ptr<CharaMst> g_favoriteCharaMst, g_centerCharaMst;
Ptr<CostumeMst> g_costumeBodyMst, g_costumeHeadMst, g_costumeFaceMst, g_costumeBackMst;

/// The main idol of `charaId`, or any main idol.
Ptr<CharaMst> FindMainCharaMstOrRandom(u32 charaId) {
    // Only the main list is searched, so the id of an idol outside it leads to a random draw just
    // as 0 does. A found id spends no draw.
    const Ptr<CharaMst> found = FindAtId(CharaTable::MainList(), charaId);
    return found ? found : ElementAtRandom(CharaTable::MainList());
}

} // namespace

OfflineConfig OfflineConfig::Load() {
    const Ptr<TextAsset> file = ResourcesUtils::LoadWithLog<TextAsset>("Config/OfflineConfig.json");
    // A null asset gives the struct's defaults, such as 100 cards and 25 card presents.
    return file ? JsonManager::FromJson<OfflineConfig>(file->text) : OfflineConfig();
}

// Resolving a resolved configuration keeps its choices, since an id drawn here is found again the
// next time and the bounds on the counts no longer bite. `BuildOfflinePlayer` relies on this when
// it is handed `Data()`.
OfflineConfig OfflineConfig::Resolved() const {
    OfflineConfig resolved = *this;
    // The pointers lead into the copy, so the loop writes the ids in place. Each unknown id has a
    // draw of its own: two zeros can end as two different idols.
    for (u32* id : {&resolved.m_favoriteCharaId, &resolved.m_centerCharaId})
        *id = GetIdIfNotNull(FindMainCharaMstOrRandom(*id));
    const std::pair<COSTUME_TYPE, u32*> costumes[] = {{COSTUME_TYPE::BODY, &resolved.m_costumeBodyId},
                                                      {COSTUME_TYPE::HEAD, &resolved.m_costumeHeadId},
                                                      {COSTUME_TYPE::FACE, &resolved.m_costumeFaceId},
                                                      {COSTUME_TYPE::BACK, &resolved.m_costumeBackId}};
    // The body comes first and is the one type that can cost a random draw.
    for (const auto& [type, id] : costumes)
        *id = GetIdIfNotNull(MngOfflineConfig::FindCostumeMstOrRandom(type, *id));
    // Five is the number of front places in a main deck, so a configured 2 becomes 5.
    resolved.m_cardCount = std::max(m_cardCount, 5u);
    // With 50 configured and a table of 12 rows, this gives 12.
    resolved.m_abilityCount = std::min<u32>(m_abilityCount, AbilityTable::List().size());
    return resolved;
}

Ptr<CostumeMst> MngOfflineConfig::FindCostumeMstOrRandom(COSTUME_TYPE costumeType, u32 costumeId) {
    // An id of 0 means no costume and is not looked up.
    const Ptr<CostumeMst> found = costumeId == 0 ? nullptr : CostumeTable::FindAtCostumeId(costumeId);
    // The type decides only what happens on a miss. A found costume is returned even if it is of
    // another type than the one asked for.
    if (found || costumeType != COSTUME_TYPE::BODY) return found;
    return ElementAtRandom(CostumeTable::FindAllAtCostumeType(COSTUME_TYPE::BODY));
}

// A repeated call replaces every record, including those put in by the setters.
void MngOfflineConfig::Init(const OfflineConfig& config) {
    // This has to come before the counts at the end, because `CardCount` and `AbilityCount` read
    // `m_config` and not the parameter.
    m_config = config;
    g_favoriteCharaMst = FindMainCharaMstOrRandom(config.FavoriteCharaId());
    g_centerCharaMst = FindMainCharaMstOrRandom(config.CenterCharaId());
    g_costumeBodyMst = FindCostumeMstOrRandom(COSTUME_TYPE::BODY, config.CostumeBodyId());
    g_costumeHeadMst = FindCostumeMstOrRandom(COSTUME_TYPE::HEAD, config.CostumeHeadId());
    g_costumeFaceMst = FindCostumeMstOrRandom(COSTUME_TYPE::FACE, config.CostumeFaceId());
    g_costumeBackMst = FindCostumeMstOrRandom(COSTUME_TYPE::BACK, config.CostumeBackId());
    // What the dummies are built from: the records just chosen, and the counts as read below.
    g_config = config;
    // The ids overwrite those just copied from `config`, so that `g_config` names the drawn
    // records and not the unknown ids that led to the draws.
    g_config.m_favoriteCharaId = GetIdIfNotNull(g_favoriteCharaMst);
    g_config.m_centerCharaId = GetIdIfNotNull(g_centerCharaMst);
    g_config.m_costumeBodyId = GetIdIfNotNull(g_costumeBodyMst);
    g_config.m_costumeHeadId = GetIdIfNotNull(g_costumeHeadMst);
    g_config.m_costumeFaceId = GetIdIfNotNull(g_costumeFaceMst);
    g_config.m_costumeBackId = GetIdIfNotNull(g_costumeBackMst);
    // For an asset that asks for 2 cards, `g_config` gets 5 while `m_config` keeps the 2.
    g_config.m_cardCount = CardCount();
    g_config.m_abilityCount = AbilityCount();
}

// The reference is to the one shared object, so its contents change with the next `Init`. Copy it
// to keep a run's values.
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
// A getter hands out a reference to the global pointer itself, which a later setter or `Init`
// redirects. Copy the pointer to hold on to a record.
KELM_OFFLINE_RECORD(CharaMst, FavoriteCharaMst, g_favoriteCharaMst)
KELM_OFFLINE_RECORD(CharaMst, CenterCharaMst, g_centerCharaMst)
KELM_OFFLINE_RECORD(CostumeMst, CostumeBodyMst, g_costumeBodyMst)
KELM_OFFLINE_RECORD(CostumeMst, CostumeHeadMst, g_costumeHeadMst)
KELM_OFFLINE_RECORD(CostumeMst, CostumeFaceMst, g_costumeFaceMst)
KELM_OFFLINE_RECORD(CostumeMst, CostumeBackMst, g_costumeBackMst)
#undef KELM_OFFLINE_RECORD

u32 MngOfflineConfig::CardCount() {
    // Before `Init` the default configuration stands in and the result is 100.
    return std::max(m_config.value_or(OfflineConfig{}).CardCount(), 5u);
}

u32 MngOfflineConfig::AbilityCount() {
    // Falling back to the default configuration, as `CardCount` does, would report up to 50
    // abilities before there is an asset.
    if (!m_config) return 0;
    return std::min<u32>(m_config->AbilityCount(), AbilityTable::List().size());
}

// The asset's values, unchanged.
#define KELM_OFFLINE_VALUE(Type, Name)                                                                       \
    Type MngOfflineConfig::Name() {                                                                          \
        return m_config.value_or(OfflineConfig{}).Name();                                                    \
    }
// These return by value because `value_or` yields a temporary, to which a reference would not
// outlive the call. Before `Init` they give the struct's defaults.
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
    // A reference is returned, so the fallback needs static storage; a temporary would be gone
    // when the caller reads it.
    static const StarDataP none{};
    return m_config ? m_config->StarData() : none;
}

inline namespace CardDataExt {

// The costume ids and the ability count are taken from `config` as they stand, so pass a resolved
// one: a body id of 0 is not replaced here. `cards` must not be empty.
CardDataP CreateDummyCardDataP(const List<Ptr<CardMst>>& cards, int index, const OfflineConfig& config) {
    // With 3 kinds, index 4 gives the kind at 1 and the unique id 5.
    const CardMst& mst = *cards[Remainder(index, cards.Count())];
    const RarityMst& rarity = OrEmpty(RarityTable::FindAtRarity(mst.Rarity()));
    CardDataP card = CreateCardDataP(mst.CardId());
    // The draws go in this order: abilities, main position, level, new flag, dear, chance rank, the main
    // position's level.
    const auto known = AbilityTable::List() | std::views::take(config.m_abilityCount);
    // Only the first `ability_slot` fields are drawn. With 2 slots the third and fourth keep what
    // `CreateCardDataP` gave them, and no draw is spent on them. The draws are independent, so one
    // ability can fill two slots.
    int slot = 0;
    for (u32* id : {&card.ability_id1, &card.ability_id2, &card.ability_id3, &card.ability_id4})
        if (slot++ < card.ability_slot) *id = GetIdIfNotNull(ElementAtRandom(known));

    const List<POSITION_TYPE>& positions = PositionTypeUtils::ListWithoutNone();
    const POSITION_TYPE mainPosition = ElementAtRandom(positions);
    // The upper bound is exclusive: a cap of 60 gives 1 to 59. The inner maximum keeps the bounds
    // in order when the rarity has no row.
    card.level = static_cast<u16>(RandomUtils::Range(1, std::max<int>(1, rarity.LevelMax())));
    // Looked up from the level just drawn, so that the two agree; it has to follow that line.
    card.exp = CardLevelTable::GetExp(mst.GrowthTableId(), card.level);

    // Unique ids start at 1 because decks use 0 for an empty place.
    card.card_uniqid = index + 1;
    card.vocal = card.dance = card.style = card.ap = 0;
    card.new_flag = RandomUtils::Flag();
    card.dear = RandomUtils::Range(rarity.DearMax());
    // A draw at the very top of the range gives one past the rarity's cap.
    card.chance_rank =
        static_cast<u32>(RandomUtils::Range(1.0f, static_cast<float>(rarity.ChanceRankMax()) + 1));
    card.main_position = static_cast<u8>(mainPosition);
    // The loop visits every position but draws once, for the main one, whose level is 1 to 10. The
    // others get 0.
    for (POSITION_TYPE position : positions)
        PositionLevelOf(card, position) = position == mainPosition ? RandomUtils::Range(1, 11) : 0;

    // These replace the outfit that came with the card, so all cards made from one configuration
    // are dressed alike.
    card.costume_bodyid = config.m_costumeBodyId;
    card.costume_headid = config.m_costumeHeadId;
    card.costume_faceid = config.m_costumeFaceId;
    card.costume_backid = config.m_costumeBackId;
    return card;
}

// `g_config` is read at the time of the call, so cards made before and after an `Init` can differ
// in dress and abilities.
CardDataP CreateDummyCardDataP(const List<Ptr<CardMst>>& cards, int index) {
    return CreateDummyCardDataP(cards, index, g_config);
}

CardDataP CreateDummyCardDataP(int index) {
    return CreateDummyCardDataP(CardTable::ListWithoutTutorial(), index);
}

} // namespace CardDataExt

} // namespace kelm
