#pragma once

#include "core/scene/cachable_behaviour.h"
#include "platform/widgets/sprite.h"
#include "ui/icons/card_icon.h"
#include "ui/icons/title_icon.h"
#include "ui/text/label_ext.h"

namespace kelm::course_result {

/// The last page: the course's supporter, who may be asked to become a friend.
class FriendRequestUI : public CachableBehaviour {
public:
    /// The tutorial leaves no choice but to ask.
    void SetDisp(bool isTutorial, const Ptr<SupportUserData>& data);

    void mReleasedFriendRequestButtonUI(Action<> handler) {
        m_friendRequestButtonUI->mReleased = std::move(handler);
    }
    void mReleasedCancelButtonUI(Action<> handler) { m_cancelButtonUI->mReleased = std::move(handler); }

private:
    Ref<SceneObject> m_supportRewardBalloonUI;
    Ref<Label> m_infoLabelUI;
    Ref<UICardIcon> m_cardIconUI;
    Ref<UITitleIcon> m_titleIconUI;
    Ref<Label> m_nameLabelUI, m_levelLabelUI;
    Ref<Sprite> m_rankIconUI;
    Ref<Label> m_totalParamUI, m_freeCommentUI, m_lastLoginUI;
    Ref<UIButtonEvent> m_friendRequestButtonUI, m_cancelButtonUI;
    KELM_FIELDS(m_supportRewardBalloonUI, m_infoLabelUI, m_cardIconUI, m_titleIconUI, m_nameLabelUI,
                m_levelLabelUI, m_rankIconUI, m_totalParamUI, m_freeCommentUI, m_lastLoginUI,
                m_friendRequestButtonUI, m_cancelButtonUI)
};

/// Asks the supporter to become a friend. Calls back once the answer has been shown, whatever it was.
class FriendRequestTask {
public:
    void Play(const Ptr<SupportUserData>& data, Action<> onCompleted);
};

} // namespace kelm::course_result
