#pragma once

#include "base/math.h"
#include "core/enums/position_type.h"
#include "live_rules/beat_event_scheduler.h"
#include "platform/assets/assets.h"

namespace kelm {

/// A song's call chart, a JSON file (see docs/live-rules.md). Beats count from the start of the audio, and
/// each list is in beat order. What the file leaves out stays unset: beats at `INVALID_BEAT`, colours at
/// `INVALID_COLOR`.
class CallInfo : public Asset {
public:
    static constexpr float INVALID_BEAT = -1;
    static constexpr Color INVALID_COLOR{0, 0, 0, 0};

    /// A call for the player to answer: a tap, or a hold when it ends after it starts.
    class Touch : public IBeatData {
    public:
        Touch() = default;
        Touch(float startBeat, float endBeat) : m_startBeat(startBeat), m_endBeat(endBeat) {}

        /// When it starts.
        float Beat() const override { return m_startBeat; }
        float StartBeat() const { return m_startBeat; }
        float EndBeat() const { return m_endBeat; }
        bool IsTap() const { return std::abs(m_startBeat - m_endBeat) < 0.00001f; }
        bool IsHold() const { return !IsTap(); }

        template <class Sink>
        void DescribeFields(Sink& sink) {
            sink.Add(m_startBeat, "m_startBeat", "start");
            sink.Add(m_endBeat, "m_endBeat", "end");
        }

    private:
        float m_startBeat = INVALID_BEAT;
        float m_endBeat = INVALID_BEAT;
    };

    /// How the audience waves from this beat on; `Type` is a `CYALUME_BEHAVIOR_TYPE`.
    class CyalumeState : public IBeatData {
    public:
        CyalumeState() = default;
        CyalumeState(float beat, i32 type) : m_beat(beat), m_type(type) {}

        float Beat() const override { return m_beat; }
        i32 Type() const { return m_type; }

        template <class Sink>
        void DescribeFields(Sink& sink) {
            sink.Add(m_beat, "m_beat", "beat");
            sink.Add(m_type, "m_type", "type");
        }

    private:
        float m_beat = INVALID_BEAT;
        i32 m_type = 0;
    };

    /// The colours of the audience's glow sticks from this beat on, each given outright or as the position of
    /// the idol whose colour it is.
    class CyalumeColor : public IBeatData {
    public:
        static constexpr int COLOR_COUNT = 5;
        using ColorArray = std::array<Color, COLOR_COUNT>;
        using PositionArray = std::array<POSITION_TYPE, COLOR_COUNT>;

        CyalumeColor() { m_colors.fill(INVALID_COLOR); }
        CyalumeColor(float beat, const ColorArray& colors, const PositionArray& positionTypes)
            : m_beat(beat), m_colors(colors), m_positionTypes(positionTypes) {}

        float Beat() const override { return m_beat; }
        const ColorArray& Colors() const { return m_colors; }
        const PositionArray& PositionTypes() const { return m_positionTypes; }

        template <class Sink>
        void DescribeFields(Sink& sink) {
            sink.Add(m_beat, "m_beat", "beat");
            sink.Add(m_colors, "m_colors", "colors");
            sink.Add(m_positionTypes, "m_positionTypes", "positions");
        }

    private:
        float m_beat = INVALID_BEAT;
        ColorArray m_colors;
        PositionArray m_positionTypes{};
    };

    static Ptr<CallInfo> Decode(const AssetFile& file);

    const List<Touch>& Touchs() const { return m_touchs; }
    void SetTouchs(List<Touch> touchs) { m_touchs = std::move(touchs); }
    const List<CyalumeState>& CyalumeStates() const { return m_cyalumeStates; }
    void SetCyalumeStates(List<CyalumeState> states) { m_cyalumeStates = std::move(states); }
    const List<CyalumeColor>& CyalumeColors() const { return m_cyalumeColors; }
    void SetCyalumeColors(List<CyalumeColor> colors) { m_cyalumeColors = std::move(colors); }

    // What a chart leaves unset fails these.
    static bool IsValidBeat(float beat) { return beat >= 0; }
    static bool IsValidColor(const Color& color) { return color != INVALID_COLOR; }
    static bool IsValidPositionType(POSITION_TYPE type) {
        return type != POSITION_TYPE::NONE && type != POSITION_TYPE::SIZEOF;
    }

    template <class Sink>
    void DescribeFields(Sink& sink) {
        sink.Add(m_touchs, "m_touchs", "touches");
        sink.Add(m_cyalumeStates, "m_cyalumeStates", "states");
        sink.Add(m_cyalumeColors, "m_cyalumeColors", "colors");
    }

private:
    List<Touch> m_touchs;
    List<CyalumeState> m_cyalumeStates;
    List<CyalumeColor> m_cyalumeColors;
};

static_assert(std::derived_from<CallInfo::Touch, IBeatData> &&
              std::derived_from<CallInfo::CyalumeState, IBeatData> &&
              std::derived_from<CallInfo::CyalumeColor, IBeatData>);

} // namespace kelm
