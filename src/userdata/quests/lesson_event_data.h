#pragma once

#include "userdata/quests/lesson_data.h"

namespace kelm {

/// Something that happened to the members during a lesson.
class LessonEventData : public Wrapper<LessonEventDataP> {
public:
    /// The members are those of the course that is current now.
    explicit LessonEventData(const LessonEventDataP& data);

    bool IsSuccess() const { return m_data.success_flag == 1; }
    Ptr<kelm::StarData> StarData() const { return New<kelm::StarData>(m_data.star_data); }
    /// What it did to the member at `index`, a line for each change.
    string GetMemberDetail(int index) const;
    /// The members' lines, then the changes to the course.
    string GetDetail() const;

private:
    PtrList<LessonMemberData> m_members;
};

} // namespace kelm
