#include "ui/popups/card_detail.h"

#include "master/texts/bool_string.h"
#include "master/texts/system_text.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/label.h"
#include "ui/cards/card_tasks.h"
#include "ui/dialogs/info_bar.h"
#include "ui/images/card_image.h"
#include "ui/popups/card_sheet.h"
#include "ui/popups/card_view.h"
#include "ui/popups/popup.h"
#include "userdata/items/reward_data.h"
#include "userdata/managers/mng_card_data.h"

namespace kelm {

Ref<CardDetailUI> CardDetailUI::m_instance1, CardDetailUI::m_instance2;

KELM_COMPONENT(CardDetailUI)

void CardDetailUI::DoOpen(const Ptr<CardData>& card, const PtrList<CardData>& list, bool isPositionFix,
                          const Ref<SceneNode>& caller, bool canChange, Action<> onChanged) {
    if (!card) return;
    m_cardList = ToList(NotNull(list));
    m_caller = caller;
    m_onChanged = std::move(onChanged);
    m_canChange = canChange;
    m_isPositionFix = isPositionFix;
    Show(Weak(this, [this] { PlayLockTask(m_uiDialog->Closer(Weak(this, &CardDetailUI::Forget))); }));
    SetPageCount(m_cardList.size());
    m_sheetUI->ShowFirstTab();
    TurnTo(card);
}

void CardDetailUI::SetDisp() {
    if (!m_cardData) return;
    m_titleLabelUI->SetText(m_cardData->CardName());
    m_cardImageUI->SetDisp(m_cardData);
    m_sheetUI->SetDisp(m_cardData, m_isPositionFix);

    const bool canChange = m_canChange && m_cardData->IsMine();
    for (const Ref<SceneObject>& control : m_changeUIList) control->SetActive(canChange);
    m_abilityEditButtonUI->SetGrayOut(m_cardData->AbilitySlot() == 0);
    m_memorialButtonUI->SetActive(canChange && m_cardData->CharaMst()->IsMain());
    m_idolSphereButtonUI->SetActive(canChange);
    m_lockButtonUI->SetSpriteName(ToButtonLock(m_cardData->IsLock()));
}

void CardDetailUI::PreUpdateDisp() {
    if (m_cardData) m_sheetUI->PreUpdateDisp(m_cardData);
}

void CardDetailUI::OnCreate() {
    m_cardImageUI->Button()->mReleased = Weak(this, [this] { CardViewUI::Open(ShownSetter(), m_cardData); });
    m_lockButtonUI->mReleased = Weak(this, &CardDetailUI::ToggleLock);
    m_supportCardButtonUI->mReleased =
        Weak(this, [this] { m_updateSupportCardTask.Play(m_cardData, m_onChanged); });
    // A screen opened from here may bring the card anew from the server, which would drop a lock that only
    // the popup knows of: the server learns it first.
    const std::pair<Ref<UIButtonEvent>, void (CardDetailUI::*)()> screens[] = {
        {m_memorialButtonUI, &CardDetailUI::OpenMemorialScene},
        {m_abilityEditButtonUI, &CardDetailUI::OpenAbilityEditScene},
        {m_costumeEditButtonUI, &CardDetailUI::OpenCostumeEditScene},
        {m_idolSphereButtonUI, &CardDetailUI::OpenIdolSphereScene},
    };
    for (const auto& [button, open] : screens)
        button->mReleased = Weak(this, [this, open] { PlayLockTask(Weak(this, open)); });
}

void CardDetailUI::OnDestroy() {
    PagedPopup::OnDestroy();
    m_onChanged = {};
}

void CardDetailUI::OpenMemorialScene() {
    OpenMemorial(ShownSetter(), m_cardData->CardMst());
}
void CardDetailUI::OpenAbilityEditScene() {
    OpenAbilityEdit(ShownSetter(), m_cardData, Changed());
}
void CardDetailUI::OpenCostumeEditScene() {
    OpenCostumeEdit(ShownSetter(), m_cardData, Changed());
}
void CardDetailUI::OpenIdolSphereScene() {
    OpenIdolSphere(ShownSetter(), m_cardData, Weak(this, &CardDetailUI::PreUpdateDisp), Changed());
}

Action<> CardDetailUI::Changed() {
    return Weak(this, [this] {
        SetDisp();
        m_onChanged();
    });
}

void CardDetailUI::Paging(int offset) {
    PlayLockTask(Weak(this, [this, offset] {
        TurnTo(Neighbour(m_cardList, offset, [&](const Ptr<CardData>& card) { return IsShown(card); }));
    }));
}

bool CardDetailUI::IsShown(const Ptr<CardData>& card) const {
    return card == m_cardData || (card->UniqId() != 0 && card->UniqId() == m_cardData->UniqId());
}

void CardDetailUI::TurnTo(const Ptr<CardData>& card) {
    m_cardData = card;
    m_isLock = card->IsLock();
    m_sheetUI->PreUpdateDisp(card);
    SetDisp();
}

void CardDetailUI::ToggleLock() {
    const bool isLock = !m_cardData->IsLock();
    m_cardData->SetIsLock(isLock);
    InfoBarUI::Open(ToChangeLockMessage(isLock));
    m_onChanged();
    SetDisp();
}

void CardDetailUI::PlayLockTask(const Action<>& next) {
    if (!m_cardData) return next(); // closed already
    const bool isLock = m_cardData->IsLock();
    if (isLock == m_isLock) return next();
    m_lockTask.Play(m_cardData, isLock, Weak(this, [=, this] {
                        m_isLock = isLock;
                        next();
                    }));
}

void CardDetailUI::Forget() {
    m_cardData = nullptr;
}

Action<bool> CardDetailUI::ShownSetter() {
    return [caller = m_caller, self = Ref<CardDetailUI>(this)](bool isShown) {
        SetActiveIfNotNull(caller, isShown);
        if (self && (!isShown || self->m_cardData)) self->SetActive(isShown);
    };
}

List<Ref<CardDetailUI>> CardDetailUI::Popups() {
    List<Ref<CardDetailUI>> popups;
    for (const Ref<CardDetailUI>& popup : {m_instance1, m_instance2})
        if (popup) popups.push_back(popup);
    return popups;
}

void CardDetailUI::SetInstance(const Ref<SceneObject>& instance1, const Ref<SceneObject>& instance2) {
    m_instance1 = instance1 ? instance1->GetComponent<CardDetailUI>() : Ref<CardDetailUI>();
    m_instance2 = instance2 ? instance2->GetComponent<CardDetailUI>() : Ref<CardDetailUI>();
}

void CardDetailUI::OpenFromCardData(const Ptr<CardData>& card, const PtrList<CardData>& list,
                                    const Ref<SceneNode>& caller, Action<> onChanged) {
    OpenFromCardData(card, list, caller, true, true, std::move(onChanged));
}

void CardDetailUI::OpenFromCardData(const Ptr<CardData>& card, const PtrList<CardData>& list,
                                    const Ref<SceneNode>& caller, bool canChange, bool isPositionFix,
                                    Action<> onChanged) {
    m_instance1->DoOpen(card, list, isPositionFix, caller, canChange, std::move(onChanged));
}

void CardDetailUI::OpenFromCardData2(const Ptr<CardData>& card, const PtrList<CardData>& list,
                                     const Ref<SceneNode>& caller, bool canChange, bool isPositionFix,
                                     Action<> onChanged) {
    m_instance2->DoOpen(card, list, isPositionFix, caller, canChange, std::move(onChanged));
}

void CardDetailUI::OpenFromRewardCard(const Ptr<RewardCardData>& reward, const Ref<SceneNode>& caller) {
    OpenFromCardData(reward->CardData(), {}, caller);
}

void CardDetailUI::OpenFromRewardCard(const Ptr<CardData>& card, bool isPositionFix,
                                      const Ref<SceneNode>& caller) {
    OpenFromCardData(card, {}, caller, false, isPositionFix);
}

void CardDetailUI::Close() {
    for (const Ref<CardDetailUI>& popup : Popups())
        popup->Popup::Close(Weak(popup.Get(), &CardDetailUI::Forget));
}

void CardDetailUI::UpdateDisp() {
    for (const Ref<CardDetailUI>& popup : Popups()) popup->SetDisp();
}

} // namespace kelm
