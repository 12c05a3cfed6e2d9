#pragma once

#include "core/enums/const_id.h"
#include "master/table.h"

namespace kelm {

KELM_TABLE(Const, "const", (CONST_ID, ConstId), (u32, Value));

/// A tuning number that the server side can change; 0 while the table has no row for it.
u32 GetValue(CONST_ID id);

} // namespace kelm
