#pragma once

#include "live/rules/call_judge.h"
#include "platform/scene/component.h"

namespace kelm {

class CallController;
struct MusicMst;

/// Joins the two call pads to their sounds and to the judge of the song's call chart.
class CallManager : public Component {
public:
    /// The rating of a call, and where on the screen it ended.
    Action<TimingResult, Vec2> OnCall;

    /// Loads the song's chart. Should that fail, it calls back all the same, and every call is invalid.
    void Load(const MusicMst& music, Action<> onEnded);
    /// Goes on judging when the song's allowance of calls is spent.
    void SetIsIgnoreCount(bool ignore);
    void DoUpdate(float callMusicTime);

private:
    void OnCreate() override;
    void Judge(float heldSeconds, Vec2 position);

    Ref<CallController> m_leftController, m_rightController;
    optional<CallJudge> m_judge;
    bool m_isIgnoreCount = false;
    KELM_FIELDS(m_leftController, m_rightController)
};

} // namespace kelm
