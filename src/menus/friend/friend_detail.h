#pragma once

#include "core/scene/cachable_behaviour.h"
#include "menus/friend/friend_tasks.h"
#include "userdata/social/friend_data.h"

namespace kelm {

class Label;
class SlideUIBase;
class Sprite;
class UIButtonEvent;
class UICardImage;
class UISpriteNumber;
class UITitleIcon;
class TitleConditionUI;

namespace friends {

/// Another producer's profile, paging through a list, with the actions that her status allows.
class FriendDetailUI : public CachableBehaviour {
public:
    Action<Ptr<FriendData>> mReleasedCardImageButtonUI;
    /// Declared for a detail button that this layout does not have.
    Action<Ptr<FriendData>> mReleasedDetailButtonUI;

    /// `onSuccess` gets the entry that an action succeeded on, which paging may have made another than
    /// `data`.
    void Open(int friendCount, const Ptr<FriendData>& data, PtrList<FriendData> list,
              Action<Ptr<FriendData>> onSuccess, Action<> onCancel);
    void PlaySlideOut(Action<> onCompleted);

private:
    void OnDestroy() override;
    void RegisterEvent();
    void SetDisp(const Ptr<FriendData>& data);
    void Paging(int offset);
    void Close(Action<> then);
    /// The panel closes as a success on the entry shown now.
    Action<> CloseOnSuccess();

    Ref<SlideUIBase> m_slideUI;
    Ref<UIButtonEvent> m_backButtonUI, m_cardImageButtonUI, m_conditionButtonUI, m_leftArrowUI,
        m_rightArrowUI;
    Ref<UIButtonEvent> m_requestButtonUI, m_requestCancelButtonUI, m_acceptButtonUI, m_rejectButtonUI,
        m_deleteButtonUI;
    Ref<UICardImage> m_cardImageUI;
    Ref<UITitleIcon> m_titleIconUI;
    Ref<TitleConditionUI> m_titleConditionUI;
    Ref<UISpriteNumber> m_levelUI;
    Ref<Sprite> m_deckRankIconUI;
    Ref<Label> m_nameLabelUI, m_favoriteCharaUI, m_totalParamLabelUI, m_coopMultiWinUI, m_battleMultiWinUI,
        m_battleRankUI, m_battlePointUI, m_totalFanLabelUI, m_gameIdLabelUI, m_commentLabelUI;

    RequestTask m_requestTask;
    RequestCancelTask m_requestCancelTask;
    AcceptTask m_acceptTask;
    RejectTask m_rejectTask;
    DeleteTask m_deleteTask;
    int m_friendCount = 0;
    Ptr<FriendData> m_data;
    PtrList<FriendData> m_list;
    Action<Ptr<FriendData>> m_onSuccess;
    Action<> m_onCancel;
    KELM_FIELDS(m_slideUI, m_backButtonUI, m_cardImageButtonUI, m_conditionButtonUI, m_leftArrowUI,
                m_rightArrowUI, m_requestButtonUI, m_requestCancelButtonUI, m_acceptButtonUI,
                m_rejectButtonUI, m_deleteButtonUI, m_cardImageUI, m_titleIconUI, m_titleConditionUI,
                m_levelUI, m_deckRankIconUI, m_nameLabelUI, m_favoriteCharaUI, m_totalParamLabelUI,
                m_coopMultiWinUI, m_battleMultiWinUI, m_battleRankUI, m_battlePointUI, m_totalFanLabelUI,
                m_gameIdLabelUI, m_commentLabelUI)
};

} // namespace friends
} // namespace kelm
