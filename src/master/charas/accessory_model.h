#pragma once

#include "master/table.h"

namespace kelm {

KELM_TABLE(HeadAccessoryModel, "head_accessory_model", (u32, ModelId, modelId),
           (string, ModelAssetPath, modelAssetPath), (string, MaterialAssetPath, materialAssetPath));
KELM_TABLE(FaceAccessoryModel, "face_accessory_model", (u32, ModelId, modelId),
           (string, ModelAssetPath, modelAssetPath), (string, MaterialAssetPath, materialAssetPath));
KELM_TABLE(BackAccessoryModel, "back_accessory_model", (u32, ModelId, modelId),
           (string, ModelAssetPath, modelAssetPath), (string, MaterialAssetPath, materialAssetPath));

/// Something that an idol holds in her hand.
KELM_TABLE(HoldingModel, "holding_model", (u32, ModelId, modelId), (string, AssetPath, assetPath));

/// The bones of one idol that are hidden while she wears one accessory.
KELM_TABLE(IndividualAccessoryStg, "individual_accessory_stg", (u32, ModelId, modelId),
           (u32, CharaId, charaId), (List<string>, HideBones, hideBones));

} // namespace kelm
