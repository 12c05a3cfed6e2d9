#include "master/items/reward.h"

#include "core/enums/currency_type.h"
#include "core/parse.h"
#include "master/cards/card.h"
#include "master/cards/costume.h"
#include "master/items/item.h"
#include "master/texts/enum_string.h"
#include "master/texts/system_text.h"

namespace kelm {

namespace {

/// One column of the row with that id, found with the warning flag set, or the empty text.
template <class Row>
string TextOf(const List<Ptr<Row>>& rows, u32 (Row::*idColumn)() const, u64 id,
              const string& (Row::*column)() const) {
    auto row = FindAt(rows, idColumn, static_cast<u32>(id), /*isWarning=*/true);
    return row ? ((*row).*column)() : "";
}

string CostumeText(u64 costumeId, const string& (CostumeMst::*costumeColumn)() const, u32 charaId,
                   const string& (CharaMst::*charaColumn)() const) {
    string costume = TextOf(CostumeTable::List(), &CostumeMst::CostumeId, costumeId, costumeColumn);
    auto chara = charaId != 0 ? CharaTable::FindAtCharaId(charaId) : Ptr<CharaMst>();
    return chara ? FormatWith(SYSTEM_TEXT_ID::PRESENT_BOX_CHARA_COSTUME, ((*chara).*charaColumn)(), costume)
                 : costume;
}

/// The given card's column, or else that of the row with the id among the cards without the tutorial's.
string CardText(const Ptr<CardMst>& card, u64 cardId, const string& (CardMst::*column)() const) {
    return card ? ((*card).*column)()
                : TextOf(CardTable::ListWithoutTutorial(), &CardMst::CardId, cardId, column);
}

} // namespace

u64 ToRewardId(string_view text) {
    // Master ids are 32-bit; any other text names a currency.
    if (const optional<u32> id = TryParse<u32>(text)) return *id;
    return static_cast<u64>(CurrencyTypeUtils::FromString(text));
}

string RewardTypeExt::ToMultilineName(REWARD_TYPE type, u64 rewardId, const Ptr<CardMst>& card, u32 charaId) {
    switch (type) {
    case REWARD_TYPE::CARD: return CardText(card, rewardId, &CardMst::CardName);
    case REWARD_TYPE::ITEM: return TextOf(ItemTable::List(), &ItemMst::ItemId, rewardId, &ItemMst::ItemName);
    case REWARD_TYPE::CURRENCY: return ToText(static_cast<CURRENCY_TYPE>(rewardId));
    case REWARD_TYPE::COSTUME:
        return CostumeText(rewardId, &CostumeMst::CostumeName, charaId, &CharaMst::FullName);
    default: return "";
    }
}

string RewardTypeExt::ToName(REWARD_TYPE type, u64 rewardId, const Ptr<CardMst>& card, u32 charaId) {
    string name = ToMultilineName(type, rewardId, card, charaId);
    if (type == REWARD_TYPE::COSTUME) std::erase(name, '\n');
    return name;
}

string RewardTypeExt::ToHuriganaName(REWARD_TYPE type, u64 rewardId, const Ptr<CardMst>& card, u32 charaId) {
    switch (type) {
    case REWARD_TYPE::CARD: return CardText(card, rewardId, &CardMst::HuriganaName);
    case REWARD_TYPE::ITEM:
        return TextOf(ItemTable::List(), &ItemMst::ItemId, rewardId, &ItemMst::HuriganaName);
    case REWARD_TYPE::CURRENCY: return ToHuriganaName(static_cast<CURRENCY_TYPE>(rewardId));
    case REWARD_TYPE::COSTUME:
        return CostumeText(rewardId, &CostumeMst::HuriganaName, charaId, &CharaMst::HuriganaName);
    default: return "";
    }
}

string RewardTypeExt::ToSpriteName(REWARD_TYPE type, u64 rewardId) {
    if (type == REWARD_TYPE::ITEM)
        return TextOf(ItemTable::List(), &ItemMst::ItemId, rewardId, &ItemMst::SpriteName);
    return type == REWARD_TYPE::CURRENCY ? ToIconSpriteName(static_cast<CURRENCY_TYPE>(rewardId)) : "";
}

} // namespace kelm
