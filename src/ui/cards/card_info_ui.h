#pragma once

#include "base/enum.h"
#include "core/enums/position_type.h"
#include "platform/scene/component.h"

namespace kelm {

class CardData;
class Sprite;
class UIAbilityIcon;
class UICardIcon;
class UICostumeIcon;

KELM_ENUM(DeckConfirmDispType, MAIN, UNDER, COSTUME, ABILITY);

struct CardInfoUIData {
    POSITION_TYPE m_positionType = POSITION_TYPE::CENTER;
    /// Either may be empty.
    Ptr<CardData> m_mainCardData, m_underCardData;
};

/// One position of the main deck: its card, its understudy, or the card's costumes or abilities.
class CardInfoUI : public Component {
public:
    /// `caller` is the screen that hides while a card is viewed full-screen.
    void SetDisp(const Ref<SceneNode>& caller, CardInfoUIData data);
    void SetDispType(DeckConfirmDispType type);
    void SetColliderEnabled(bool enabled);

private:
    void UpdateDisp();

    Ref<Sprite> m_baseUI, m_positionBaseUI, m_positionIconUI;
    List<Ref<SceneObject>> m_baseUIList; ///< By `DeckConfirmDispType`.
    Ref<UICardIcon> m_mainCardIconUI, m_underCardIconUI;
    /// Each lies over the picture of an empty slot.
    List<Ref<UICostumeIcon>> m_costumeIconUIList;
    List<Ref<UIAbilityIcon>> m_abilityIconUIList;
    List<Ref<SceneObject>> m_abilitySlotUIList;

    CardInfoUIData m_data;
    KELM_FIELDS(m_baseUI, m_positionBaseUI, m_positionIconUI, m_baseUIList, m_mainCardIconUI,
                m_underCardIconUI, m_costumeIconUIList, m_abilityIconUIList, m_abilitySlotUIList)
};

} // namespace kelm
