#pragma once

#include "core/enums/lesson_command.h"
#include "core/enums/lesson_effect_value_type.h"
#include "core/enums/lesson_event_effect.h"
#include "core/enums/lesson_menu_type.h"
#include "master/table.h"

namespace kelm {

/// A lesson of the produce course. The client reads its menu; the ranges are for the server's rules.
KELM_TABLE(Lesson, "lesson", (u32, LessonId), (LESSON_MENU_TYPE, LessonMenuType),
           (LESSON_EFFECT_VALUE_TYPE, StaminaEffectValueType),
           (LESSON_EFFECT_VALUE_TYPE, LessonEffectValueType), (u32, ConditionBaseMin),
           (u32, ConditionBaseMax), (u32, UseStaminaMin), (u32, UseStaminaMax), (u32, ChangeUseStaminaMin),
           (u32, ChangeUseStaminaMax));

KELM_TABLE(LessonEventChara, "lesson_event_chara", (u32, CharaEventId), (u32, CharaId), (u32, StoryId));
KELM_TABLE(LessonEventGuest, "lesson_event_guest", (u32, GuestEventId), (u32, GuestCharaId), (u32, StoryId));
/// What a lesson event does to a member; "$chara_name$" in the detail stands for her name.
KELM_TABLE(LessonEventEffect, "lesson_event_effect", (u32, EffectId), (string, EffectDetail),
           (LESSON_COMMAND, EffectTargetCommand), (LESSON_EVENT_EFFECT, EventEffect), (u32, EffectValue),
           (u32, EffectTurn));

KELM_TABLE(LessonCall, "lesson_call", (List<u32>, UseStamina));
KELM_TABLE(LessonRestCondition, "lesson_rest_condition", (u32, Condition), (u32, ConditionRecoveryMin),
           (u32, ConditionRecoveryMax));

/// A size of flying star and the points that it stands for, largest first.
struct LessonAcquireEffectStarMst {
    KELM_ROW(LessonAcquireEffectStarMst, "lesson_acquire_effect_star", (string, EffectStarSizeSpriteName),
             (i32, EffectStarThreshold));
};
using LessonAcquireEffectStarMstListExtensions = MstListExtensions<LessonAcquireEffectStarMst>;

struct LessonAcquireEffectStarTable : MasterTable<LessonAcquireEffectStarMst> {
    /// How many stars fly for so many points; a remainder below the smallest size still gets one.
    static int CountStars(int points) { return CountStars(List(), points); }
    /// The same over rows read earlier.
    static int CountStars(const Rows& rows, int points);
};

/// The items that lessons can drop, in the groups that a quest names. Item 0 is no item.
KELM_TABLE(QuestLessonItem, "quest_lesson_item", (u32, ItemTableId), (u32, ItemId));

} // namespace kelm
