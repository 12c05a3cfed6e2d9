#include "produce/lesson/member_rig_2d_ui_list.h"

#include "core/sequence.h"
#include "produce/lesson/member_rig_2d_ui.h"
#include "userdata/quests/lesson_data.h"

namespace kelm::lesson {

KELM_COMPONENT(MemberRig2DUIList)

void MemberRig2DUIList::SetInitDisp(const LessonData& course) {
    for (int i = 0; i < m_list.Count(); ++i)
        if (const auto member = ElementAtOrDefault(course.MemberList(), i)) m_list[i]->SetInitDisp(*member);
}

void MemberRig2DUIList::SetShown(bool shown) {
    for (const auto& member : m_list) member->SetShown(shown);
}

void MemberRig2DUIList::PlayIdolEffect(const LessonMenuData& menuData) {
    for (int i = 0; i < m_list.Count(); ++i)
        if (const auto member = ElementAtOrDefault(menuData.m_oldLessonData->MemberList(), i))
            m_list[i]->PlayIdolEffect(menuData, *member);
}

Tween MemberRig2DUIList::PlayResultEffect(int index, bool isPlayStackEffect, const LessonData& course,
                                          Action<> onCompleted) {
    if (index > 0) m_list[index - 1]->StopResultEffect();
    const Ref<MemberRig2DUI> figure = m_list[index];
    figure->PlayResultEffect(course, *course.MemberList()[index], isPlayStackEffect);
    return Tweens::Sequence()
        .AppendInterval(m_interval)
        .AppendCallback([figure] {
            if (figure) figure->StopResultEffect();
        })
        .AppendInterval(m_endWaitTime)
        .OnComplete(std::move(onCompleted));
}

void MemberRig2DUIList::StopResultEffect() {
    for (const auto& member : m_list) member->StopResultEffect();
}

void MemberRig2DUIList::PlayIdleAll() {
    for (const auto& member : m_list) member->PlayIdle();
}

void MemberRig2DUIList::UpdateTimeScale() {
    for (const auto& member : m_list) member->UpdateTimeScale();
}

} // namespace kelm::lesson
