/*
 * Takes one figure through a lesson: it is bound to an idol, plays the animation of her lesson,
 * then her result, then idles. PlayIdolEffect keeps the menu data, which PlayResultEffect passes
 * back to GetAnimationName when the member has neither succeeded nor failed. The marks run until
 * StopResultEffect is called.
 */
#include "produce/lesson/member_rig_2d_ui.h"

#include "content/bundles/rig_2d_loader.h"
#include "content/sound/se_player.h"
#include "core/names/rig2d_animation_name.h"
#include "platform/scene/random.h"
#include "produce/lesson/acquire_effect_ui.h"
#include "ui/effects/animation_players.h"
#include "ui/idols/rig_2d_object.h"
#include "userdata/quests/lesson_data.h"

namespace kelm::lesson {

KELM_COMPONENT(MemberRig2DUI)

namespace {
namespace Names = Rig2DAnimationName::sp_chara_0001_SkeletonData; // every figure has these
} // namespace

const std::array<string_view, 3> MemberRig2DUI::MIX_ANIMATION_NAME_LIST = {
    Names::vocal_lesson, Names::dance_lesson, Names::style_lesson};
const std::array<string_view, 3> MemberRig2DUI::HARD_MIX_ANIMATION_NAME_LIST = {
    Names::hard_vocal_lesson, Names::hard_dance_lesson, Names::hard_style_lesson};

void MemberRig2DUI::SetInitDisp(const LessonMemberData& member) {
    const Ptr<CardData> card = member.CardData();
    // Without a card the method ends here, which also skips the hiding below.
    if (!card) return;
    m_rigUI->Setting(m_loader->FindAtCharaId(card->CharaId()));
    SetActive(false);
}

void MemberRig2DUI::PlayIdolEffect(const LessonMenuData& menuData, const LessonMemberData& member) {
    m_lessonMenuData = menuData;
    m_rigUI->Play(GetAnimationName(menuData, member), true, 0.5f);
}

string MemberRig2DUI::GetAnimationName(const LessonMenuData&, const LessonMemberData& member) const {
    const auto random = [](const std::array<string_view, 3>& names) {
        // This relies on Range leaving out its upper bound: with three names the index is 0, 1 or
        // 2, and 3 would run past the array.
        return string(names[Random::Range(0, static_cast<int>(names.size()))]);
    };
    // OrEmpty puts an empty record in place of a missing lesson, so such a member needs no null
    // check and ends in the default case.
    switch (OrEmpty(member.LessonMst()).LessonMenuType()) {
    case LESSON_MENU_TYPE::VOCAL: return Names::vocal_lesson;
    case LESSON_MENU_TYPE::HARD_VOCAL: return Names::hard_vocal_lesson;
    case LESSON_MENU_TYPE::DANCE: return Names::dance_lesson;
    case LESSON_MENU_TYPE::HARD_DANCE: return Names::hard_dance_lesson;
    case LESSON_MENU_TYPE::STYLE: return Names::style_lesson;
    case LESSON_MENU_TYPE::HARD_STYLE: return Names::hard_style_lesson;
    case LESSON_MENU_TYPE::MIX: return random(MIX_ANIMATION_NAME_LIST);
    case LESSON_MENU_TYPE::HARD_MIX: return random(HARD_MIX_ANIMATION_NAME_LIST);
    default: return {};
    }
}

void MemberRig2DUI::PlayResultEffect(const LessonData& course, const LessonMemberData& member,
                                     bool isPlayStackEffect) {
    // Read once, so that the stars and the stack leave from the same point.
    const Vec2 start(m_rigUI->Position());
    m_acquireEffectUI->PlayStarEffect(member, start);
    if (isPlayStackEffect) m_acquireEffectUI->PlayStackEffect(course, start);

    // There is a third state besides success and failure. It gets no mark and no sound, and the
    // figure goes on with a lesson animation. For a mixed lesson the name is drawn again, so a
    // figure that was in the vocal lesson may change to dance or style here.
    const bool isSuccess = member.SuccessType() == SUCCESS_TYPE::NORMAL;
    if (!isSuccess && member.SuccessType() != SUCCESS_TYPE::FAILURE)
        return m_rigUI->Play(GetAnimationName(m_lessonMenuData, member), true, 0);
    m_rigUI->Play(isSuccess ? Names::success : Names::failure, true, 0);
    (isSuccess ? m_successEffect : m_failureEffect)->Play();
    SeTypeExt::Play(isSuccess ? SeType::LESSON_SUCCESS : SeType::LESSON_FAILURE);
}

void MemberRig2DUI::StopResultEffect() {
    // Which of the two was started is not recorded, so both are stopped.
    m_successEffect->Stop();
    m_failureEffect->Stop();
}

void MemberRig2DUI::PlayIdle() {
    m_rigUI->Play(Names::idle, true, 0);
}

void MemberRig2DUI::UpdateTimeScale() {
    m_rigUI->UpdateTimeScale();
}

} // namespace kelm::lesson
