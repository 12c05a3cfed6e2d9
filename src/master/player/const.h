#pragma once

#include "core/enums/const_id.h"
#include "master/table.h"

namespace kelm {

KELM_TABLE(Const, "const", (CONST_ID, ConstId), (u32, Value));

/// A tuning number that the server side can change; 0 while the table has no row for it.
u32 GetValue(CONST_ID id);

namespace ConstIdExt {

/// A row of zeros, in place of a constant that the table lacks.
extern const Ptr<ConstMst> DUMMY_MST;

/// The first row of the id, or `DUMMY_MST`; never empty.
Ptr<ConstMst> GetMst(CONST_ID id);
using kelm::GetValue;

} // namespace ConstIdExt

} // namespace kelm
