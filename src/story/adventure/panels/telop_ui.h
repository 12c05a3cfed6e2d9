#pragma once

#include "platform/widgets/label.h"
#include "story/adventure/stage/cue.h"
#include "story/adventure/stage/object_base.h"

namespace kelm::adventure {

/// A caption on a plate, which slides in, stays a while and slides out. It moves and fades as a whole. The
/// story scene runs the three steps one after another for a caption line.
class TelopUI : public ObjectBase {
public:
    /// Slides in from the start position to the wait position; without a slide while skipping, or when the
    /// caption is shown already. The plate is as wide as the text and its margin, and no narrower than its
    /// minimum.
    Finish Show(const string& text, int fontSize, bool isSkipping, Action<> onEnded);
    /// Stays `time` seconds, or until the answer is called. Ends at once, with no answer, when the caption is
    /// not shown, or while skipping.
    Finish Wait(float time, bool isSkip, Action<> onEnded);
    /// Slides out to the end position, from wherever it is, and is switched off after `onEnded`; without a
    /// slide while skipping or when it is hidden already.
    Finish Hide(bool isSkipping, Action<> onEnded);

private:
    void DoAwake() override;
    /// Alpha and position together, over `time`; `onEnded` after both.
    Tween Slide(float alpha, Vec3 position, float time, Action<> onEnded);

    Ref<Widget> m_sheetUI;
    Ref<Label> m_labelUI;
    float m_slideDuration = 0.35f;
    int m_sheetMinWidth = 300;
    int m_sheetOffsetWidth = 90;
    /// In the parent's space.
    Vec3 m_startPosition{0}, m_waitPosition{0}, m_endPosition{0};

    /// Shown, or on its way in.
    bool m_isShow = false;
    KELM_MORE_FIELDS(ObjectBase, m_sheetUI, m_labelUI, m_slideDuration, m_sheetMinWidth, m_sheetOffsetWidth,
                     m_startPosition, m_waitPosition, m_endPosition)
};

} // namespace kelm::adventure
