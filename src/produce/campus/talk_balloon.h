#pragma once

#include "core/enums/balloon_type.h"
#include "core/scene/cachable_behaviour.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"

namespace kelm {
class Label;
class VoiceHandle;
} // namespace kelm

namespace kelm::campus {

/// A speech balloon that unfolds from flat before its text shows.
class TalkBalloonUI : public CachableBehaviour {
public:
    /// `x` and `y` are from the balloon's default place; `onCompleted` runs once the text shows.
    void ShowMessage(const string& message, float x, float y, Action<> onCompleted);
    bool IsPlaying() const { return m_tween && m_tween.IsPlaying(); }
    void Complete() {
        if (m_tween) m_tween.Complete();
    }

private:
    void OnCreate() override;
    void OnDestroy() override { m_tween.Kill(); }

    Ref<Label> m_textLabelUI;
    float m_duration = 0.2f;
    Vec3 m_initialScale{1, 0, 1};
    Ease m_easeType = Ease::InCubic;
    KELM_FIELDS(m_textLabelUI, m_duration, m_initialScale, m_easeType)

    Vec3 m_defaultPosition;
    /// The foot of the text's box in the balloon, whichever corner the text hangs from.
    float m_textBottom = 0;
    Tween m_tween;
};

/// The three kinds of balloon, one shown at a time, and the voice of the line in it, a cue of the story's
/// common voice sheet, which is loaded while the controller lives.
class TalkBalloonController : public CachableBehaviour {
public:
    /// While a balloon opens, finishes the opening and does nothing else. Otherwise shows the line and runs
    /// `onNext` at once, and `onCompleted` once its text shows.
    void ShowMessage(const string& message, float x, float y, const string& voiceName, BALLOON_TYPE type,
                     Action<> onNext, Action<> onCompleted);
    const Ref<TalkBalloonUI>& GetTargetBalloonUI(BALLOON_TYPE type) const;
    bool IsPlaying() const { return m_playingUI && m_playingUI->IsPlaying(); }

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<TalkBalloonUI> m_normalBalloonUI, m_shoutBalloonUI, m_recallBalloonUI;
    KELM_FIELDS(m_normalBalloonUI, m_shoutBalloonUI, m_recallBalloonUI)

    Ref<TalkBalloonUI> m_playingUI;
    /// Empty when the sheet is not listed: the lines are then silent.
    Ptr<VoiceHandle> m_commonVoiceHandle;
};

} // namespace kelm::campus
