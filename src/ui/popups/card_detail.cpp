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

class CardDetailPopup : public PagedPopup {
public:
    /// An empty place of a unit has nothing to show: the popup stays closed. Null entries of `list` are
    /// left out.
    void DoOpen(const Ptr<CardData>& card, const PtrList<CardData>& list, bool isPositionFix,
                const Ref<SceneNode>& caller, bool canChange, Action<> onChanged) {
        if (!card) return;
        m_cardList = ToList(NotNull(list));
        m_caller = caller;
        m_onChanged = std::move(onChanged);
        m_canChange = canChange;
        m_isPositionFix = isPositionFix;
        Show(Weak(this, [this] { SendLock(m_uiDialog->Closer(Weak(this, &CardDetailPopup::Forget))); }));
        SetPageCount(m_cardList.size());
        m_sheetUI->ShowFirstTab();
        TurnTo(card);
    }

    /// Without sending the lock.
    void Close() { Popup::Close(Weak(this, &CardDetailPopup::Forget)); }

    /// Shows the card again, as it is now; nothing once the popup has closed (a screen opened over it may
    /// come back after that).
    void UpdateDisp() {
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

private:
    void OnCreate() override {
        m_cardImageUI->Button()->mReleased =
            Weak(this, [this] { CardViewUI::Open(ShownSetter(), m_cardData); });
        m_lockButtonUI->mReleased = Weak(this, &CardDetailPopup::ToggleLock);
        m_supportCardButtonUI->mReleased =
            Weak(this, [this] { m_updateSupportCardTask.Play(m_cardData, m_onChanged); });
        // A screen opened from here may bring the card anew from the server, which would drop a lock that
        // only the popup knows of: the server learns it first.
        const std::pair<Ref<UIButtonEvent>, void (CardDetailPopup::*)()> screens[] = {
            {m_memorialButtonUI, &CardDetailPopup::OpenMemorial},
            {m_abilityEditButtonUI, &CardDetailPopup::OpenAbilityEdit},
            {m_costumeEditButtonUI, &CardDetailPopup::OpenCostumeEdit},
            {m_idolSphereButtonUI, &CardDetailPopup::OpenIdolSphere},
        };
        for (const auto& [button, open] : screens)
            button->mReleased = Weak(this, [this, open] { SendLock(Weak(this, open)); });
    }

    void OpenMemorial() { CardDetailUI::OpenMemorial(ShownSetter(), m_cardData->CardMst()); }
    void OpenAbilityEdit() { CardDetailUI::OpenAbilityEdit(ShownSetter(), m_cardData, Changed()); }
    void OpenCostumeEdit() { CardDetailUI::OpenCostumeEdit(ShownSetter(), m_cardData, Changed()); }
    void OpenIdolSphere() {
        CardDetailUI::OpenIdolSphere(ShownSetter(), m_cardData, Weak(this, &CardDetailPopup::PreUpdateDisp),
                                     Changed());
    }

    /// Fills the skill list again; nothing once the popup has closed.
    void PreUpdateDisp() {
        if (m_cardData) m_sheetUI->PreUpdateDisp(m_cardData);
    }

    /// For a screen opened from here that has changed the card: the popup shows it anew, and tells the
    /// caller.
    Action<> Changed() {
        return Weak(this, [this] {
            UpdateDisp();
            m_onChanged();
        });
    }

    void Paging(int offset) override {
        SendLock(Weak(this, [this, offset] {
            TurnTo(Neighbour(m_cardList, offset, [&](const Ptr<CardData>& card) { return IsShown(card); }));
        }));
    }

    /// Cards that nobody owns all have the unique id 0.
    bool IsShown(const Ptr<CardData>& card) const {
        return card == m_cardData || (card->UniqId() != 0 && card->UniqId() == m_cardData->UniqId());
    }

    void TurnTo(const Ptr<CardData>& card) {
        m_cardData = card;
        m_isLock = card->IsLock();
        m_sheetUI->PreUpdateDisp(card);
        UpdateDisp();
    }

    /// Only here, so that any number of taps costs one request at most.
    void ToggleLock() {
        const bool isLock = !m_cardData->IsLock();
        m_cardData->SetIsLock(isLock);
        InfoBarUI::Open(ToChangeLockMessage(isLock));
        m_onChanged();
        UpdateDisp();
    }

    /// Before the card is left. After a refusal the popup stays, and the next try sends it again.
    void SendLock(const Action<>& next) {
        if (!m_cardData) return next(); // closed already
        const bool isLock = m_cardData->IsLock();
        if (isLock == m_isLock) return next();
        m_lockTask.Play(m_cardData, isLock, Weak(this, [=, this] {
                            m_isLock = isLock;
                            next();
                        }));
    }

    /// Once closed, it shows no card. What the opener gave stays until the next opening, for a screen opened
    /// from here may come back after the popup has closed and still tell the opener of a change.
    void Forget() { m_cardData = nullptr; }

    void OnDestroy() override {
        PagedPopup::OnDestroy();
        m_onChanged = {};
    }

    /// Hides or shows the popup and its caller for a screen opened over them. The caller is the one of now,
    /// so that it comes back even if the popup has closed meanwhile; a closed popup stays hidden.
    Action<bool> ShownSetter() {
        return [caller = m_caller, self = Ref<CardDetailPopup>(this)](bool isShown) {
            SetActiveIfNotNull(caller, isShown);
            if (self && (!isShown || self->m_cardData)) self->SetActive(isShown);
        };
    }

    Ref<Label> m_titleLabelUI;
    Ref<UICardImage> m_cardImageUI;
    Ref<CardSheetUI> m_sheetUI;
    Ref<UIButtonEvent> m_lockButtonUI, m_supportCardButtonUI, m_memorialButtonUI, m_idolSphereButtonUI,
        m_abilityEditButtonUI, m_costumeEditButtonUI;
    /// What is shown only for a card that may be changed.
    List<Ref<SceneObject>> m_changeUIList;
    Ptr<CardData> m_cardData;
    /// The lock flag as the server last agreed to it.
    bool m_isLock = false;
    PtrList<CardData> m_cardList;
    Ref<SceneNode> m_caller;
    Action<> m_onChanged;
    bool m_canChange = false;
    bool m_isPositionFix = true;
    card_detail::LockTask m_lockTask;
    card_detail::UpdateSupportCardTask m_updateSupportCardTask;
    KELM_MORE_FIELDS(PagedPopup, m_titleLabelUI, m_cardImageUI, m_sheetUI, m_lockButtonUI,
                     m_supportCardButtonUI, m_memorialButtonUI, m_changeUIList, m_idolSphereButtonUI,
                     m_abilityEditButtonUI, m_costumeEditButtonUI)
};
KELM_COMPONENT(CardDetailPopup)

namespace CardDetailUI {
namespace {

/// The first and the second, as the system scene hands them over. One that is destroyed leaves its place
/// empty.
Ref<CardDetailPopup> instances[2];

/// Those that exist.
List<Ref<CardDetailPopup>> Popups() {
    List<Ref<CardDetailPopup>> popups;
    for (const Ref<CardDetailPopup>& popup : instances)
        if (popup) popups.push_back(popup);
    return popups;
}

} // namespace

void SetInstance(const Ref<SceneObject>& instance1, const Ref<SceneObject>& instance2) {
    instances[0] = instance1 ? instance1->GetComponent<CardDetailPopup>() : Ref<CardDetailPopup>();
    instances[1] = instance2 ? instance2->GetComponent<CardDetailPopup>() : Ref<CardDetailPopup>();
}

void OpenFromCardData(const Ptr<CardData>& card, const PtrList<CardData>& list, const Ref<SceneNode>& caller,
                      Action<> onChanged) {
    OpenFromCardData(card, list, caller, true, true, std::move(onChanged));
}

void OpenFromCardData(const Ptr<CardData>& card, const PtrList<CardData>& list, const Ref<SceneNode>& caller,
                      bool canChange, bool isPositionFix, Action<> onChanged) {
    instances[0]->DoOpen(card, list, isPositionFix, caller, canChange, std::move(onChanged));
}

void OpenFromCardData2(const Ptr<CardData>& card, const PtrList<CardData>& list, const Ref<SceneNode>& caller,
                       bool canChange, bool isPositionFix, Action<> onChanged) {
    instances[1]->DoOpen(card, list, isPositionFix, caller, canChange, std::move(onChanged));
}

void OpenFromRewardCard(const Ptr<RewardCardData>& reward, const Ref<SceneNode>& caller) {
    OpenFromCardData(reward->CardData(), {}, caller);
}

void OpenFromRewardCard(const Ptr<CardData>& card, bool isPositionFix, const Ref<SceneNode>& caller) {
    OpenFromCardData(card, {}, caller, false, isPositionFix);
}

void Close() {
    for (const Ref<CardDetailPopup>& popup : Popups()) popup->Close();
}

void UpdateDisp() {
    for (const Ref<CardDetailPopup>& popup : Popups()) popup->UpdateDisp();
}

} // namespace CardDetailUI

} // namespace kelm
