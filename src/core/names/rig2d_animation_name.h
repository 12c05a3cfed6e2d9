/*
 * Builds one namespace of animation names for each skeleton in the list at the end, using the same
 * pair of alternating macros as `KELM_NAMES`. Each step emits a whole namespace and hands the rest
 * of the list to the other macro.
 */
#pragma once

#include "core/names/name_table.h"

/// The animations of the small figures of the idols in the lessons, by the skeleton that holds them:
/// `Rig2DAnimationName::sp_chara_0007_SkeletonData::tired`. Every skeleton has the same sixteen.
namespace kelm::Rig2DAnimationName {

// clang-format off
#define KELM_DETAIL_SKELETON(skeleton)                                                                       \
    namespace skeleton {                                                                                     \
    KELM_NAMES(                                                                                              \
        (condition_adjust_001) (condition_adjust_002) (condition_adjust_003) (dance_lesson) (failure)        \
        (hard_dance_lesson) (hard_style_lesson) (hard_vocal_lesson) (idle) (rest_001) (rest_002) (rest_003)  \
        (style_lesson) (success) (tired) (vocal_lesson))                                                     \
    }
// Two macros are needed because a macro's own name is not expanded again inside its own expansion.
#define KELM_DETAIL_SKELETON_A(skeleton) KELM_DETAIL_SKELETON(skeleton) KELM_DETAIL_SKELETON_B
#define KELM_DETAIL_SKELETON_B(skeleton) KELM_DETAIL_SKELETON(skeleton) KELM_DETAIL_SKELETON_A
#define KELM_DETAIL_SKELETON_A_END
#define KELM_DETAIL_SKELETON_B_END

// `KELM_NAMES` in the body uses `KELM_DETAIL_LAST` too. That nests because the list is expanded as
// an argument, before the outer macro is replaced. After 21 items the name left over is
// `KELM_DETAIL_SKELETON_B`; an even count would leave A.
KELM_DETAIL_LAST(KELM_DETAIL_SKELETON_A
    (sp_chara_0001_SkeletonData) (sp_chara_0002_SkeletonData) (sp_chara_0003_SkeletonData)
    (sp_chara_0004_SkeletonData) (sp_chara_0005_SkeletonData) (sp_chara_0006_SkeletonData)
    (sp_chara_0007_SkeletonData) (sp_chara_0008_SkeletonData) (sp_chara_0009_SkeletonData)
    (sp_chara_0010_SkeletonData) (sp_chara_0011_SkeletonData) (sp_chara_0012_SkeletonData)
    (sp_chara_0013_SkeletonData) (sp_chara_0014_SkeletonData) (sp_chara_0015_SkeletonData)
    (sp_chara_0016_SkeletonData) (sp_chara_0017_SkeletonData) (sp_chara_0018_SkeletonData)
    (sp_chara_0019_SkeletonData) (sp_chara_0020_SkeletonData) (sp_chara_0021_SkeletonData))
// clang-format on

} // namespace kelm::Rig2DAnimationName
