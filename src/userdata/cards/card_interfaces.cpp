/*
 * Answers common questions about a card, such as its picture, best positions and worn costumes,
 * from the few virtual getters that each kind of card supplies. Costume ids become costumes by a
 * search of MngCostumeData on each call, so the answers follow its current list.
 */
#include "userdata/cards/card_interfaces.h"

#include "core/enums/position_type_text.h"
#include "master/cards/card.h"
#include "userdata/managers/mng_costume_data.h"

namespace kelm {

string ICardData::CardImagePath() const {
    return CardMst()->GetCardImagePath(IsAwaked());
}

string ICardData::CardImageRimlessPath() const {
    return CardMst()->GetCardImageRimlessPath(IsAwaked());
}

List<POSITION_TYPE> ICardData::BestPositionTypeList() const {
    return FindAll(PositionTypeUtils::ListWithoutNone(),
                   [this](POSITION_TYPE position) { return IsBestPosition(position); });
}

List<u16> ICardData::BestPositionLevelList() const {
    // Entry by entry in step with BestPositionTypeList.
    return Select(BestPositionTypeList(),
                  [this](POSITION_TYPE position) { return GetPositionLevel(position); });
}

POSITION_TYPE ICardData::BestPositionType() const {
    // The first of `BestPositionTypeList` without making it: a grid of card icons asks as it scrolls.
    for (const POSITION_TYPE position : PositionTypeUtils::ListWithoutNone())
        if (IsBestPosition(position)) return position;
    // Without a best position the answer is the enum's zero value.
    return {};
}

PtrList<CostumeData> IGetCostumeData::WornCostumeList() const {
    // Four entries in fixed order, so the index tells the part; ValidCostumeList loses that when
    // it drops one.
    return {CostumeBodyData(), CostumeHeadData(), CostumeFaceData(), CostumeBackData()};
}

PtrList<CostumeData> IGetCostumeData::ValidCostumeList() const {
    return FindAll(WornCostumeList(), [](const Ptr<CostumeData>& costume) { return IsValid(costume); });
}

Ptr<CostumeData> IHaveCostumeData::GetCostumeData(COSTUME_TYPE type) const {
    // A value that is no part names no costume, even for an idol who owns one of id 0.
    if (type < COSTUME_TYPE::BODY || type > COSTUME_TYPE::BACK) return nullptr;
    return FindAtCharaIdAndId(MngCostumeData::List(), CharaId(), GetCostumeId(type));
}

Ptr<CostumeData> IHaveCostumeData::GetCostumeDataIfVisible(COSTUME_TYPE type) const {
    // A hidden part and a part without a costume both give null.
    return IsVisibleCostume(type) ? GetCostumeData(type) : nullptr;
}

u32 PickCostumeId(COSTUME_TYPE type, u32 body, u32 head, u32 face, u32 back) {
    // Types count from 1: value 2 picks index 1, the head. Value 0 becomes -1, which is outside
    // the array and gives 0.
    return ElementAtOrDefault(std::array{body, head, face, back}, static_cast<int>(type) - 1);
}

} // namespace kelm
