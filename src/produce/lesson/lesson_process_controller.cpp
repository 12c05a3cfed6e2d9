/*
 * Steps through the five members after a lesson, showing each one's effect and report together.
 * PlayAll sets the state and shows the first; each further PlayMemberEffect, from the tween's end
 * or from outside, shows the next, and the call after the fifth completes.
 */
#include "produce/lesson/lesson_process_controller.h"

#include "platform/scene/random.h"
#include "produce/lesson/lesson_result_ui.h"
#include "produce/lesson/member_rig_2d_ui_list.h"
#include "userdata/managers/mng_lesson_data.h"
#include "userdata/quests/lesson_data.h"

namespace kelm::lesson {

KELM_COMPONENT(LessonProcessController)

void LessonProcessController::Ready() {
    m_memberRig2DUIList->StopResultEffect();
    m_lessonResultUI->SetInitDisp();
}

void LessonProcessController::PlayAll(const LessonMenuData& menuData, bool isAuto, Action<> onCompleted) {
    m_lessonData = MngLessonData::Data();
    m_memberList = m_lessonData->MemberList();
    m_oldLessonData = menuData.m_oldLessonData;
    m_allLessonMst = menuData.m_allLessonMst;
    m_index = 0;
    m_isAuto = isAuto;
    m_onCompleted = std::move(onCompleted);
    m_isCompleted = false;
    m_stackEffectIndex = Random::Range(0, 5);
    PlayMemberEffect();
}

void LessonProcessController::PlayMemberEffect() {
    if (IsCompleted()) return OnComplete();
    // The tween of a member cut short must not end later and advance m_index a second time.
    m_tween.Kill();
    const int index = m_index;
    const bool isStack = index == m_stackEffectIndex;
    m_tween = m_memberRig2DUIList->PlayResultEffect(index, isStack, *m_lessonData, Weak(this, [this] {
                                                        if (m_isAuto && !m_isCompleted) PlayMemberEffect();
                                                    }));
    m_lessonResultUI->SetDisp(*m_oldLessonData, m_allLessonMst, *m_memberList[index],
                              isStack ? m_lessonData->ItemAddNum() : 0,
                              isStack ? m_lessonData->CardAddNum() : 0);
    // From here m_index names the next member: while the fifth is on show it is 5, so IsCompleted
    // is already true and the next call completes.
    ++m_index;
}

void LessonProcessController::Stop() {
    m_tween.Kill();
    m_onCompleted = nullptr;
    m_lessonData = nullptr;
    m_memberRig2DUIList->StopResultEffect();
}

void LessonProcessController::OnComplete() {
    // Taken out before the call, so the completion may itself call Stop, which clears
    // m_onCompleted.
    m_onCompleted.Take()();
    m_isCompleted = true;
}

} // namespace kelm::lesson
