/*
 * Declares the panels that the gacha scene shows one at a time, according to the selected group.
 * The scene sets the tap handlers once and then calls SetDisp whenever the selection or a balance
 * may have changed. Taps that need no payment check go straight to the button, while the paid ones
 * pass through an Action<bool> member that SetDisp wires to the button.
 */
#pragma once

#include "core/scene/cachable_behaviour.h"
#include "shop/gacha/gacha_group_data.h"
#include "ui/buttons/button_event.h"

namespace kelm {
class Label;
class Sprite;
class Grid;
} // namespace kelm

// The panels of ways to draw, one per kind of group. They show the balances and prices, and grey what cannot
// be used. The paid buttons tell the scene whether they can be paid for; the others leave it to their task.
namespace kelm::gacha {

// Draws paid with friend points, plus the daily free one. Its buttons report no payment flag; a
// short balance shows only as grey.
class NormalGachaInfoUI : public CachableBehaviour {
public:
    void SetDisp(const GachaGroupData& group);
    // Each sets its button's tap.
    void mReleasedFreeButtonUI(Action<> released) { m_freeButtonUI->mReleased = std::move(released); }
    void mReleasedSingleButtonUI(Action<> released) { m_singleButtonUI->mReleased = std::move(released); }
    void mReleasedMultiButtonUI(Action<> released) { m_multiButtonUI->mReleased = std::move(released); }

private:
    Ref<Label> m_haveFriendPointUI, m_singlePriceUI, m_multiPriceUI, m_multiCountUI;
    Ref<UIButtonEvent> m_freeButtonUI, m_singleButtonUI, m_multiButtonUI;
    KELM_FIELDS(m_haveFriendPointUI, m_freeButtonUI, m_singleButtonUI, m_singlePriceUI, m_multiButtonUI,
                m_multiPriceUI, m_multiCountUI)
};

// Draws paid with gems or tickets. A usable ticket swaps the gem button of its kind for a ticket
// button.
class PremiumGachaInfoUI : public CachableBehaviour {
public:
    // The first flag holds for the whole tutorial, the second only after its draw; they decide
    // which buttons report that they can be paid.
    void SetDisp(const GachaGroupData& group, bool isTutorial, bool isTutorialRunAfter);
    // Members rather than setters, because SetDisp replaces the buttons' own handlers on every
    // call. Those look these up at the press, so they may be set before or after SetDisp, but must
    // be set before a tap.
    Action<bool> mReleasedLimitButtonUI, mReleasedSingleButtonUI, mReleasedMultiButtonUI;
    // Each sets its ticket button's tap.
    void mReleasedSingleTicketButtonUI(Action<> released) {
        m_singleTicketButtonUI->mReleased = std::move(released);
    }
    void mReleasedMultiTicketButtonUI(Action<> released) {
        m_multiTicketButtonUI->mReleased = std::move(released);
    }

private:
    // SetDisp calls Init too, so the default height is known whichever of the two runs first.
    void OnCreate() override { Init(); }
    // Lets go of the scene's handlers along with whatever they captured.
    void OnDestroy() override {
        mReleasedLimitButtonUI = mReleasedSingleButtonUI = mReleasedMultiButtonUI = {};
    }
    void Init();

    Ref<Sprite> m_currencyBaseUI;
    Ref<Grid> m_currencyGridUI;
    Ref<Label> m_haveFreeBillingUI, m_havePaidBillingUI, m_haveSingleTicketUI, m_haveMultiTicketUI,
        m_limitInfoUI, m_limitPriceUI, m_singleTicketPriceUI, m_multiTicketPriceUI, m_singlePriceUI,
        m_multiPriceUI;
    Ref<SceneObject> m_haveSingleTicketBaseUI, m_haveMultiTicketBaseUI;
    Ref<UIButtonEvent> m_limitButtonUI, m_singleTicketButtonUI, m_multiTicketButtonUI, m_singleButtonUI,
        m_multiButtonUI;
    // Every icon in a list gets the same sprite, that of the first ticket id of its kind.
    List<Ref<Sprite>> m_singleTicketIconUIList, m_multiTicketIconUIList;
    // The height that the currency box loses for each ticket row that is hidden; the layout may
    // set another value, as it is among the fields below.
    i32 m_currencyBaseHeightOffset = 32;
    // The box's height with both ticket rows shown, measured by Init before SetDisp first changes
    // it.
    float m_defaultHeight = 0;
    bool m_isInit = false;
    KELM_FIELDS(m_currencyBaseUI, m_currencyGridUI, m_haveFreeBillingUI, m_havePaidBillingUI,
                m_haveSingleTicketBaseUI, m_haveMultiTicketBaseUI, m_haveSingleTicketUI, m_haveMultiTicketUI,
                m_limitInfoUI, m_limitButtonUI, m_limitPriceUI, m_singleTicketButtonUI, m_singleTicketPriceUI,
                m_multiTicketButtonUI, m_multiTicketPriceUI, m_singleButtonUI, m_singlePriceUI,
                m_multiButtonUI, m_multiPriceUI, m_singleTicketIconUIList, m_multiTicketIconUIList,
                m_currencyBaseHeightOffset)
};

// Draws paid with the group's tickets, one each. The multi button offers as many as the player
// holds, up to ten.
class EventGachaInfoUI : public CachableBehaviour {
public:
    void SetDisp(const GachaGroupData& group);
    // Each sets its button's tap.
    void mReleasedSingleButtonUI(Action<> released) { m_singleButtonUI->mReleased = std::move(released); }
    void mReleasedMultiButtonUI(Action<> released) { m_multiButtonUI->mReleased = std::move(released); }

private:
    Ref<Label> m_haveEventPointUI, m_singlePriceUI, m_multiPriceUI, m_multiCountUI;
    Ref<UIButtonEvent> m_singleButtonUI, m_multiButtonUI;
    KELM_FIELDS(m_haveEventPointUI, m_singleButtonUI, m_singlePriceUI, m_multiButtonUI, m_multiPriceUI,
                m_multiCountUI)
};

// The single time-limited draw of a group. It has just one button, whose price may call for paid
// coins only.
class ExpireGachaInfoUI : public CachableBehaviour {
public:
    void SetDisp(const GachaGroupData& group);
    // Receives whether the price could be paid when the panel was last drawn. Until SetDisp has
    // run with a time-limited gacha, the button is not wired to it.
    Action<bool> mReleasedMultiButtonUI;

private:
    void OnDestroy() override { mReleasedMultiButtonUI = {}; }

    Ref<Label> m_haveFreeBillingUI, m_havePaidBillingUI, m_multiPriceUI;
    Ref<UIButtonEvent> m_multiButtonUI;
    KELM_FIELDS(m_haveFreeBillingUI, m_havePaidBillingUI, m_multiButtonUI, m_multiPriceUI)
};

/// The owned tickets of a list of item ids, each id counted once per entry.
u32 OwnedTickets(const List<u32>& itemIds);

} // namespace kelm::gacha
