#pragma once

#include "base/math.h"
#include "core/enums/area_type.h"
#include "core/enums/balloon_type.h"
#include "core/enums/direction_type.h"
#include "core/enums/reward_type.h"
#include "master/charas/chara.h"
#include "master/table.h"

namespace kelm {

/// An area of the campus map. Its default event runs when the server names none.
struct CampusAreaMst {
    KELM_COLUMNS("campus_area", (u32, CampusAreaId), (string, AreaName), (AREA_TYPE, AreaType),
                 (string, ButtonSpriteName), (string, LandscapeTemplatePath), (u32, DefaultCampusEventId));

    /// The campus scene knows the landscape column by this name too: the landscape object that it scrolls.
    const string& LandscapeObjectPath() const { return LandscapeTemplatePath; }
};

/// The look-ups over a list of areas, the landscape's under both of its names.
struct CampusAreaMstListExtensions : MstListExtensions<CampusAreaMst> {
    static Ptr<CampusAreaMst> FindAtLandscapeObjectPath(const List<Ptr<CampusAreaMst>>& self,
                                                        const detail::TextKey& value,
                                                        bool isWarning = false) {
        return FindAtLandscapeTemplatePath(self, value, isWarning);
    }
    static List<Ptr<CampusAreaMst>> FindAllAtLandscapeObjectPath(const List<Ptr<CampusAreaMst>>& self,
                                                                 const detail::TextKey& value) {
        return FindAllAtLandscapeTemplatePath(self, value);
    }
};

struct CampusAreaTable : MasterTable<CampusAreaMst> {
    static Ptr<CampusAreaMst> FindAtLandscapeObjectPath(const detail::TextKey& path) {
        return CampusAreaMstListExtensions::FindAtLandscapeObjectPath(List(), path);
    }
    static Rows FindAllAtLandscapeObjectPath(const detail::TextKey& path) {
        return CampusAreaMstListExtensions::FindAllAtLandscapeObjectPath(List(), path);
    }
};

/// An extra who stands beside the idols.
KELM_TABLE(CampusMobChara, "campus_mob_chara", (u32, CampusMobCharaId), (string, Name),
           (string, Rig2DSkeletonDataPath));

/// One line of a talk. A talk is the rows of one id, in file order.
KELM_TABLE(CampusCharaTalk, "campus_chara_talk", (u32, CampusTalkId), (u32, CharaId), (string, Message),
           (BALLOON_TYPE, BalloonType), (string, AnimationName), (string, EmotionName), (string, VoiceName));

/// Where a campus event stands a figure.
struct CampusPlacement {
    float PosX = 0;
    float PosY = 0;
    DIRECTION_TYPE DirectionType{};

    Vec2 Pos() const { return {PosX, PosY}; }
};

struct CampusEventMstCharaData : CampusPlacement {
    u32 CharaId = 0;
    Ptr<kelm::CharaMst> CharaMst;
};

struct CampusEventMstMobCharaData : CampusPlacement {
    u32 MobCharaId = 0;
    Ptr<CampusMobCharaMst> MobCharaMst;
};

/// Who stands in an area, what they say and what the player gets for listening. The figures' heights are
/// spread over a screen that is taller than 16:9 by `ScreenFactor`, read once, when a row first places them;
/// what a row works out it keeps for its life.
struct CampusEventMst {
    KELM_COLUMNS("campus_event", (u32, CampusEventId), (u32, LineupId), (u32, CampusAreaId),
                 (string, EventName), (List<u32>, CharaIdList), (List<float>, CharaXList),
                 (List<float>, CharaYList), (List<DIRECTION_TYPE>, CharaDirectionTypeList),
                 (REWARD_TYPE, RewardType), (string, RewardId), (u32, RewardAmount), (u32, CampusTalkId),
                 (List<u32>, MobCharaIdList), (List<float>, MobCharaXList), (List<float>, MobCharaYList),
                 (List<DIRECTION_TYPE>, MobCharaDirectionTypeList));

    /// 1 on a screen of 16:9 or wider, else how much taller it is; the game's start-up sets it.
    static inline Func<float()> ScreenFactor = [] { return 1.0f; };

    int CharaCount() const { return CharaList().Count(); }
    int MobCharaCount() const { return MobCharaList().Count(); }
    bool IsExistChara() const { return CharaCount() > 0; }
    bool IsNotExistChara() const { return !IsExistChara(); }
    bool IsOneChara() const { return CharaCount() == 1; }

    /// A place that the row lacks is 0, facing right.
    const List<CampusEventMstCharaData>& CharaList() const;
    const List<CampusEventMstMobCharaData>& MobCharaList() const;
    /// None without idols.
    optional<CampusEventMstCharaData> FirstCharaData() const;
    /// Empty entries stand for idols without a row.
    const List<Ptr<CharaMst>>& CharaMstList() const;

    /// The box around the idols, extras aside; zero without idols.
    Vec2 MinPos() const;
    Vec2 MaxPos() const;
    Vec2 CenterPos() const { return (MaxPos() + MinPos()) * 0.5f; }

private:
    mutable optional<List<CampusEventMstCharaData>> m_charaList;
    mutable optional<List<CampusEventMstMobCharaData>> m_mobCharaList;
    mutable optional<List<Ptr<CharaMst>>> m_charaMstList;
    mutable optional<Vec2> m_minPos;
    mutable optional<Vec2> m_maxPos;
};
using CampusEventTable = MasterTable<CampusEventMst>;
using CampusEventMstListExtensions = MstListExtensions<CampusEventMst>;

} // namespace kelm
