#pragma once

#include "platform/scene/component.h"

namespace kelm {

class CallInfo;
class Label;

/// Draws a call chart as a strip of markers that scrolls with the music, for checking charts. A marker
/// reaches its template's place at its beat.
class CallInfoUI : public Component {
public:
    /// Call music time, in seconds.
    Func<float()> OnGetCurrentTime;

    /// Adds the chart's markers, each beside its template.
    void Create(const CallInfo& chart, u32 bpm);

private:
    struct MarkerData {
        Ref<Label> label;
        float originalX;
    };

    void OnUpdate() override;
    Ref<Label> AddMarker(const Ref<Label>& original, float beat);

    Ref<Label> m_touchMarker, m_cyalumeStateMarker, m_cyalumeColorMarker;
    float m_oneBeatWidth = 100;

    float m_oneSecMovement = 0;
    List<MarkerData> m_markers;
    KELM_FIELDS(m_touchMarker, m_cyalumeStateMarker, m_cyalumeColorMarker, m_oneBeatWidth)
};

} // namespace kelm
