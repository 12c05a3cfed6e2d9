#pragma once

#include "core/enums/param_type.h"
#include "core/enums/position_type.h"
#include "core/enums/same_unit_correct_type.h"
#include "core/scene/cachable_behaviour.h"
#include "userdata/record.h"

namespace kelm {

class CardData;
struct ChallengeMusicData;
class CostumeData;
class Label;
class MainDeckData;
class Sprite;
class SupportUserData;
class UILoopScale;
class Widget;
struct CoopLiveMst;
struct QuestMst;

/// The labels of the total and of the three parameters: the `CardParams` piece, which may keep the total
/// hidden.
class ParamLabels : public CachableBehaviour {
protected:
    Ref<Label> m_totalParamUI;
    Ref<Label> m_vocalParamUI, m_danceParamUI, m_styleParamUI;
    KELM_FIELDS(m_totalParamUI, m_vocalParamUI, m_danceParamUI, m_styleParamUI)
};

class CardParamUI : public ParamLabels {
public:
    void SetDisp(const PtrList<CardData>& cards);
    /// Its main and its under cards.
    void SetDisp(const Ptr<MainDeckData>& deck);
    /// These two leave the total as it was.
    void SetDisp(const Ptr<CardData>& card);
    void SetDisp(const Ptr<CostumeData>& costume);

private:
    void Show(u32 vocal, u32 dance, u32 style);
};

/// What a supporter's card adds: "+120".
class SupportParamUI : public ParamLabels {
public:
    /// Null changes nothing.
    void SetDisp(const Ptr<SupportUserData>& user);
    /// Shows or hides the labels.
    void SetActive(bool isActive);
};

namespace card_detail {

/// How well a card suits one position: the `BestPosition` piece.
class BestPositionUI : public CachableBehaviour {
public:
    void SetDisp(POSITION_TYPE position, const Ptr<CardData>& card);
    void SetDisp(POSITION_TYPE position, bool isBest, u32 level);

private:
    Ref<Sprite> m_baseUI, m_iconUI;
    Ref<Label> m_levelLabelUI;
    KELM_FIELDS(m_baseUI, m_iconUI, m_levelLabelUI)
};

} // namespace card_detail

/// The parameters that a rival favours: the `RivalTrend` piece.
class RivalTrendUI : public CachableBehaviour {
public:
    void SetDisp(const Ptr<QuestMst>& quest);
    void SetDisp(const Ptr<CoopLiveMst>& live);
    void DoSetDisp(const List<PARAM_TYPE>& trends);

private:
    void OnCreate() override { Init(); }
    /// Once: the icons are the sprites below that are active then, in child order.
    void Init();

    Ref<SceneObject> m_emptyLabelUI;
    List<Ref<Sprite>> m_iconUIList;
    bool m_isInit = false;
    KELM_FIELDS(m_emptyLabelUI)
};

/// How large a song's bonus for its own unit is: the `SameUnitPlus` piece.
class SameUnitPlusUI : public CachableBehaviour {
public:
    void SetDisp(const ChallengeMusicData& music);
    /// Shows the mark of the type's place among the marks, and hides the others.
    void SetDisp(SAME_UNIT_CORRECT_TYPE type);

private:
    void OnCreate() override { Init(); }
    /// Once: the marks are the animated objects below that are shown then, in child order.
    void Init();

    List<Ref<UILoopScale>> m_list;
    bool m_isInit = false;
};

} // namespace kelm
