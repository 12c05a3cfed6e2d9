#include "produce/lesson/lesson_process_controller.h"

#include "base/text_scan.h"
#include "platform/scene/random.h"
#include "produce/lesson/acquire_ui.h"
#include "produce/lesson/member_rig_2d_ui.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_lesson_data.h"
#include "userdata/quests/lesson_data.h"

namespace kelm::lesson {

KELM_COMPONENT(LessonProcessController)

void LessonProcessController::SetInitDisp(const LessonData& course, const Rig2DLoader& loader) {
    for (int i = 0; i < m_members.Count(); ++i)
        if (const auto member = ElementAtOrDefault(course.MemberList(), i))
            m_members[i]->SetInitDisp(*member, loader);
    m_resultTitleUI->SetText(SYSTEM_TEXT_ID::LESSON_RESULT_WINDOW_TITLE);
    for (const auto& line : m_resultLines) line->SetEmpty();
}

void LessonProcessController::PlayAll(const LessonMenuData& menuData, bool isAuto, Action<> onCompleted) {
    m_before = menuData.m_oldLessonData;
    m_allLessonMst = menuData.m_allLessonMst;
    m_after = MngLessonData::Data();
    m_isAuto = isAuto;
    m_onCompleted = std::move(onCompleted);
    m_isCompleted = false;
    m_index = 0;
    m_stackEffectIndex = Random::Range(0, m_members.Count());
    for (int i = 0; i < m_members.Count(); ++i) m_members[i]->PlayIdolEffect(*m_before->MemberList()[i]);
    PlayMemberEffect();
}

bool LessonProcessController::HasMembersLeft() const {
    return m_after && m_index < m_members.Count();
}

void LessonProcessController::PlayMemberEffect() {
    if (!HasMembersLeft()) return OnComplete();
    m_tween.Kill();
    StopResultEffect();
    PresentMember(m_index++);
    m_tween = Tweens::Sequence()
                  .AppendInterval(m_interval)
                  .AppendCallback(Weak(this, &LessonProcessController::StopResultEffect))
                  .AppendInterval(m_endWaitTime)
                  .OnComplete(Weak(this, [this] {
                      if (m_isAuto && !m_isCompleted) PlayMemberEffect();
                  }));
}

void LessonProcessController::OnComplete() {
    m_isCompleted = true;
    m_onCompleted.Take()();
}

void LessonProcessController::PresentMember(int index) {
    const LessonMemberData& member = *m_after->MemberList()[index];
    const u32 items = index == m_stackEffectIndex ? m_after->ItemAddNum() : 0;
    const u32 cards = index == m_stackEffectIndex ? m_after->CardAddNum() : 0;
    const Vec3 start = m_members[index]->Position();
    m_acquireUI->PlayStarEffect(member, start);
    if (index == m_stackEffectIndex) m_acquireUI->PlayStackEffect(*m_after, start);
    m_members[index]->PlayResultEffect(member);

    const string report = member.GetResultText(*m_before, items, cards);
    const auto lines = Tokenize(report, "\n");
    for (size_t i = 0; i < m_resultLines.size(); ++i)
        m_resultLines[i]->SetText(i < lines.size() ? lines[i] : "");
}

void LessonProcessController::Stop() {
    m_tween.Kill();
    m_onCompleted = nullptr;
    m_after = nullptr;
    StopResultEffect();
}

void LessonProcessController::StopResultEffect() {
    for (const auto& member : m_members) member->StopResultEffect();
}

void LessonProcessController::PlayIdleAll() {
    for (const auto& member : m_members) member->PlayIdle();
}

void LessonProcessController::SetFiguresShown(bool shown) {
    for (const auto& member : m_members) member->SetShown(shown);
}

} // namespace kelm::lesson
