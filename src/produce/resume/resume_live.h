#pragma once

#include "doors/produce_live_scene.h"

namespace kelm {

class LessonData;

/// The live of `course` to start over after a restart: its song, items, bonuses and master skills, the
/// lesson's supporter, and the rival, stage and tuning of its quest live. It may be given up, and is never
/// won by force.
ProduceLiveSceneData CreateResumeLiveSceneData(const LessonData& course);

} // namespace kelm
