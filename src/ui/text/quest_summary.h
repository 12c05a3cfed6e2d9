#pragma once

#include "core/scene/cachable_behaviour.h"
#include "platform/tween/tween.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"

namespace kelm {

/// One line of text that scrolls when it is too wide for its frame: the `QuestSummary` piece. It sits on the
/// text, inside the frame that clips it.
class QuestSummaryUI : public CachableBehaviour {
public:
    /// Call `Play` afterwards.
    void SetText(string_view text) { BaseUI()->SetText(text); }
    /// Starts over. A text that fits stays still.
    void Play();
    /// Ends the scroll and leaves the text at its start.
    void Stop();
    /// Puts the text at its start.
    void ResetPosition() { BaseUI()->ResetLocalPosition(); }

private:
    void OnDestroy() override { m_tween.Kill(); }
    /// The text on this object, looked up once.
    const Ref<Label>& BaseUI();

    Ref<Panel> m_panelUI;
    float m_delay = 1.5f;
    /// Seconds to move by the frame's width.
    float m_durationMoveX = 5;
    Ease m_easeMoveX = Ease::Linear;
    float m_interval = 0.2f;
    /// The text comes back from below.
    float m_durationMoveY = 0.3f;
    Ease m_easeMoveY = Ease::OutQuad;
    Ref<Label> m_baseUI;
    bool m_isInit = false;
    Tween m_tween;
    KELM_FIELDS(m_panelUI, m_delay, m_durationMoveX, m_easeMoveX, m_interval, m_durationMoveY, m_easeMoveY)
};

} // namespace kelm
