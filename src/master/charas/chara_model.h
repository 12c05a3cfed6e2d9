#pragma once

#include "core/enums/face_blush_type.h"
#include "core/enums/motion_type.h"
#include "core/enums/skin_tex_type.h"
#include "core/enums/skirt_shadow_type.h"
#include "master/table.h"

namespace kelm {

struct CharaMst;

/// The parts and proportions of an idol's 3D model.
struct CharaModelStgMst {
    KELM_ROW(CharaModelStgMst, "chara_model_stg", (u32, CharaId, charaId), (u32, FaceModelId, faceModelId),
             (u32, HairModelId, hairModelId), (SKIN_TEX_TYPE, SkinTexType, skinTexType),
             (FACE_BLUSH_TYPE, FaceBlushType, faceBlushType), (float, BodyScale, bodyScale),
             (float, HeadScale, headScale), (List<float>, BreastScale, breastScale), // x, y, z
             (List<float>, WaistScale, waistScale),                                  // x, y, z
             (float, BreastStiffness, breastStiffness), (float, BreastDragForce, breastDragForce),
             (u32, BasicMotionId, basicMotionId), (u32, AppealResultMotionId, appealResultMotionId),
             (List<string>, DefaultAccessoryBones,
              defaultAccessoryBones)); // hidden while a worn accessory takes their place

    /// The idol's row, or else the table's first.
    static Ptr<CharaModelStgMst> Find(const Ptr<CharaMst>& chara);
};
using CharaModelStgMstListExtensions = MstListExtensions<CharaModelStgMst>;
using CharaModelStgTable = MasterTable<CharaModelStgMst>;

/// A body animation with the face animation that goes with it. Rows two to five of the file are found by
/// position: they are the APPEAL_RESULT_OTHER poses of the four idols who did not appeal.
struct CharaMotionMst {
    KELM_ROW(CharaMotionMst, "chara_motion", (u32, MotionId, motionId), (MOTION_TYPE, MotionType, motionType),
             (string, BodyPath, bodyPath), (string, FacePath, facePath), (string, Use, use));

    bool IsTPose() const { return MotionType() == MOTION_TYPE::TPOSE; }
    bool IsAppeal() const;
    bool IsMusic() const { return MotionType() == MOTION_TYPE::MUSIC; }
    bool IsHome() const { return MotionType() == MOTION_TYPE::HOME; }
};
using CharaMotionMstListExtensions = MstListExtensions<CharaMotionMst>;
using CharaMotionTable = MasterTable<CharaMotionMst>;

KELM_TABLE(CharaFaceModel, "chara_face_model", (u32, ModelId, modelId), (string, AssetPath, assetPath));
KELM_TABLE(CharaHairModel, "chara_hair_model", (u32, ModelId, modelId), (string, AssetPath, assetPath));
/// CosMaterialIndex counts the body's "Default-" materials; all but that one take the skin material.
KELM_TABLE(CharaCostumeModel, "chara_costume_model", (u32, ModelId, modelId),
           (string, ModelAssetPath, modelAssetPath), (string, MaterialAssetPath, materialAssetPath),
           (u32, CosMaterialIndex, cosMaterialIndex), (SKIRT_SHADOW_TYPE, SkirtShadowType, skirtShadowType));

struct SkinMaterialMst {
    KELM_ROW(SkinMaterialMst, "skin_material", (u32, ModelId, modelId),
             (SKIN_TEX_TYPE, SkinTexType, skinTexType), (SKIRT_SHADOW_TYPE, SkirtShadowType, skirtShadowType),
             (string, AssetPath, assetPath));
};
using SkinMaterialMstListExtensions = MstListExtensions<SkinMaterialMst>;

struct SkinMaterialTable : MasterTable<SkinMaterialMst> {
    /// The material of that combination, or else of the first row; empty when the table is.
    static string GetPath(SKIN_TEX_TYPE skinType, SKIRT_SHADOW_TYPE shadowType);
};

} // namespace kelm
