#pragma once

#include "userdata/cards/master_skill_data.h"

namespace kelm::MngMasterSkillData {

/// The master skills of all idols.
const PtrList<MasterSkillData>& List();
/// For a sphere panel that is released offline.
void AddMasterSkillData(Ptr<MasterSkillData> skill);

void Clear();
void RegisterNotify();

} // namespace kelm::MngMasterSkillData
