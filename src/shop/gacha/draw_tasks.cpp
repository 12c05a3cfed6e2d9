#include "shop/gacha/draw_tasks.h"

#include "core/kelm_tester.h"
#include "core/sequence.h"
#include "doors/gacha_effect_scene.h"
#include "master/items/item.h"
#include "master/texts/enum_string.h"
#include "platform/widgets/label.h"
#include "ui/buttons/button_lock.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/icons/item_icon.h"
#include "ui/text/label_ext.h"
#include "ui/tutorial/tutorial_highlight_ui.h"
#include "ui/tutorial/tutorial_message.h"
#include "userdata/managers/mng_costume_data.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_item_data.h"
#include "userdata/managers/mng_point_details_data.h"
#include "userdata/managers/mng_tutorial_flag.h"
#include "userdata/requests/shop_requests.h"

namespace kelm::gacha {

namespace {

using Balance = GachaCheckUI::Balance;

u32 PaidCoins() {
    return MngPointDetailsData::Data()->HasPaidCoins();
}

Balance CurrencyBalance(CURRENCY_TYPE type, i64 before, i64 cost) {
    return {[type](const Ref<UIItemIcon>& icon) { icon->SetDisp(type); }, before, before - cost, {}};
}

string ItemName(u32 itemId) {
    return OrEmpty(ItemTable::FindAtItemId(itemId)).ItemName;
}

Balance TicketBalance(u32 itemId, i64 cost) {
    const i64 owned = MngItemData::GetAmount(itemId);
    return {[itemId](const Ref<UIItemIcon>& icon) { icon->SetDisp(itemId); }, owned, owned - cost,
            ItemName(itemId)};
}

/// The same, shown by the ticket's gacha picture.
Balance GachaTicketBalance(u32 itemId, i64 cost) {
    Balance balance = TicketBalance(itemId, cost);
    const string sprite = OrEmpty(ItemTable::FindAtItemId(itemId)).GachaTicketSpriteName;
    balance.showIcon = [sprite](const Ref<UIItemIcon>& icon) { icon->SetDisp(sprite); };
    return balance;
}

bool OwnsTickets(const Draw& d) {
    return Any(d.gacha->TicketItemIdList(),
               [&](u32 id) { return MngItemData::GetAmount(id) >= d.dischargeNum; });
}

bool HasGems(const Draw& d) {
    return MngCurrencyData::Billing() >= d.gacha->Price();
}

/// The owned ticket of the gacha that the player would rather spend: the one of highest priority.
u32 ShownTicket(const GachaData& gacha) {
    const auto owned = FindAll(MngItemData::List(), [&](const Ptr<ItemData>& item) {
        return Contains(gacha.TicketItemIdList(), item->ItemId()) && item->Amount() >= 1;
    });
    return owned.empty() ? ElementAtOrDefault(gacha.TicketItemIdList(), 0)
                         : OrderBy(owned, &ItemData::PrioritySortId).front()->ItemId();
}

u32 FirstTicket(const GachaData& gacha) {
    return ElementAtOrDefault(gacha.TicketItemIdList(), 0);
}

using enum SYSTEM_TEXT_ID;
using enum DrawRequest;

const DrawRule RULES[] = {
    {DrawKind::NORMAL_ONCE,
     {},
     nullptr,
     [](const Draw& d) {
         return std::pair{FormatWith(GACHA_ONCE_NORMAL, d.gacha->GachaName(), 1), Balance{}};
     },
     RUN_ONCE,
     false,
     false,
     nullptr},
    {DrawKind::NORMAL, GACHA_LACK_NORMAL_MESSAGE,
     [](const Draw& d) {
         return d.dischargeNum != 0 && MngCurrencyData::Friend() >= u64{d.gacha->Price()} * d.dischargeNum;
     },
     [](const Draw& d) {
         const u32 cost = d.gacha->Price() * d.dischargeNum;
         return std::pair{FormatWith(GACHA_CHECK_MESSAGE_FRIEND_POINT, ToText(CURRENCY_TYPE::FRIEND), cost,
                                     d.gacha->GachaName(), d.dischargeNum),
                          CurrencyBalance(CURRENCY_TYPE::FRIEND, MngCurrencyData::Friend(), cost)};
     },
     RUN, true, true, [](const Draw& d) { return d.isMulti ? d.gacha->RealDischargeNum() : 1u; }},
    {DrawKind::PREMIUM_ONCE,
     {},
     nullptr,
     [](const Draw& d) {
         const u32 price = d.gacha->DailyOncePrice();
         return std::pair{FormatWith(GACHA_CHECK_MESSAGE_BILLING, ToText(COMMON_PAID_BILLING), price,
                                     d.gacha->GachaName(), 1),
                          CurrencyBalance(CURRENCY_TYPE::BILLING, PaidCoins(), price)};
     },
     RUN_ONCE,
     false,
     false,
     nullptr},
    {DrawKind::PREMIUM, GACHA_LACK_PREMIUM_MESSAGE, HasGems,
     [](const Draw& d) {
         const u32 price = d.gacha->Price();
         return std::pair{FormatWith(GACHA_CHECK_MESSAGE_BILLING, ToText(CURRENCY_TYPE::BILLING), price,
                                     d.gacha->GachaName(), d.dischargeNum),
                          CurrencyBalance(CURRENCY_TYPE::BILLING, MngCurrencyData::Billing(), price)};
     },
     RUN, true, true, nullptr},
    {DrawKind::PREMIUM_TICKET, GACHA_LACK_PREMIUM_TICKET_MESSAGE, OwnsTickets,
     [](const Draw& d) {
         const u32 ticket = ShownTicket(*d.gacha);
         return std::pair{FormatWith(GACHA_CHECK_MESSAGE_TICKET, ItemName(ticket), d.dischargeNum,
                                     d.gacha->GachaName(), d.isMulti ? 10 : 1),
                          GachaTicketBalance(ticket, d.dischargeNum)};
     },
     RUN_TICKET, true, true, nullptr},
    {DrawKind::EVENT, GACHA_LACK_EVENT_MESSAGE, OwnsTickets,
     [](const Draw& d) {
         const u32 ticket = FirstTicket(*d.gacha);
         return std::pair{FormatWith(GACHA_CHECK_MESSAGE_TICKET, ItemName(ticket), d.dischargeNum,
                                     d.gacha->GachaName(), d.dischargeNum),
                          TicketBalance(ticket, d.dischargeNum)};
     },
     RUN_TICKET, true, true, [](const Draw& d) { return EventDrawCount(*d.gacha); }},
    {DrawKind::EXPIRE, GACHA_LACK_PREMIUM_MESSAGE, HasGems,
     [](const Draw& d) {
         const GachaData& gacha = *d.gacha;
         const bool isPaidOnly = gacha.ConsumeType() == CONSUME_TYPE::BILLING_PAY;
         const u32 have = isPaidOnly ? PaidCoins() : MngCurrencyData::Billing();
         const string end = gacha.EndTime().ToString(ToText(GACHA_EXPIRE_DATETIME_FORMAT));
         return std::pair{FormatWith(GACHA_CHECK_MESSAGE_EXPIRE, ToText(CURRENCY_TYPE::BILLING),
                                     gacha.Price(), gacha.GachaName(), d.dischargeNum, end),
                          CurrencyBalance(CURRENCY_TYPE::BILLING, have, gacha.Price())};
     },
     RUN, false, true, nullptr},
};

void Send(DrawRequest request, const Draw& d, Action<Ptr<GachaResultData>> onSuccess, Action<> onError) {
    const GachaData& gacha = *d.gacha;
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
    return std::clamp(MngItemData::GetAmount(FirstTicket(gacha)), 1u, 10u);
}

const DrawRule& RuleOf(DrawKind kind) {
    return RULES[static_cast<int>(kind)];
}

void GachaCheckUI::Open(const string& title, const string& message, const Balance& balance, bool isTutorial,
                        Action<> onCompleted) {
    m_titleLabelUI->SetText(title);
    m_messageLabelUI->SetText(message);
    m_balanceBaseUI->SetActive(static_cast<bool>(balance.showIcon));
    if (balance.showIcon) {
        balance.showIcon(m_balanceIconUI);
        m_beforeLabelUI->SetText(balance.before);
        m_afterLabelUI->SetText(balance.after);
    }
    m_ticketNameUI->SetActive(!balance.ticketName.empty());
    m_ticketNameUI->SetText(balance.ticketName);
    const Action<> close = m_uiDialog->Closer();
    // The tutorial's draw leaves the back key unregistered, so that it cannot be declined.
    isTutorial ? m_uiDialog->SetBackEvent(Func<bool()>()) : m_uiDialog->SetBackEvent(close);
    m_noButtonUI->mReleased = close;
    SetLocked(m_noButtonUI, isTutorial);
    m_yesButtonUI->mReleased = std::move(onCompleted);
    m_tapIconUI->SetActive(false);
    m_uiDialog->Open(Weak(this, [this, isTutorial] {
        m_tutorialHighlightUI = TutorialHighlightUI::PlayIf(isTutorial, m_yesButtonUI->GetParent());
        m_tapIconUI->SetActive(isTutorial);
        if (isTutorial && KelmTester::IsTutorial()) m_yesButtonUI->mReleased();
    }));
}

void GachaCheckUI::CompleteClose(const Action<>& onClosed) {
    if (m_tutorialHighlightUI) m_tutorialHighlightUI->Stop();
    m_uiDialog->CompleteClose(onClosed);
}

void RunGachaTask::Play(const Ref<SceneNode>& root, Ptr<GachaData> gachaData, u32 dischargeNum, bool isMulti,
                        bool isTutorial, Action<> onCompleted) {
    m_root = root;
    m_draw = {std::move(gachaData), dischargeNum, isMulti};
    m_isTutorial = isTutorial;
    m_onCompleted = std::move(onCompleted);
    DoPlay();
}

void RunGachaTask::DoPlay() {
    const DrawRule& rule = RuleOf(m_kind);
    const Widgets& ui = m_widgets;
    SingleTask task;
    task.Add([ui](Action<> next) { ui.resultUI ? ui.resultUI->Close(next) : next(); });
    task.Add([](Action<> next) { MngCostumeData::OpenNewCostumeUI(next); });
    task.Add(Keep(this, [this, &rule](Action<> next) {
        if (!rule.canPay || rule.canPay(m_draw)) return next();
        OkDialogUI::OpenWithoutTitle(ToText(rule.lackMessage), Keep(this, &RunGachaTask::DoCancel));
    }));
    task.Add(Keep(this, [this, &rule, ui](Action<> next) {
        const auto [message, balance] = rule.check(m_draw);
        ui.checkUI->Open(m_draw.gacha->GachaName(), message, balance, m_isTutorial, next);
    }));
    task.Add(Keep(this, [this, &rule, ui](Action<> next) {
        Send(rule.request, m_draw,
             Keep(this,
                  [this, next](const Ptr<GachaResultData>& result) {
                      m_resultData = result;
                      if (m_kind == DrawKind::PREMIUM)
                          for (const TUTORIAL_FLAG flag :
                               {TUTORIAL_FLAG::GACHA_PLAY, TUTORIAL_FLAG::TUTORIAL_END})
                              MngTutorialFlag::ClearTutorialFlagIfOffline(flag);
                      next();
                  }),
             [ui] { ui.checkUI->CompleteClose(); });
    }));
    task.Add(Keep(this, [this, ui](Action<> next) {
        GachaEffectDoor::LoadAdditive(m_root, m_draw.gacha, m_resultData, [ui, next] {
            if (ui.checkUI) ui.checkUI->CompleteClose();
            next();
        });
    }));
    task.Add(Keep(this, [this](Action<> next) { OpenResult(next); }));
    task.Play(Keep(this, [this] { m_onCompleted(); }));
}

void RunGachaTask::OpenResult(Action<> next) {
    const bool canRunOnceAgain = RuleOf(m_kind).canRunOnceAgain;
    canRunOnceAgain ? m_draw.gacha->Run() : m_draw.gacha->RunOnce();
    const auto onCancel = Weak(this, [this] {
        if (!m_isTutorial) return DoCancel();
        TutorialMessageTask task;
        for (const auto id :
             {TUTORIAL_TEXT_ID::END_101, TUTORIAL_TEXT_ID::END_102, TUTORIAL_TEXT_ID::END_103})
            task.Add(id);
        task.AddCallback(Keep(this, [this] {
            DoCancel();
            TutorialHighlightUI::Play(m_widgets.homeButtonObj, 3);
        }));
        task.Play([] {
            if (KelmTester::IsTutorial()) KelmTester::Clear();
        });
    });
    m_widgets.resultUI->Open(m_draw.gacha, m_resultData, canRunOnceAgain, m_isTutorial,
                             Weak(this, &RunGachaTask::DoOnceAgain),
                             Weak(this,
                                  [this] {
                                      if (m_closeHighlight) m_closeHighlight->Stop();
                                  }),
                             onCancel);
    m_closeHighlight = TutorialHighlightUI::PlayIf(m_isTutorial, m_widgets.closeButtonObj);
    next();
}

void RunGachaTask::DoCancel() {
    MngCostumeData::OpenNewCostumeUI({});
}

void RunGachaTask::DoOnceAgain() {
    const DrawRule& rule = RuleOf(m_kind);
    if (!rule.drawsAgain) return;
    if (rule.againCount) m_draw.dischargeNum = rule.againCount(m_draw);
    DoPlay();
}

KELM_COMPONENT(GachaCheckUI)

} // namespace kelm::gacha
