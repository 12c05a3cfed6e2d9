#pragma once

#include "core/enums/param_type.h"
#include "core/enums/rarity.h"
#include "master/charas/chara.h"
#include "master/table.h"

namespace kelm {

/// The fixed definition of an idol card. Where a card has two pictures, `isAwaked` picks the awakened one.
struct CardMst {
    KELM_ROW(CardMst, "card", (u32, CardId, cardId),
             (u32, SameCardId, sameCardId), // cards with equal values can train each other
             (string, CardName, cardName), (string, CardNameFirst, cardNameFirst),
             (string, CardNameSecond, cardNameSecond), (string, HuriganaName, huriganaName),
             (u32, CharaId, charaId), (PARAM_TYPE, ParamType, paramType), (RARITY, Rarity, rarity),
             (u32, GrowthTableId, growthTableId), (u32, SphereId, sphereId), (string, CardIconId, cardIconId),
             (string, CardImageId, cardImageId),
             (u32, FirstDischargeFlag, firstDischargeFlag), // 1 on the R card that the idol detail opens
             (u32, TutorialOnlyFlag, tutorialOnlyFlag), (u32, RivalFlag, rivalFlag),
             (u32, LessonUvOffsetX, lessonUvOffsetX), (u32, LessonUvOffsetXAwake, lessonUvOffsetXAwake),
             (u32, HomeUvOffsetX, homeUvOffsetX), (u32, HomeUvOffsetY, homeUvOffsetY),
             (u32, HomeScale, homeScale), (u32, HomeUvOffsetXAwake, homeUvOffsetXAwake),
             (u32, HomeUvOffsetYAwake, homeUvOffsetYAwake), (u32, HomeScaleAwake, homeScaleAwake),
             (i32, CutinPosX, cutinPosX), (i32, CutinPosY, cutinPosY), (i32, AwakeCutinPosX, awakeCutinPosX),
             (i32, AwakeCutinPosY, awakeCutinPosY),
             (List<u32>, SpecialLiveIdList, specialLiveIdList), // the lives in which the card is boosted
             (u32, SpecialEffectCrrctionVal, specialEffectCrrctionVal), // that boost, in ten-thousandths
             (RARITY, MemorialRarity, memorialRarity));                 // decides which memorials it offers

    u32 Id() const { return CardId(); }
    /// The idol's row, kept once found; while there is none, each read looks again.
    Ptr<kelm::CharaMst> CharaMst() const;
    /// 0 without a character row.
    u32 UnitId() const;
    bool IsTutorialOnly() const { return TutorialOnlyFlag() == 1; }
    bool IsNotTutorialOnly() const { return !IsTutorialOnly(); }
    bool IsEnableSpecialEffect(u32 liveId) const;

    /// Made on first use and kept.
    const string& AwakedCardIconId() const;
    string GetSpriteName(bool isAwaked) const { return isAwaked ? AwakedCardIconId() : CardIconId(); }
    string GetCardImagePath(bool isAwaked) const;
    string GetCardImageRimlessPath(bool isAwaked) const;

    /// The x of the texture window where the picture is shown cropped, 0 to 1.
    float GetImageOffsetFloat(bool isAwaked) const;
    u32 GetHomeOffsetX(bool isAwaked) const { return isAwaked ? HomeUvOffsetXAwake() : HomeUvOffsetX(); }
    u32 GetHomeOffsetY(bool isAwaked) const { return isAwaked ? HomeUvOffsetYAwake() : HomeUvOffsetY(); }
    float GetHomeScale(bool isAwaked) const;
    i32 GetLiveCutinImagePositionX(bool isAwaked) const { return isAwaked ? AwakeCutinPosX() : CutinPosX(); }
    i32 GetLiveCutinImagePositionY(bool isAwaked) const { return isAwaked ? AwakeCutinPosY() : CutinPosY(); }

private:
    mutable Ptr<kelm::CharaMst> m_charaMst;
    mutable optional<string> m_awakeSpriteName;
};
using CardMstListExtensions = MstListExtensions<CardMst>;

struct CardTable : MasterTable<CardMst> {
    using MasterTable::Clear;

    /// The cards that a player can get: neither tutorial-only nor a rival's. The lists below draw on it.
    static const Rows& ListWithoutTutorial();
    static Ids IdList();
    static Rows ListAtParamType(PARAM_TYPE type);
    static Rows ListAtUnitId(u32 unitId);

    static Rows VocalList() { return ListAtParamType(PARAM_TYPE::VOCAL); }
    static Rows DanceList() { return ListAtParamType(PARAM_TYPE::DANCE); }
    static Rows StyleList() { return ListAtParamType(PARAM_TYPE::STYLE); }
    static Rows Unit1List() { return ListAtUnitId(1); }
    static Rows Unit2List() { return ListAtUnitId(2); }
    static Rows Unit3List() { return ListAtUnitId(3); }
    static Rows Unit4List() { return ListAtUnitId(4); }
    static Rows Unit5List() { return ListAtUnitId(5); }
    static Ids VocalIdList() { return CardIds(VocalList()); }
    static Ids DanceIdList() { return CardIds(DanceList()); }
    static Ids StyleIdList() { return CardIds(StyleList()); }
    static Ids Unit1IdList() { return CardIds(Unit1List()); }
    static Ids Unit2IdList() { return CardIds(Unit2List()); }
    static Ids Unit3IdList() { return CardIds(Unit3List()); }
    static Ids Unit4IdList() { return CardIds(Unit4List()); }
    static Ids Unit5IdList() { return CardIds(Unit5List()); }

private:
    static Ids CardIds(const Rows& rows);
};

namespace CardMstExtensions {
/// The empty text where there is no row.
string GetCardNameIfNotNull(const Ptr<CardMst>& mst);
string GetHuriganaNameIfNotNull(const Ptr<CardMst>& mst);
/// The rows of the unit's idols, in list order; a card whose idol has no row counts as unit 0.
List<Ptr<CardMst>> FindAllAtUnitId(const List<Ptr<CardMst>>& list, u32 unitId);
} // namespace CardMstExtensions

} // namespace kelm
