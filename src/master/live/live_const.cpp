#include "master/live/live_const.h"

#include "base/numeric.h"

#include <map>

namespace kelm {

LIVE_CONST_ID LiveConstMst::ConstId() const {
    return EnumUtils<LIVE_CONST_ID>::FromString(Key);
}

float LiveConstMst::GetValue(LiveConstType constType) const {
    switch (constType) {
    case LiveConstType::TUTORIAL: return TutorialLiveValue;
    case LiveConstType::PRODUCE: return ProduceLiveValue;
    case LiveConstType::FREE_BATTLE: return FreeLiveBattleValue;
    case LiveConstType::COOP: return CoopLiveValue;
    case LiveConstType::BATTLE: return BattleLiveValue;
    default: return 0;
    }
}

namespace LiveConstIdExt {
namespace {

using enum LIVE_CONST_ID;

std::map<LIVE_CONST_ID, float> loadedValues;
Ptr<LiveSettingMst> loadedSetting;

} // namespace

void Load(LiveConstType constType, const Ptr<LiveSettingMst>& setting) {
    for (const auto& row : LiveConstTable::List())
        loadedValues.emplace(row->ConstId(), row->GetValue(constType));
    loadedSetting = setting;
}

void Clear() {
    loadedValues.clear();
    loadedSetting = {};
}

bool HasSettingMst() {
    return static_cast<bool>(loadedSetting);
}

bool HasNotSettingMst() {
    return !HasSettingMst();
}

namespace {
bool IsInSetting(LIVE_CONST_ID id) {
    return id == VOLTAGE_BASE_COEFFICIENT || id == ENABLE_VOLTAGE_GAUGE_RANGE;
}
} // namespace

float GetValue(LIVE_CONST_ID id) {
    return HasSettingMst() && IsInSetting(id) ? GetValueFromLiveSettingMst(id) : GetValueFromLiveConstMst(id);
}

float GetValueFromLiveSettingMst(LIVE_CONST_ID id) {
    if (!loadedSetting) return 0;
    if (id == VOLTAGE_BASE_COEFFICIENT) return static_cast<float>(loadedSetting->VoltageBaseCoefficient);
    if (id == ENABLE_VOLTAGE_GAUGE_RANGE) return static_cast<float>(loadedSetting->EnableVoltageGaugeRange);
    return 0;
}

float GetValueFromLiveConstMst(LIVE_CONST_ID id) {
    const auto found = loadedValues.find(id);
    return found != loadedValues.end() ? found->second : 0;
}

float GetValue(LIVE_CONST_ID id, LiveConstType constType) {
    return LiveConstTable::FindOrEmpty(&LiveConstMst::Key, string(EnumName(id)))->GetValue(constType);
}

float NormalAppealExecuteRequiredTime() {
    return GetValue(NORMAL_APPEAL_EXECUTE_REQUIRED_TIME);
}
float DamageCoefficientValue() {
    return GetValue(DAMAGE_CORRECTION_VALUE);
}
float ScoreCoefficientValue() {
    return GetValue(SCORE_CORRECTION_VALUE);
}
float ApAddValuePerSecond() {
    return GetValue(AP_ADD_VALUE_PER_SECOND) / 100.0f;
}
float InitApValue() {
    return GetValue(INIT_AP_VALUE);
}
i32 SpAddValueForNormalAppeal() {
    return ToInt(GetValue(SP_ADD_VALUE_FOR_NORMAL_APPEAL));
}
i32 VoltageChargeAddValuePerSecond() {
    return ToInt(GetValue(VOLTAGE_CHARGE_ADD_VALUE_PER_SECOND));
}
i32 VoltageChargeSubValuePerSecond() {
    return ToInt(GetValue(VOLTAGE_CHARGE_SUB_VALUE_PER_SECOND));
}
i32 EnableVoltageGaugeRange() {
    return ToInt(GetValue(ENABLE_VOLTAGE_GAUGE_RANGE));
}
i32 VoltageBaseCoefficient() {
    return ToInt(GetValue(VOLTAGE_BASE_COEFFICIENT));
}
i32 HpBaseCoefficient() {
    return ToInt(GetValue(HP_BASE_COEFFICIENT));
}

} // namespace LiveConstIdExt

} // namespace kelm
