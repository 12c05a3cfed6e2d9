#pragma once

#include "platform/widgets/label.h"
#include "story/adventure/stage/cue.h"
#include "story/adventure/stage/object_base.h"

namespace kelm::adventure {

/// A caption on a plate, which slides in, stays a while and slides out.
class TelopUI : public ObjectBase {
public:
    Finish Play(const Cue& cue, const string& text, float waitSeconds, int fontSize);
    /// Ends the stay, if the caption is at rest.
    void CutWaitShort() { m_wait.Complete(); }
    void Cleanup();

private:
    Tween Slide(Vec2 from, Vec2 to, float fromAlpha, float toAlpha);
    void Stay(float seconds);
    void Leave();
    void End();

    Ref<Widget> m_sheetUI;
    Ref<Label> m_labelUI;
    float m_slideDuration = 0.35f;
    int m_sheetMinWidth = 300;
    int m_sheetOffsetWidth = 90;
    Vec2 m_startPosition, m_waitPosition, m_endPosition;

    Tween m_slide, m_wait;
    Action<> m_onEnded;
    KELM_MORE_FIELDS(ObjectBase, m_sheetUI, m_labelUI, m_slideDuration, m_sheetMinWidth, m_sheetOffsetWidth,
                     m_startPosition, m_waitPosition, m_endPosition)
};

} // namespace kelm::adventure
