#pragma once

#include "core/enums/timing_result.h"
#include "master/table.h"

namespace kelm {

/// A row that gives the three parameter rates of a unit in a live, in ten-thousandths: the live setting's and
/// the song's.
template <class Row>
concept IUnitCorrectionData = requires(const Row& row) {
    { row.VocalCorrectionValue() } -> std::convertible_to<u32>;
    { row.DanceCorrectionValue() } -> std::convertible_to<u32>;
    { row.StyleCorrectionValue() } -> std::convertible_to<u32>;
};

/// The tuning of one live beyond the shared constants. The three parameter rates are in ten-thousandths and
/// replace the song's own; the last two columns replace the live constants of the same names.
struct LiveSettingMst {
    KELM_ROW(LiveSettingMst, "live_setting", (u32, SettingId, settingId),
             (List<u32>, VoltageThresholdList, voltageThresholdList),
             (List<float>, VoltageCorrectionValueList, voltageCorrectionValueList),
             (float, CallAddApValue, callAddApValue), (float, CallAddApValueGood, callAddApValueGood),
             (float, CallAddApValueGreat, callAddApValueGreat),
             (float, CallAddApValuePerfect, callAddApValuePerfect),
             (u32, VocalCorrectionValue, vocalCorrectionValue),
             (u32, DanceCorrectionValue, danceCorrectionValue),
             (u32, StyleCorrectionValue, styleCorrectionValue),
             (float, EnableVoltageGaugeRange, enableVoltageGaugeRange),
             (float, VoltageBaseCoefficient, voltageBaseCoefficient));

    static constexpr float DEFAULT_VOLTAGE_CORRECTION_VALUE = 1.0f;

    /// The step of the thresholds that the value has reached; -1 below the first.
    int GetVoltageCorrectionValueIndex(u32 voltageValue) const;
    float GetVoltageCorrectionValue(u32 voltageValue) const;
    float GetCallAddApValue(TimingResult timing) const;
};
static_assert(IUnitCorrectionData<LiveSettingMst>);
using LiveSettingMstListExtensions = MstListExtensions<LiveSettingMst>;
using LiveSettingTable = MasterTable<LiveSettingMst>;

} // namespace kelm
