#pragma once

#include "core/enums/se_type.h"
#include "live_rules/call_timing.h"
#include "live_rules/counter.h"
#include "platform/scene/component.h"

namespace kelm {

class CallController;
struct MusicMst;

/// Joins the two call pads to their sounds, to the song's call chart and to the count of calls it allows.
class CallManager : public Component {
public:
    /// Loads the song's chart. Should that fail, it calls back all the same, and every call is invalid.
    void Load(const MusicMst& mst, Action<> onEnded);
    void Load(u32 musicId, u32 bpm, u32 canCallCount, Action<> onEnded);
    /// Walks these calls from now on.
    void Setup(List<CallInfo::Touch> setting, u32 bpm);
    void DoUpdate(float musicTime);
    /// `msg` is not used.
    void DoCall(string_view msg, SeType seType);

    /// Whether calls are still judged once the song's allowance is spent.
    /// Raised with the rating of each call, and where on the screen it ended.
    void OnCall(Action<TimingResult, Vec2> onCall) { m_onCall = std::move(onCall); }
    bool IsIgnoreCount() const { return m_isIgnoreCount; }
    bool IsNotIgnoreCount() const { return !m_isIgnoreCount; }
    void SetIsIgnoreCount(bool ignore) { m_isIgnoreCount = ignore; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void SetupCllSe();
    void Judge(float heldSeconds, Vec2 position);

    Ref<CallController> m_leftController, m_rightController;
    optional<CallTimingCreator> m_creator;
    CallTimingChacker m_checker;
    optional<Counter> m_callCounter;
    Action<TimingResult, Vec2> m_onCall;
    bool m_isIgnoreCount = false;
    KELM_FIELDS(m_leftController, m_rightController)
};

} // namespace kelm
