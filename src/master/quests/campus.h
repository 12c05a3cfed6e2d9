#pragma once

#include "base/math.h"
#include "core/enums/area_type.h"
#include "core/enums/balloon_type.h"
#include "core/enums/direction_type.h"
#include "core/enums/reward_type.h"
#include "master/charas/chara.h"
#include "master/table.h"

namespace kelm {

class RewardData;

/// An area of the campus map. Its default event runs when the server names none.
struct CampusAreaMst {
    KELM_ROW(CampusAreaMst, "campus_area", (u32, CampusAreaId, campusAreaId), (string, AreaName, areaName),
             (AREA_TYPE, AreaType, areaType), (string, ButtonSpriteName, buttonSpriteName),
             (string, LandscapeTemplatePath, landscapeTemplatePath),
             (u32, DefaultCampusEventId, defaultCampusEventId));

    /// The campus scene knows the landscape column by this name too: the landscape object that it scrolls.
    const string& LandscapeObjectPath() const { return LandscapeTemplatePath(); }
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
KELM_TABLE(CampusMobChara, "campus_mob_chara", (u32, CampusMobCharaId, campusMobCharaId),
           (string, Name, name), (string, Rig2DSkeletonDataPath, rig2dSkeletonDataPath));

/// One line of a talk. A talk is the rows of one id, in file order.
KELM_TABLE(CampusCharaTalk, "campus_chara_talk", (u32, CampusTalkId, campusTalkId), (u32, CharaId, charaId),
           (string, Message, message), (BALLOON_TYPE, BalloonType, balloonType),
           (string, AnimationName, animationName), (string, EmotionName, emotionName),
           (string, VoiceName, voiceName));

/// A figure that a campus event stands in an area, idol or extra: the campus scene layers both kinds together
/// by their heights.
class ICampusCharaData {
public:
    virtual ~ICampusCharaData() = default;
    virtual float PosX() const = 0;
    /// Already spread over the screen's height.
    virtual float PosY() const = 0;
    virtual DIRECTION_TYPE DirectionType() const = 0;
};

/// An idol that an event places. Her row is looked up once, when the record is made; null when the idol table
/// lacks her.
class CampusEventMstCharaData : public ICampusCharaData {
public:
    CampusEventMstCharaData(u32 charaId, float posX, float posY, DIRECTION_TYPE directionType);

    u32 CharaId() const { return m_charaId; }
    const Ptr<kelm::CharaMst>& CharaMst() const { return m_charaMst; }
    float PosX() const override { return m_posX; }
    float PosY() const override { return m_posY; }
    DIRECTION_TYPE DirectionType() const override { return m_directionType; }
    Vec2 Pos() const { return {m_posX, m_posY}; }

private:
    u32 m_charaId;
    float m_posX;
    float m_posY;
    DIRECTION_TYPE m_directionType;
    Ptr<kelm::CharaMst> m_charaMst;
};

/// An extra that an event places. Its row is looked up once, when the record is made; null when the table of
/// extras lacks it.
class CampusEventMstMobCharaData : public ICampusCharaData {
public:
    CampusEventMstMobCharaData(u32 mobCharaId, float posX, float posY, DIRECTION_TYPE directionType);

    u32 MobCharaId() const { return m_mobCharaId; }
    const Ptr<CampusMobCharaMst>& MobCharaMst() const { return m_mobCharaMst; }
    float PosX() const override { return m_posX; }
    float PosY() const override { return m_posY; }
    DIRECTION_TYPE DirectionType() const override { return m_directionType; }
    Vec2 Pos() const { return {m_posX, m_posY}; }

private:
    u32 m_mobCharaId;
    float m_posX;
    float m_posY;
    DIRECTION_TYPE m_directionType;
    Ptr<CampusMobCharaMst> m_mobCharaMst;
};

/// Who stands in an area, what they say and what the player gets for listening. The figures' heights are
/// spread over a screen that is taller than 16:9 by `ScreenFactor`, read once, when a row first places them;
/// what a row works out it keeps for its life.
struct CampusEventMst {
    KELM_ROW(CampusEventMst, "campus_event", (u32, CampusEventId, campusEventId), (u32, LineupId, lineupId),
             (u32, CampusAreaId, campusAreaId), (string, EventName, eventName),
             (List<u32>, CharaIdList, charaIdList), (List<float>, CharaXList, charaXList),
             (List<float>, CharaYList, charaYList),
             (List<DIRECTION_TYPE>, CharaDirectionTypeList, charaDirectionTypeList),
             (REWARD_TYPE, RewardType, rewardType), (string, RewardId, rewardId),
             (u32, RewardAmount, rewardAmount), (u32, CampusTalkId, campusTalkId),
             (List<u32>, MobCharaIdList, mobCharaIdList), (List<float>, MobCharaXList, mobCharaXList),
             (List<float>, MobCharaYList, mobCharaYList),
             (List<DIRECTION_TYPE>, MobCharaDirectionTypeList, mobCharaDirectionTypeList));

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

public:
    /// What the event gives, made once by `CampusEventMstExt::RewardData` and kept for the row's life.
    mutable Ptr<kelm::RewardData> m_rewardData;
};
using CampusEventTable = MasterTable<CampusEventMst>;
using CampusEventMstListExtensions = MstListExtensions<CampusEventMst>;

} // namespace kelm
