#include "shop/gacha/draw_tasks.h"

#include "core/kelm_tester.h"
#include "core/sequence.h"
#include "doors/gacha_effect_scene.h"
#include "master/items/item.h"
#include "master/texts/enum_string.h"
#include "platform/widgets/label.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/icons/item_icon.h"
#include "ui/popups/card_box_full.h"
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
using Send = void (*)(const RunGachaTask&, Action<Ptr<GachaResultData>>, Action<>);

u32 PaidCoins() {
    return MngPointDetailsData::Data()->HasPaidCoins();
}

Balance CurrencyBalance(CURRENCY_TYPE type, i64 before, i64 cost) {
    return {[type](const Ref<UIItemIcon>& icon) { icon->SetDisp(type); }, before, before - cost};
}

Balance TicketBalance(u32 itemId, i64 cost) {
    const i64 owned = MngItemData::GetAmount(itemId);
    return {[itemId](const Ref<UIItemIcon>& icon) { icon->SetDisp(itemId); }, owned, owned - cost};
}

string ItemName(u32 itemId) {
    return OrEmpty(ItemTable::FindAtItemId(itemId)).ItemName;
}

bool OwnsTickets(const RunGachaTask& task) {
    return Any(task.Gacha().TicketItemIdList(),
               [&](u32 id) { return MngItemData::GetAmount(id) >= task.DischargeNum(); });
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

u8 Low8(u32 count) {
    return static_cast<u8>(count);
}

void SendRun(const RunGachaTask& task, Action<Ptr<GachaResultData>> onSuccess, Action<> onError) {
    Protocol::SendGachaRun(task.Gacha(), Low8(task.DischargeNum()), std::move(onSuccess), std::move(onError));
}
void SendRunTicket(const RunGachaTask& task, Action<Ptr<GachaResultData>> onSuccess, Action<> onError) {
    Protocol::SendGachaRunTicket(task.Gacha(), Low8(task.DischargeNum()), std::move(onSuccess),
                                 std::move(onError));
}
void SendRunOnce(const RunGachaTask& task, Action<Ptr<GachaResultData>> onSuccess, Action<> onError) {
    Protocol::SendGachaRunOnce(task.Gacha(), std::move(onSuccess), std::move(onError));
}

/// What one way to draw does at each step of the chain.
struct DrawRule {
    DrawKind kind;
    SYSTEM_TEXT_ID lackMessage;
    /// Null: every player can pay.
    bool (*canPay)(const RunGachaTask&);
    std::pair<string, Balance> (*check)(const RunGachaTask&);
    Send send;
    bool canRunOnceAgain;
    /// The size of the next draw when the player draws again; null keeps it.
    u32 (*againCount)(const RunGachaTask&);
};

using enum SYSTEM_TEXT_ID;

const DrawRule RULES[] = {
    {DrawKind::NORMAL_ONCE,
     {},
     nullptr,
     [](const RunGachaTask& t) {
         return std::pair{FormatWith(GACHA_ONCE_NORMAL, t.Gacha().GachaName(), 1), Balance{}};
     },
     SendRunOnce,
     false,
     nullptr},
    {DrawKind::NORMAL, GACHA_LACK_NORMAL_MESSAGE,
     [](const RunGachaTask& t) {
         return t.DischargeNum() != 0 &&
                MngCurrencyData::Friend() >= u64{t.Gacha().Price()} * t.DischargeNum();
     },
     [](const RunGachaTask& t) {
         const u32 cost = t.Gacha().Price() * t.DischargeNum();
         return std::pair{FormatWith(GACHA_CHECK_MESSAGE_FRIEND_POINT, ToText(CURRENCY_TYPE::FRIEND), cost,
                                     t.Gacha().GachaName(), t.DischargeNum()),
                          CurrencyBalance(CURRENCY_TYPE::FRIEND, MngCurrencyData::Friend(), cost)};
     },
     SendRun, true, [](const RunGachaTask& t) { return t.IsMulti() ? t.Gacha().RealDischargeNum() : 1u; }},
    {DrawKind::PREMIUM_ONCE,
     {},
     nullptr,
     [](const RunGachaTask& t) {
         const u32 price = t.Gacha().DailyOncePrice();
         return std::pair{FormatWith(GACHA_CHECK_MESSAGE_BILLING, ToText(COMMON_PAID_BILLING), price,
                                     t.Gacha().GachaName(), 1),
                          CurrencyBalance(CURRENCY_TYPE::BILLING, PaidCoins(), price)};
     },
     SendRunOnce,
     false,
     nullptr},
    {DrawKind::PREMIUM, GACHA_LACK_PREMIUM_MESSAGE,
     [](const RunGachaTask& t) { return MngCurrencyData::Billing() >= t.Gacha().Price(); },
     [](const RunGachaTask& t) {
         const u32 price = t.Gacha().Price();
         return std::pair{FormatWith(GACHA_CHECK_MESSAGE_BILLING, ToText(CURRENCY_TYPE::BILLING), price,
                                     t.Gacha().GachaName(), t.DischargeNum()),
                          CurrencyBalance(CURRENCY_TYPE::BILLING, MngCurrencyData::Billing(), price)};
     },
     SendRun, true, nullptr},
    {DrawKind::PREMIUM_TICKET, GACHA_LACK_PREMIUM_TICKET_MESSAGE, OwnsTickets,
     [](const RunGachaTask& t) {
         const u32 ticket = ShownTicket(t.Gacha());
         return std::pair{FormatWith(GACHA_CHECK_MESSAGE_TICKET, ItemName(ticket), t.DischargeNum(),
                                     t.Gacha().GachaName(), t.IsMulti() ? 10 : 1),
                          TicketBalance(ticket, t.DischargeNum())};
     },
     SendRunTicket, true, nullptr},
    {DrawKind::EVENT, GACHA_LACK_EVENT_MESSAGE, OwnsTickets,
     [](const RunGachaTask& t) {
         const u32 ticket = FirstTicket(t.Gacha());
         return std::pair{FormatWith(GACHA_CHECK_MESSAGE_TICKET, ItemName(ticket), t.DischargeNum(),
                                     t.Gacha().GachaName(), t.DischargeNum()),
                          TicketBalance(ticket, t.DischargeNum())};
     },
     SendRunTicket, true,
     [](const RunGachaTask& t) {
         return std::clamp(MngItemData::GetAmount(FirstTicket(t.Gacha())), 1u, 10u);
     }},
    {DrawKind::EXPIRE, GACHA_LACK_PREMIUM_MESSAGE,
     [](const RunGachaTask& t) { return MngCurrencyData::Billing() >= t.Gacha().Price(); },
     [](const RunGachaTask& t) {
         const GachaData& gacha = t.Gacha();
         const bool isPaidOnly = gacha.ConsumeType() == CONSUME_TYPE::BILLING_PAY;
         const u32 have = isPaidOnly ? PaidCoins() : MngCurrencyData::Billing();
         const string end = gacha.EndTime().ToString(ToText(GACHA_EXPIRE_DATETIME_FORMAT));
         return std::pair{FormatWith(GACHA_CHECK_MESSAGE_EXPIRE, ToText(CURRENCY_TYPE::BILLING),
                                     gacha.Price(), gacha.GachaName(), t.DischargeNum(), end),
                          CurrencyBalance(CURRENCY_TYPE::BILLING, have, gacha.Price())};
     },
     SendRun, false, nullptr},
};

const DrawRule& RuleOf(DrawKind kind) {
    return RULES[static_cast<int>(kind)];
}

} // namespace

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
    const Action<> close = m_uiDialog->Closer();
    m_uiDialog->SetBackEvent(isTutorial ? Action<>([] {}) : close);
    m_noButtonUI->mReleased = close;
    m_noButtonUI->SetColliderEnabled(!isTutorial);
    m_yesButtonUI->mReleased = std::move(onCompleted);
    m_tapIconUI->SetActive(isTutorial);
    m_uiDialog->Open(Weak(this, [this, isTutorial] {
        m_tutorialHighlightUI = TutorialHighlightUI::PlayIf(isTutorial, m_yesButtonUI->GetParent());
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
    m_gachaData = std::move(gachaData);
    m_dischargeNum = dischargeNum;
    m_isMulti = isMulti;
    m_isTutorial = isTutorial;
    m_onCompleted = std::move(onCompleted);
    DoPlay();
}

u32 RunGachaTask::CardCount() const {
    return m_kind == DrawKind::PREMIUM_TICKET && m_isMulti ? 10 : m_dischargeNum;
}

void RunGachaTask::DoPlay() {
    const DrawRule& rule = RuleOf(m_kind);
    const Widgets& ui = m_widgets;
    SingleTask task;
    task.Add([ui](Action<> next) { ui.resultUI ? ui.resultUI->Close(next) : next(); });
    task.Add([](Action<> next) { MngCostumeData::OpenNewCostumeUI(next); });
    task.Add(Keep(this, [this, &rule](Action<> next) {
        if (!rule.canPay || rule.canPay(*this)) return next();
        if (rule.lackMessage == GACHA_LACK_PREMIUM_MESSAGE && m_exits.billingLack)
            return m_exits.billingLack();
        OkDialogUI::OpenWithoutTitle(ToText(rule.lackMessage), Keep(this, &RunGachaTask::DoCancel));
    }));
    task.Add(Keep(this, [this](Action<> next) {
        CardBoxFullUI::OpenIfFull(CardCount(), std::move(next), m_exits.transfer, m_exits.extendBox);
    }));
    task.Add(Keep(this, [this, &rule, ui](Action<> next) {
        const auto [message, balance] = rule.check(*this);
        ui.checkUI->Open(m_gachaData->GachaName(), message, balance, m_isTutorial, next);
    }));
    task.Add(Keep(this, [this, &rule, ui](Action<> next) {
        rule.send(*this,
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
        GachaEffectDoor::LoadAdditive(m_root, m_gachaData, m_resultData, [ui, next] {
            if (ui.checkUI) ui.checkUI->CompleteClose();
            next();
        });
    }));
    task.Add(Keep(this, [this](Action<> next) { OpenResult(next); }));
    task.Play(Keep(this, [this] { m_onCompleted(); }));
}

void RunGachaTask::OpenResult(Action<> next) {
    const bool canRunOnceAgain = RuleOf(m_kind).canRunOnceAgain;
    canRunOnceAgain ? m_gachaData->Run() : m_gachaData->RunOnce();
    const auto onCancel = Weak(this, [this] {
        if (!m_isTutorial) return DoCancel();
        TutorialMessageTask task;
        for (const auto id :
             {TUTORIAL_TEXT_ID::END_101, TUTORIAL_TEXT_ID::END_102, TUTORIAL_TEXT_ID::END_103})
            task.Add(id);
        // The way home is pointed at once the new costumes have been seen, so that nothing covers it.
        task.Add([](Action<> next) { MngCostumeData::OpenNewCostumeUI(next); });
        task.AddCallback(Keep(this, [this] { TutorialHighlightUI::Play(m_widgets.homeButtonObj); }));
        task.Play([] {
            if (KelmTester::IsTutorial()) KelmTester::Clear();
        });
    });
    m_widgets.resultUI->Open(m_gachaData, m_resultData, canRunOnceAgain, m_isTutorial,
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
    if (const auto againCount = RuleOf(m_kind).againCount) m_dischargeNum = againCount(*this);
    DoPlay();
}

KELM_COMPONENT(GachaCheckUI)

} // namespace kelm::gacha
