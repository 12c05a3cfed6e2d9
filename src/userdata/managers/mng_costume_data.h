#pragma once

#include "base/action.h"
#include "userdata/cards/costume_data.h"

namespace kelm::MngCostumeData {

/// The costumes of all idols.
const PtrList<CostumeData>& List();
/// Shows the costumes got since the last call, if any.
void OpenNewCostumeUI(Action<> onCompleted);
void ClearNewList();

void Clear();
void RegisterNotify();

} // namespace kelm::MngCostumeData
