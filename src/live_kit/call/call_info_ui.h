#pragma once

#include <list>

#include "live_rules/call_info.h"
#include "platform/scene/component.h"

namespace kelm {

class Label;

/// Draws a call chart as a strip of markers that scrolls with the music, for checking charts. A marker
/// reaches its template's place at its beat.
class CallInfoUI : public Component {
public:
    /// A hold is marked every quarter beat.
    static constexpr int BEAT_DENOMINATOR_UNIT = 4;
    /// For callers that offer to show the strip; the strip itself does not read it.
    static inline bool IsDisplayEnabled = false;

    /// Call music time, in seconds. Unset, the strip follows `CurrentTime`.
    Func<float()> OnGetCurrentTime;

    u32 Bpm() const { return m_bpm; }
    void SetBpm(u32 bpm) { m_bpm = bpm; }
    float CurrentTime() const { return m_currentTime; }
    void SetCurrentTime(float seconds) { m_currentTime = seconds; }

    /// Adds the markers of `chart`, which then is kept, or of the chart kept; without either, nothing.
    void Create(const CallInfo* chart = nullptr);

    /// A marker and the local position it was placed at.
    class MarkerData {
    public:
        Ref<SceneObject> Object;
        Vec3 OriginalPosition{};
    };

private:
    void OnCreate() override;
    void OnUpdate() override;
    Ref<Label> AddMarker(const Ref<SceneObject>& original, const Ref<SceneObject>& root, float beat);

    Ref<SceneObject> m_touchMarker, m_cyalumeStateMarker, m_cyalumeColorMarker;
    /// Where the copies of each row go.
    Ref<SceneObject> m_touchMarkerRoot, m_cyalumeStateMarkerRoot, m_cyalumeColorMarkerRoot;
    float m_oneBeatWidth = 100;
    u32 m_bpm = 140;
    bool m_isCreateInAwake = true;

    optional<CallInfo> m_info;
    float m_currentTime = 0;
    float m_oneSecMovement = 0;
    float m_previousTime = 0;
    std::list<MarkerData> m_markerDataList;
    KELM_FIELDS(m_touchMarker, m_cyalumeStateMarker, m_cyalumeColorMarker, m_touchMarkerRoot,
                m_cyalumeStateMarkerRoot, m_cyalumeColorMarkerRoot, m_oneBeatWidth, m_bpm, m_isCreateInAwake)
};

} // namespace kelm
