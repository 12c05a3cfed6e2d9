/*
 * Turns a reward's type and id into its name, reading, sprite and card, and merges and orders
 * lists of rewards. Names and readings share one switch, `NameOf`, which is handed a set of
 * columns saying which text to read for each kind. `RewardData` settles its card in the
 * constructor, since its text getters rely on it, and makes each text when it is first asked for.
 * The two small classes at the end do the same kind of wrapping for drawn or dropped cards and
 * items.
 */
#include "userdata/items/reward_data.h"

#include "core/enums/currency_type.h"
#include "master/cards/card.h"
#include "master/cards/costume.h"
#include "master/items/item.h"
#include "master/texts/enum_string.h"
#include "master/texts/system_text.h"
#include "userdata/cards/card_list.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_item_data.h"

namespace kelm {

namespace {

// Both columns must be of one kind, names or readings, as they are joined in one text. An idol id
// that has no row gives the costume's text alone, just as 0 does.
string CostumeText(u64 costumeId, const string& (CostumeMst::*costumeColumn)() const, u32 charaId,
                   const string& (CharaMst::*charaColumn)() const) {
    string costume =
        RewardTexts::TextOf(CostumeTable::List(), &CostumeMst::CostumeId, costumeId, costumeColumn);
    auto chara = charaId != 0 ? CharaTable::FindAtCharaId(charaId) : Ptr<CharaMst>();
    return chara ? FormatWith(SYSTEM_TEXT_ID::PRESENT_BOX_CHARA_COSTUME, ((*chara).*charaColumn)(), costume)
                 : costume;
}

/// The given card's column, or else that of the row with the id among the cards without the tutorial's. A
/// card record whose row is missing has the empty text.
string CardText(const Ptr<CardData>& cardData, u64 cardId, const string& (CardMst::*column)() const) {
    if (cardData) return cardData->CardMst() ? ((*cardData->CardMst()).*column)() : "";
    return RewardTexts::TextOf(CardTable::ListWithoutTutorial(), &CardMst::CardId, cardId, column);
}

} // namespace

namespace {

/// Where a reward's name, or its reading, is found for each kind.
struct NameColumns {
    const string& (CardMst::*card)() const;
    const string& (ItemMst::*item)() const;
    // A plain function rather than a column, as a currency's text comes from its enum value and
    // not from a table row.
    string (*currency)(CURRENCY_TYPE);
    const string& (CostumeMst::*costume)() const;
    const string& (CharaMst::*chara)() const;
};

// A new kind of reward needs its case here, and in `ToName` as well, which has its own list of
// kinds; until then its texts are empty.
string NameOf(const NameColumns& columns, REWARD_TYPE type, u64 rewardId, const Ptr<CardData>& cardData,
              u32 charaId) {
    switch (type) {
    case REWARD_TYPE::CARD: return CardText(cardData, rewardId, columns.card);
    case REWARD_TYPE::ITEM:
        return RewardTexts::TextOf(ItemTable::List(), &ItemMst::ItemId, rewardId, columns.item);
    case REWARD_TYPE::CURRENCY: return columns.currency(static_cast<CURRENCY_TYPE>(rewardId));
    case REWARD_TYPE::COSTUME: return CostumeText(rewardId, columns.costume, charaId, columns.chara);
    default: return "";
    }
}

} // namespace

string RewardTypeExt::ToMultilineName(REWARD_TYPE type, u64 rewardId, const Ptr<CardData>& cardData,
                                      u32 charaId) {
    // The lambda captures nothing, so it converts to the function pointer that `NameColumns`
    // holds.
    static constexpr NameColumns NAMES{&CardMst::CardName, &ItemMst::ItemName,
                                       [](CURRENCY_TYPE currency) { return ToText(currency); },
                                       &CostumeMst::CostumeName, &CharaMst::FullName};
    return NameOf(NAMES, type, rewardId, cardData, charaId);
}

string RewardTypeExt::ToName(REWARD_TYPE type, u64 rewardId, const Ptr<CardData>& cardData, u32 charaId) {
    switch (type) {
    case REWARD_TYPE::COSTUME: {
        string name = ToMultilineName(type, rewardId, cardData, charaId);
        // Nothing takes the place of the break: "Red\nDress" becomes "RedDress". The other kinds
        // below keep their breaks.
        std::erase(name, '\n');
        return name;
    }
    case REWARD_TYPE::CARD:
    case REWARD_TYPE::ITEM:
    case REWARD_TYPE::CURRENCY: return ToMultilineName(type, rewardId, cardData, charaId);
    default: return "";
    }
}

string RewardTypeExt::ToHuriganaName(REWARD_TYPE type, u64 rewardId, const Ptr<CardData>& cardData,
                                     u32 charaId) {
    static constexpr NameColumns READINGS{&CardMst::HuriganaName, &ItemMst::HuriganaName,
                                          [](CURRENCY_TYPE currency) { return ToHuriganaName(currency); },
                                          &CostumeMst::HuriganaName, &CharaMst::HuriganaName};
    return NameOf(READINGS, type, rewardId, cardData, charaId);
}

// Currencies and costumes count as unlimited here, so their real limits, if any, have to be
// checked elsewhere. A type without a case counts as having no room.
int RewardTypeExt::GetFreeSpace(REWARD_TYPE type, u64 rewardId) {
    switch (type) {
    case REWARD_TYPE::CURRENCY:
    case REWARD_TYPE::COSTUME: return INT32_MAX;
    case REWARD_TYPE::ITEM: return MngItemData::GetFreeSpace(static_cast<u32>(rewardId));
    case REWARD_TYPE::CARD: return MngCardData::FreeSpace();
    default: return 0;
    }
}

RewardData::RewardData(Ptr<RewardDataP> data, bool isPositionFix)
    : m_data(std::move(data)), m_isPositionFix(isPositionFix) {
    // The card of the first card record, a reward card, over a copy of that record: one over the list's
    // element would be left pointing at freed memory once the list is replaced.
    PtrList<CardDataP> first;
    if (!m_data->reward_card_data.empty()) first.push_back(New<CardDataP>(m_data->reward_card_data.front()));
    // The list holds at most one record, so this loop only unwraps that one card, and `m_cardData`
    // stays null when there was none.
    for (Ptr<kelm::CardData> card : CardDataExt::ToWithMst(first, false, true)) m_cardData = std::move(card);
    // Must be read before the fallback below, or a card built from the id alone would count as one
    // that the server named.
    m_hasCardData = m_cardData != nullptr;
    // Gives every card reward a card, which `NamedId` depends on: it dereferences `m_cardData`
    // without a check.
    if (!m_hasCardData && IsCard()) m_cardData = New<kelm::CardData>(Id());
}

RewardData::RewardData(RewardDataP data, bool isPositionFix)
    : RewardData(New<RewardDataP>(std::move(data)), isPositionFix) {}

// Only the type, id and amount are filled in, so a card reward made this way has no card record
// and gets its card from the id.
RewardData::RewardData(REWARD_TYPE type, string_view rewardId, u32 amount, bool isPositionFix)
    : RewardData(RewardDataP{type, ToRewardId(rewardId), amount}, isPositionFix) {}

// Folds the upper half of the id into the lower, then mixes in the type. For type value 2 and id 5
// this is 5 ^ 66 = 71. Different rewards can share a hash: ids 4 and 2^32 + 5 both fold to 4, so
// equal hashes do not prove equal rewards.
i32 RewardData::HashCode() const {
    const u32 id = static_cast<u32>(RewardId()) ^ static_cast<u32>(RewardId() >> 32);
    return static_cast<i32>(id ^ static_cast<u32>(RewardType()) * 33u);
}

namespace {

// Tests whether a text was made, not whether it has characters, so the empty text of an unknown
// reward is kept too and not looked up again. The returned reference lives as long as the optional
// that holds it.
template <class F>
const string& Kept(optional<string>& text, F make) {
    if (!text) text = make();
    return *text;
}

} // namespace

// For a card reward `m_cardData` is set, so `CardText` reads that card's row and does not search
// by id.
const string& RewardData::Name() const {
    return Kept(m_name, [this] { return ToName(RewardType(), NamedId(), m_cardData, CharaId()); });
}

const string& RewardData::MultilineName() const {
    return Kept(m_multilineName,
                [this] { return ToMultilineName(RewardType(), NamedId(), m_cardData, CharaId()); });
}

const string& RewardData::HuriganaName() const {
    return Kept(m_huriganaName,
                [this] { return ToHuriganaName(RewardType(), NamedId(), m_cardData, CharaId()); });
}

// Goes by the reward id of the record, where the names go by the card.
const string& RewardData::SpriteName() const {
    return Kept(m_spriteName, [this] { return ToSpriteName(RewardType(), RewardId()); });
}

// Does not check the type, so a reward of another kind gets the row of whichever item happens to
// have the same id; test `IsItem` first. The lookup is repeated on each call.
Ptr<ItemMst> RewardData::ItemMst() const {
    return ItemTable::FindAtItemId(Id());
}

inline namespace RewardDataExt {

List<RewardDataP> Pack(const PtrList<RewardData>& rewards) {
    List<RewardDataP> packed;
    for (const Ptr<RewardData>& reward : rewards) {
        // Compares only type and id, so a merged line keeps the other fields of the first reward
        // it came from. Item 5 twice, card 7 once and item 5 three times give item 5 with amount
        // 5, then card 7 with amount 1.
        const int index = FindIndex(packed, [&](const RewardDataP& line) {
            return line.reward_type == reward->RewardType() && line.reward_id == reward->RewardId();
        });
        if (index < 0)
            packed.push_back(reward->Data());
        else
            packed[index].reward_amount += reward->Amount();
    }
    return packed;
}

PtrList<RewardData> OrderByTypeAndId(PtrList<RewardData> rewards) {
    return SortedByKey(std::move(rewards), [](const RewardData& reward) {
        // The pair compares the type's sort id first and the reward id only on a tie. Ids compare
        // as numbers, so 9 comes before 10.
        return std::pair(reward.RewardTypeSortId(), reward.RewardId());
    });
}

} // namespace RewardDataExt

// The base class is initialised first, so `m_data` is ready here while `data` has been moved from.
// The card is built over the record's shared card data.
RewardCardData::RewardCardData(Ptr<RewardCardDataP> data)
    : SharedWrapper(std::move(data)),
      m_cardData(New<kelm::CardData>(m_data->card_data.Shared(), false, true)) {}

// The row is found from the id as it stands now; a later change of `item_id` in the shared record
// would not change `Mst`.
RewardItemData::RewardItemData(Ptr<RewardItemDataP> data)
    : SharedWrapper(std::move(data)), m_mst(ItemTable::FindAtItemId(m_data->item_id)) {}

} // namespace kelm
