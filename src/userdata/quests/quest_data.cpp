/*
 * Joins the player's quest payloads with their master rows and derives what can be shown of them:
 * status, songs, rewards and possible drops. A quest finds its own row when it is made; its
 * chapter row and first clear rewards wait until asked for and are then kept in mutable members.
 * Setters write to the payload, which other holders may share. The list helpers filter and order
 * quests, and the episode type uses them to pick one quest for each difficulty.
 */
#include "userdata/quests/quest_data.h"

#include "core/json_dump.h"
#include "core/settings/saved_settings.h"
#include "core/strings.h"
#include "master/quests/lesson.h"
#include "protocol/messages/quest.h"
#include "userdata/quests/chapter_data.h"

namespace kelm {

// `m_rewardData` is picked out of `m_rewardList`, so the list has to stay declared before it.
// Setting another list later leaves the picked reward as it was.
QuestMissionData::QuestMissionData(u32 questMissionId, bool isClear)
    : m_mst(QuestMissionTable::FindAtQuestMissionId(questMissionId)),
      m_rewardList(ToRewardList(QuestMissionRewardTable::FindAllAtQuestMissionId(questMissionId))),
      m_rewardData(ElementAtOrDefault(m_rewardList, 0)), m_isClear(isClear) {}

QuestData::QuestData(const QuestDataP& data) : QuestData(New<QuestDataP>(data)) {}

// By the time the row is looked up, `data` has been moved into the base, so the id is read through
// `Data()`.
QuestData::QuestData(Ptr<QuestDataP> data)
    : SharedWrapper(std::move(data)), m_mst(QuestTable::FindOrFirst(&QuestMst::QuestId, Data().quest_id)) {}

const Ptr<QuestChapterMst>& QuestData::QuestChapterMst() const {
    if (!m_questChapterMst) m_questChapterMst = QuestChapterTable::FindAtQuestChapterId(ChapterId());
    return m_questChapterMst;
}

u32 QuestData::ChapterNumber() const {
    return OrEmpty(QuestChapterMst()).ChapterNumber();
}

void QuestData::SetMissionClearFlagAll(u8 flag1, u8 flag2, u8 flag3) {
    m_data->mission1_clear_flag = flag1;
    m_data->mission2_clear_flag = flag2;
    m_data->mission3_clear_flag = flag3;
}

void QuestData::SetResultInfo(const RecvQuestResultInfoR& info) {
    m_data->clear_flag = info.clear_flag;
    SetMissionClearFlagAll(info.mission1_clear_flag, info.mission2_clear_flag, info.mission3_clear_flag);
}

QuestStatus QuestData::Status() const {
    // A complete quest is also clear, so the stricter test comes first. With the clear flag set,
    // mission flags 1, 1, 0 give CLEAR and 1, 1, 1 give COMPLETE; the new flag no longer matters.
    if (IsComplete()) return QuestStatus::COMPLETE;
    if (IsClear()) return QuestStatus::CLEAR;
    return IsNew() ? QuestStatus::NEW : QuestStatus::NONE;
}

int QuestData::LiveCount() const {
    // A live on the last turn still counts: turns 3, 6 and 9 with 6 lessons give 2.
    return Count(LiveTurnList(), [this](u32 turn) { return turn <= LessonCount(); });
}

bool QuestData::IsSkipAdv() const {
    return (IsClear() || IsNotEasy()) && MngGameSettingData::DataOrDefault().IsSkipClearedProduceAdv();
}

ChallengeMusicData::ChallengeMusicData(const QuestData& quest, u32 liveId, int index)
    : Number(index + 1), LiveCount(quest.LiveCount()) {
    // The chain runs from the live to its first song to that song's unit. `OrEmpty` stands in for
    // a row not found, so a break leaves the later fields with an empty row's values.
    const QuestLiveMst& live = OrEmpty(QuestLiveTable::FindOrFirst(&QuestLiveMst::LiveId, liveId));
    MusicMst = MusicTable::FindAtMusicId(ElementAtOrDefault(live.MusicIdList(), 0));
    MusicName = OrEmpty(MusicMst).MusicName();
    const UnitMst& unit = OrEmpty(UnitTable::FindAtUnitId(OrEmpty(MusicMst).UnitId()));
    UnitName = unit.UnitName();
    UnitId = unit.UnitId();
    SameUnitCorrectType = ElementAtOrDefault(live.SameUnitCorrectTypeList(), 0);
}

PtrList<ChallengeMusicData> QuestData::ChallengeMusicList() const {
    PtrList<ChallengeMusicData> songs;
    // The count is read before the push, so the songs get index 0, 1, 2 and number 1, 2, 3. Lives
    // past the last lesson are listed too, so there can be more entries than `LiveCount` tells.
    for (u32 liveId : LiveIdList()) songs.push_back(New<ChallengeMusicData>(*this, liveId, songs.Count()));
    return songs;
}

const PtrList<QuestFirstClearRewardMst>& QuestData::FirstClearRewardMstList() const {
    // The optional tells "not looked up yet" from "no rewards", so an empty result is kept as
    // well.
    if (!m_firstClearRewardMstList)
        m_firstClearRewardMstList = QuestFirstClearRewardTable::FindAllAtQuestId(QuestId());
    return *m_firstClearRewardMstList;
}

Ptr<QuestMissionCompleteRewardMst> QuestData::CompleteRewardMst() const {
    return QuestMissionCompleteRewardTable::FindOrFirst(&QuestMissionCompleteRewardMst::QuestId, QuestId());
}

PtrList<ItemMst> QuestData::ItemList() const {
    const QuestMst& quest = OrEmpty(m_mst);
    List<u32> ids;
    // An item can stand in both the normal and the rare table, or in several rows, hence the
    // `Distinct` below. Rows with item id 0 name no item and are passed over.
    for (const Ptr<QuestLessonItemMst>& row : QuestLessonItemTable::List())
        if (row->ItemId() != 0 &&
            ContainsAny(row->ItemTableId(), quest.ItemTableId(), quest.RareItemTableId()))
            ids.push_back(row->ItemId());
    return ItemTable::FindEach(&ItemMst::ItemId, ToList(Distinct(ids)));
}

namespace QuestDataExt {

Ptr<QuestData> FindAtDifficultType(const PtrList<QuestData>& quests, QUEST_DIFFICULT_TYPE type) {
    return ElementAtOrDefault(FindAllAtDifficultType(quests, type), 0);
}

PtrList<QuestData> FindAllAtDifficultType(const PtrList<QuestData>& quests, QUEST_DIFFICULT_TYPE type) {
    return FindAll(quests, [=](const Ptr<QuestData>& quest) { return quest->DifficultType() == type; });
}

PtrList<QuestData> SortAtData(const PtrList<QuestData>& quests, const QuestSortData& data) {
    // Ids 2, 3, 1 are first put as 3, 2, 1; the descending state then turns them into 1, 2, 3.
    return ReverseIfDesc(OrderByDescending(quests, &QuestData::QuestId), data);
}

PtrList<ChapterData> SortAtData(const PtrList<ChapterData>& chapters, const QuestSortData& data) {
    return ReverseIfDesc(chapters, data);
}

} // namespace QuestDataExt

EpisodeData::EpisodeData(u32 episodeId, const PtrList<QuestData>& quests) : m_episodeId(episodeId) {
    const PtrList<QuestData> own =
        FindAll(quests, [=](const Ptr<QuestData>& quest) { return quest->EpisodeId() == episodeId; });
    using enum QUEST_DIFFICULT_TYPE;
    m_easyData = QuestDataExt::FindAtDifficultType(own, EASY);
    m_normalData = QuestDataExt::FindAtDifficultType(own, NORMAL);
    m_hardData = QuestDataExt::FindAtDifficultType(own, HARD);
}

Ptr<QuestData> EpisodeData::GetData(QUEST_DIFFICULT_TYPE type) const {
    switch (type) {
    case QUEST_DIFFICULT_TYPE::EASY: return m_easyData;
    case QUEST_DIFFICULT_TYPE::NORMAL: return m_normalData;
    case QUEST_DIFFICULT_TYPE::HARD: return m_hardData;
    default: return nullptr;
    }
}

namespace {

template <class F>
string ThreeLines(const EpisodeData& episode, F text) {
    string lines;
    for (const QUEST_DIFFICULT_TYPE type :
         {QUEST_DIFFICULT_TYPE::EASY, QUEST_DIFFICULT_TYPE::NORMAL, QUEST_DIFFICULT_TYPE::HARD}) {
        // A missing quest still adds its line break, so the others keep their place: with only a
        // normal quest, the text starts with an empty line. Breaks at the end are trimmed, and
        // with no quest at all nothing is left.
        if (const Ptr<QuestData> quest = episode.GetData(type)) lines += text(*quest);
        lines += '\n';
    }
    return TrimEnd(lines);
}

} // namespace

string EpisodeData::ToDataString() const {
    return ThreeLines(*this, [](const QuestData& quest) { return IJsonExt::ToJson(quest.Data()); });
}

string EpisodeData::ToMstString() const {
    return ThreeLines(*this,
                      [](const QuestData& quest) { return quest.Mst() ? quest.Mst()->ToJson() : string(); });
}

} // namespace kelm
