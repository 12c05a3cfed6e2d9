#include "produce/lesson/member_rig_2d_ui.h"

#include "content/bundles/rig_2d_loader.h"
#include "content/sound/se_player.h"
#include "core/names/rig2d_animation_name.h"
#include "platform/scene/random.h"
#include "platform/widgets/label.h"
#include "ui/effects/animation_players.h"
#include "ui/idols/rig_2d_object.h"
#include "userdata/quests/lesson_data.h"

namespace kelm::lesson {

KELM_COMPONENT(MemberRig2DUI)

namespace {

constexpr float START_SPREAD = 0.5f;

namespace Names = Rig2DAnimationName::sp_chara_0001_SkeletonData; // every figure has these

/// Empty for a member without a lesson. A mixed lesson is any of the three.
string GetAnimationName(const LessonMemberData& member) {
    // By subject (vocal, dance, style), plain and then hard.
    constexpr const char* LESSONS[2][3] = {
        {Names::vocal_lesson, Names::dance_lesson, Names::style_lesson},
        {Names::hard_vocal_lesson, Names::hard_dance_lesson, Names::hard_style_lesson}};
    const LESSON_MENU_TYPE menu = OrEmpty(member.LessonMst()).LessonMenuType;
    if (menu < LESSON_MENU_TYPE::VOCAL || menu > LESSON_MENU_TYPE::HARD_MIX) return {};
    // The menus come in pairs, the plain one before the hard one.
    const int index = static_cast<int>(menu) - static_cast<int>(LESSON_MENU_TYPE::VOCAL);
    const int subject = menu >= LESSON_MENU_TYPE::MIX ? Random::Range(0, 3) : index / 2;
    return LESSONS[index % 2][subject];
}

} // namespace

void MemberRig2DUI::SetInitDisp(const LessonMemberData& member, const Rig2DLoader& loader) {
    const Ptr<CardData> card = member.CardData();
    m_isFilled = bool(card);
    SetActive(m_isFilled);
    if (!card) return;
    m_rigUI->Setting(loader.FindAtCharaId(card->CharaId()));
    m_nameLabelUI->SetText(OrEmpty(member.CharaMst()).FirstName);
    PlayIdle();
}

void MemberRig2DUI::PlayIdolEffect(const LessonMemberData& member) {
    m_rigUI->Play(GetAnimationName(member), true, START_SPREAD);
}

void MemberRig2DUI::PlayResultEffect(const LessonMemberData& member) {
    const bool isSuccess = member.SuccessType() == SUCCESS_TYPE::NORMAL;
    if (!isSuccess && member.SuccessType() != SUCCESS_TYPE::FAILURE)
        return m_rigUI->Play(GetAnimationName(member), true, 0);
    m_rigUI->Play(isSuccess ? Names::success : Names::failure, true, 0);
    (isSuccess ? m_successEffect : m_failureEffect)->Play();
    SeTypeExt::Play(isSuccess ? SeType::LESSON_SUCCESS : SeType::LESSON_FAILURE);
}

void MemberRig2DUI::StopResultEffect() {
    m_successEffect->Stop();
    m_failureEffect->Stop();
}

void MemberRig2DUI::PlayIdle() {
    m_rigUI->Play(Names::idle, true, 0);
}

} // namespace kelm::lesson
