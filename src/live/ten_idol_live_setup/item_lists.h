#pragma once

#include "core/enums/costume_type.h"
#include "core/scene/cachable_behaviour.h"
#include "ui/icons/card_icon.h"
#include "ui/icons/costume_icon.h"
#include "userdata/record.h"

namespace kelm::ten_idol_live_setup {

/// One of the ten places: the empty frame, or the card's icon.
class CardItemUI : public CachableBehaviour {
public:
    /// An invalid card shows the empty frame.
    void SetDisp(const Ptr<CardData>& card);

    Ref<UIButtonEvent> m_unsetBaseUI;
    Ref<UICardIcon> m_cardIconUI;
    KELM_FIELDS(m_unsetBaseUI, m_cardIconUI)
};

/// The ten places of the live, in slot order.
class CardItemUIList : public CachableBehaviour {
public:
    /// A tap on a place, empty or not: its index from 0, and its card.
    Action<int, Ptr<CardData>> mReleased;
    /// A long press on a card.
    Action<Ptr<CardData>> mHold;

    /// Places past the end of the list are empty; cards past the last place are not shown.
    void SetDisp(const PtrList<CardData>& cards);

protected:
    void OnDestroy() override;
};

/// One part of what every idol wears: the empty frame, or the costume's icon.
class CostumeItemUI : public CachableBehaviour {
public:
    void SetDisp(const Ptr<CostumeData>& costume);

    Ref<SceneObject> m_unsetBaseUI;
    Ref<UICostumeIcon> m_costumeIconUI;
    KELM_FIELDS(m_unsetBaseUI, m_costumeIconUI)
};

/// Body, head, face and back of the first place's card, which all ten idols wear.
class CostumeItemUIList : public CachableBehaviour {
public:
    /// A tap or a long press on a costume; the empty frames take none.
    Action<COSTUME_TYPE, Ptr<CostumeData>> mReleasedOrHold;

    /// A null card wears nothing.
    void SetDisp(const Ptr<CardData>& card);
    void SetDisp(const PtrList<CostumeData>& costumes);

protected:
    void OnDestroy() override;
};

} // namespace kelm::ten_idol_live_setup
