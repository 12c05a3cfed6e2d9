#pragma once

#include "base/enum.h"
#include "core/enums/position_type.h"
#include "core/scene/cachable_behaviour.h"
#include "platform/scene/component.h"
#include "ui/layout/layout_helpers.h"
#include "userdata/record.h"

namespace kelm {

class AbilityData;
class CardData;
class CostumeData;
class Sprite;
class UIAbilityIcon;
class UICardIcon;
class UICostumeIcon;

KELM_ENUM(DeckConfirmDispType, MAIN, UNDER, COSTUME, ABILITY, SIZEOF);

struct CardInfoUIData {
    POSITION_TYPE m_positionType = POSITION_TYPE::CENTER;
    /// Either may be empty.
    Ptr<CardData> m_mainCardData, m_underCardData;
};

/// One costume of a position's card over its empty frame; a tap or a long press shows its details, paging
/// over `list`.
class CostumeInfoUI : public CachableBehaviour {
public:
    /// Null, or a costume of id 0, shows the empty frame.
    void SetDisp(const Ptr<CostumeData>& costume, const PtrList<CostumeData>& list);
    void SetColliderEnabled(bool enabled);

private:
    Ref<UICostumeIcon> m_costumeIconUI;
    Ref<SceneObject> m_emptyBaseUI;
    KELM_FIELDS(m_costumeIconUI, m_emptyBaseUI)
};

/// The same for one ability slot.
class AbilityInfoUI : public CachableBehaviour {
public:
    void SetDisp(const Ptr<AbilityData>& ability, const PtrList<AbilityData>& list);
    void SetColliderEnabled(bool enabled);

private:
    Ref<UIAbilityIcon> m_AbilityIconUI;
    Ref<SceneObject> m_emptyBaseUI;
    KELM_FIELDS(m_AbilityIconUI, m_emptyBaseUI)
};

/// One position of the main deck: its card, its understudy, or the card's costumes or abilities.
class CardInfoUI : public CachableBehaviour {
public:
    /// `caller` is the screen that hides while a card is viewed full-screen.
    void SetDisp(const Ref<SceneNode>& caller, CardInfoUIData data);
    /// Shows the kept data again, such as after one of its cards changed.
    void UpdateDisp();
    void SetDispType(DeckConfirmDispType type);
    void SetColliderEnabled(bool enabled);

private:
    /// Gathers the groups and makes the small panels from their templates, once.
    void Init();

    Ref<Sprite> m_baseUI, m_positionBaseUI, m_positionIconUI;
    Ref<UICardIcon> m_mainCardIconUI, m_underCardIconUI;
    /// Shown where there is no understudy.
    Ref<SceneObject> m_underEmptyUI;
    /// The groups of the four displays; the costume and ability groups hold their small panels.
    Ref<SceneObject> m_mainBaseUI, m_underBaseUI, m_costumeBaseUI, m_abilityBaseUI;
    /// The template and grid of the costume panels, one for each kind, and of the ability panels, one for
    /// each slot.
    ContainerUI m_costumeInfoUIContainer, m_abilityInfoUIContainer;

    bool m_isInit = false;
    List<Ref<SceneObject>> m_baseUIList; ///< By `DeckConfirmDispType`.
    /// By costume kind, and by ability slot.
    List<Ref<CostumeInfoUI>> m_costumeInfoUIList;
    List<Ref<AbilityInfoUI>> m_abilityInfoUIList;

    CardInfoUIData m_data;
    KELM_FIELDS(m_baseUI, m_positionBaseUI, m_positionIconUI, m_mainCardIconUI, m_underCardIconUI,
                m_underEmptyUI, m_mainBaseUI, m_underBaseUI, m_costumeBaseUI, m_abilityBaseUI,
                m_costumeInfoUIContainer, m_abilityInfoUIContainer)
};

} // namespace kelm
