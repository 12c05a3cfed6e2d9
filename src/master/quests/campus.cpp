/*
 * Turns a campus event's parallel columns of ids, places and directions into records of the idols
 * and extras who stand in an area. Each result is built on its first read and kept in the row, so
 * the references handed out last no longer than the row does. The box around the idols comes from
 * the finished idol list, and so from heights already spread over the screen.
 */
#include "master/quests/campus.h"

#include "core/sequence.h"

namespace kelm {

namespace {

template <class Pick>
Vec2 Corner(const List<CampusEventMstCharaData>& idols, Pick pick) {
    // Starting from the first idol, not from zero, keeps the origin out of the box: for x of 100
    // and 300 the minimum is 100, where a zero start would give 0.
    Vec2 corner = idols.empty() ? Vec2(0) : idols[0].Pos();
    for (const auto& idol : idols) corner = pick(corner, idol.Pos());
    return corner;
}

} // namespace

CampusEventMstCharaData::CampusEventMstCharaData(u32 charaId, float posX, float posY,
                                                 DIRECTION_TYPE directionType)
    : m_charaId(charaId), m_posX(posX), m_posY(posY), m_directionType(directionType),
      m_charaMst(CharaTable::FindAtCharaId(charaId)) {}

CampusEventMstMobCharaData::CampusEventMstMobCharaData(u32 mobCharaId, float posX, float posY,
                                                       DIRECTION_TYPE directionType)
    : m_mobCharaId(mobCharaId), m_posX(posX), m_posY(posY), m_directionType(directionType),
      m_mobCharaMst(CampusMobCharaTable::FindAtCampusMobCharaId(mobCharaId)) {}

const List<CampusEventMstCharaData>& CampusEventMst::CharaList() const {
    if (m_charaList) return *m_charaList;
    const float yScale = ScreenFactor();
    List<CampusEventMstCharaData> idols;
    // The id column alone sets how many idols there are: surplus places are ignored, and three ids
    // with two heights put the third idol at 0 * yScale, which is 0.
    for (size_t i = 0; i < CharaIdList().size(); ++i)
        idols.emplace_back(CharaIdList()[i], ElementAtOrDefault(CharaXList(), i),
                           ElementAtOrDefault(CharaYList(), i) * yScale,
                           ElementAtOrDefault(CharaDirectionTypeList(), i));
    return m_charaList.emplace(std::move(idols));
}

optional<CampusEventMstCharaData> CampusEventMst::FirstCharaData() const {
    if (CharaList().empty()) return std::nullopt;
    return CharaList()[0];
}

const List<CampusEventMstMobCharaData>& CampusEventMst::MobCharaList() const {
    if (m_mobCharaList) return *m_mobCharaList;
    const float yScale = ScreenFactor();
    List<CampusEventMstMobCharaData> extras;
    for (size_t i = 0; i < MobCharaIdList().size(); ++i)
        extras.emplace_back(MobCharaIdList()[i], ElementAtOrDefault(MobCharaXList(), i),
                            ElementAtOrDefault(MobCharaYList(), i) * yScale,
                            ElementAtOrDefault(MobCharaDirectionTypeList(), i));
    return m_mobCharaList.emplace(std::move(extras));
}

const List<Ptr<CharaMst>>& CampusEventMst::CharaMstList() const {
    if (m_charaMstList) return *m_charaMstList;
    List<Ptr<CharaMst>> rows;
    for (u32 id : CharaIdList()) rows.push_back(CharaTable::FindAtCharaId(id));
    return m_charaMstList.emplace(std::move(rows));
}

Vec2 CampusEventMst::MinPos() const {
    // The optional, not the value, tells whether the corner is known, since zero is a valid
    // corner.
    if (!m_minPos) m_minPos = Corner(CharaList(), [](Vec2 a, Vec2 b) { return glm::min(a, b); });
    return *m_minPos;
}

Vec2 CampusEventMst::MaxPos() const {
    if (!m_maxPos) m_maxPos = Corner(CharaList(), [](Vec2 a, Vec2 b) { return glm::max(a, b); });
    return *m_maxPos;
}

} // namespace kelm
