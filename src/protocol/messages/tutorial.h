#pragma once

#include "core/enums/tutorial_flag.h"
#include "protocol/message.h"

// Progress through the tutorial.
namespace kelm {

KELM_REQUEST(tutorial_set_flag, TutorialSetFlag, 23000, "チュートリアルフラグ設定",
             (TUTORIAL_FLAG, tutorial_flag, TutorialFlag));
KELM_REQUEST(tutorial_select_favorite_chara, TutorialSelectFavoriteChara, 23010,
             "チュートリアル推しキャラ選択", (u32, chara_id));
KELM_REQUEST(tutorial_live_result, TutorialLiveResult, 23020, "チュートリアルライブ結果");
KELM_REQUEST(tutorial_gacha_run, TutorialGachaRun, 23030, "チュートリアルガチャ実行");

} // namespace kelm
