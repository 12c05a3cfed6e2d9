/*
 * Pairs the player's story and album-picture records with their master rows when an object is
 * built, so later reads need no table lookup. Writing a new mark changes the record first and then
 * raises the class-wide event, so listeners already read the new value. The list helpers pick
 * stories by type, or follow a list of ids.
 */
#include "userdata/album/story_data.h"

#include "userdata/managers/mng_chara_data.h"

namespace kelm {

StoryData::StoryData(const StoryDataP& data) : StoryData(New<StoryDataP>(data)) {}

StoryData::StoryData(Ptr<StoryDataP> data)
    : SharedWrapper(std::move(data)), m_mst(StoryTable::FindOrFirst(&StoryMst::StoryId, Data().story_id)) {}

// The delegated constructor finds the row again by id and leaves the flag false, so the flag is
// set afterwards.
StoryData::StoryData(const StoryMst& mst) : StoryData(StoryDataP{.story_id = mst.StoryId()}) {
    m_isInvalid = true;
}

void StoryData::SetIsNew(u8 newFlag) {
    m_data->new_flag = newFlag;
    mChanged();
}

Ptr<CharaMst> StoryData::CharaMst() const {
    const auto row = StoryCharaMst();
    return row ? row->CharaMst() : nullptr;
}

inline namespace StoryDataExt {

PtrList<StoryData> WhereAtStoryType(const PtrList<StoryData>& stories, STORY_TYPE type) {
    return FindAll(stories, [=](const Ptr<StoryData>& story) { return story->StoryType() == type; });
}

PtrList<StoryData> ToListFromAdvIdList(const PtrList<StoryData>& stories, const List<u32>& storyIds) {
    // Walks the ids and not the stories, so ids 5, 9, 5 give three entries in that order, the
    // first and last being the same story.
    return Select(storyIds, [&](u32 id) { return FindAtId(stories, id); });
}

} // namespace StoryDataExt

TopicData::TopicData(const TopicDataP& data) : TopicData(New<TopicDataP>(data)) {}

// The idol is found through the topic's row, so m_mst must stay declared before m_charaMst:
// members are initialised in declaration order.
TopicData::TopicData(Ptr<TopicDataP> data)
    : SharedWrapper(std::move(data)), m_mst(TopicTable::FindAtTopicId(Data().topic_id)),
      m_charaMst(m_mst ? CharaTable::FindAtCharaId(m_mst->CharaId()) : nullptr) {}

void TopicData::SetIsNew(u8 newFlag) {
    m_data->new_flag = newFlag;
    mChanged();
}

inline namespace TopicDataExt {

bool IsNew(const PtrList<TopicData>& topics) {
    return Any(topics, [](const Ptr<TopicData>& topic) {
        // An unread picture of an idol whom the player lacks does not count.
        return topic->IsNew() && FindAtId(MngCharaData::List(), topic->CharaId());
    });
}

PtrList<TopicData> ToListFromTopicIdList(const PtrList<TopicData>& topics, const List<u32>& topicIds) {
    return Select(topicIds, [&](u32 id) { return FindAtId(topics, id); });
}

} // namespace TopicDataExt

} // namespace kelm
