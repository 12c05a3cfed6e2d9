/*
 * Works out how a card's always-on abilities change its vocal, dance and style values, and sets
 * the result out as text. For each parameter, the matching ability effects are merged into one
 * rate, which is then applied to the card's own value. The ability list in the text names all the
 * card's abilities, while the rates take in only effects whose trigger is ALWAYS, so a listed
 * ability may add nothing to the totals.
 */
#include "debug/card_param_calculator.h"

#include "base/log.h"
#include "live_rules/effect_totals.h"
#include "live_rules/per_param.h"
#include "live_rules/skill_effects.h"
#include "userdata/cards/ability_data.h"

namespace kelm::DebugCardParamCalculator {

namespace {

/// The always-on effects of the abilities, combined by kind.
u32 RateOf(const PtrList<AbilityData>& abilities, PARAM_TYPE type) {
    List<EffectParamData> effects;
    for (const Ptr<AbilityData>& ability : abilities)
        for (const SkillEffectEntry& effect : OrEmpty(ability->Mst()).GetEffects(ability->Level()))
            if (effect.TriggerType == SKILL_TRIGGER_TYPE::ALWAYS)
                effects.push_back({effect.Effect, effect.EffectVal});
    // The vocal kind is only the starting point: `KindForParam` turns it into the kind for `type`,
    // so one function serves all three parameters.
    return EffectParamDataExt::GetEffectVal(effects, KindForParam(SKILL_EFFECT::VOCAL_PARAM_UPDOWN, type));
}

string ToLine(const ParamData& values) {
    return fmt::format("Vocal : {} / Dance : {} / Style : {}\n", values.Vocal, values.Dance, values.Style);
}

} // namespace

string CreateReport(const CardData& card) {
    const PtrList<AbilityData> abilities = card.AbilityListWithoutNull();
    const auto before = ParamData::From([&](PARAM_TYPE type) { return card.GetParam(type); });
    const auto rates = ParamData::From([&](PARAM_TYPE type) { return RateOf(abilities, type); });
    const auto after = ParamData::From([&](PARAM_TYPE type) { return ApplyRate(before[type], rates[type]); });

    string report = "\n【アビリティ適用後カード能力値】" + string(46, '-') + "\n\n■適用アビリティ一覧\n";
    if (abilities.empty()) report += "アビリティ未設定\n";
    for (const Ptr<AbilityData>& ability : abilities)
        report += fmt::format("「{}(Lv{})」{}\n", ability->AbilityName(), ability->Level(),
                              ability->AbilityDetail());
    report += "※発動条件が「常時」のアビリティのみ適用されます\n\n";
    if (!abilities.empty()) report += "■合計能力補正値\n" + ToLine(rates) + "※補正値 : 10000 = 100%\n\n";
    report += "■カード能力値\n適用前 " + ToLine(before) + "適用後 " + ToLine(after);
    // With this formula a value of 2000 and a rate of 11000 give 2000 * 11000 / 10000 = 2200.
    return report + "※計算式 : 能力値 * 補正値 / 10000\n";
}

void ShowCardParam(const CardData& card) {
    Log::Info("{}", CreateReport(card));
}

} // namespace kelm::DebugCardParamCalculator
