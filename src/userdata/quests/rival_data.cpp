/*
 * Builds a rival unit's idols from its rows and works out their parameters. The unit looks up each
 * idol row and pairs it with its own row, because an idol's row holds only shares while the totals
 * stand in the unit's row.
 */
#include "userdata/quests/rival_data.h"

namespace kelm {

RivalCharaData::RivalCharaData(Ptr<RivalUnitMst> unit, Ptr<RivalCharaMst> mst)
    : m_mst(std::move(mst)), m_unitMst(std::move(unit)) {
    // Without an idol row she is character 0 in card 0's images.
    m_charaMst = CharaTable::FindOrEmpty(&CharaMst::CharaId, m_mst ? m_mst->CharaId() : 0);
    m_cardMst = CardTable::FindOrEmpty(&kelm::CardMst::CardId, m_mst ? m_mst->EffectCardId() : 0);
}

// With a unit vocal of 50000 and a share of 2500, the idol gets 50000 * 2500 / 10000 = 12500. The
// division drops the remainder, so the idols together can come out slightly below the unit's
// total.
u32 RivalCharaData::GetParam(PARAM_TYPE type) const {
    switch (type) {
    case PARAM_TYPE::VOCAL: return GetVocalParam(m_unitMst->RivalUnitVocal());
    case PARAM_TYPE::DANCE: return GetDanceParam(m_unitMst->RivalUnitDance());
    case PARAM_TYPE::STYLE: return GetStyleParam(m_unitMst->RivalUnitStyle());
    default: return 0;
    }
}

inline namespace RivalCharaDataExt {

u32 GetTotalParam(const PtrList<RivalCharaData>& charas) {
    return SumOf(charas, &RivalCharaData::TotalParam);
}

u32 GetVocalParam(const PtrList<RivalCharaData>& charas) {
    return SumOf(charas, &RivalCharaData::Vocal);
}

u32 GetDanceParam(const PtrList<RivalCharaData>& charas) {
    return SumOf(charas, &RivalCharaData::Dance);
}

u32 GetStyleParam(const PtrList<RivalCharaData>& charas) {
    return SumOf(charas, &RivalCharaData::Style);
}

} // namespace RivalCharaDataExt

RivalUnitData::RivalUnitData(const Ptr<RivalUnitMst>& mst) : m_mst(mst ? mst : New<RivalUnitMst>()) {
    // Reads m_mst through ToCharaData, so m_mst must be set before either list is made.
    const auto toChara = [this](u32 id) { return ToCharaData(RivalCharaTable::FindAtRivalCharaId(id)); };
    m_charaList = Select(m_mst->RivalCharaList(), toChara);
    m_underCharaList = Select(m_mst->RivalUnderCharaList(), toChara);
    m_allCharaList = ToList(Concat(m_charaList, m_underCharaList));
}

Ptr<RivalCharaData> RivalUnitData::ToCharaData(const Ptr<RivalCharaMst>& mst) const {
    // The null entry keeps each idol at the position of her id in the unit's row.
    return mst ? New<RivalCharaData>(m_mst, mst) : nullptr;
}

} // namespace kelm
