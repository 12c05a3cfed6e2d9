#pragma once

#include "userdata/record.h"

namespace kelm {

class CostumeData;
struct CostumeMst;

/// The shared popup of a costume, which pages through `list`. It does not open for null or an unknown
/// costume.
namespace CostumeDetailUI {

void Open(const Ptr<CostumeData>& costume, const PtrList<CostumeData>& list = {});
/// These two are for a costume that the player need not own.
void Open(const Ptr<CostumeMst>& mst, const PtrList<CostumeData>& list = {});
void OpenFromCostumeId(u32 costumeId);
void Close();

} // namespace CostumeDetailUI

} // namespace kelm
