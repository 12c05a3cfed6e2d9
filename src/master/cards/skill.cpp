/*
 * Resolves the level rows of skills, abilities and master skills, and turns them into effect
 * entries, highest levels and filled-in descriptions. The three kinds share the templates below,
 * which take the id column as a member pointer because each level table names it differently. For
 * skills and abilities, a list of table ids becomes a list of rows with the same indexes, from
 * which both the effects and the text are built. A master skill has a single table id and its own
 * placeholders.
 */
#include "master/cards/skill.h"

#include "core/sequence.h"
#include "core/strings.h"
#include "master/cards/ability.h"
#include "master/cards/master_skill.h"

namespace kelm {

namespace {

template <class LevelRow>
Ptr<LevelRow> FindLevel(u32 (LevelRow::*idColumn)() const, u32 id, u32 level) {
    return MasterTable<LevelRow>::FindIf(
        [&](const LevelRow& row) { return (row.*idColumn)() == id && row.Level() == level; });
}

// A missing row stays in the list as an empty pointer. Dropping it here would shift later rows
// onto the wrong effect, since callers use the index to read the parallel columns.
template <class LevelRow>
List<Ptr<LevelRow>> FindLevels(u32 (LevelRow::*idColumn)() const, const List<u32>& ids, u32 level) {
    List<Ptr<LevelRow>> rows;
    for (u32 id : ids) rows.push_back(FindLevel(idColumn, id, level));
    return rows;
}

// The maximum spans all the given tables: with one ending at level 5 and another at 10 the answer
// is 10, and at level 10 the first effect has no row.
template <class LevelRow>
u32 HighestLevel(u32 (LevelRow::*idColumn)() const, const List<u32>& ids) {
    auto rows = MasterTable<LevelRow>::FindAllIf(
        [&](const LevelRow& row) { return Contains(ids, (row.*idColumn)()); });
    return rows.empty() ? 1 : MaxOf(rows, &LevelRow::Level);
}

template <ISkillMst Skill>
List<SkillEffectEntry> EffectsOf(const Skill& skill, u32 level) {
    List<SkillEffectEntry> effects;
    auto rows = skill.GetLevelTableMstList(level);
    // The level table ids decide how many effects are considered; further items in the other
    // columns are ignored. The index must stay that of the column item even after a row is
    // skipped.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]) continue;
        effects.push_back(
            {ElementAtOrDefault(skill.SkillTarget(), i), ElementAtOrDefault(skill.SkillEffectRange(), i),
             ElementAtOrDefault(skill.SkillEffectParam(), i), ElementAtOrDefault(skill.SkillEffect(), i),
             ElementAtOrDefault(skill.SkillEffectTimeType(), i), rows[i]->EffectVal(), rows[i]->EffectTime(),
             skill.SkillTriggerType(), skill.SkillTriggerParam1(), skill.SkillTriggerParam2()});
    }
    return effects;
}

template <class LevelRow>
string FillDetail(string text, const List<Ptr<LevelRow>>& rows, string (*showChange)(u32)) {
    for (size_t i = 0; i < rows.size(); ++i) {
        // Without a row the placeholders of this effect stay in the text as they are.
        if (!rows[i]) continue;
        text = Replace(text, fmt::format("$effect_val_{}$", i + 1), showChange(rows[i]->EffectVal()));
        text = Replace(text, fmt::format("$effect_time_{}$", i + 1), std::to_string(rows[i]->EffectTime()));
        text =
            Replace(text, fmt::format("$condition_val_{}$", i + 1), std::to_string(rows[i]->ConditionVal()));
    }
    return text;
}

// The cast to signed comes first, because a reduction would wrap around in u32. The division drops
// the fraction before 100 is taken off: 12550 gives 125 and then "25", 8000 gives "20", and 10050
// gives "0".
string WholePercent(u32 effectVal) {
    return std::to_string(std::abs(static_cast<i32>(effectVal) / 100 - 100));
}

/// Two decimals, and no zero before the point.
string FinePercent(u32 effectVal) {
    // 11250 gives "12.50", while 10050 gives "0.50" and is cut to ".50"; an unchanged 10000 ends
    // as ".00".
    string text = fmt::format("{:.2f}", std::abs(static_cast<float>(effectVal) / 100.0f - 100.0f));
    return text.starts_with("0.") ? text.substr(1) : text;
}

// Shows the numbers raw, with no conversion to a percentage change as in the two functions above.
string FillMasterDetail(const string& text, const Ptr<MasterSkillLevelTableMst>& row) {
    if (!row) return text;
    return Replace(Replace(text, "$effect_val$", std::to_string(row->EffectVal())), "$rate$",
                   std::to_string(row->Rate()));
}

} // namespace

u32 SkillMst::MaxLevel() const {
    // The level table must be loaded before the first call, or the fallback of 1 is what gets
    // kept.
    if (!m_maxLevel) m_maxLevel = HighestLevel(&SkillLevelTableMst::SkillLevelTableId, SkillLevelTableId());
    return *m_maxLevel;
}

List<Ptr<SkillLevelTableMst>> SkillMst::GetLevelTableMstList(u32 level) const {
    return FindLevels(&SkillLevelTableMst::SkillLevelTableId, SkillLevelTableId(), level);
}

List<SkillEffectEntry> SkillMst::GetEffects(u32 level) const {
    return EffectsOf(*this, level);
}

string SkillMst::GetDetail(u32 level) const {
    return FillDetail(SkillDetailFormat(), GetLevelTableMstList(level), WholePercent);
}

u32 AbilityMst::MaxLevel() const {
    if (!m_maxLevel)
        m_maxLevel = HighestLevel(&AbilityLevelTableMst::AbilityLevelTableId, AbilityLevelTableId());
    return *m_maxLevel;
}

List<Ptr<AbilityLevelTableMst>> AbilityMst::GetLevelTableMstList(u32 level) const {
    return FindLevels(&AbilityLevelTableMst::AbilityLevelTableId, AbilityLevelTableId(), level);
}

List<SkillEffectEntry> AbilityMst::GetEffects(u32 level) const {
    return EffectsOf(*this, level);
}

string AbilityMst::GetDetail(u32 level) const {
    // Abilities need the decimals: an effect value of 10050 reads ".50" here but would read "0" in
    // a skill's text.
    return FillDetail(AbilityDetailFormat(), GetLevelTableMstList(level), FinePercent);
}

u32 MasterSkillMst::MaxLevel() const {
    if (!m_maxLevel)
        m_maxLevel =
            HighestLevel(&MasterSkillLevelTableMst::MasterSkillLevelTableId, {MasterSkillLevelTableId()});
    return *m_maxLevel;
}

Ptr<MasterSkillLevelTableMst> MasterSkillMst::GetLevelTableMst(u32 level) const {
    auto row =
        FindLevel(&MasterSkillLevelTableMst::MasterSkillLevelTableId, MasterSkillLevelTableId(), level);
    // A row returned here does not prove that the level exists, since the fallback is matched on
    // neither id nor level.
    return row ? row : MasterSkillLevelTableTable::First();
}

string MasterSkillMst::GetDetail(u32 level) const {
    return FillMasterDetail(MasterSkillDetail(), GetLevelTableMst(level));
}

string MasterSkillMst::GetDetailSimple(u32 level) const {
    return FillMasterDetail(MasterSkillDetailSimple(), GetLevelTableMst(level));
}

} // namespace kelm
