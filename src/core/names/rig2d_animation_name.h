#pragma once

#include "core/names/name_table.h"

/// The animations of the small figures of the idols.
namespace kelm::Rig2DAnimationName {

/// Those of the studio, which every idol's skeleton has alike.
namespace Lesson {
// clang-format off
KELM_NAMES(
    (condition_adjust_001) (condition_adjust_002) (condition_adjust_003) (dance_lesson) (failure)
    (hard_dance_lesson) (hard_style_lesson) (hard_vocal_lesson) (idle) (rest_001) (rest_002) (rest_003)
    (style_lesson) (success) (tired) (vocal_lesson))
// clang-format on
} // namespace Lesson
using namespace Lesson;

// The table of each skeleton, by its data's name: `sp_chara_0007_SkeletonData::tired`.
namespace sp_chara_0001_SkeletonData = Lesson;
namespace sp_chara_0002_SkeletonData = Lesson;
namespace sp_chara_0003_SkeletonData = Lesson;
namespace sp_chara_0004_SkeletonData = Lesson;
namespace sp_chara_0005_SkeletonData = Lesson;
namespace sp_chara_0006_SkeletonData = Lesson;
namespace sp_chara_0007_SkeletonData = Lesson;
namespace sp_chara_0008_SkeletonData = Lesson;
namespace sp_chara_0009_SkeletonData = Lesson;
namespace sp_chara_0010_SkeletonData = Lesson;
namespace sp_chara_0011_SkeletonData = Lesson;
namespace sp_chara_0012_SkeletonData = Lesson;
namespace sp_chara_0013_SkeletonData = Lesson;
namespace sp_chara_0014_SkeletonData = Lesson;
namespace sp_chara_0015_SkeletonData = Lesson;
namespace sp_chara_0016_SkeletonData = Lesson;
namespace sp_chara_0017_SkeletonData = Lesson;
namespace sp_chara_0018_SkeletonData = Lesson;
namespace sp_chara_0019_SkeletonData = Lesson;
namespace sp_chara_0020_SkeletonData = Lesson;
namespace sp_chara_0021_SkeletonData = Lesson;

/// Those of the campus, where the figures walk about and talk.
// clang-format off
KELM_NAMES((talk) (walk) (wave))
// clang-format on

} // namespace kelm::Rig2DAnimationName
