/*
 * Shows one friend entry in a sliding panel, pages through the list around it and runs the action
 * tapped. Open stores the list and the callbacks, wires the buttons, picks the action buttons by
 * status and draws through SetDisp; paging repeats only that last step. m_data is the entry on
 * show, and the handlers read it at the tap. An action ends through CloseOnSuccess, which slides
 * the panel out before onSuccess runs, and the back button leaves the same way with onCancel.
 */
#include "menus/friend/friend_detail.h"

#include "base/log.h"
#include "core/kelm_utils.h"
#include "core/sequence.h"
#include "master/cards/deck_rank.h"
#include "master/charas/chara.h"
#include "master/texts/enum_string.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"
#include "ui/icons/title_icon.h"
#include "ui/images/card_image.h"
#include "ui/popups/title_condition.h"
#include "ui/slides/slide_ui.h"
#include "ui/text/label_ext.h"
#include "ui/text/sprite_number.h"

namespace kelm::friends {

KELM_COMPONENT(FriendDetailUI)

void FriendDetailUI::Open(int friendCount, const Ptr<FriendData>& data, PtrList<FriendData> list,
                          Action<Ptr<FriendData>> onSuccess, Action<> onCancel) {
    // Counted by the caller and fixed while the panel is open; the request and accept tasks are
    // the ones that get it.
    m_friendCount = friendCount;
    m_list = std::move(list);
    m_onSuccess = std::move(onSuccess);
    m_onCancel = std::move(onCancel);
    SetActive(true);
    m_slideUI->PlaySlideIn(false);
    RegisterEvent();
    // The actions are those of the entry opened, and stay so while the arrows page; each acts on the entry
    // shown when it is tapped.
    const FRIEND_STATUS status = data->Status();
    m_requestButtonUI->SetActive(status == FRIEND_STATUS::NONE);
    m_requestCancelButtonUI->SetActive(status == FRIEND_STATUS::REQUEST);
    m_acceptButtonUI->SetActive(status == FRIEND_STATUS::PENDING);
    m_rejectButtonUI->SetActive(status == FRIEND_STATUS::PENDING);
    m_deleteButtonUI->SetActive(status == FRIEND_STATUS::FRIEND);
    SetDisp(data);
}

void FriendDetailUI::PlaySlideOut(Action<> onCompleted) {
    // A hidden panel has nothing to slide, but onCompleted must still be called: the friend scene
    // waits for this step when it leaves, whether or not the panel is open.
    if (!IsActiveSelf()) return onCompleted();
    m_slideUI->PlaySlideOut(std::move(onCompleted));
}

void FriendDetailUI::OnDestroy() {
    mReleasedCardImageButtonUI = mReleasedDetailButtonUI = {};
    m_onSuccess = {};
    m_onCancel = {};
}

void FriendDetailUI::Close(Action<> then) {
    PlaySlideOut(Weak(this, [this, then] {
        // The panel is switched off before `then` runs, so a callback that opens it again is not
        // undone by this line.
        SetActive(false);
        then();
    }));
}

Action<> FriendDetailUI::CloseOnSuccess() {
    // actedOn is fixed when the task is started, not when it succeeds. If the arrows move from one
    // entry to the next while the request runs, onSuccess still gets the first.
    return Weak(this, [this, actedOn = m_data] {
        Close([onSuccess = m_onSuccess, actedOn] { onSuccess(actedOn); });
    });
}

// The handlers capture the panel and not an entry, so wiring them once per Open is enough for
// every page.
void FriendDetailUI::RegisterEvent() {
    m_backButtonUI->mReleased = Weak(this, [this] { Close(m_onCancel); });
    m_requestButtonUI->mReleased =
        Weak(this, [this] { m_requestTask.Play(m_friendCount, m_data, CloseOnSuccess()); });
    m_requestCancelButtonUI->mReleased =
        Weak(this, [this] { m_requestCancelTask.Play(m_data, CloseOnSuccess()); });
    m_acceptButtonUI->mReleased =
        Weak(this, [this] { m_acceptTask.Play(m_friendCount, m_data, CloseOnSuccess()); });
    m_rejectButtonUI->mReleased = Weak(this, [this] { m_rejectTask.Play(m_data, CloseOnSuccess()); });
    m_deleteButtonUI->mReleased = Weak(this, [this] { m_deleteTask.Play(m_data, CloseOnSuccess()); });
    m_conditionButtonUI->mReleased =
        Weak(this, [this] { m_titleConditionUI->Open(m_data->TitleMst(), m_data->FavoriteCharaId(), true); });
    m_cardImageButtonUI->mReleased = Weak(this, [this] { mReleasedCardImageButtonUI(m_data); });
    m_leftArrowUI->mReleased = Weak(this, [this] { Paging(-1); });
    m_rightArrowUI->mReleased = Weak(this, [this] { Paging(1); });
}

void FriendDetailUI::SetDisp(const Ptr<FriendData>& data) {
    m_data = data;
    const FriendData& other = *data;
    if (const Ptr<CardData> card = other.CardData()) m_cardImageUI->SetDisp(card);
    m_nameLabelUI->SetText(other.Name());
    const Ptr<CharaMst> chara = CharaTable::FindAtCharaId(other.FavoriteCharaId());
    if (!chara)
        Log::Warning("No idol {} for {}'s favourite; the first stands in", other.FavoriteCharaId(),
                     other.Name());
    m_favoriteCharaUI->SetText(SYSTEM_TEXT_ID::PRODUCER_INFO_FAVORITE_CHARA_FULLNAME,
                               (chara ? chara : CharaTable::List().front())->Nickname());
    m_levelUI->SetValue(other.PlayerLevel());
    // The rank is looked up from the total parameter, so the icon and the number below agree.
    m_deckRankIconUI->SetSpriteName(ToIconSpriteName(DeckRankTable::GetRank(other.TotalParam())));
    m_totalParamLabelUI->SetText(other.TotalParam());
    m_coopMultiWinUI->SetText(other.MultiCoopData()->Win());
    m_battleMultiWinUI->SetText(other.MultiBattleData()->Win());
    m_battleRankUI->SetText(other.MultiBattleData()->Rank());
    m_battlePointUI->SetText(other.MultiBattleData()->Point());
    m_totalFanLabelUI->SetText(other.TotalFan());
    m_gameIdLabelUI->SetText(other.PlayerId());
    m_commentLabelUI->SetText(other.FreeComment());
    m_titleIconUI->SetDisp(other.TitleMst(), other.FavoriteCharaId());
    const bool canPaging = KelmUtils::CanPaging(m_list);
    m_leftArrowUI->SetActive(canPaging);
    m_rightArrowUI->SetActive(canPaging);
}

void FriendDetailUI::Paging(int offset) {
    // An empty list would make count 0, and a remainder by 0 is undefined.
    if (m_list.empty()) return;
    const int count = m_list.Count();
    // Matched by UserId and not by pointer, so the entry on show may be another object than the
    // one in the list.
    const int index =
        FindIndex(m_list, [&](const Ptr<FriendData>& each) { return each->UserId() == m_data->UserId(); });
    // Adding count keeps the sum from going below 0 on a step back. With four entries, index 0 and
    // offset -1 give 3 % 4 = 3, the last; index 3 and offset 1 give 8 % 4 = 0, the first.
    SetDisp(m_list[(offset + index + count) % count]);
}

} // namespace kelm::friends
