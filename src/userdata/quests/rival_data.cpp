#include "userdata/quests/rival_data.h"

namespace kelm {

RivalCharaData::RivalCharaData(Ptr<RivalUnitMst> unit, Ptr<RivalCharaMst> mst)
    : m_unitMst(std::move(unit)), m_mst(std::move(mst)),
      m_cardMst(CardTable::FindOrEmpty(&kelm::CardMst::CardId, m_mst->EffectCardId)),
      m_charaMst(CharaTable::FindOrEmpty(&CharaMst::CharaId, m_mst->CharaId)) {}

u32 RivalCharaData::GetParam(PARAM_TYPE type) const {
    const u32 total =
        SelectParam(type, m_unitMst->RivalUnitVocal, m_unitMst->RivalUnitDance, m_unitMst->RivalUnitStyle);
    return total * SelectParam(type, m_mst->Vocal, m_mst->Dance, m_mst->Style) / 10000;
}

RivalUnitData::RivalUnitData(const Ptr<RivalUnitMst>& mst) : m_mst(mst ? mst : New<RivalUnitMst>()) {
    const auto toChara = [this](u32 id) {
        const Ptr<RivalCharaMst> row = RivalCharaTable::FindAtRivalCharaId(id);
        return row ? New<RivalCharaData>(m_mst, row) : nullptr;
    };
    m_charaList = Select(m_mst->RivalCharaList, toChara);
    m_underCharaList = Select(m_mst->RivalUnderCharaList, toChara);
}

} // namespace kelm
