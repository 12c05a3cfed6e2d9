#pragma once

#include "base/object.h"
#include "core/enums/system_text_id.h"
#include "shop/gacha/check_dialogs.h"
#include "shop/gacha/gacha_dialogs.h"

namespace kelm {
class TutorialHighlightUI;
} // namespace kelm

// The seven ways to draw share one chain: close the last result, show new costumes, check the balance,
// confirm, send, stage the draw and show the result. What differs is a task class each, whose checks, request
// and repeat are a row of one table (draw_tasks.cpp).
namespace kelm::gacha {

KELM_ENUM(DrawKind, NORMAL_ONCE, NORMAL, PREMIUM_ONCE, PREMIUM, PREMIUM_TICKET, EVENT, EXPIRE);

/// The draw that a task makes: its record, and the cards of a draw or the tickets that it spends.
struct Draw {
    Ptr<GachaData> gacha;
    u32 dischargeNum = 0;
    /// The ten-draw ticket, or the friend gacha's draw of all that the points pay for.
    bool isMulti = false;
};

/// The requests of a draw: `gacha_run`, `gacha_run_ticket` and `gacha_run_once`.
KELM_ENUM(DrawRequest, RUN, RUN_TICKET, RUN_ONCE);

/// What one way to draw does at the steps of the chain that differ, but for its confirmation.
struct DrawRule {
    DrawKind kind;
    /// Shown, without a title, when the player cannot pay.
    SYSTEM_TEXT_ID lackMessage;
    /// Null: every player can pay.
    bool (*canPay)(const Draw&);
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

/// One way to draw, reused for every draw of its kind, a field of the gacha scene whose layout sets its
/// widgets. `Play` of each kind stores its values and runs `DoPlay`; its completion runs once the result is
/// open, and never for a draw that stops. Its steps end with the scene, which abandons a draw under way.
class RunGachaBaseTask : public Object {
protected:
    /// The chain, from closing the last result to showing this one; `onCompleted` follows its last step.
    void DoPlay(const Ref<SceneNode>& root, Ptr<GachaData> gachaData, Action<> onCompleted);
    /// Books the draw on the record and opens the result; `next` follows at once.
    void OpenGachaResultUI(bool canRunOnceAgain, bool isTutorial, Action<> next);

    /// Stores the result and goes on; on a refusal closes the confirmation, and the draw stops.
    virtual void Send(Action<> next) = 0;
    /// Yes goes on; No and the back key stop the draw.
    virtual void OpenGachaCheckUI(Action<> next) = 0;
    virtual void CloseCheckUI() = 0;
    virtual void OnSuccess(Action<> next);
    /// Goes on when the player can pay; otherwise says so, and the draw stops.
    virtual void OpenLackDialog(Action<> next);
    virtual void DoCancel();
    virtual void DoOnceAgain() {}

    // What the kinds share, by their row of the table.
    void PayOrLack(DrawKind kind, const Draw& draw, Action<> next);
    void SendDraw(DrawKind kind, const Draw& draw, Action<> next);
    void OpenResultOf(DrawKind kind, bool isTutorial, Action<> next);

    Ref<GachaResultUI> m_gachaResultUI;
    /// Highlighted in the tutorial: the result's close button, then the footer's home button.
    Ref<SceneObject> m_closeButtonObj, m_homeButtonObj;
    /// The calling scene's root, which the draw presentation hides while it plays.
    Ref<SceneNode> m_root;
    Ptr<GachaData> m_gachaData;
    Ptr<GachaResultData> m_resultData;

private:
    Ref<TutorialHighlightUI> m_closeHighlight;

    KELM_FIELDS(m_gachaResultUI, m_closeButtonObj, m_homeButtonObj)
};

class RunNormalGachaOnceTask : public RunGachaBaseTask {
public:
    void Play(const Ref<SceneNode>& root, Ptr<GachaData> gachaData, Action<> onCompleted);

private:
    void Send(Action<> next) override;
    void OpenGachaCheckUI(Action<> next) override;
    void CloseCheckUI() override;

    Ref<NormalGachaOnceCheckUI> m_normalGachaOnceCheckUI;

    KELM_MORE_FIELDS(RunGachaBaseTask, m_normalGachaOnceCheckUI)
};

class RunNormalGachaTask : public RunGachaBaseTask {
public:
    void Play(const Ref<SceneNode>& root, Ptr<GachaData> gachaData, bool isMulti, u8 dischargeNum,
              Action<> onCompleted);

private:
    Draw ToDraw() const { return {m_gachaData, m_dischargeNum, m_isMulti}; }
    void Send(Action<> next) override;
    void OpenGachaCheckUI(Action<> next) override;
    void CloseCheckUI() override;
    void OnSuccess(Action<> next) override;
    void OpenLackDialog(Action<> next) override;
    void DoOnceAgain() override;

    u8 m_dischargeNum = 0;
    Ref<NormalGachaCheckUI> m_normalGachaCheckUI;
    bool m_isMulti = false;
    Action<> m_onCompleted;

    KELM_MORE_FIELDS(RunGachaBaseTask, m_normalGachaCheckUI)
};

class RunPremiumGachaOnceTask : public RunGachaBaseTask {
public:
    void Play(const Ref<SceneNode>& root, Ptr<GachaData> gachaData, Action<> onCompleted);

private:
    void Send(Action<> next) override;
    void OpenGachaCheckUI(Action<> next) override;
    void CloseCheckUI() override;

    Ref<PremiumGachaOnceCheckUI> m_premiumGachaOnceCheckUI;

    KELM_MORE_FIELDS(RunGachaBaseTask, m_premiumGachaOnceCheckUI)
};

class RunPremiumGachaTask : public RunGachaBaseTask {
public:
    void Play(const Ref<SceneNode>& root, Ptr<GachaData> gachaData, u32 dischargeNum, bool isTutorial,
              Action<> onCompleted);

private:
    Draw ToDraw() const { return {m_gachaData, m_dischargeNum}; }
    void Send(Action<> next) override;
    void OpenGachaCheckUI(Action<> next) override;
    void CloseCheckUI() override;
    void OnSuccess(Action<> next) override;
    void OpenLackDialog(Action<> next) override;
    void DoOnceAgain() override;

    u32 m_dischargeNum = 0;
    Ref<PremiumGachaCheckUI> m_premiumGachaCheckUI;
    bool m_isTutorial = false;
    Action<> m_onCompleted;

    KELM_MORE_FIELDS(RunGachaBaseTask, m_premiumGachaCheckUI)
};

class RunPremiumGachaTicketTask : public RunGachaBaseTask {
public:
    /// `dischargeNum` is the tickets to spend; `isMulti` only changes the cards that the confirmation names.
    void Play(const Ref<SceneNode>& root, Ptr<GachaData> gachaData, u8 dischargeNum, bool isMulti,
              Action<> onCompleted);

private:
    Draw ToDraw() const { return {m_gachaData, m_dischargeNum, m_isMulti}; }
    void Send(Action<> next) override;
    void OpenGachaCheckUI(Action<> next) override;
    void CloseCheckUI() override;
    void OnSuccess(Action<> next) override;
    void OpenLackDialog(Action<> next) override;
    void DoOnceAgain() override;

    u8 m_dischargeNum = 0;
    Ref<PremiumGachaTicketCheckUI> m_premiumGachaTicketCheckUI;
    bool m_isMulti = false;
    Action<> m_onCompleted;

    KELM_MORE_FIELDS(RunGachaBaseTask, m_premiumGachaTicketCheckUI)
};

class RunEventGachaTask : public RunGachaBaseTask {
public:
    void Play(const Ref<SceneNode>& root, Ptr<GachaData> gachaData, u8 dischargeNum, Action<> onCompleted);

private:
    Draw ToDraw() const { return {m_gachaData, m_dischargeNum}; }
    void Send(Action<> next) override;
    void OpenGachaCheckUI(Action<> next) override;
    void CloseCheckUI() override;
    void OnSuccess(Action<> next) override;
    void OpenLackDialog(Action<> next) override;
    void DoOnceAgain() override;

    u8 m_dischargeNum = 0;
    Ref<EventGachaCheckUI> m_eventGachaCheckUI;
    Action<> m_onCompleted;

    KELM_MORE_FIELDS(RunGachaBaseTask, m_eventGachaCheckUI)
};

class RunExpireGachaTask : public RunGachaBaseTask {
public:
    void Play(const Ref<SceneNode>& root, Ptr<GachaData> gachaData, u32 dischargeNum, Action<> onCompleted);

private:
    Draw ToDraw() const { return {m_gachaData, m_dischargeNum}; }
    void Send(Action<> next) override;
    void OpenGachaCheckUI(Action<> next) override;
    void CloseCheckUI() override;
    void OnSuccess(Action<> next) override;
    void OpenLackDialog(Action<> next) override;
    void DoOnceAgain() override;

    u32 m_dischargeNum = 0;
    Ref<ExpireGachaCheckUI> m_expireGachaCheckUI;
    Action<> m_onCompleted;

    KELM_MORE_FIELDS(RunGachaBaseTask, m_expireGachaCheckUI)
};

} // namespace kelm::gacha
