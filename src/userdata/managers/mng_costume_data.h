#pragma once

#include "base/action.h"
#include "userdata/cards/costume_data.h"

namespace kelm::MngCostumeData {

/// The costumes of all idols.
const PtrList<CostumeData>& List();
/// Shows the costumes got since the last call, if any.
void OpenNewCostumeUI(Action<> onCompleted);
void ClearNewList();

/// What the pushes do: a costume that is not held yet is appended and waits to be announced; an update of
/// one that is not held is ignored.
void OnRecvCostumeInsertR(const kelm::List<CostumeDataP>& costumes);
void OnRecvCostumeUpdateR(const kelm::List<CostumeDataP>& costumes);

void Clear();
void RegisterNotify();

} // namespace kelm::MngCostumeData
