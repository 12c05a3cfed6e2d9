/*
 * Numbers the tutorial's steps and explanations from NONE up to SIZEOF, gives them Japanese labels
 * and binds the shared enum helpers to them. The values follow from the order of the list, so a
 * member put in the middle shifts those after it.
 */
#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// A finished step of the tutorial, or an explanation that has been shown.
KELM_ENUM(TUTORIAL_FLAG, NONE, LIVE_PLAY, ADV_AFTER_LIVE_PLAY, FAVORITE_CHARA_SELECT, DECK_EDIT_PLAY,
          LESSON_PLAY, IDOL_SPHERE_PLAY, GACHA_PLAY, TUTORIAL_END, CARD_MIX_DETAIL, CARD_TRAINING_DETAIL,
          CARD_TALENT_MIX_DETAIL, EXPEDITION_DETAIL, LIVE_CONTROL_TYPE_DETAIL, EXPEDITION_DETAIL_HOME,
          LIVE_CONTROL_TYPE_DETAIL_HOME, CARD_TALENT_MIX_DETAIL_HOME, LESSON_SUB_PLAY,
          LESSON_GUEST_CHARA_EVENT, LESSON_DECK_CHARA_EVENT, CAMPUS_DETAIL, SIZEOF);
// Labels match members by position, one for each before SIZEOF; a new member needs its label at
// the same place.
KELM_ENUM_COMMENTS(TUTORIAL_FLAG, "なし", "ライブ終了", "ライブ後ADV終了", "推しキャラ選択", "デッキ編成",
                   "レッスン終了", "アイドルスフィア実行", "ガチャ実行", "チュートリアル終了",
                   "カード練習詳細表示", "カード特訓詳細表示", "カード潜在能力解放詳細表示", "遠征詳細表示",
                   "ライブ操作タイプ詳細表示", "遠征詳細表示（ホーム画面）",
                   "ライブ操作タイプ詳細表示（ホーム画面）", "カード潜在能力解放詳細表示（ホーム画面）",
                   "レッスン2回目終了", "レッスンゲストキャライベント", "レッスンデッキキャライベント",
                   "学園詳細");

/// A second name of its helpers.
using TutorialFlagUtils = SizeofEnumUtils<TUTORIAL_FLAG>;
using TutorialFlagComparer = EnumComparer<TUTORIAL_FLAG>;

} // namespace kelm
