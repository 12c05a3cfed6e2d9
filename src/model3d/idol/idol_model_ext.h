#pragma once

#include "model3d/idol/idol_model_creator.h"
#include "model3d/idol/idol_model_manager.h"

namespace kelm {

class CostumeData;
class IHaveCostumeData;

/// What menu screens do with idols: build one as a holder of costumes wears them, dress her, and find her
/// bones.
namespace IdolModelManagerExt {
/// One idol at the origin, with basic motions and changeable clothes. With `isEnableDispFlag`, accessories
/// that `data` hides are left off. Unused assets are released before `onCompleted`, which never runs once
/// the manager is gone.
void CreateForMenuScene(IdolModelManager& manager, const IHaveCostumeData& data, bool isEnableDispFlag,
                        Action<> onCompleted, IdolModelManager::ModelCallback onCompletedBuild = {});
} // namespace IdolModelManagerExt

namespace IdolModelCreatorExt {
/// Puts on the costume, or takes off an accessory without one. Nothing happens, and `onCompleted` never runs,
/// for a part other than the four, nor once the creator is gone. A body without a costume keeps her clothes
/// and completes, so that a screen dressing her from a card goes on.
void ChangeCostumeAtCostumeData(IdolModelCreator& creator, COSTUME_TYPE costumeType,
                                const Ptr<CostumeData>& costumeData, Action<> onCompleted);
/// The body first, then the three accessories together.
void ChangeCostumeAtCardData(IdolModelCreator& creator, const Ptr<IHaveCostumeData>& cardData,
                             Action<> onCompleted);
/// Only for the three accessories.
void SetVisiblityOfAccessory(IdolModelCreator& creator, COSTUME_TYPE costumeType, bool isVisible);
/// As the card says; nothing when it has no such part.
void SetVisiblityOfAccessory(IdolModelCreator& creator, COSTUME_TYPE costumeType,
                             const IHaveCostumeData& cardData);
} // namespace IdolModelCreatorExt

namespace IdolModelExt {
/// The model at a position of the unit, or the sixth for `NONE`; empty when the list is too short.
Ref<IdolModel> FindAtPositionType(const List<Ref<IdolModel>>& idolModels, POSITION_TYPE type);
/// Where a part of her outfit is worn; her root for a part that is none of the four.
Ref<Transform> GetBone(const IdolModel& idolModel, COSTUME_TYPE costumeType, bool includeInactive = false);
Vec3 GetBonePosition(const IdolModel& idolModel, COSTUME_TYPE costumeType, bool includeInactive = false);
} // namespace IdolModelExt

} // namespace kelm
