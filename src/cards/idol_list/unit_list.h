#pragma once

#include "master/charas/chara.h"
#include "userdata/cards/chara_data.h"

namespace kelm::idol_list {

/// An idol of a unit's page.
struct CharaItemUIData {
    Ptr<CharaMst> m_charaMst;
    /// The player has met her; always so while the favourite is chosen.
    bool m_isExist = false;

    CharaItemUIData(Ptr<CharaMst> charaMst, bool isSelectFavorite);
};

/// A unit's page: its idols in the order of the list they came from.
struct UnitItemData {
    List<CharaItemUIData> m_list;

    UnitItemData(const CharaTable::Rows& charas, bool isSelectFavorite);
    explicit UnitItemData(List<CharaItemUIData> list) : m_list(std::move(list)) {}
};

/// A page for each unit of the table that has a type; while the favourite is chosen only the first units',
/// and only the idols who may be chosen.
List<UnitItemData> CreateUnitList(bool isSelectFavorite);
/// The idols that the profile pages through, opened from `units`. While the favourite is chosen these are the
/// listed idols by their order; otherwise every released idol, with the player's own record where she has
/// one.
PtrList<CharaData> CreateDetailList(const List<UnitItemData>& units, bool isSelectFavorite);

} // namespace kelm::idol_list
