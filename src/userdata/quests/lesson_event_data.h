#pragma once

#include "userdata/quests/lesson_data.h"

#include <ranges>

namespace kelm {

/// One effect that an event laid on a member, with its row.
class LessonEffectData : public SharedWrapper<LessonEffectDataP> {
public:
    /// Over the payload handed in, not a copy of it.
    LessonEffectData(Ptr<LessonEffectDataP> data, Ptr<LessonMemberData> member);
    /// Over a payload of its own.
    LessonEffectData(const LessonEffectDataP& data, Ptr<LessonMemberData> member)
        : LessonEffectData(New<LessonEffectDataP>(data), std::move(member)) {}

    /// Null for an unknown effect.
    const Ptr<LessonEventEffectMst>& Mst() const { return m_mst; }
    /// The row's detail with the member's name in place of `$chara_name$`.
    string GetDetail() const;

private:
    Ptr<LessonEventEffectMst> m_mst;
    Ptr<LessonMemberData> m_memberData;
    Ptr<kelm::CardData> m_cardData;
    Ptr<kelm::CharaMst> m_charaMst;
};

/// What an event did to the member at one position: her stamina, her lesson and the effects laid on her.
class LessonEventEffectData : public SharedWrapper<LessonEventEffectDataP> {
public:
    /// Over the payload handed in, not a copy of it. The member is the one at `index` of the course that is
    /// current now.
    LessonEventEffectData(Ptr<LessonEventEffectDataP> data, int index);
    /// Over a payload of its own.
    LessonEventEffectData(const LessonEventEffectDataP& data, int index)
        : LessonEventEffectData(New<LessonEventEffectDataP>(data), index) {}

    const PtrList<LessonEffectData>& EffectList() const { return m_effectList; }
    /// The effects' texts, each once, then a line for each change.
    string GetDetail() const;

private:
    PtrList<LessonEffectData> m_effectList;
    Ptr<LessonMemberData> m_memberData;
    Ptr<kelm::CardData> m_cardData;
    Ptr<kelm::CharaMst> m_charaMst;
};

/// Something that happened to the members during a lesson.
class LessonEventData : public SharedWrapper<LessonEventDataP> {
public:
    /// Over a payload of its own.
    explicit LessonEventData(const LessonEventDataP& data);
    /// Over the payload handed in, as received, not a copy of it.
    explicit LessonEventData(Ptr<LessonEventDataP> data);

    /// The five positions in order.
    const PtrList<LessonEventEffectData>& MemberEffectList() const { return m_memberEffectList; }
    bool IsSuccess() const { return Data().success_flag == 1; }
    /// The stars the event brought, as the payload holds them.
    const Ptr<kelm::StarData>& StarData() const { return m_starData; }
    /// The members' texts, each once, then the changes to the course.
    string GetDetail() const;

private:
    Ptr<LessonEventEffectData> m_memberEffectData1, m_memberEffectData2, m_memberEffectData3,
        m_memberEffectData4, m_memberEffectData5;
    PtrList<LessonEventEffectData> m_memberEffectList;
    Ptr<kelm::StarData> m_starData;
};

namespace LessonEventDataExt {
/// A record for each payload, made as the walk reaches it, over the list's own payload: the records keep
/// the list.
inline auto ToWithMst(Ptr<List<LessonEventDataP>> list) {
    return std::views::iota(size_t{0}, list->size()) | std::views::transform([list](size_t index) {
               return New<LessonEventData>(Ptr<LessonEventDataP>(list, &(*list)[index]));
           });
}
} // namespace LessonEventDataExt

namespace LessonEffectDataExt {
/// A record for each effect laid on `member`, made as the walk reaches it, over the list's own payload.
inline auto ToWithMst(Ptr<List<LessonEffectDataP>> list, const Ptr<LessonMemberData>& member) {
    return std::views::iota(size_t{0}, list->size()) | std::views::transform([list, member](size_t index) {
               return New<LessonEffectData>(Ptr<LessonEffectDataP>(list, &(*list)[index]), member);
           });
}
} // namespace LessonEffectDataExt

} // namespace kelm
