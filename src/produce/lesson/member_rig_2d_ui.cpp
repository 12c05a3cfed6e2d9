#include "produce/lesson/member_rig_2d_ui.h"

#include "content/bundles/rig_2d_loader.h"
#include "content/sound/se_player.h"
#include "platform/scene/random.h"
#include "platform/widgets/label.h"
#include "ui/effects/animation_players.h"
#include "ui/idols/rig_2d_object.h"
#include "userdata/quests/lesson_data.h"

namespace kelm::lesson {

KELM_COMPONENT(MemberRig2DUI)

namespace {

constexpr float START_SPREAD = 0.5f;

/// Empty for a member without a lesson. A mixed lesson is any of the three.
string GetAnimationName(const LessonMemberData& member) {
    constexpr const char* SUBJECTS[] = {"vocal", "dance", "style"};
    const LESSON_MENU_TYPE menu = OrEmpty(member.LessonMst()).LessonMenuType;
    if (menu < LESSON_MENU_TYPE::VOCAL || menu > LESSON_MENU_TYPE::HARD_MIX) return {};
    // The menus come in pairs, the plain one before the hard one.
    const int index = static_cast<int>(menu) - static_cast<int>(LESSON_MENU_TYPE::VOCAL);
    const int subject = menu >= LESSON_MENU_TYPE::MIX ? Random::Range(0, 3) : index / 2;
    return fmt::format("{}{}_lesson", index % 2 == 1 ? "hard_" : "", SUBJECTS[subject]);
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
    m_rigUI->Play(isSuccess ? "success" : "failure", true, 0);
    (isSuccess ? m_successEffect : m_failureEffect)->Play();
    SeTypeExt::Play(isSuccess ? SeType::LESSON_SUCCESS : SeType::LESSON_FAILURE);
}

void MemberRig2DUI::StopResultEffect() {
    m_successEffect->Stop();
    m_failureEffect->Stop();
}

void MemberRig2DUI::PlayIdle() {
    m_rigUI->Play("idle", true, 0);
}

} // namespace kelm::lesson
