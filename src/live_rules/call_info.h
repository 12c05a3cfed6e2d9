#pragma once

#include "base/fields.h"
#include "base/math.h"
#include "core/enums/position_type.h"
#include "platform/assets/assets.h"

namespace kelm {

/// A song's call chart, a JSON file (see docs/live-rules.md). Beats count from the start of the audio, and
/// each list is in beat order.
class CallInfo : public Asset {
public:
    /// A call for the player to answer: a tap, or a hold when it ends after it starts.
    struct Touch {
        KELM_MEMBERS((float, StartBeat, "start"), (float, EndBeat, "end"))

        bool IsTap() const { return std::abs(StartBeat - EndBeat) < 0.00001f; }
        bool IsHold() const { return !IsTap(); }
    };

    /// How the audience waves from this beat on; `Type` is a `CYALUME_BEHAVIOR_TYPE`.
    KELM_RECORD(CyalumeState, (float, Beat, "beat"), (i32, Type, "type"));

    /// The colours of the audience's glow sticks from this beat on, each given outright or as the position of
    /// the idol whose colour it is.
    struct CyalumeColor {
        static constexpr int COLOR_COUNT = 5;
        using ColorArray = std::array<Color, COLOR_COUNT>;
        using PositionArray = std::array<POSITION_TYPE, COLOR_COUNT>;

        KELM_MEMBERS((float, Beat, "beat"), (ColorArray, Colors, "colors"),
                     (PositionArray, PositionTypes, "positions"))
    };

    KELM_MEMBERS((List<Touch>, Touchs, "touches"), (List<CyalumeState>, CyalumeStates, "states"),
                 (List<CyalumeColor>, CyalumeColors, "colors"))

    static Ptr<CallInfo> Decode(const AssetFile& file);

    // What a chart leaves unset fails these.
    static bool IsValidBeat(float beat) { return beat >= 0; }
    static bool IsValidColor(const Color& color) { return color != Color::Clear(); }
    static bool IsValidPositionType(POSITION_TYPE type) {
        return type >= POSITION_TYPE::CENTER && type <= POSITION_TYPE::RIGHT_SIDE;
    }
};

} // namespace kelm
