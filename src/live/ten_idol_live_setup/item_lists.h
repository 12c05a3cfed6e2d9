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
    void mReleasedUnsetBaseUI(Action<> handler) { m_unsetBaseUI->mReleased = std::move(handler); }
    void mReleasedCardIconUI(Action<Ptr<CardData>> handler) { m_cardIconUI->mReleased = std::move(handler); }
    void mHoldCardIconUI(Action<Ptr<CardData>> handler) { m_cardIconUI->mHold = std::move(handler); }

private:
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

    /// Finds the places among the children, once.
    void Init();
    /// Places past the end of the list are empty; cards past the last place are not shown.
    void SetDisp(const PtrList<CardData>& cards);

protected:
    void OnCreate() override { Init(); }
    void OnDestroy() override;

private:
    List<Ref<CardItemUI>> m_cardItemUIList;
    bool m_isInit = false;
};

/// One part of what every idol wears: the empty frame, or the costume's icon.
class CostumeItemUI : public CachableBehaviour {
public:
    void SetDisp(const Ptr<CostumeData>& costume);
    void mReleasedOrHold(Action<> handler) { m_costumeIconUI->mReleasedOrHold(std::move(handler)); }

private:
    Ref<SceneObject> m_unsetBaseUI;
    Ref<UICostumeIcon> m_costumeIconUI;
    KELM_FIELDS(m_unsetBaseUI, m_costumeIconUI)
};

/// Body, head, face and back of the first place's card, which all ten idols wear.
class CostumeItemUIList : public CachableBehaviour {
public:
    /// A tap or a long press on a costume; the empty frames take none.
    Action<COSTUME_TYPE, Ptr<CostumeData>> mReleasedOrHold;

    /// What a null card wears.
    static inline const PtrList<CostumeData> INVALID_COSTUME_LIST{};

    void Init();
    /// An invalid card, as an empty first place holds, shows every frame empty.
    void SetDisp(const Ptr<CardData>& card);
    void SetDisp(const PtrList<CostumeData>& costumes);

protected:
    void OnCreate() override { Init(); }
    void OnDestroy() override;

private:
    List<Ref<CostumeItemUI>> m_costumeItemUIList;
    bool m_isInit = false;
};

} // namespace kelm::ten_idol_live_setup
