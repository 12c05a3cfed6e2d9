#pragma once

#include "base/action.h"
#include "base/list.h"

namespace kelm {

class ItemData;

/// Chooses up to five items to take into a live.
namespace ItemSelectScene {
/// Opens over the caller, whom `setActive` hides meanwhile. Going back does not call `onDecide`.
void LoadAdditive(List<Ptr<ItemData>> selected, Action<bool> setActive, Action<List<Ptr<ItemData>>> onDecide);
} // namespace ItemSelectScene

} // namespace kelm
