/*
 * Searches for producers by a typed ID or by a chosen kind, and shows the answer in one list.
 * FriendSearchUI wires its buttons in OnCreate; two of them open the child dialogs, which pass
 * their result to a callback and know nothing of the list. Both requests end in ClearAndCreate,
 * after mChangedList has announced the new entries. m_searchType holds the kind that the next
 * SearchTerms sends, and m_isCreating blocks two of the buttons while the list is being built.
 */
#include "menus/friend/friend_search.h"

#include "app/services/device_helpers.h"
#include "core/strings.h"
#include "master/texts/enum_string.h"
#include "master/texts/system_text.h"
#include "menus/friend/friend_widgets.h"
#include "platform/widgets/text_input.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/copy_player_id_task.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/requests/social_requests.h"

namespace kelm::friends {

KELM_COMPONENT(IdSearchUI)
KELM_COMPONENT(SearchSettingUI)
KELM_COMPONENT(FriendSearchUI)

void IdSearchUI::OnCreate() {
    // Edits reach the button through this event; Open refreshes it once more for the text already
    // in the field.
    m_inputUI->OnChanged += Weak(this, &IdSearchUI::UpdateStartButton);
}

void IdSearchUI::Open(Action<const string&, const PtrList<FriendData>&> onSearched) {
    m_uiDialog->Open();
    const Action<> close = m_uiDialog->Closer();
    m_uiDialog->SetBackEvent(close);
    m_fadeUI->mReleased = m_closeButtonUI->mReleased = close;
    m_startButtonUI->mReleased = Weak(this, [this, onSearched] {
        // Read once at the press and captured, so the callback gets the ID that was sent even if
        // the field changes before the answer.
        const string id = m_inputUI->Value();
        Protocol::SendFriendSearchId(id, Weak(this, [this, id, onSearched](const PtrList<FriendData>& found) {
                                         m_uiDialog->Close(
                                             [id, found, onSearched] { onSearched(id, found); });
                                     }));
    });
    UpdateStartButton();
}

void IdSearchUI::OnUpdate() {
    const Vec3 position = m_baseUI->LocalPosition();
    // The body follows the keyboard's height up to m_maxPosY: with the default 186, a height of
    // 120 gives y = 120 and one of 300 gives 186.
    m_baseUI->SetLocalPosition(
        {position.x, std::min(m_maxPosY, float(SoftwareKeyboaryArea::Height())), position.z});
}

void IdSearchUI::UpdateStartButton() {
    // Blanks alone count as no ID.
    m_startButtonUI->SetGrayOut(IsNullOrWhiteSpace(m_inputUI->Value()));
}

void SearchSettingUI::Open(Action<FRIEND_SEARCH_TYPE> onChosen) {
    m_uiDialog->Open();
    const Action<> close = m_uiDialog->Closer();
    m_uiDialog->SetBackEvent(close);
    m_fadeUI->mReleased = m_closeButtonUI->mReleased = close;
    // A kind can be chosen only if it has a row here. The choice is reported through the closer,
    // while the fade, the close button and the back key close without reporting one.
    const std::pair<Ref<UIButtonEvent>, FRIEND_SEARCH_TYPE> kinds[] = {
        {m_recommendButtonUI, FRIEND_SEARCH_TYPE::RECOMMEND},
        {m_sameProducerLevelButtonUI, FRIEND_SEARCH_TYPE::SAME_PRODUCER_LEVEL},
        {m_sameUnitParamButtonUI, FRIEND_SEARCH_TYPE::SAME_DECK_RANK},
        {m_latestLoginButtonUI, FRIEND_SEARCH_TYPE::LATEST_LOGIN},
    };
    for (const auto& [button, kind] : kinds)
        button->mReleased = m_uiDialog->Closer([onChosen, kind] { onChosen(kind); });
}

void FriendSearchUI::OnCreate() {
    // Evaluated at each press, not here, so it sees the current m_isCreating.
    const Func<bool()> isIdle = Weak(this, [this] { return !m_isCreating; });
    m_copyButtonUI->mCanRelease = m_idSearchButtonUI->mCanRelease = isIdle;
    m_copyButtonUI->mReleased = [] { CopyPlayerIdTask::Play(); };
    m_idSearchButtonUI->mReleased = Weak(this, [this] {
        m_idSearchUI->Open(Weak(this, [this](const string& id, const PtrList<FriendData>& found) {
            mChangedList(found);
            ClearAndCreate(found, FormatWith(SYSTEM_TEXT_ID::FRIEND_SEARCH_ID_EMPTY, id));
        }));
    });
    m_searchSettingButtonUI->mReleased = Weak(this, [this] {
        m_searchSettingUI->Open(Weak(this, [this](FRIEND_SEARCH_TYPE kind) {
            // Must be set first, as both calls below read m_searchType.
            m_searchType = kind;
            UpdateDisp();
            SearchTerms();
        }));
    });
}

void FriendSearchUI::OnDestroy() {
    mReleasedItemUI = {};
    mReleasedOrHoldCardIconUI = {};
    mChangedList = {};
}

void FriendSearchUI::Clear() {
    m_emptyLabelUI->SetActive(false);
    m_searchType = FRIEND_SEARCH_TYPE::RECOMMEND;
    // The search starts from the completion of this emptying, so new results are not requested
    // while the old cells are still being cleared.
    m_friendListUI->ClearAndCreate({}, Weak(this, &FriendSearchUI::SearchTerms));
}

void FriendSearchUI::SearchTerms() {
    Protocol::SendFriendSearchTerms(m_searchType, Weak(this, [this](const PtrList<FriendData>& found) {
                                        mChangedList(found);
                                        ClearAndCreate(found,
                                                       ToText(SYSTEM_TEXT_ID::FRIEND_SEARCH_TERM_EMPTY));
                                    }));
}

void FriendSearchUI::ClearAndCreate(const PtrList<FriendData>& list, const string& emptyText) {
    m_emptyLabelUI->SetActive(list.empty());
    m_emptyLabelUI->SetText(emptyText);
    // Raised before the build starts; set afterwards, it would stay true for good if the build
    // completed at once.
    m_isCreating = true;
    m_friendListUI->mReleasedItemUI =
        Weak(this, [this](const Ptr<FriendData>& data) { mReleasedItemUI(data); });
    m_friendListUI->mReleasedOrHoldCardIconUI =
        Weak(this, [this](const Ptr<CardData>& card) { mReleasedOrHoldCardIconUI(card); });
    m_friendListUI->ClearAndCreate(list, Weak(this, [this] { m_isCreating = false; }));
}

void FriendSearchUI::UpdateDisp() {
    m_playerIdUI->SetText(MngPlayerData::PlayerId());
    m_searchTypeUI->SetText(ToText(m_searchType));
}

void FriendSearchUI::SetGrayOut(const PtrList<FriendData>& changed) {
    m_friendListUI->SetGrayOut(changed);
}

} // namespace kelm::friends
