/*
 * Lays out one marker for each tap, hold step, cyalume state and color of a chart, then slides
 * them all by the music time. Create fixes both the places and the scroll speed, so the beat width
 * and the bpm must be set before it. OnUpdate only shifts what Create has stored in
 * m_markerDataList.
 */
#include "live_kit/call/call_info_ui.h"

#include "base/numeric.h"
#include "live_rules/call_info.h"
#include "platform/widgets/label.h"

namespace kelm {

KELM_COMPONENT(CallInfoUI)

namespace {

constexpr float COLOR_ROW_HEIGHT = 30;

} // namespace

void CallInfoUI::OnCreate() {
    if (m_isCreateInAwake) Create();
}

void CallInfoUI::Create(const CallInfo* chart) {
    if (chart) m_info = *chart;
    if (!m_info) return;
    // Negative, so the strip moves left. At 100 units a beat and 140 bpm this is about -233.3
    // units a second, and a marker for beat 4, placed 400 to the right, is back at its template's
    // x after about 1.71 seconds. Without the cast, the unsigned bpm would turn -60 into a huge
    // number and the quotient into 0.
    m_oneSecMovement = m_oneBeatWidth * (float(m_bpm) / -60);
    for (const CallInfo::Touch& touch : m_info->Touchs()) {
        if (touch.IsTap()) {
            AddMarker(m_touchMarker, m_touchMarkerRoot, touch.StartBeat())->SetText("×");
            continue;
        }
        // Stepped beat by beat rather than counted from the length: a length that binary cannot hold exactly
        // (0.45 - 0.2) would otherwise lose its end marker to a truncated product.
        List<float> beats;
        for (float beat = touch.StartBeat(); beat <= touch.EndBeat(); beat += 1.f / BEAT_DENOMINATOR_UNIT)
            beats.push_back(beat);
        for (int i = 0; i < beats.Count(); ++i) {
            // A hold from beat 2 to 3 reads "<===>". The end is tested first, so a hold shorter
            // than a quarter beat, with a single step, shows only ">".
            const string_view text = i == beats.Count() - 1 ? ">" : i == 0 ? "<" : "=";
            AddMarker(m_touchMarker, m_touchMarkerRoot, beats[i])->SetText(text);
        }
    }
    for (const CallInfo::CyalumeState& state : m_info->CyalumeStates())
        AddMarker(m_cyalumeStateMarker, m_cyalumeStateMarkerRoot, state.Beat())
            ->SetText(fmt::format("({})", state.Type() + 1));
    for (const CallInfo::CyalumeColor& change : m_info->CyalumeColors()) {
        float drop = 0;
        for (const Color& color : change.Colors()) {
            const Ref<Label> marker =
                AddMarker(m_cyalumeColorMarker, m_cyalumeColorMarkerRoot, change.Beat());
            marker->SetColor(color);
            // The last entry is the marker AddMarker has just stored, with its place before the
            // drop. The place is therefore stored again once the marker has moved down.
            const Ref<SceneObject>& object = m_markerDataList.back().Object;
            object->AddLocalPositionY(-drop);
            m_markerDataList.back().OriginalPosition = object->GetLocalPosition();
            drop += COLOR_ROW_HEIGHT;
        }
    }
}

Ref<Label> CallInfoUI::AddMarker(const Ref<SceneObject>& original, const Ref<SceneObject>& root, float beat) {
    const Ref<SceneObject> marker = Instantiate(original, Ref<SceneNode>(root));
    marker->SetLocalPosition(original->LocalPosition());
    marker->SetActive(true);
    marker->AddLocalPositionX(beat * m_oneBeatWidth);
    m_markerDataList.push_back({marker, marker->GetLocalPosition()});
    return marker->GetComponentInChildren<Label>(true);
}

void CallInfoUI::OnUpdate() {
    if (!m_info) return;
    if (OnGetCurrentTime) m_currentTime = OnGetCurrentTime();
    if (m_currentTime == m_previousTime) return;
    m_previousTime = m_currentTime;
    // Counted from the stored places and not from the last frame, so a jump back in time needs no
    // special care and no error builds up.
    const float shift = m_oneSecMovement * m_currentTime;
    for (const MarkerData& marker : m_markerDataList)
        marker.Object->SetLocalPositionX(marker.OriginalPosition.x + shift);
}

} // namespace kelm
