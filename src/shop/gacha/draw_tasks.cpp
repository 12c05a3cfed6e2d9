/*
 * Runs a gacha draw from the tap to the result screen, with one task class per way to pay. Play
 * stores the draw's settings and calls DoPlay, which chains the steps: close the old result, check
 * the balance, confirm, send the request, play the effect, show the result. Each step goes on only
 * by calling `next`, so a lack of funds, a No or a failed request ends the chain simply by not
 * calling it. The subclasses supply the dialog and the draw, while the RULES table holds what
 * differs by kind, such as the balance check and the request. DoOnceAgain starts the same chain
 * over from the stored members.
 */
#include "shop/gacha/draw_tasks.h"

#include "core/kelm_tester.h"
#include "core/sequence.h"
#include "doors/gacha_effect_scene.h"
#include "master/texts/enum_string.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/tutorial/tutorial_highlight_ui.h"
#include "ui/tutorial/tutorial_message.h"
#include "userdata/managers/mng_costume_data.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_item_data.h"
#include "userdata/managers/mng_tutorial_flag.h"
#include "userdata/requests/shop_requests.h"

namespace kelm::gacha {

namespace {

bool OwnsTickets(const Draw& d) {
    // A single kind of ticket must cover the whole draw, as amounts are not added up: for a draw
    // of 5, holding 3 of one and 3 of another is not enough.
    return Any(d.gacha->TicketItemIdList(),
               [&](u32 id) { return MngItemData::GetAmount(id) >= d.dischargeNum; });
}

bool HasGems(const Draw& d) {
    // The gacha's price stands for the whole draw, so the count plays no part; the confirmation is
    // given the same Price().
    return MngCurrencyData::Billing() >= d.gacha->Price();
}

u32 FirstTicket(const GachaData& gacha) {
    return ElementAtOrDefault(gacha.TicketItemIdList(), 0);
}

using enum SYSTEM_TEXT_ID;
using enum DrawRequest;

// RuleOf indexes this table by the value of DrawKind, so the rows must stay in the order of the
// enum, and a new kind needs its row at the matching place. A null balance check means that the
// draw goes ahead unchecked. A null count function means that a repeat keeps its count, so only
// tasks whose row has one may call it.
const DrawRule RULES[] = {
    {DrawKind::NORMAL_ONCE, {}, nullptr, RUN_ONCE, false, false, nullptr},
    {DrawKind::NORMAL, GACHA_LACK_NORMAL_MESSAGE,
     [](const Draw& d) {
         // A count of 0 would cost nothing and pass any balance, so it is turned down first. The
         // price is widened to u64 before the product so that it cannot wrap: 200 points times 10
         // needs 2000.
         return d.dischargeNum != 0 && MngCurrencyData::Friend() >= u64{d.gacha->Price()} * d.dischargeNum;
     },
     RUN, true, true, [](const Draw& d) { return d.isMulti ? d.gacha->RealDischargeNum() : 1u; }},
    {DrawKind::PREMIUM_ONCE, {}, nullptr, RUN_ONCE, false, false, nullptr},
    {DrawKind::PREMIUM, GACHA_LACK_PREMIUM_MESSAGE, HasGems, RUN, true, true, nullptr},
    {DrawKind::PREMIUM_TICKET, GACHA_LACK_PREMIUM_TICKET_MESSAGE, OwnsTickets, RUN_TICKET, true, true,
     nullptr},
    {DrawKind::EVENT, GACHA_LACK_EVENT_MESSAGE, OwnsTickets, RUN_TICKET, true, true,
     [](const Draw& d) { return EventDrawCount(*d.gacha); }},
    {DrawKind::EXPIRE, GACHA_LACK_PREMIUM_MESSAGE, HasGems, RUN, false, true, nullptr},
};

void SendRequest(DrawRequest request, const Draw& d, Action<Ptr<GachaResultData>> onSuccess,
                 Action<> onError) {
    const GachaData& gacha = *d.gacha;
    // Only the two requests that carry a count use this; RUN_ONCE sends none.
    const u8 count = SentDischargeNum(d.dischargeNum);
    switch (request) {
    case RUN: return Protocol::SendGachaRun(gacha, count, std::move(onSuccess), std::move(onError));
    case RUN_TICKET:
        return Protocol::SendGachaRunTicket(gacha, count, std::move(onSuccess), std::move(onError));
    case RUN_ONCE: return Protocol::SendGachaRunOnce(gacha, std::move(onSuccess), std::move(onError));
    }
}

} // namespace

u32 EventDrawCount(const GachaData& gacha) {
    // One draw per ticket held, from 1 to 10: 23 tickets give 10 and 4 give 4. With none the count
    // is still 1, so the balance check compares 0 with 1 and shows the lack message instead of
    // passing a draw of nothing.
    return std::clamp(MngItemData::GetAmount(FirstTicket(gacha)), 1u, 10u);
}

const DrawRule& RuleOf(DrawKind kind) {
    return RULES[static_cast<int>(kind)];
}

void RunGachaBaseTask::DoPlay(const Ref<SceneNode>& root, Ptr<GachaData> gachaData, Action<> onCompleted) {
    // Kept for the later steps and for DoOnceAgain, which passes these same members back in.
    m_root = root;
    m_gachaData = std::move(gachaData);
    SingleTask task;
    // On a repeat the last result is still on screen and has to close before the new draw starts;
    // on a first draw there may be no result screen, and the step passes straight on.
    task.Add(Weak(this, [this](Action<> next) { m_gachaResultUI ? m_gachaResultUI->Close(next) : next(); }));
    task.Add([](Action<> next) { MngCostumeData::OpenNewCostumeUI(next); });
    // The balance is checked before the confirmation, so the player is not asked about a draw that
    // cannot be paid.
    task.Add(Weak(this, [this](Action<> next) { OpenLackDialog(next); }));
    task.Add(Weak(this, [this](Action<> next) { OpenGachaCheckUI(next); }));
    task.Add(Weak(this, [this](Action<> next) { Send(next); }));
    task.Add(Weak(this, [this](Action<> next) {
        // The effect needs the result that Send stored. The confirmation stays open through the
        // request and the load, and closes only when the effect scene calls back.
        GachaEffectDoor::LoadAdditive(m_root, m_gachaData, m_resultData, Weak(this, [this, next] {
                                          CloseCheckUI();
                                          next();
                                      }));
    }));
    task.Add(Weak(this, [this](Action<> next) { OnSuccess(next); }));
    task.Play(std::move(onCompleted));
}

void RunGachaBaseTask::OnSuccess(Action<> next) {
    // The default for draws that cannot be repeated; tasks with a repeat or a tutorial override it
    // through OpenResultOf.
    OpenGachaResultUI(false, false, std::move(next));
}

void RunGachaBaseTask::OpenLackDialog(Action<> next) {
    // The default is no check at all, which suits the once-a-day draws.
    next();
}

void RunGachaBaseTask::DoCancel() {
    MngCostumeData::OpenNewCostumeUI({});
}

void RunGachaBaseTask::PayOrLack(DrawKind kind, const Draw& draw, Action<> next) {
    const DrawRule& rule = RuleOf(kind);
    // When the player cannot pay, `next` is dropped: the chain stops here, and closing the message
    // runs DoCancel.
    if (!rule.canPay || rule.canPay(draw)) return next();
    OkDialogUI::OpenWithoutTitle(ToText(rule.lackMessage), Weak(this, [this] { DoCancel(); }));
}

void RunGachaBaseTask::SendDraw(DrawKind kind, const Draw& draw, Action<> next) {
    SendRequest(RuleOf(kind).request, draw,
                Weak(this,
                     [this, next](const Ptr<GachaResultData>& result) {
                         // The result must be stored before `next`, because the effect and the
                         // result screen read it from the member.
                         m_resultData = result;
                         next();
                     }),
                Weak(this, [this] { CloseCheckUI(); }));
}

void RunGachaBaseTask::OpenResultOf(DrawKind kind, bool isTutorial, Action<> next) {
    OpenGachaResultUI(RuleOf(kind).canRunOnceAgain, isTutorial, std::move(next));
}

void RunGachaBaseTask::OpenGachaResultUI(bool canRunOnceAgain, bool isTutorial, Action<> next) {
    // The gacha data is told of the draw before the result screen opens with that same data.
    canRunOnceAgain ? m_gachaData->Run() : m_gachaData->RunOnce();
    const auto onCancel = Weak(this, [this, isTutorial] {
        // Leaving the result normally just cancels. After the tutorial's draw the three closing
        // messages come first, then the cancel and the highlight on the home button, and last the
        // tester's own cleanup.
        if (!isTutorial) return DoCancel();
        TutorialMessageTask task;
        for (const auto id :
             {TUTORIAL_TEXT_ID::END_101, TUTORIAL_TEXT_ID::END_102, TUTORIAL_TEXT_ID::END_103})
            task.Add(id);
        task.AddCallback(Weak(this, [this] {
            DoCancel();
            TutorialHighlightUI::Play(m_homeButtonObj, 3);
        }));
        task.Play([] {
            if (KelmTester::IsTutorial()) KelmTester::Clear();
        });
    });
    m_gachaResultUI->Open(m_gachaData, m_resultData, canRunOnceAgain, isTutorial,
                          Weak(this, [this] { DoOnceAgain(); }),
                          Weak(this,
                               [this] {
                                   // The highlight is set only after Open below, so this reads the
                                   // member when called and checks it for null.
                                   if (m_closeHighlight) m_closeHighlight->Stop();
                               }),
                          onCancel);
    m_closeHighlight = TutorialHighlightUI::PlayIf(isTutorial, m_closeButtonObj);
    // Called as soon as the result is open, not when it closes, so the task's `onCompleted` runs
    // while the player is still looking at the result.
    next();
}

// The free once-a-day draw.

void RunNormalGachaOnceTask::Play(const Ref<SceneNode>& root, Ptr<GachaData> gachaData,
                                  Action<> onCompleted) {
    DoPlay(root, std::move(gachaData), std::move(onCompleted));
}

void RunNormalGachaOnceTask::Send(Action<> next) {
    // The 1 only fills in the draw; the once-a-day request carries no count.
    SendDraw(DrawKind::NORMAL_ONCE, {m_gachaData, 1}, std::move(next));
}

void RunNormalGachaOnceTask::OpenGachaCheckUI(Action<> next) {
    m_normalGachaOnceCheckUI->Open(ToText(GACHA_ONCE_NORMAL), m_gachaData, 1, std::move(next));
}

void RunNormalGachaOnceTask::CloseCheckUI() {
    m_normalGachaOnceCheckUI->CompleteClose();
}

// Friend points.

void RunNormalGachaTask::Play(const Ref<SceneNode>& root, Ptr<GachaData> gachaData, bool isMulti,
                              u8 dischargeNum, Action<> onCompleted) {
    m_isMulti = isMulti;
    m_dischargeNum = dischargeNum;
    // Kept as a member because a repeat must report to the same caller, so DoPlay gets a copy.
    m_onCompleted = std::move(onCompleted);
    DoPlay(root, std::move(gachaData), m_onCompleted);
}

void RunNormalGachaTask::Send(Action<> next) {
    SendDraw(DrawKind::NORMAL, ToDraw(), std::move(next));
}

void RunNormalGachaTask::OpenGachaCheckUI(Action<> next) {
    // The dialog multiplies the price by this count, in line with the balance check in RULES.
    m_normalGachaCheckUI->Open(m_gachaData, m_dischargeNum, std::move(next));
}

void RunNormalGachaTask::CloseCheckUI() {
    m_normalGachaCheckUI->CompleteClose();
}

void RunNormalGachaTask::OnSuccess(Action<> next) {
    OpenResultOf(DrawKind::NORMAL, false, std::move(next));
}

void RunNormalGachaTask::OpenLackDialog(Action<> next) {
    PayOrLack(DrawKind::NORMAL, ToDraw(), std::move(next));
}

void RunNormalGachaTask::DoOnceAgain() {
    // The count is worked out afresh for each repeat: a multi draw asks the gacha for
    // RealDischargeNum(), a single draw stays at 1. If that gives 0, the balance check stops the
    // repeat with the lack message.
    m_dischargeNum = static_cast<u8>(RuleOf(DrawKind::NORMAL).againCount(ToDraw()));
    DoPlay(m_root, m_gachaData, m_onCompleted);
}

// The once-a-day premium draw.

void RunPremiumGachaOnceTask::Play(const Ref<SceneNode>& root, Ptr<GachaData> gachaData,
                                   Action<> onCompleted) {
    DoPlay(root, std::move(gachaData), std::move(onCompleted));
}

void RunPremiumGachaOnceTask::Send(Action<> next) {
    SendDraw(DrawKind::PREMIUM_ONCE, {m_gachaData, 1}, std::move(next));
}

void RunPremiumGachaOnceTask::OpenGachaCheckUI(Action<> next) {
    // This draw has a price of its own, apart from the Price() that the normal gem draw uses.
    m_premiumGachaOnceCheckUI->Open(m_gachaData, 1, m_gachaData->DailyOncePrice(), std::move(next));
}

void RunPremiumGachaOnceTask::CloseCheckUI() {
    m_premiumGachaOnceCheckUI->CompleteClose();
}

// Gems; the tutorial's draw is one of these.

void RunPremiumGachaTask::Play(const Ref<SceneNode>& root, Ptr<GachaData> gachaData, u32 dischargeNum,
                               bool isTutorial, Action<> onCompleted) {
    m_dischargeNum = dischargeNum;
    m_isTutorial = isTutorial;
    m_onCompleted = std::move(onCompleted);
    DoPlay(root, std::move(gachaData), m_onCompleted);
}

void RunPremiumGachaTask::Send(Action<> next) {
    // The flags are cleared after the request has succeeded and before the effect starts, so a
    // failed request leaves them as they were. This happens on every gem draw, as `m_isTutorial`
    // is not consulted.
    SendDraw(DrawKind::PREMIUM, ToDraw(), [next] {
        for (const TUTORIAL_FLAG flag : {TUTORIAL_FLAG::GACHA_PLAY, TUTORIAL_FLAG::TUTORIAL_END})
            MngTutorialFlag::ClearTutorialFlagIfOffline(flag);
        next();
    });
}

void RunPremiumGachaTask::OpenGachaCheckUI(Action<> next) {
    // `m_isTutorial` locks No and the back key, so the tutorial's draw can only go forward.
    m_premiumGachaCheckUI->Open(m_gachaData, m_dischargeNum, m_gachaData->Price(), m_isTutorial,
                                std::move(next));
}

void RunPremiumGachaTask::CloseCheckUI() {
    m_premiumGachaCheckUI->CompleteClose();
}

void RunPremiumGachaTask::OnSuccess(Action<> next) {
    OpenResultOf(DrawKind::PREMIUM, m_isTutorial, std::move(next));
}

void RunPremiumGachaTask::OpenLackDialog(Action<> next) {
    PayOrLack(DrawKind::PREMIUM, ToDraw(), std::move(next));
}

void RunPremiumGachaTask::DoOnceAgain() {
    // The count and the tutorial flag carry over unchanged from the last Play.
    DoPlay(m_root, m_gachaData, m_onCompleted);
}

// Premium tickets.

void RunPremiumGachaTicketTask::Play(const Ref<SceneNode>& root, Ptr<GachaData> gachaData, u8 dischargeNum,
                                     bool isMulti, Action<> onCompleted) {
    // Tickets to spend, not cards: `m_isMulti` is what tells the dialog to speak of ten cards.
    m_dischargeNum = dischargeNum;
    m_isMulti = isMulti;
    m_onCompleted = std::move(onCompleted);
    DoPlay(root, std::move(gachaData), m_onCompleted);
}

void RunPremiumGachaTicketTask::Send(Action<> next) {
    SendDraw(DrawKind::PREMIUM_TICKET, ToDraw(), std::move(next));
}

void RunPremiumGachaTicketTask::OpenGachaCheckUI(Action<> next) {
    m_premiumGachaTicketCheckUI->Open(m_gachaData, m_dischargeNum, m_isMulti, std::move(next));
}

void RunPremiumGachaTicketTask::CloseCheckUI() {
    m_premiumGachaTicketCheckUI->CompleteClose();
}

void RunPremiumGachaTicketTask::OnSuccess(Action<> next) {
    OpenResultOf(DrawKind::PREMIUM_TICKET, false, std::move(next));
}

void RunPremiumGachaTicketTask::OpenLackDialog(Action<> next) {
    PayOrLack(DrawKind::PREMIUM_TICKET, ToDraw(), std::move(next));
}

void RunPremiumGachaTicketTask::DoOnceAgain() {
    // Repeats with the same number of tickets; the balance check runs again, so a player who has
    // run out gets the lack message.
    DoPlay(m_root, m_gachaData, m_onCompleted);
}

// Event tickets.

void RunEventGachaTask::Play(const Ref<SceneNode>& root, Ptr<GachaData> gachaData, u8 dischargeNum,
                             Action<> onCompleted) {
    m_dischargeNum = dischargeNum;
    m_onCompleted = std::move(onCompleted);
    DoPlay(root, std::move(gachaData), m_onCompleted);
}

void RunEventGachaTask::Send(Action<> next) {
    SendDraw(DrawKind::EVENT, ToDraw(), std::move(next));
}

void RunEventGachaTask::OpenGachaCheckUI(Action<> next) {
    m_eventGachaCheckUI->Open(m_gachaData, m_dischargeNum, std::move(next));
}

void RunEventGachaTask::CloseCheckUI() {
    m_eventGachaCheckUI->CompleteClose();
}

void RunEventGachaTask::OnSuccess(Action<> next) {
    OpenResultOf(DrawKind::EVENT, false, std::move(next));
}

void RunEventGachaTask::OpenLackDialog(Action<> next) {
    PayOrLack(DrawKind::EVENT, ToDraw(), std::move(next));
}

void RunEventGachaTask::DoOnceAgain() {
    // The last draw used up tickets, so the count follows what is left: after 10 out of 14, the
    // repeat is for 4.
    m_dischargeNum = static_cast<u8>(RuleOf(DrawKind::EVENT).againCount(ToDraw()));
    DoPlay(m_root, m_gachaData, m_onCompleted);
}

// The time-limited draw.

void RunExpireGachaTask::Play(const Ref<SceneNode>& root, Ptr<GachaData> gachaData, u32 dischargeNum,
                              Action<> onCompleted) {
    m_dischargeNum = dischargeNum;
    m_onCompleted = std::move(onCompleted);
    DoPlay(root, std::move(gachaData), m_onCompleted);
}

void RunExpireGachaTask::Send(Action<> next) {
    SendDraw(DrawKind::EXPIRE, ToDraw(), std::move(next));
}

void RunExpireGachaTask::OpenGachaCheckUI(Action<> next) {
    // The price is that of the whole draw, and the count only goes into the message.
    m_expireGachaCheckUI->Open(m_gachaData, m_dischargeNum, m_gachaData->Price(), std::move(next));
}

void RunExpireGachaTask::CloseCheckUI() {
    m_expireGachaCheckUI->CompleteClose();
}

void RunExpireGachaTask::OnSuccess(Action<> next) {
    OpenResultOf(DrawKind::EXPIRE, false, std::move(next));
}

void RunExpireGachaTask::OpenLackDialog(Action<> next) {
    PayOrLack(DrawKind::EXPIRE, ToDraw(), std::move(next));
}

void RunExpireGachaTask::DoOnceAgain() {
    DoPlay(m_root, m_gachaData, m_onCompleted);
}

} // namespace kelm::gacha
