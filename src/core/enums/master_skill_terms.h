/*
 * Enumerates the conditions under which a master skill applies, drawn from the player's deck, the
 * rival's deck or the song.
 */
#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The conditions of the server's master skill rules.
KELM_ENUM(MASTER_SKILL_TERMS, NONE, SELF_DECK_CHARA, SELF_DECK_UNIT, SELF_DECK_COSTUME_BODY_SAME,
          SELF_DECK_COSTUME_HEAD_SAME, SELF_DECK_COSTUME_FACE_SAME, SELF_DECK_COSTUME_BACK_SAME,
          SELF_DECK_CHANCE_RANK, RIVAL_DECK_CHARA, RIVAL_DECK_UNIT, RIVAL_PARAM_RATE, MUSIC, MUSIC_UNIT,
          MUSIC_ALL, SIZEOF);
// The texts mention an n, a threshold that is not part of the enum. For RIVAL_PARAM_RATE the
// rival's total must be at least n times the player's, so with n = 2 and a total of 1000 the rival
// needs 2000.
KELM_ENUM_COMMENTS(MASTER_SKILL_TERMS, "なし", "自デッキメインに特定キャラが存在",
                   "自デッキメインに特定ユニットのキャラがn人存在",
                   "自デッキのメインにボディが同じ衣装のキャラがn人存在",
                   "自デッキのメインに頭が同じ衣装のキャラがn人存在",
                   "自デッキのメインに顔が同じ衣装のキャラがn人存在",
                   "自デッキのメインに背中が同じ衣装のキャラがn人存在",
                   "自デッキのチャンスランク合計値がn以上", "敵デッキメインに特定キャラが存在",
                   "敵デッキメインに特定ユニットのキャラがn人存在", "敵の総能力値が自分の総能力値のn倍以上",
                   "特定の楽曲", "特定のユニットの楽曲", "全ての楽曲");
using MasterSkillTermsUtils = SizeofEnumUtils<MASTER_SKILL_TERMS>;
using MasterSkillTermsComparer = EnumComparer<MASTER_SKILL_TERMS>;

} // namespace kelm
