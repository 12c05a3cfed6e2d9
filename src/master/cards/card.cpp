/*
 * Answers questions about cards, their levels, frames, ranks, memorials and costumes from the rows
 * of the master tables. Rows look up their related rows on first use and keep them, and the frame
 * names are likewise made once. A search without a match gives a null row, which the helpers built
 * on it turn into 0, an empty text or `RANK::NONE`. The card lists by type and unit start from
 * `ListWithoutTutorial`, so its filter applies to them too.
 */
#include "master/cards/card.h"

#include "core/enum_members.h"
#include "core/names/card_image_path.h"
#include "core/names/common_atlas.h"
#include "core/sequence.h"
#include "master/cards/card_level.h"
#include "master/cards/card_memorial.h"
#include "master/cards/costume.h"
#include "master/cards/deck_rank.h"
#include "master/cards/rarity.h"

namespace kelm {

// Only a found character is kept; after a miss the next call searches again. A kept one is not
// looked up anew, even if the character table has since been reloaded.
Ptr<CharaMst> CardMst::CharaMst() const {
    if (!m_charaMst) m_charaMst = CharaTable::FindAtCharaId(CharaId());
    return m_charaMst;
}

// A card without a character counts as unit 0, so a search for unit 0 finds such cards.
u32 CardMst::UnitId() const {
    auto chara = CharaMst();
    return chara ? chara->UnitId() : 0;
}

// The reference points into this row and is valid only as long as the row lives. An icon id of
// "0101" gives "awake_0101".
const string& CardMst::AwakedCardIconId() const {
    if (!m_awakeSpriteName) m_awakeSpriteName = "awake_" + CardIconId();
    return *m_awakeSpriteName;
}

bool CardMst::IsEnableSpecialEffect(u32 liveId) const {
    return Contains(SpecialLiveIdList(), liveId);
}

string CardMst::GetCardImagePath(bool isAwaked) const {
    return CardImagePath::Of(CardImageId(), isAwaked, false);
}

string CardMst::GetCardImageRimlessPath(bool isAwaked) const {
    return CardImagePath::Of(CardImageId(), isAwaked, true);
}

float CardMst::GetImageOffsetFloat(bool isAwaked) const {
    // The table holds hundredths: 25 becomes an offset of 0.25. The home scale below is stored
    // alike, so 120 there means 1.2.
    return static_cast<float>(isAwaked ? LessonUvOffsetXAwake() : LessonUvOffsetX()) / 100.0f;
}

float CardMst::GetHomeScale(bool isAwaked) const {
    return static_cast<float>(isAwaked ? HomeScaleAwake() : HomeScale()) / 100.0f;
}

string CardMstExtensions::GetCardNameIfNotNull(const Ptr<CardMst>& mst) {
    return mst ? mst->CardName() : "";
}

string CardMstExtensions::GetHuriganaNameIfNotNull(const Ptr<CardMst>& mst) {
    return mst ? mst->HuriganaName() : "";
}

List<Ptr<CardMst>> CardMstExtensions::FindAllAtUnitId(const List<Ptr<CardMst>>& list, u32 unitId) {
    return FindAll(list, [=](const Ptr<CardMst>& row) { return row->UnitId() == unitId; });
}

const CardTable::Rows& CardTable::ListWithoutTutorial() {
    return Kept([] {
        // Rival cards are left out as well, which the name does not say.
        return FindAllIf([](const CardMst& row) { return row.IsNotTutorialOnly() && row.RivalFlag() == 0; });
    });
}

CardTable::Ids CardTable::IdList() {
    return CardIds(ListWithoutTutorial());
}

CardTable::Ids CardTable::CardIds(const Rows& rows) {
    return Select(rows, &CardMst::CardId);
}

CardTable::Rows CardTable::ListAtParamType(PARAM_TYPE type) {
    return FindAllAt(ListWithoutTutorial(), &CardMst::ParamType, type);
}

CardTable::Rows CardTable::ListAtUnitId(u32 unitId) {
    return CardMstExtensions::FindAllAtUnitId(ListWithoutTutorial(), unitId);
}

Ptr<CardLevelMst> CardLevelTable::Find(u32 growthTableId, u32 level) {
    return FindIf([&](const CardLevelMst& row) {
        return row.GrowthTableId() == growthTableId && row.Level() == level;
    });
}

// A missing row gives 0, the same as a row that asks for no experience, so callers cannot tell the
// two apart.
u32 CardLevelTable::GetExp(u32 growthTableId, u32 level) {
    auto row = Find(growthTableId, level);
    return row ? row->Exp() : 0;
}

// Finds the highest row already reached. With levels 1, 2 and 3 at 0, 100 and 250 experience, 180
// skips the last row and gives level 2. The rows need not be sorted, and the result is 0 when the
// table id is unknown or no row is reached yet.
u32 CardLevelTable::GetLevel(u32 growthTableId, u32 exp) {
    const CardLevelMst* best = nullptr;
    for (const auto& row : List()) {
        if (row->GrowthTableId() != growthTableId || row->Exp() > exp) continue;
        if (!best || row->Exp() > best->Exp()) best = &*row;
    }
    return best ? best->Level() : 0;
}

namespace {

string MakeFrontFrameSpriteName(RARITY rarity) {
    // A rarity that `ToPlaneRarity` changes into another has no front frame of its own and gets an
    // empty name.
    if (rarity == RARITY::NONE || rarity != ToPlaneRarity(rarity)) return "";
    return CommonAtlas::get_character_frame_rare(RarityUtils::ToLower(rarity));
}

string MakeBackFrameSpriteName(RARITY rarity, PARAM_TYPE paramType) {
    // SR and SSR cards share the back frame of R.
    auto grade = RarityUtils::ToLower(rarity >= RARITY::SR ? RARITY::R : rarity);
    switch (paramType) {
    case PARAM_TYPE::VOCAL: return CommonAtlas::get_character_frame_vo(grade);
    case PARAM_TYPE::DANCE: return CommonAtlas::get_character_frame_da(grade);
    case PARAM_TYPE::STYLE: return CommonAtlas::get_character_frame_st(grade);
    default: return "";
    }
}

} // namespace

// A grid of cards asks for these as it scrolls: each name is made once.
string GetFrontFrameSpriteName(RARITY rarity) {
    // The names stand in the order of the enum's members, which is what `MemberIndex` counts. A
    // value that is no member has a negative index and gets its name made afresh.
    static const List<string> names = ForEachMember<RARITY>(MakeFrontFrameSpriteName);
    const int grade = MemberIndex(rarity);
    return grade >= 0 ? names[grade] : MakeFrontFrameSpriteName(rarity);
}

string GetBackFrameSpriteName(RARITY rarity, PARAM_TYPE paramType) {
    // The outer list goes by parameter type and the inner one by rarity; the lookup below must
    // index in that order.
    static const List<List<string>> names = ForEachMember<PARAM_TYPE>([](PARAM_TYPE type) {
        return ForEachMember<RARITY>([type](RARITY grade) { return MakeBackFrameSpriteName(grade, type); });
    });
    const int type = MemberIndex(paramType), grade = MemberIndex(rarity);
    return type >= 0 && grade >= 0 ? names[type][grade] : MakeBackFrameSpriteName(rarity, paramType);
}

Ptr<DeckRankMst> DeckRankMstExtensions::FindAtTotalParam(const List<Ptr<DeckRankMst>>& list, u32 totalParam) {
    return Find(list, [&](const Ptr<DeckRankMst>& row) {
        // Both ends count: a row from 1000 to 1999 still takes 1999. A total in a gap between rows
        // finds nothing and ranks as `NONE`.
        return row->ParamMin() <= totalParam && totalParam <= row->ParamMax();
    });
}

RANK DeckRankMstExtensions::GetRank(const List<Ptr<DeckRankMst>>& list, u32 totalParam) {
    const auto row = FindAtTotalParam(list, totalParam);
    return row ? row->DeckRank() : RANK::NONE;
}

// Kept in the same way as a card's character: a miss is searched for again at the next call.
Ptr<CardMst> CardMemorialMst::CardMst() const {
    if (!m_cardMst) m_cardMst = CardTable::FindAtCardId(CardId());
    return m_cardMst;
}

// A card can have several memorials, so neither id is enough alone.
Ptr<CardMemorialMst> CardMemorialTable::Find(u32 cardId, u32 memorialId) {
    return FindIf(
        [&](const CardMemorialMst& row) { return row.CardId() == cardId && row.MemorialId() == memorialId; });
}

CostumeTable::Ids CostumeTable::IdListAtCostumeType(COSTUME_TYPE type) {
    return CostumeIds(FindAllAtCostumeType(type));
}

CostumeTable::Ids CostumeTable::CostumeIds(const Rows& rows) {
    return Select(rows, &CostumeMst::CostumeId);
}

string CostumeMstExt::GetCostumeNameIfNotNull(const Ptr<CostumeMst>& mst) {
    return mst ? mst->CostumeName() : "";
}

string CostumeMstExt::GetHuriganaNameIfNotNull(const Ptr<CostumeMst>& mst) {
    return mst ? mst->HuriganaName() : "";
}

} // namespace kelm
