#pragma once

#include "base/event.h"
#include "core/new_mark.h"
#include "master/charas/chara.h"
#include "master/player/topic.h"
#include "master/story/story.h"
#include "protocol/records/album_records.h"
#include "userdata/cards/card_interfaces.h"
#include "userdata/record.h"

namespace kelm {

/// A story episode.
class StoryData : public SharedWrapper<StoryDataP>, public INewFlag, public INew, public IId {
public:
    explicit StoryData(const StoryDataP& data);
    /// Over the payload handed in, such as a login's own record.
    explicit StoryData(Ptr<StoryDataP> data);
    /// One that the player has not unlocked.
    explicit StoryData(const StoryMst& mst);

    u32 Id() const override { return m_data->story_id; }
    u32 StoryId() const { return m_data->story_id; }
    bool IsHave() const { return !m_isInvalid; }
    bool IsNotHave() const { return m_isInvalid; }
    bool IsNew() const override { return m_data->new_flag == 1; }
    bool IsNotNew() const { return !IsNew(); }
    /// Raised by every story after its new mark is written.
    static inline Event<> mChanged;
    /// Keeps the byte as it is given; only 1 reads as new. Raises `mChanged`.
    void SetIsNew(u8 newFlag) override;
    void Read() { SetIsNew(0); }

    /// An unknown id shows the first story of the table.
    const Ptr<StoryMst>& Mst() const { return m_mst; }
    KELM_FORWARD(OrEmpty(m_mst), StoryType, IsMain, IsMemorial, IsChara, IsAfter, IsPrologue, IsNotPrologue,
                 ChapterNumber, StoryNumber, StoryName, QuestChapterMst, StoryCharaMst, ChapterDispName,
                 ChapterDispNameMultiline, StoryDispName)
    /// 0 and null unless it is one idol's story.
    u32 CharaId() const { return OrEmpty(StoryCharaMst()).CharaId(); }
    Ptr<kelm::CharaMst> CharaMst() const;
    /// The row's voice, which the row keeps. The voice is made by the sound layer above these records, so
    /// only code that includes content/story/story_voice.h can ask for it.
    template <class Voice = adventure::StoryVoiceData>
    const Ptr<Voice>& StoryVoiceData() const {
        return Voice::Of(OrEmpty(m_mst));
    }

private:
    Ptr<StoryMst> m_mst;
    /// Built from a row alone: the player does not have it.
    bool m_isInvalid = false;
};

inline namespace StoryDataExt {
/// A story for each record, in order.
inline PtrList<StoryData> ToWithMst(const List<StoryDataP>& stories) {
    return kelm::ToWithMst<StoryData>(stories);
}
PtrList<StoryData> WhereAtStoryType(const PtrList<StoryData>& stories, STORY_TYPE type);
/// One entry per id: the first story of that id, or null.
PtrList<StoryData> ToListFromAdvIdList(const PtrList<StoryData>& stories, const List<u32>& storyIds);
} // namespace StoryDataExt

/// An album picture, collected by seeing it on the loading screen.
class TopicData : public SharedWrapper<TopicDataP>, public INew, public IId {
public:
    explicit TopicData(const TopicDataP& data);
    /// Over the payload handed in, such as a login's own record.
    explicit TopicData(Ptr<TopicDataP> data);

    u32 Id() const override { return m_data->topic_id; }
    u32 TopicId() const { return m_data->topic_id; }
    bool IsNew() const override { return m_data->new_flag == 1; }
    bool IsNotNew() const { return !IsNew(); }
    /// Raised by every topic after its new mark is written.
    static inline Event<> mChanged;
    /// Keeps the byte as it is given; only 1 reads as new. Raises `mChanged`.
    void SetIsNew(u8 newFlag) override;
    void Read() { SetIsNew(0); }

    /// Null for an unknown topic, whose idol is then unknown too.
    const Ptr<TopicMst>& Mst() const { return m_mst; }
    KELM_FORWARD(OrEmpty(m_mst), CharaId, TopicName)
    string CharaFullName() const { return OrEmpty(m_charaMst).FullName(); }

private:
    Ptr<TopicMst> m_mst;
    Ptr<CharaMst> m_charaMst;
};

/// Whether a topic of an idol that the player has is still unread.
inline namespace TopicDataExt {
/// A topic for each record, in order.
inline PtrList<TopicData> ToWithMst(const List<TopicDataP>& topics) {
    return kelm::ToWithMst<TopicData>(topics);
}
bool IsNew(const PtrList<TopicData>& topics);
/// One entry per id: the first topic of that id, or null.
PtrList<TopicData> ToListFromTopicIdList(const PtrList<TopicData>& topics, const List<u32>& topicIds);
} // namespace TopicDataExt

} // namespace kelm
