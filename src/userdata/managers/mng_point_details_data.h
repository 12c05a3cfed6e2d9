/*
 * Gives shared read access to the point details currently held.
 */
#pragma once

#include "userdata/items/currency_data.h"

namespace kelm::MngPointDetailsData {

/// Never null.
const Ptr<PointDetailsData>& Data();

void Clear();
void RegisterNotify();

} // namespace kelm::MngPointDetailsData
