// Opens the course result with every notice due, which no single course brings about.

#include "driver.h"

#include "doors/course_result_scene.h"
#include "userdata/cards/card_growth.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/offline/samples.h"
#include "userdata/quests/quest_result_data.h"
#include "userdata/social/support_user_data.h"

namespace kelm::drive {
namespace {

constexpr u32 IDOL_STORY = 900101, AFTER_STORY = 10401, MAIN_STORY = 10101;
constexpr u32 HARD_QUEST = 100101002, NEXT_QUEST = 100102000;

/// Gives the unit what a made-up result then shows as just gained.
void GrowUnit() {
    for (const Ptr<CardData>& card : MngDeckData::MainDeckData()->CardListWithoutNull()) {
        const bool isCenter = card == MngDeckData::CenterCardData();
        card->Data().level = 10;
        card->Data().exp = (card->ExpMaxPrev() + card->ExpMaxNext()) / 2;
        card->Data().dear = card->DearMax() / (isCenter ? 1 : 2);
        for (const Ptr<CostumeData>& costume : card->CostumeListWithoutNull())
            costume->Data().costume_exp = costume->CostumeExpMax() / (isCenter ? 1 : 2);
    }
}

/// The first quest of the table, with these of its missions cleared.
Ptr<QuestData> FirstQuest(const std::array<bool, 3>& isClear) {
    const auto quest = New<QuestData>(QuestDataP{.quest_id = OrEmpty(QuestTable::First()).QuestId()});
    quest->SetMissionClearFlagAll(isClear[0], isClear[1], isClear[2]);
    return quest;
}

Ptr<QuestResultData> FullResult(QUEST_RESULT_TYPE type) {
    GrowUnit();
    const Ptr<MainDeckData> deck = MngDeckData::MainDeckData();
    const QuestResultBefore before = QuestResultBefore::Take(FirstQuest({}), deck->CardList());
    const auto& outfits = before.m_costumeList;
    RecvEventUpdatePointR points;
    points.point = 5'000'000'120;
    points.add_point = 120;
    PtrList<StoryData> stories;
    for (const u32 id : {IDOL_STORY, AFTER_STORY, MAIN_STORY})
        stories.push_back(New<StoryData>(StoryDataP{id}));
    // The first quest, cleared now with two of its missions.
    const auto result = New<QuestResultData>(
        type == QUEST_RESULT_TYPE::COOP_LIVE, type, RecvLiveResultInfo{}, before.m_questData,
        FirstQuest({true, false, true}), 1, 1, 1, 1,
        ToList(CardParamDataExt::ToWithMst(Select(
            deck->CardUniqIdList(), [](u64 uniqId) { return CardParamDataP{.card_uniqid = uniqId}; }))),
        before.m_cardList, outfits[0], outfits[1], outfits[2], outfits[3], outfits[4],
        ToList(NotNull(PtrList<CostumeData>{MngCardData::List().front()->CostumeBodyData()})),
        before.m_abilityList, before.m_masterSkillList, true, EventUpdatePoint(points),
        PtrList<MusicData>{New<MusicData>(2u), New<MusicData>(3u)},
        PtrList<StageData>{New<StageData>(StageDataP{2})}, stories,
        PtrList<QuestData>{New<QuestData>(QuestDataP{HARD_QUEST}), New<QuestData>(QuestDataP{NEXT_QUEST})},
        before.m_charaList, before.m_currencyList);
    // Every outfit shows its experience as gained in full.
    for (const PtrList<CostumeData>& outfit : result->OldCostumeList())
        for (const Ptr<CostumeData>& costume : NotNull(outfit)) costume->Data().costume_exp = 0;
    return result;
}

/// `course-result [tutorial] [event|coop] [full]`: a main-story result unless `event` or `coop` says
/// otherwise; `full` leaves the card box one card over its limit.
const Command OPEN("course-result", [](Driver&, const Line& line) {
    const auto has = [&](string_view word) { return Contains(line.arguments, string(word)); };
    SupportUserDataP supporter = Samples::SupportUsers().back();
    supporter.friend_flag = 0;
    supporter.first_flag = 1;
    if (has("full")) MngPlayerData::Data().max_card = static_cast<u32>(MngCardData::Count() - 1);
    const QUEST_RESULT_TYPE type = has("event")  ? QUEST_RESULT_TYPE::EVENT
                                   : has("coop") ? QUEST_RESULT_TYPE::COOP_LIVE
                                                 : QUEST_RESULT_TYPE::MAIN_STORY;
    CourseResultDoor::LoadWithFade({has("tutorial"), FullResult(type), New<SupportUserData>(supporter)});
});

} // namespace
} // namespace kelm::drive
