#pragma once

#include "base/event.h"
#include "master/charas/chara.h"
#include "master/player/topic.h"
#include "master/story/story.h"
#include "protocol/records/album_records.h"
#include "userdata/record.h"

namespace kelm {

/// A story episode.
class StoryData : public SharedWrapper<StoryDataP> {
public:
    explicit StoryData(const StoryDataP& data);
    /// Over the payload handed in, such as a login's own record.
    explicit StoryData(Ptr<StoryDataP> data);
    /// One that the player has not unlocked.
    explicit StoryData(const StoryMst& mst);

    u32 Id() const { return m_data->story_id; }
    u32 StoryId() const { return m_data->story_id; }
    bool IsHave() const { return m_isHave; }
    bool IsNotHave() const { return !m_isHave; }
    bool IsNew() const { return m_data->new_flag == 1; }
    bool IsNotNew() const { return !IsNew(); }
    /// Raised by every story after its new mark is written.
    static inline Event<> mChanged;
    /// Keeps the byte as it is given; only 1 reads as new. Raises `mChanged`.
    void SetIsNew(u8 newFlag);
    void Read() { SetIsNew(0); }

    /// An unknown id shows the first story of the table. The row's voice is not forwarded here: the voice
    /// belongs to the story player, a layer above these records, which takes the row's own
    /// (`StoryVoiceData::Of`).
    const Ptr<StoryMst>& Mst() const { return m_mst; }
    KELM_FORWARD(OrEmpty(m_mst), StoryType, IsMain, IsMemorial, IsChara, IsAfter, IsPrologue, IsNotPrologue,
                 ChapterNumber, StoryNumber, StoryName, QuestChapterMst, StoryCharaMst, ChapterDispName,
                 ChapterDispNameMultiline, StoryDispName)
    /// 0 and null unless it is one idol's story.
    u32 CharaId() const { return OrEmpty(StoryCharaMst()).CharaId; }
    Ptr<kelm::CharaMst> CharaMst() const;

private:
    Ptr<StoryMst> m_mst;
    bool m_isHave = true;
};

PtrList<StoryData> WhereAtStoryType(const PtrList<StoryData>& stories, STORY_TYPE type);
/// One entry per id: the first story of that id, or null.
PtrList<StoryData> ToListFromAdvIdList(const PtrList<StoryData>& stories, const List<u32>& storyIds);

/// An album picture, collected by seeing it on the loading screen.
class TopicData : public SharedWrapper<TopicDataP> {
public:
    explicit TopicData(const TopicDataP& data);
    /// Over the payload handed in, such as a login's own record.
    explicit TopicData(Ptr<TopicDataP> data);

    u32 Id() const { return m_data->topic_id; }
    u32 TopicId() const { return m_data->topic_id; }
    bool IsNew() const { return m_data->new_flag == 1; }
    bool IsNotNew() const { return !IsNew(); }
    /// Raised by every topic after its new mark is written.
    static inline Event<> mChanged;
    /// Keeps the byte as it is given; only 1 reads as new. Raises `mChanged`.
    void SetIsNew(u8 newFlag);
    void Read() { SetIsNew(0); }

    /// Null for an unknown topic.
    const Ptr<TopicMst>& Mst() const { return m_mst; }
    KELM_FORWARD(OrEmpty(m_mst), CharaId, TopicName)
    string CharaFullName() const;

private:
    Ptr<TopicMst> m_mst;
};

/// Whether a topic of an idol that the player has is still unread.
bool IsNew(const PtrList<TopicData>& topics);
/// One entry per id: the first topic of that id, or null.
PtrList<TopicData> ToListFromTopicIdList(const PtrList<TopicData>& topics, const List<u32>& topicIds);

} // namespace kelm
