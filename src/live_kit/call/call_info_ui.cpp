#include "live_kit/call/call_info_ui.h"

#include "base/numeric.h"
#include "live_rules/call_info.h"
#include "platform/widgets/label.h"

namespace kelm {

KELM_COMPONENT(CallInfoUI)

namespace {

constexpr int HOLD_MARKERS_PER_BEAT = 4;
constexpr float COLOR_ROW_HEIGHT = 30;

} // namespace

void CallInfoUI::Create(const CallInfo& chart, u32 bpm) {
    m_oneSecMovement = m_oneBeatWidth * (float(bpm) / -60);
    for (const CallInfo::Touch& touch : chart.Touchs) {
        const int last = ToInt((touch.EndBeat - touch.StartBeat) * HOLD_MARKERS_PER_BEAT);
        for (int i = 0; i <= last; ++i) {
            const string_view text = touch.IsTap() ? "×" : i == last ? ">" : i == 0 ? "<" : "=";
            AddMarker(m_touchMarker, touch.StartBeat + float(i) / HOLD_MARKERS_PER_BEAT)->SetText(text);
        }
    }
    for (const CallInfo::CyalumeState& state : chart.CyalumeStates)
        AddMarker(m_cyalumeStateMarker, state.Beat)->SetText(fmt::format("({})", state.Type + 1));
    for (const CallInfo::CyalumeColor& change : chart.CyalumeColors) {
        float drop = 0;
        for (const Color& color : change.Colors) {
            const Ref<Label> marker = AddMarker(m_cyalumeColorMarker, change.Beat);
            marker->SetColor(color);
            marker->AddLocalPositionY(-drop);
            drop += COLOR_ROW_HEIGHT;
        }
    }
}

Ref<Label> CallInfoUI::AddMarker(const Ref<Label>& original, float beat) {
    const Ref<Label> marker = Instantiate(original, original->GetParent());
    marker->SetActive(true);
    marker->AddLocalPositionX(beat * m_oneBeatWidth);
    m_markers.push_back({marker, marker->GetLocalPositionX()});
    return marker;
}

void CallInfoUI::OnUpdate() {
    const float shift = m_oneSecMovement * OnGetCurrentTime();
    for (const MarkerData& marker : m_markers) marker.label->SetLocalPositionX(marker.originalX + shift);
}

} // namespace kelm
