#pragma once

#include "base/action.h"
#include "core/enums/local_system_text_id.h"

namespace kelm::MngContactCode {

/// The code by which support finds the player. It outlives the return to the title.
const string& Code();
bool IsExist();
/// The first text with the user id or, if there is a code, the second with the user id and the code.
string GetMessage(LOCAL_SYSTEM_TEXT_ID message, LOCAL_SYSTEM_TEXT_ID messageWithContactCode);

void Load(const Action<>& onCompleted = {});
void Save(const string& code, const Action<>& onCompleted = {});

} // namespace kelm::MngContactCode
