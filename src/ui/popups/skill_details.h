#pragma once

#include "userdata/record.h"

namespace kelm {

class AbilityData;
class CardData;
class MasterSkillData;
class SkillData;
struct AbilityMst;
struct MasterSkillMst;
struct SkillMst;

// The shared popups that say what a skill or an ability does at a level. `isDispLevel` puts the level after
// the name, and the arrows page through `list`. None opens for a missing row.

namespace SkillDetailUI {
void Open(const Ptr<SkillData>& skill, PtrList<SkillData> list = {});
/// A skill of `card`, which the popup holds while it is open.
void Open(const Ptr<kelm::CardData>& card, const Ptr<SkillData>& skill, PtrList<SkillData> list);
void Open(const Ptr<kelm::CardData>& card, const Ptr<SkillData>& skill, u32 level, PtrList<SkillData> list);
/// At level 1.
void Open(const Ptr<SkillMst>& mst, bool isDispLevel, PtrList<SkillData> list = {});
void Open(const Ptr<SkillMst>& mst, u32 level, bool isDispLevel, PtrList<SkillData> list = {});
/// The card of the skill shown, or null when the popup is closed or shows a row alone.
Ptr<kelm::CardData> CardData();
} // namespace SkillDetailUI

namespace AbilityDetailUI {
void Open(const Ptr<AbilityData>& ability, PtrList<AbilityData> list = {});
/// The record at another level than its own.
void Open(const Ptr<AbilityData>& ability, u32 level, bool isDispLevel, PtrList<AbilityData> list = {});
void Open(const Ptr<AbilityMst>& mst, u32 level, bool isDispLevel, PtrList<AbilityData> list = {});
void Close();
} // namespace AbilityDetailUI

namespace MasterSkillDetailUI {
void Open(const Ptr<MasterSkillData>& skill);
/// At level 1.
void Open(const Ptr<MasterSkillMst>& mst, bool isDispLevel);
void Open(const Ptr<MasterSkillMst>& mst, u32 level, bool isDispLevel);
} // namespace MasterSkillDetailUI

} // namespace kelm
