#pragma once

#include "userdata/cards/master_skill_data.h"

namespace kelm::MngMasterSkillData {

/// The master skills of all idols.
const PtrList<MasterSkillData>& List();
/// For a sphere panel that is released offline.
void AddMasterSkillData(Ptr<MasterSkillData> skill);
/// A held (idol, skill) pair takes its record; a new pair is appended.
void OnRecvMasterSkillInsertR(const kelm::List<MasterSkillDataP>& records);
/// A held pair takes its record; a pair not held is ignored.
void OnRecvMasterSkillUpdateR(const kelm::List<MasterSkillDataP>& records);

void Clear();
void RegisterNotify();

} // namespace kelm::MngMasterSkillData
