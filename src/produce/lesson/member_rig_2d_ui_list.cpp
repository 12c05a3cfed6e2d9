/*
 * Keeps the row of figures in step with the course, with list index i standing for member i.
 * Animations and visibility go to the whole row at once, while results are shown one member per
 * call, and the returned tween's completion lets the caller move on to the next.
 */
#include "produce/lesson/member_rig_2d_ui_list.h"

#include "core/sequence.h"
#include "produce/lesson/member_rig_2d_ui.h"
#include "userdata/quests/lesson_data.h"

namespace kelm::lesson {

KELM_COMPONENT(MemberRig2DUIList)

const kelm::List<Ref<MemberRig2DUI>>& MemberRig2DUIList::List() {
    // The order differs from that on screen: positions 0, 1, 2, 3 and 4 take places 2, 1, 3, 0 and
    // 4 from the left.
    if (m_list.empty()) m_list = InstantiateByPosition<MemberRig2DUI>(m_memberUIContainer);
    return m_list;
}

void MemberRig2DUIList::SetInitDisp(const LessonData& course) {
    // The loop condition calls List(), which fills m_list before it is indexed directly.
    for (int i = 0; i < List().Count(); ++i)
        if (const auto member = ElementAtOrDefault(course.MemberList(), i)) m_list[i]->SetInitDisp(*member);
}

void MemberRig2DUIList::SetShown(bool shown) {
    for (const auto& member : List()) member->SetShown(shown);
}

void MemberRig2DUIList::PlayIdolEffect(const LessonMenuData& menuData) {
    for (int i = 0; i < List().Count(); ++i)
        if (const auto member = ElementAtOrDefault(menuData.m_oldLessonData->MemberList(), i))
            m_list[i]->PlayIdolEffect(menuData, *member);
}

Tween MemberRig2DUIList::PlayResultEffect(int index, bool isPlayStackEffect, const LessonData& course,
                                          Action<> onCompleted) {
    // Happens at the call, outside the sequence, and so also clears the mark of a member whose
    // tween was cut short.
    if (index > 0) List()[index - 1]->StopResultEffect();
    const Ref<MemberRig2DUI> figure = List()[index];
    // The callbacks run later, so the course is copied and the figure tested again in case it has
    // been destroyed. With the default waits the mark stops after 1 second and onCompleted follows
    // at 3.
    return Tweens::Sequence()
        .AppendCallback([figure, member = course.MemberList()[index], course = course, isPlayStackEffect] {
            if (figure) figure->PlayResultEffect(course, *member, isPlayStackEffect);
        })
        .AppendInterval(m_interval)
        .AppendCallback([figure] {
            if (figure) figure->StopResultEffect();
        })
        .AppendInterval(m_endWaitTime)
        .OnComplete(std::move(onCompleted));
}

void MemberRig2DUIList::StopResultEffect() {
    for (const auto& member : List()) member->StopResultEffect();
}

void MemberRig2DUIList::PlayIdleAll() {
    for (const auto& member : List()) member->PlayIdle();
}

void MemberRig2DUIList::UpdateTimeScale() {
    for (const auto& member : List()) member->UpdateTimeScale();
}

} // namespace kelm::lesson
