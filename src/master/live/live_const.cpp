/*
 * Copies one kind of live's column from the constant table into a process-wide map and serves it
 * by id. A loaded setting takes precedence over the map for two of the ids. The typed getters sit
 * on top: each converts what GetValue gives and keeps the result. Map, setting and kept results
 * belong to one live and are dropped together by Clear.
 */
#include "master/live/live_const.h"

#include "base/numeric.h"

#include <unordered_map>

namespace kelm {

string LIVE_CONST_ID_Extensions::ToUpper(LIVE_CONST_ID id) {
    return id == LIVE_CONST_ID::NONE ? "" : EnumUtils<LIVE_CONST_ID>::ToUpper(id);
}

LIVE_CONST_ID LIVE_CONST_ID_Extensions::ToEnum(string_view text) {
    return EnumUtils<LIVE_CONST_ID>::FromString(text);
}

LIVE_CONST_ID LiveConstMst::ConstId() const {
    // NONE is kept like any other result, so an unknown key is not parsed again.
    if (!m_constId) m_constId = LIVE_CONST_ID_Extensions::ToEnum(Key());
    return *m_constId;
}

float LiveConstMst::GetValue(LiveConstType constType) const {
    switch (constType) {
    case LiveConstType::TUTORIAL: return TutorialLiveValue();
    case LiveConstType::PRODUCE: return ProduceLiveValue();
    case LiveConstType::FREE_BATTLE: return FreeLiveBattleValue();
    case LiveConstType::COOP: return CoopLiveValue();
    case LiveConstType::BATTLE: return BattleLiveValue();
    default: return 0;
    }
}

namespace LiveConstIdExt {
namespace {

using enum LIVE_CONST_ID;

// Holds only the column of the kind given to Load; the two-argument GetValue reaches the others.
std::unordered_map<LIVE_CONST_ID, float, LiveConstIdComparer, LiveConstIdComparer> loadedValues;
Ptr<LiveSettingMst> loadedSetting;

/// The typed constants, each as it was first read.
struct Caches {
    // An empty optional means not read yet, so a value of 0 is kept too.
    optional<float> normalAppealExecuteRequiredTime, damageCoefficientValue, scoreCoefficientValue,
        apAddValuePerSecond, initApValue;
    optional<i32> spAddValueForNormalAppeal, voltageChargeAddValuePerSecond, voltageChargeSubValuePerSecond,
        enableVoltageGaugeRange, voltageBaseCoefficient, hpBaseCoefficient;
} caches;

template <class T, class Convert>
T Cached(optional<T>& cache, LIVE_CONST_ID id, Convert convert) {
    // Goes through GetValue, so a setting's replacement is taken in before converting. The first
    // read must follow Load: an earlier one would keep 0 until Clear.
    if (!cache) cache = convert(GetValue(id));
    return *cache;
}

float AsIs(float value) {
    return value;
}

i32 CutOff(float value) {
    return ToInt(value);
}

} // namespace

void Load(LiveConstType constType, const Ptr<LiveSettingMst>& setting) {
    // emplace never overwrites: of two rows with one id the first counts, and without a Clear in
    // between the previous live's constants stay, although the setting below is replaced.
    for (const auto& row : LiveConstTable::List())
        loadedValues.emplace(row->ConstId(), row->GetValue(constType));
    loadedSetting = setting;
}

void Clear() {
    loadedValues.clear();
    loadedSetting = {};
    // Has to go with the map, or the next live would get this one's converted numbers.
    caches = {};
}

bool HasSettingMst() {
    return static_cast<bool>(loadedSetting);
}

bool HasNotSettingMst() {
    return !HasSettingMst();
}

namespace {
// Must list the same ids as the branches of GetValueFromLiveSettingMst: one added only here would
// read 0 whenever a setting is loaded.
bool IsInSetting(LIVE_CONST_ID id) {
    return id == VOLTAGE_BASE_COEFFICIENT || id == ENABLE_VOLTAGE_GAUGE_RANGE;
}
} // namespace

float GetValue(LIVE_CONST_ID id) {
    // The presence of a setting decides, not its number: a 0 in its column still wins over the
    // constant.
    return HasSettingMst() && IsInSetting(id) ? GetValueFromLiveSettingMst(id) : GetValueFromLiveConstMst(id);
}

float GetValueFromLiveSettingMst(LIVE_CONST_ID id) {
    if (!loadedSetting) return 0;
    if (id == VOLTAGE_BASE_COEFFICIENT) return static_cast<float>(loadedSetting->VoltageBaseCoefficient());
    if (id == ENABLE_VOLTAGE_GAUGE_RANGE) return static_cast<float>(loadedSetting->EnableVoltageGaugeRange());
    return 0;
}

float GetValueFromLiveConstMst(LIVE_CONST_ID id) {
    // Looks up with find because operator[] would insert a 0 that a later Load could not replace.
    const auto found = loadedValues.find(id);
    return found != loadedValues.end() ? found->second : 0;
}

float GetValue(LIVE_CONST_ID id, LiveConstType constType) {
    return LiveConstTable::FindOrEmpty(&LiveConstMst::Key, LIVE_CONST_ID_Extensions::ToUpper(id))
        ->GetValue(constType);
}

float NormalAppealExecuteRequiredTime() {
    return Cached(caches.normalAppealExecuteRequiredTime, NORMAL_APPEAL_EXECUTE_REQUIRED_TIME, AsIs);
}
float DamageCoefficientValue() {
    return Cached(caches.damageCoefficientValue, DAMAGE_CORRECTION_VALUE, AsIs);
}
float ScoreCoefficientValue() {
    return Cached(caches.scoreCoefficientValue, SCORE_CORRECTION_VALUE, AsIs);
}
float ApAddValuePerSecond() {
    // Divides before keeping, so callers get whole points: 150 in the table is 1.5 AP per second.
    return Cached(caches.apAddValuePerSecond, AP_ADD_VALUE_PER_SECOND,
                  [](float value) { return value / 100.0f; });
}
float InitApValue() {
    return Cached(caches.initApValue, INIT_AP_VALUE, AsIs);
}
i32 SpAddValueForNormalAppeal() {
    return Cached(caches.spAddValueForNormalAppeal, SP_ADD_VALUE_FOR_NORMAL_APPEAL, CutOff);
}
i32 VoltageChargeAddValuePerSecond() {
    return Cached(caches.voltageChargeAddValuePerSecond, VOLTAGE_CHARGE_ADD_VALUE_PER_SECOND, CutOff);
}
i32 VoltageChargeSubValuePerSecond() {
    return Cached(caches.voltageChargeSubValuePerSecond, VOLTAGE_CHARGE_SUB_VALUE_PER_SECOND, CutOff);
}
i32 EnableVoltageGaugeRange() {
    return Cached(caches.enableVoltageGaugeRange, ENABLE_VOLTAGE_GAUGE_RANGE, CutOff);
}
i32 VoltageBaseCoefficient() {
    return Cached(caches.voltageBaseCoefficient, VOLTAGE_BASE_COEFFICIENT, CutOff);
}
i32 HpBaseCoefficient() {
    return Cached(caches.hpBaseCoefficient, HP_BASE_COEFFICIENT, CutOff);
}

} // namespace LiveConstIdExt

} // namespace kelm
