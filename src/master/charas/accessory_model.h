#pragma once

#include "master/table.h"

namespace kelm {

KELM_TABLE(HeadAccessoryModel, "head_accessory_model", (u32, ModelId), (string, ModelAssetPath),
           (string, MaterialAssetPath));
KELM_TABLE(FaceAccessoryModel, "face_accessory_model", (u32, ModelId), (string, ModelAssetPath),
           (string, MaterialAssetPath));
KELM_TABLE(BackAccessoryModel, "back_accessory_model", (u32, ModelId), (string, ModelAssetPath),
           (string, MaterialAssetPath));

/// Something that an idol holds in her hand.
KELM_TABLE(HoldingModel, "holding_model", (u32, ModelId), (string, AssetPath));

/// The bones of one idol that are hidden while she wears one accessory.
KELM_TABLE(IndividualAccessoryStg, "individual_accessory_stg", (u32, ModelId), (u32, CharaId),
           (List<string>, HideBones));

} // namespace kelm
