#pragma once

#include "core/scene/cachable_behaviour.h"
#include "platform/widgets/sprite.h"
#include "ui/icons/card_icon.h"
#include "ui/icons/title_icon.h"
#include "ui/text/label_ext.h"
#include "ui/tutorial/tutorial_highlight_ui.h"

namespace kelm::course_result {

/// The last page: the course's supporter, who may be asked to become a friend.
class FriendRequestUI : public CachableBehaviour {
public:
    /// The tutorial leaves no choice but to ask.
    void SetDisp(bool isTutorial, const Ptr<SupportUserData>& user);
    /// Calls back once the player has declined, or the request has been answered in any way.
    void Play(Action<> onCompleted);

private:
    void PlayTutorial();
    void SendRequest();
    void Finish();

    Ref<SceneObject> m_supportRewardBalloonUI;
    Ref<Label> m_infoLabelUI, m_nameLabelUI, m_levelLabelUI, m_totalParamUI, m_freeCommentUI, m_lastLoginUI;
    Ref<UICardIcon> m_cardIconUI;
    Ref<UITitleIcon> m_titleIconUI;
    Ref<Sprite> m_rankIconUI;
    Ref<UIButtonEvent> m_friendRequestButtonUI, m_cancelButtonUI;
    Ref<TutorialTapIconUI> m_tapIconUI;

    bool m_isTutorial = false;
    Ptr<SupportUserData> m_user;
    Ref<TutorialHighlightUI> m_highlightUI;
    Action<> m_onCompleted;
    KELM_FIELDS(m_supportRewardBalloonUI, m_infoLabelUI, m_nameLabelUI, m_levelLabelUI, m_totalParamUI,
                m_freeCommentUI, m_lastLoginUI, m_cardIconUI, m_titleIconUI, m_rankIconUI,
                m_friendRequestButtonUI, m_cancelButtonUI, m_tapIconUI)
};

} // namespace kelm::course_result
