#pragma once

#include "base/action.h"
#include "userdata/player/title_data.h"

/// The titles that the player owns.
namespace kelm::MngTitleData {

const PtrList<TitleData>& List();
/// Shows each title won since the last call, one after another.
void OpenNewTitleUI(Action<> onCompleted);
void ClearNewList();

void Clear();
void RegisterNotify();

} // namespace kelm::MngTitleData
