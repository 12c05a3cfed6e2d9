#pragma once

#include "core/scene/cachable_behaviour.h"
#include "core/task.h"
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

struct FriendAction;

/// One of the five friend actions: it asks, checks the friend limit where a friendship may result, sends, and
/// on the server's word changes the entry's status and says so. A cancel, the limit or a refusal ends the
/// run.
class FriendActionTask {
public:
    explicit FriendActionTask(const FriendAction& action) : m_action(action) {}

    /// `onCompleted` gets the entry acted on.
    void Play(int friendCount, const Ptr<FriendData>& data, Action<Ptr<FriendData>> onCompleted);

private:
    const FriendAction& m_action;
};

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

    Ref<SlideUIBase> m_slideUI;
    Ref<UIButtonEvent> m_backButtonUI, m_cardImageButtonUI, m_conditionButtonUI, m_leftArrowUI,
        m_rightArrowUI;
    /// In the order of the action table: request, cancel, accept, reject, delete.
    List<Ref<UIButtonEvent>> m_actionButtonUIList;
    Ref<UICardImage> m_cardImageUI;
    Ref<UITitleIcon> m_titleIconUI;
    Ref<TitleConditionUI> m_titleConditionUI;
    Ref<UISpriteNumber> m_levelUI;
    Ref<Sprite> m_deckRankIconUI;
    Ref<Label> m_nameLabelUI, m_favoriteCharaUI, m_totalParamLabelUI, m_coopMultiWinUI, m_battleMultiWinUI,
        m_battleRankUI, m_battlePointUI, m_totalFanLabelUI, m_gameIdLabelUI, m_commentLabelUI;

    List<FriendActionTask> m_tasks;
    int m_friendCount = 0;
    Ptr<FriendData> m_data;
    PtrList<FriendData> m_list;
    Action<Ptr<FriendData>> m_onSuccess;
    Action<> m_onCancel;
    KELM_FIELDS(m_slideUI, m_backButtonUI, m_cardImageButtonUI, m_conditionButtonUI, m_leftArrowUI,
                m_rightArrowUI, m_actionButtonUIList, m_cardImageUI, m_titleIconUI, m_titleConditionUI,
                m_levelUI, m_deckRankIconUI, m_nameLabelUI, m_favoriteCharaUI, m_totalParamLabelUI,
                m_coopMultiWinUI, m_battleMultiWinUI, m_battleRankUI, m_battlePointUI, m_totalFanLabelUI,
                m_gameIdLabelUI, m_commentLabelUI)
};

} // namespace friends
} // namespace kelm
