#include "master/quests/campus.h"

#include "core/sequence.h"

namespace kelm {

namespace {

template <class Pick>
Vec2 Corner(const List<CampusEventMstCharaData>& idols, Pick pick) {
    Vec2 corner = idols.empty() ? Vec2(0) : idols[0].Pos();
    for (const auto& idol : idols) corner = pick(corner, idol.Pos());
    return corner;
}

} // namespace

List<CampusEventMstCharaData> CampusEventMst::CharaList(float yScale) const {
    List<CampusEventMstCharaData> idols;
    for (size_t i = 0; i < CharaIdList.size(); ++i) {
        CampusPlacement place{ElementAtOrDefault(CharaXList, i), ElementAtOrDefault(CharaYList, i) * yScale,
                              ElementAtOrDefault(CharaDirectionTypeList, i)};
        idols.push_back({place, CharaIdList[i], CharaTable::FindAtCharaId(CharaIdList[i])});
    }
    return idols;
}

optional<CampusEventMstCharaData> CampusEventMst::FirstCharaData(float yScale) const {
    List<CampusEventMstCharaData> idols = CharaList(yScale);
    if (idols.empty()) return std::nullopt;
    return std::move(idols[0]);
}

List<CampusEventMstMobCharaData> CampusEventMst::MobCharaList(float yScale) const {
    List<CampusEventMstMobCharaData> extras;
    for (size_t i = 0; i < MobCharaIdList.size(); ++i) {
        CampusPlacement place{ElementAtOrDefault(MobCharaXList, i),
                              ElementAtOrDefault(MobCharaYList, i) * yScale,
                              ElementAtOrDefault(MobCharaDirectionTypeList, i)};
        extras.push_back(
            {place, MobCharaIdList[i], CampusMobCharaTable::FindAtCampusMobCharaId(MobCharaIdList[i])});
    }
    return extras;
}

List<Ptr<CharaMst>> CampusEventMst::CharaMstList() const {
    List<Ptr<CharaMst>> rows;
    for (u32 id : CharaIdList) rows.push_back(CharaTable::FindAtCharaId(id));
    return rows;
}

Vec2 CampusEventMst::MinPos(float yScale) const {
    return Corner(CharaList(yScale), [](Vec2 a, Vec2 b) { return glm::min(a, b); });
}

Vec2 CampusEventMst::MaxPos(float yScale) const {
    return Corner(CharaList(yScale), [](Vec2 a, Vec2 b) { return glm::max(a, b); });
}

} // namespace kelm
