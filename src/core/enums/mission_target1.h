/*
 * Enumerates what a mission goal can be aimed at: cards by rarity, type or owner, then characters,
 * costumes, expeditions, produce runs and events. Members starting with ALL_ take in a whole
 * group, while their plain counterparts mean one specified thing.
 */
#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The first target of the server's mission rules.
KELM_ENUM(MISSION_TARGET1, NONE, ALL_CARD, RARITY_N, RARITY_NP, RARITY_R, RARITY_RP, RARITY_SR, RARITY_SRP,
          RARITY_SSR, RARITY_SSRP, VOCAL_TYPE, DANCE_TYPE, STYLE_TYPE, CHARA_CARD, UNIT_CARD, ALL_CHARA,
          CHARA, UNIT, COSTUME, ALL_COSTUME, ALL_COSTUME_BODY, ALL_COSTUME_ACCESARY, ALL_COSTUME_FACE,
          ALL_COSTUME_HEAD, ALL_COSTUME_BACK, ALL_EXPEDITION, EXPEDITION, ALL_PRODUCE, ALL_PRODUCE_EASY,
          ALL_PRODUCE_NORMAL, ALL_PRODUCE_HARD, PRODUCE, PRODUCE_EASY, PRODUCE_NORMAL, PRODUCE_HARD,
          PRODUCE_LIST, EVENT, SIZEOF);
// The P in a rarity is the plus of its text, so RARITY_SRP is SR+ and sits one above RARITY_SR, 7
// after 6. The produce levels easy, normal and hard read 初級, 中級 and 上級.
KELM_ENUM_COMMENTS(MISSION_TARGET1, "なし", "全カード", "レアリティN", "レアリティN+", "レアリティR",
                   "レアリティR+", "レアリティSR", "レアリティSR+", "レアリティSSR", "レアリティSSR+",
                   "ボーカルタイプ", "ダンスタイプ", "スタイルタイプ", "指定キャラカード",
                   "指定ユニットカード", "全キャラ", "指定キャラ", "指定ユニット", "指定した衣装",
                   "全ての衣装", "全てのコスチューム", "全てのアクセサリー", "全ての顔アクセサリー",
                   "全ての頭アクセサリー", "全ての背中アクセサリー", "全ての遠征先", "指定の遠征先",
                   "全てのプロデュース", "全てのプロデュース初級", "全てのプロデュース中級",
                   "全てのプロデュース上級", "指定のプロデュース", "指定のプロデュース初級",
                   "指定のプロデュース中級", "指定のプロデュース上級", "複数プロデュース", "指定のイベント");

using MissionTarget1Utils = SizeofEnumUtils<MISSION_TARGET1>;
using MissionTarget1Comparer = EnumComparer<MISSION_TARGET1>;

} // namespace kelm
