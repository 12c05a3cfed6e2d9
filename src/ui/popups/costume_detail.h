#pragma once

#include "userdata/record.h"

namespace kelm {

class CostumeData;
class RewardData;
struct CostumeMst;

/// The shared popup of a costume, which pages through `list`. It does not open for null.
namespace CostumeDetailUI {

void Open(const Ptr<CostumeData>& costume, const PtrList<CostumeData>& list = {});
/// These two are for a costume that the player need not own.
void Open(const Ptr<CostumeMst>& mst, const PtrList<CostumeData>& list = {});
void OpenFromCostumeId(u32 costumeId);
/// A costume's reward id is the costume id, in its low 32 bits.
void OpenFromRewardId(u64 rewardId);
void OpenFromRewardData(const Ptr<RewardData>& reward);
/// For a costume that a layout or a list may leave out.
void OpenIfNotNull(const Ptr<CostumeData>& costume, const PtrList<CostumeData>& list = {});
/// Shows the current costume again.
void UpdateDisp();
void Close();

} // namespace CostumeDetailUI

} // namespace kelm
