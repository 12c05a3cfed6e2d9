#pragma once

#include "core/enums/lesson_command.h"
#include "core/enums/lesson_effect_value_type.h"
#include "core/enums/lesson_event_effect.h"
#include "core/enums/lesson_menu_type.h"
#include "master/table.h"

namespace kelm {

/// A lesson of the produce course. The client reads its menu; the ranges are for the server's rules.
KELM_TABLE(Lesson, "lesson", (u32, LessonId, lessonId), (LESSON_MENU_TYPE, LessonMenuType, lessonMenuType),
           (LESSON_EFFECT_VALUE_TYPE, StaminaEffectValueType, staminaEffectValueType),
           (LESSON_EFFECT_VALUE_TYPE, LessonEffectValueType, lessonEffectValueType),
           (u32, ConditionBaseMin, conditionBaseMin), (u32, ConditionBaseMax, conditionBaseMax),
           (u32, UseStaminaMin, useStaminaMin), (u32, UseStaminaMax, useStaminaMax),
           (u32, ChangeUseStaminaMin, changeUseStaminaMin), (u32, ChangeUseStaminaMax, changeUseStaminaMax));

KELM_TABLE(LessonEventChara, "lesson_event_chara", (u32, CharaEventId, charaEventId), (u32, CharaId, charaId),
           (u32, StoryId, storyId));
KELM_TABLE(LessonEventGuest, "lesson_event_guest", (u32, GuestEventId, guestEventId),
           (u32, GuestCharaId, guestCharaId), (u32, StoryId, storyId));
/// What a lesson event does to a member; "$chara_name$" in the detail stands for her name.
KELM_TABLE(LessonEventEffect, "lesson_event_effect", (u32, EffectId, effectId),
           (string, EffectDetail, effectDetail), (LESSON_COMMAND, EffectTargetCommand, effectTargetCommand),
           (LESSON_EVENT_EFFECT, EventEffect, eventEffect), (u32, EffectValue, effectValue),
           (u32, EffectTurn, effectTurn));

KELM_TABLE(LessonCall, "lesson_call", (List<u32>, UseStamina, useStamina));
KELM_TABLE(LessonRestCondition, "lesson_rest_condition", (u32, Condition, condition),
           (u32, ConditionRecoveryMin, conditionRecoveryMin),
           (u32, ConditionRecoveryMax, conditionRecoveryMax));

/// A size of flying star and the points that it stands for, largest first.
struct LessonAcquireEffectStarMst {
    KELM_ROW(LessonAcquireEffectStarMst, "lesson_acquire_effect_star",
             (string, EffectStarSizeSpriteName, effectStarSizeSpriteName),
             (i32, EffectStarThreshold, effectStarThreshold));
};
using LessonAcquireEffectStarMstListExtensions = MstListExtensions<LessonAcquireEffectStarMst>;

struct LessonAcquireEffectStarTable : MasterTable<LessonAcquireEffectStarMst> {
    /// How many stars fly for so many points; a remainder below the smallest size still gets one.
    static int CountStars(int points) { return CountStars(List(), points); }
    /// The same over rows read earlier.
    static int CountStars(const Rows& rows, int points);
};

/// The items that lessons can drop, in the groups that a quest names. Item 0 is no item.
KELM_TABLE(QuestLessonItem, "quest_lesson_item", (u32, ItemTableId, itemTableId), (u32, ItemId, itemId));

} // namespace kelm
