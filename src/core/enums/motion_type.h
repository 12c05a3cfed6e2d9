/*
 * Sorts motions by the scene they belong to, with a text for each purpose.
 */
#pragma once

#include "base/enum.h"

namespace kelm {

/// What an idol or camera motion is for.
KELM_ENUM(MOTION_TYPE, TPOSE, APPEAL_RESULT, APPEAL_RESULT_OTHER, APPEAL, MUSIC, LIVE_OPENING, HOME,
          VR_LIVE_LESSON, VR_KARAOKE_LESSON, VR_COMMUNICATION, STAGE_EFFECT);
// There is no NONE, so a zero value means TPOSE. APPEAL_RESULT_OTHER is the closing pose of the
// characters who did not make the appeal.
KELM_ENUM_COMMENTS(MOTION_TYPE, "Tポーズ", "アピール結果決めポーズ",
                   "アピール結果決めポーズ（アピール出したキャラ以外）", "アピール", "楽曲",
                   "ライブオープニング", "ホーム画面用", "VRライブレッスン", "VRカラオケレッスン",
                   "VRコミュニケーション", "ステージエフェクト");
using MotionTypeUtils = EnumUtils<MOTION_TYPE>;
using MotionTypeComparer = EnumComparer<MOTION_TYPE>;

} // namespace kelm
