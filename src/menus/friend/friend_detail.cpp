#include "menus/friend/friend_detail.h"

#include "base/log.h"
#include "core/kelm_utils.h"
#include "core/sequence.h"
#include "master/cards/deck_rank.h"
#include "master/charas/chara.h"
#include "master/texts/enum_string.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/icons/title_icon.h"
#include "ui/images/card_image.h"
#include "ui/popups/title_condition.h"
#include "ui/slides/slide_ui.h"
#include "ui/text/label_ext.h"
#include "ui/text/sprite_number.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/requests/social_requests.h"

namespace kelm::friends {

KELM_COMPONENT(FriendDetailUI)

/// What one action does, and when the detail offers it.
struct FriendAction {
    FRIEND_STATUS offeredFor;
    DIALOG_TEXT_ID check;
    /// For the actions that may make a friendship; none for the others.
    optional<DIALOG_TEXT_ID> limit;
    void (*send)(const FriendData&, Action<>);
    FRIEND_STATUS result;
    SYSTEM_TEXT_ID message;
};

namespace {

using enum FRIEND_STATUS;

/// In the order of the panel's buttons.
const FriendAction ACTIONS[] = {
    {NONE, DIALOG_TEXT_ID::FRIEND_REQUEST, DIALOG_TEXT_ID::FRIEND_LIMIT_REQUEST, Protocol::SendFriendRequest,
     REQUEST, SYSTEM_TEXT_ID::FRIEND_REQUEST_COMPLETE_MESSAGE},
    {REQUEST,
     DIALOG_TEXT_ID::FRIEND_REQUEST_CANCEL,
     {},
     Protocol::SendFriendRequestCancel,
     NONE,
     SYSTEM_TEXT_ID::FRIEND_REQUEST_CANCEL_COMPLETE_MESSAGE},
    {PENDING, DIALOG_TEXT_ID::FRIEND_ACCEPT, DIALOG_TEXT_ID::FRIEND_LIMIT_ACCEPT, Protocol::SendFriendAccept,
     FRIEND, SYSTEM_TEXT_ID::FRIEND_ACCEPT_COMPLETE_MESSAGE},
    {PENDING,
     DIALOG_TEXT_ID::FRIEND_REJECT,
     {},
     Protocol::SendFriendReject,
     NONE,
     SYSTEM_TEXT_ID::FRIEND_REJECT_COMPLETE_MESSAGE},
    {FRIEND,
     DIALOG_TEXT_ID::FRIEND_DELETE,
     {},
     Protocol::SendFriendDelete,
     NONE,
     SYSTEM_TEXT_ID::FRIEND_DELETE_COMPLETE_MESSAGE},
};

} // namespace

void FriendActionTask::Play(int friendCount, const Ptr<FriendData>& data,
                            Action<Ptr<FriendData>> onCompleted) {
    const FriendAction& action = m_action;
    SingleTask task;
    task.Add("OpenCheckDialog", [&action, data](Action<> next) {
        OpenOkCancel(FormatMessage(action.check, data->Name()), next);
    });
    if (action.limit)
        task.Add("OpenLimitDialog", [&action, friendCount](Action<> next) {
            if (friendCount < static_cast<int>(MngPlayerData::MaxFriend())) return next();
            OpenOk(*action.limit);
        });
    task.Add("Send", [&action, data](Action<> next) { action.send(*data, next); });
    task.Add("OnSuccess", [&action, data](Action<> next) {
        data->SetStatus(action.result);
        OpenInfoBarUI(action.message);
        next();
    });
    task.Play([data, onCompleted] { onCompleted(data); });
}

void FriendDetailUI::Open(int friendCount, const Ptr<FriendData>& data, PtrList<FriendData> list,
                          Action<Ptr<FriendData>> onSuccess, Action<> onCancel) {
    if (m_tasks.empty())
        for (const FriendAction& action : ACTIONS) m_tasks.emplace_back(action);
    m_friendCount = friendCount;
    m_list = std::move(list);
    m_onSuccess = std::move(onSuccess);
    m_onCancel = std::move(onCancel);
    SetActive(true);
    m_slideUI->PlaySlideIn(false);
    RegisterEvent();
    // The actions are those of the entry opened, and stay so while the arrows page; each acts on the entry
    // shown when it is tapped.
    for (size_t i = 0; i < std::size(ACTIONS); ++i)
        m_actionButtonUIList[static_cast<int>(i)]->SetActive(ACTIONS[i].offeredFor == data->Status());
    SetDisp(data);
}

void FriendDetailUI::PlaySlideOut(Action<> onCompleted) {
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
        SetActive(false);
        then();
    }));
}

void FriendDetailUI::RegisterEvent() {
    m_backButtonUI->mReleased = Weak(this, [this] { Close(m_onCancel); });
    for (size_t i = 0; i < m_tasks.size(); ++i)
        m_actionButtonUIList[static_cast<int>(i)]->mReleased = Weak(this, [this, i] {
            m_tasks[i].Play(m_friendCount, m_data, Weak(this, [this](const Ptr<FriendData>& actedOn) {
                                Close([onSuccess = m_onSuccess, actedOn] { onSuccess(actedOn); });
                            }));
        });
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
                               (chara ? chara : CharaTable::List().front())->Nickname);
    m_levelUI->SetValue(other.PlayerLevel());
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
    if (m_list.empty()) return;
    const int count = m_list.Count();
    const int index =
        FindIndex(m_list, [&](const Ptr<FriendData>& each) { return each->UserId() == m_data->UserId(); });
    SetDisp(m_list[(offset + index + count) % count]);
}

} // namespace kelm::friends
