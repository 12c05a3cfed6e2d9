/*
 * Builds the data behind the idol list: a page of idols for each unit, and the flat list of
 * records that the profile pages through. CreateUnitList picks a pool of master rows, sorts it
 * under the units, and lets the item constructors mark who has been met. CreateDetailList reads
 * those pages only while a favourite is chosen; otherwise it goes back to the master table and the
 * player's records.
 */
#include "cards/idol_list/unit_list.h"

#include "core/list_helpers.h"
#include "core/sequence.h"
#include "userdata/managers/mng_chara_data.h"

namespace kelm::idol_list {

CharaItemUIData::CharaItemUIData(Ptr<CharaMst> charaMst, bool isSelectFavorite)
    : m_charaMst(std::move(charaMst)) {
    // Read through the member, because the parameter has already been moved from.
    const u32 id = m_charaMst->CharaId();
    m_isExist = isSelectFavorite ||
                Any(MngCharaData::List(), [id](const Ptr<CharaData>& chara) { return chara->Id() == id; });
}

UnitItemData::UnitItemData(const CharaTable::Rows& charas, bool isSelectFavorite) {
    for (const Ptr<CharaMst>& chara : charas) m_list.emplace_back(chara, isSelectFavorite);
}

List<UnitItemData> CreateUnitList(bool isSelectFavorite) {
    const CharaTable::Rows& pool = isSelectFavorite ? CharaTable::SelectableList() : CharaTable::MainList();
    List<UnitItemData> units;
    for (const Ptr<UnitMst>& unit : UnitTable::List()) {
        if (unit->UnitType() == UNIT_TYPE::NONE || (isSelectFavorite && unit->InitCharaFlag() != 1)) continue;
        CharaTable::Rows charas;
        // A unit with no idol in the pool still gets its page, with an empty list.
        for (const Ptr<CharaMst>& chara : pool)
            if (chara->UnitId() == unit->UnitId()) charas.push_back(chara);
        units.emplace_back(charas, isSelectFavorite);
    }
    return units;
}

PtrList<CharaData> CreateDetailList(const List<UnitItemData>& units, bool isSelectFavorite) {
    PtrList<CharaData> list;
    if (isSelectFavorite) {
        for (const UnitItemData& unit : units)
            for (const CharaItemUIData& chara : unit.m_list)
                list.push_back(New<CharaData>(*chara.m_charaMst));
        // The pages group the idols by unit, so the flat list has to be sorted again by SortId.
        return OrderBy(list, [](const Ptr<CharaData>& chara) { return chara->SortId(); });
    }
    for (const Ptr<CharaMst>& mst : CharaTable::SelectableList()) {
        const u32 id = mst->CharaId();
        const Ptr<CharaData> own = FirstOrDefault(
            MngCharaData::List(), [id](const Ptr<CharaData>& chara) { return chara->Id() == id; });
        list.push_back(own ? own : New<CharaData>(*mst));
    }
    return list;
}

} // namespace kelm::idol_list
