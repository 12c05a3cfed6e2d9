#pragma once

#include "core/enums/live_const_id.h"
#include "core/enums/live_const_type.h"
#include "master/live/live_setting.h"
#include "master/table.h"

namespace kelm {

/// One tuning number of the live rules, with a value for each kind of live.
struct LiveConstMst {
    KELM_ROW(LiveConstMst, "live_const", (string, Key, key), (float, TutorialLiveValue, tutorialLiveValue),
             (float, ProduceLiveValue, produceLiveValue), (float, FreeLiveBattleValue, freeLiveBattleValue),
             (float, CoopLiveValue, coopLiveValue), (float, BattleLiveValue, battleLiveValue),
             (string, Comment, comment));

    /// NONE unless Key is exactly the name of a constant. Worked out on first use.
    LIVE_CONST_ID ConstId() const;
    float GetValue(LiveConstType constType) const;

private:
    mutable optional<LIVE_CONST_ID> m_constId;
};
using LiveConstMstListExtensions = MstListExtensions<LiveConstMst>;
using LiveConstTable = MasterTable<LiveConstMst>;

/// The names by which the table's keys name the constants.
namespace LIVE_CONST_ID_Extensions {
/// Empty for `NONE` and for a number that names no constant.
string ToUpper(LIVE_CONST_ID id);
/// `NONE` unless the text is exactly a constant's name.
LIVE_CONST_ID ToEnum(string_view text);
} // namespace LIVE_CONST_ID_Extensions

/// The constants of the live being played. Its scene calls Load first and Clear at its end; anything not
/// loaded reads 0.
namespace LiveConstIdExt {

/// A setting replaces VOLTAGE_BASE_COEFFICIENT and ENABLE_VOLTAGE_GAUGE_RANGE.
void Load(LiveConstType constType, const Ptr<LiveSettingMst>& setting = {});
void Clear();
bool HasSettingMst();
bool HasNotSettingMst();

/// The setting's value of the two that it replaces, when one is loaded, or else the loaded constant.
float GetValue(LIVE_CONST_ID id);
/// The setting's value of the two that it replaces; 0 for the others and without a setting.
float GetValueFromLiveSettingMst(LIVE_CONST_ID id);
/// The loaded constant; 0 when none was loaded for the id.
float GetValueFromLiveConstMst(LIVE_CONST_ID id);
/// Reads the table itself, whatever is loaded: the first row whose key is `ToUpper` of the id.
float GetValue(LIVE_CONST_ID id, LiveConstType constType);

// Each of these keeps the first value it gives until `Clear`, also across a later `Load`.
float NormalAppealExecuteRequiredTime();
float DamageCoefficientValue();
float ScoreCoefficientValue();
/// The table holds this one in hundredths.
float ApAddValuePerSecond();
float InitApValue();
i32 SpAddValueForNormalAppeal();
i32 VoltageChargeAddValuePerSecond();
i32 VoltageChargeSubValuePerSecond();
i32 EnableVoltageGaugeRange();
i32 VoltageBaseCoefficient();
i32 HpBaseCoefficient();

} // namespace LiveConstIdExt

} // namespace kelm
