#pragma once

#include "base/action.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"
#include "ui/buttons/gate.h"
#include "ui/popups/popup.h"

namespace kelm {

class Sprite;

/// The five seats hopping in turn while a search waits, and spinning when it has found something. Runs on
/// unscaled time.
class SearchWaitAnimationUI : public CachableBehaviour {
public:
    /// Puts every icon back, stopping what plays.
    void Init();
    /// Endless.
    void PlayLoop();
    /// `onCompleted` runs once the spins are over, unless the widget has gone.
    void PlaySuccess(Action<> onCompleted);

    // Previews for the layout's author.
    void InitMenu() { Init(); }
    void PlayLoopMenu() { PlayLoop(); }
    void PlayOneShot() { PlaySuccess({}); }
    void AllPreview();

private:
    void OnDestroy() override;
    void SetIconPose(int index, float angle, float height);

    List<Ref<Sprite>> m_list;
    Tween m_tweenSeq;
    /// Local units an icon rises.
    float m_loopHeight = 20;
    /// Seconds of the rise, and again of the fall.
    float m_loopTime = 1;
    /// Seconds between the starts of two neighbouring icons.
    float m_delay = 0.2f;
    LoopType m_loopType = LoopType::Restart;
    Ease m_loopEaseType = Ease::Linear;
    /// Turns of one spin.
    float m_rotCount = 2;
    /// Seconds of one spin.
    float m_time = 1;
    int m_loopCount = 2;
    Ease m_easeType = Ease::InQuart;
    KELM_FIELDS(m_list, m_loopHeight, m_loopTime, m_delay, m_loopType, m_loopEaseType, m_rotCount, m_time,
                m_loopCount, m_easeType)
};

/// The wait of a room or match search, with its cancel button while it searches.
class SearchWaitUI : public CachableBehaviour {
public:
    Action<> mReleasedSearchCancelUI;
    /// Whether the cancel button takes a tap now; besides, it takes none once the success has begun.
    Gate mCanReleasedSearchCancelUI;

    /// Calls back at once, not once the dialog is in.
    void Open(Action<> onCompleted);
    void PlaySuccess(Action<> onCompleted);
    void Close();
    void CompleteClose();
    void Init();

private:
    void OnCreate() override;

    Ref<UIDialog> m_uiDialog;
    Ref<UIButtonEvent> m_searchCancelButtonUI;
    Ref<SearchWaitAnimationUI> m_animationUI;
    bool m_isSearching = true;
    KELM_FIELDS(m_uiDialog, m_searchCancelButtonUI, m_animationUI)
};

} // namespace kelm
