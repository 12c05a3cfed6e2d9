#pragma once

#include "base/object.h"
#include "core/enums/system_text_id.h"
#include "core/scene/cachable_behaviour.h"
#include "shop/gacha/gacha_dialogs.h"
#include "ui/dialogs/dialog.h"

namespace kelm {
class Label;
class UIItemIcon;
class TutorialHighlightUI;
} // namespace kelm

// The seven ways to draw share one chain: close the last result, show new costumes, check the balance,
// confirm, send, stage the draw and show the result. What differs is a row of one table (draw_tasks.cpp).
namespace kelm::gacha {

KELM_ENUM(DrawKind, NORMAL_ONCE, NORMAL, PREMIUM_ONCE, PREMIUM, PREMIUM_TICKET, EVENT, EXPIRE);

/// Asks before a draw: what it costs, and the balance before and after. Yes goes on and leaves the dialog
/// open until the task closes it; No and the back key close it and drop the draw.
class GachaCheckUI : public CachableBehaviour {
public:
    struct Balance {
        Action<Ref<UIItemIcon>> showIcon; ///< Empty: the dialog shows no balance.
        i64 before = 0, after = 0;
        string ticketName; ///< Under the icon, for a draw paid in tickets.
    };

    void Open(const string& title, const string& message, const Balance& balance, bool isTutorial,
              Action<> onCompleted);
    void CompleteClose(const Action<>& onClosed = {});

private:
    Ref<UIDialog> m_uiDialog;
    Ref<Label> m_titleLabelUI, m_messageLabelUI, m_beforeLabelUI, m_afterLabelUI, m_ticketNameUI;
    Ref<UIButtonEvent> m_noButtonUI, m_yesButtonUI;
    Ref<SceneObject> m_balanceBaseUI, m_tapIconUI;
    Ref<UIItemIcon> m_balanceIconUI;
    Ref<TutorialHighlightUI> m_tutorialHighlightUI;
    KELM_FIELDS(m_uiDialog, m_titleLabelUI, m_messageLabelUI, m_beforeLabelUI, m_afterLabelUI, m_ticketNameUI,
                m_noButtonUI, m_yesButtonUI, m_balanceBaseUI, m_tapIconUI, m_balanceIconUI)
};

/// The confirmation of each way to draw is this one dialog, worded by the way's row.
using NormalGachaOnceCheckUI = GachaCheckUI;
using NormalGachaCheckUI = GachaCheckUI;
using PremiumGachaOnceCheckUI = GachaCheckUI;
using PremiumGachaCheckUI = GachaCheckUI;
using PremiumGachaTicketCheckUI = GachaCheckUI;
using EventGachaCheckUI = GachaCheckUI;
using ExpireGachaCheckUI = GachaCheckUI;

/// The draw that a task makes: its record, and the cards of a draw or the tickets that it spends.
struct Draw {
    Ptr<GachaData> gacha;
    u32 dischargeNum = 0;
    /// The ten-draw ticket, or the friend gacha's draw of all that the points pay for.
    bool isMulti = false;
};

/// The requests of a draw: `gacha_run`, `gacha_run_ticket` and `gacha_run_once`.
KELM_ENUM(DrawRequest, RUN, RUN_TICKET, RUN_ONCE);

/// What one way to draw does at the steps of the chain that differ.
struct DrawRule {
    DrawKind kind;
    /// Shown, without a title, when the player cannot pay.
    SYSTEM_TEXT_ID lackMessage;
    /// Null: every player can pay.
    bool (*canPay)(const Draw&);
    /// The question and the balance of the confirmation.
    std::pair<string, GachaCheckUI::Balance> (*check)(const Draw&);
    DrawRequest request;
    /// The result offers to draw again; otherwise the draw counts as a once-only one.
    bool canRunOnceAgain;
    /// Drawing again from the result runs the chain again; the once-a-day draws do nothing then.
    bool drawsAgain;
    /// The size of the next draw when the player draws again; null keeps it.
    u32 (*againCount)(const Draw&);
};

/// The row of that way to draw.
const DrawRule& RuleOf(DrawKind kind);
/// The tickets of an event draw of all that it can: what is owned of the gacha's first ticket, 1 to 10.
u32 EventDrawCount(const GachaData& gacha);
/// What the wire carries of a draw's count, which is one byte.
inline u8 SentDischargeNum(u32 dischargeNum) {
    return static_cast<u8>(dischargeNum);
}

/// One way to draw, reused for every draw of its kind.
class RunGachaTask : public Object {
public:
    struct Widgets {
        Ref<GachaCheckUI> checkUI;
        Ref<GachaResultUI> resultUI;
        Ref<SceneNode> closeButtonObj, homeButtonObj;
    };

    RunGachaTask(DrawKind kind, Widgets widgets) : m_kind(kind), m_widgets(std::move(widgets)) {}

    /// `dischargeNum` is the cards of a draw, or the tickets that it spends. `onCompleted` runs once the
    /// result is open, and never for a draw that stops.
    void Play(const Ref<SceneNode>& root, Ptr<GachaData> gachaData, u32 dischargeNum, bool isMulti,
              bool isTutorial, Action<> onCompleted);

    DrawKind Kind() const { return m_kind; }

private:
    void DoPlay();
    void OpenResult(Action<> next);
    void DoCancel();
    void DoOnceAgain();

    DrawKind m_kind;
    Widgets m_widgets;
    Ref<SceneNode> m_root;
    Draw m_draw;
    Ptr<GachaResultData> m_resultData;
    bool m_isTutorial = false;
    Action<> m_onCompleted;
    Ref<TutorialHighlightUI> m_closeHighlight;
};

/// Each way to draw is the one task made with its kind.
using RunGachaBaseTask = RunGachaTask;
template <DrawKind kind>
struct RunGachaTaskOf : RunGachaTask {
    explicit RunGachaTaskOf(Widgets widgets) : RunGachaTask(kind, std::move(widgets)) {}
};
using RunNormalGachaOnceTask = RunGachaTaskOf<DrawKind::NORMAL_ONCE>;
using RunNormalGachaTask = RunGachaTaskOf<DrawKind::NORMAL>;
using RunPremiumGachaOnceTask = RunGachaTaskOf<DrawKind::PREMIUM_ONCE>;
using RunPremiumGachaTask = RunGachaTaskOf<DrawKind::PREMIUM>;
using RunPremiumGachaTicketTask = RunGachaTaskOf<DrawKind::PREMIUM_TICKET>;
using RunEventGachaTask = RunGachaTaskOf<DrawKind::EVENT>;
using RunExpireGachaTask = RunGachaTaskOf<DrawKind::EXPIRE>;

} // namespace kelm::gacha
