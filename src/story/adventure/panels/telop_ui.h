#pragma once

#include "platform/widgets/label.h"
#include "story/adventure/stage/cue.h"
#include "story/adventure/stage/object_base.h"

namespace kelm::adventure {

/// A caption on a plate, which slides in, stays a while and slides out. It moves and fades as a whole.
class TelopUI : public ObjectBase {
public:
    /// Show, wait and hide, one after another; a tap of the player cuts the wait short. Each step that starts
    /// while the story is skipping is over at once.
    Finish Play(const Cue& cue, const string& text, float waitSeconds, int fontSize);
    /// Without a slide while skipping, or when the caption is shown already.
    Finish Show(const string& text, int fontSize, bool isSkipping, Action<> onEnded);
    /// Ends at once when the caption is not shown, or while skipping.
    Finish Wait(float time, bool isSkip, Action<> onEnded);
    Finish Hide(bool isSkipping, Action<> onEnded);
    /// Ends the stay, if the caption is at rest.
    void CutWaitShort() { m_finishWait.Take()(); }
    void Cleanup();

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

    bool m_isShow = false;
    Tween m_slide;
    /// The stay of the latest `Play`.
    Finish m_finishWait;
    /// What finishes the steps reached so far, for each `Play` still running.
    List<std::shared_ptr<List<Finish>>> m_runs;
    KELM_MORE_FIELDS(ObjectBase, m_sheetUI, m_labelUI, m_slideDuration, m_sheetMinWidth, m_sheetOffsetWidth,
                     m_startPosition, m_waitPosition, m_endPosition)
};

} // namespace kelm::adventure
