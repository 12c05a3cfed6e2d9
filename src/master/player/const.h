#pragma once

#include "core/enums/const_id.h"
#include "master/table.h"

#include <unordered_map>

namespace kelm {

KELM_TABLE(Const, "const", (CONST_ID, ConstId, constId), (u32, Value, value));

/// A tuning number that the server side can change; 0 while the table has no row for it.
u32 GetValue(CONST_ID id);

namespace ConstIdExt {

/// A row of zeros, in place of a constant that the table lacks.
extern const Ptr<ConstMst> DUMMY_MST;
/// The row first found for each constant. It only grows: a constant keeps that row, and its value, for the
/// rest of the run, past a return to the title and a reload of the tables.
extern std::unordered_map<CONST_ID, Ptr<ConstMst>, ConstIdComparer, ConstIdComparer> m_list;

/// The row kept for the id, else the first row of the id in the table, else `DUMMY_MST`; never empty.
Ptr<ConstMst> GetMst(CONST_ID id);
using kelm::GetValue;

} // namespace ConstIdExt

} // namespace kelm
