#pragma once

#include "core/scene/cachable_behaviour.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"
#include "userdata/shop/gacha_data.h"

namespace kelm {
class Label;
class Sprite;
class TutorialHighlightUI;
class TutorialTapIconUI;
} // namespace kelm

// The confirmations of a draw, one per way to draw. Each names the gacha, says what the draw costs and shows
// the balance before and after. Yes goes on and leaves the dialog open until the task closes it; No and the
// back key close it and drop the draw; the dimmed backdrop only holds off taps.
namespace kelm::gacha {

/// The widgets and the opening that every confirmation shares.
class GachaCheckUIBase : public CachableBehaviour {
public:
    /// Closes at once, without the slide-out.
    void CompleteClose(const Action<>& onClosed = {});

protected:
    /// Titled with the gacha's name. `canDecline` false leaves the back key unregistered and No untappable;
    /// `onOpened` follows the slide-in.
    void OpenDialog(const GachaData& gacha, const string& message, Action<> onCompleted,
                    bool canDecline = true, Action<> onOpened = {});

    Ref<UIDialog> m_uiDialog;
    Ref<Label> m_titleLabelUI, m_messageLabelUI;
    Ref<UIButtonEvent> m_noButtonUI, m_yesButtonUI;
    KELM_FIELDS(m_uiDialog, m_titleLabelUI, m_messageLabelUI, m_noButtonUI, m_yesButtonUI)
};

/// The free once-a-day draw: no balance.
class NormalGachaOnceCheckUI : public GachaCheckUIBase {
public:
    /// `format` takes the gacha's name and the count.
    void Open(const string& format, const Ptr<GachaData>& gacha, u32 count, Action<> onCompleted);
};

/// A draw paid with friend points.
class NormalGachaCheckUI : public GachaCheckUIBase {
public:
    void Open(const Ptr<GachaData>& gacha, u32 count, Action<> onCompleted);

private:
    Ref<Label> m_beforeFriendPointUI, m_afterFriendPointUI;
    KELM_MORE_FIELDS(GachaCheckUIBase, m_beforeFriendPointUI, m_afterFriendPointUI)
};

/// The once-a-day premium draw, paid with paid gems only.
class PremiumGachaOnceCheckUI : public GachaCheckUIBase {
public:
    void Open(const Ptr<GachaData>& gacha, u32 count, u32 price, Action<> onCompleted);

private:
    Ref<Label> m_beforeBillingUI, m_afterBillingUI;
    KELM_MORE_FIELDS(GachaCheckUIBase, m_beforeBillingUI, m_afterBillingUI)
};

/// A premium draw paid with gems; the tutorial's draw cannot be declined and points at Yes.
class PremiumGachaCheckUI : public GachaCheckUIBase {
public:
    void Open(const Ptr<GachaData>& gacha, u32 count, u32 price, bool isTutorial, Action<> onCompleted);
    /// Stops the tutorial highlight first.
    void CompleteClose(const Action<>& onClosed = {});

private:
    Ref<Label> m_beforeBillingUI, m_afterBillingUI;
    Ref<TutorialTapIconUI> m_tapIconUI;
    Ref<TutorialHighlightUI> m_tutorialHighlightUI;
    KELM_MORE_FIELDS(GachaCheckUIBase, m_beforeBillingUI, m_afterBillingUI, m_tapIconUI)
};

/// A premium draw paid with tickets: it shows the owned ticket that goes first.
class PremiumGachaTicketCheckUI : public GachaCheckUIBase {
public:
    /// `count` is the tickets spent; `isMulti` makes the draw one of ten cards.
    void Open(const Ptr<GachaData>& gacha, u32 count, bool isMulti, Action<> onCompleted);

private:
    Ref<Label> m_ticketNameUI, m_beforeTicketUI, m_afterTicketUI;
    Ref<Sprite> m_ticketIconUI;
    KELM_MORE_FIELDS(GachaCheckUIBase, m_ticketNameUI, m_ticketIconUI, m_beforeTicketUI, m_afterTicketUI)
};

/// An event draw, paid with the gacha's first ticket.
class EventGachaCheckUI : public GachaCheckUIBase {
public:
    void Open(const Ptr<GachaData>& gacha, u32 count, Action<> onCompleted);

private:
    Ref<Label> m_ticketNameUI, m_beforeTicketUI, m_afterTicketUI;
    KELM_MORE_FIELDS(GachaCheckUIBase, m_ticketNameUI, m_beforeTicketUI, m_afterTicketUI)
};

/// The time-limited draw: it names the end of the offer.
class ExpireGachaCheckUI : public GachaCheckUIBase {
public:
    void Open(const Ptr<GachaData>& gacha, u32 count, u32 price, Action<> onCompleted);

private:
    Ref<Label> m_beforeBillingUI, m_afterBillingUI;
    KELM_MORE_FIELDS(GachaCheckUIBase, m_beforeBillingUI, m_afterBillingUI)
};

/// The ticket that a ticket draw shows: of the player's stacks of the gacha's tickets, highest priority
/// first, the first one owned; 0 when none is (no row: an empty name).
u32 ShownTicket(const GachaData& gacha);

} // namespace kelm::gacha
