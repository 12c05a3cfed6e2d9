// Opens the course result with every notice due, which no single course brings about.

#include "driver.h"

#include "doors/course_result_scene.h"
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
    const auto quest = New<QuestData>(QuestDataP{.quest_id = OrEmpty(QuestTable::First()).QuestId});
    quest->SetMissionClearFlagAll(isClear[0], isClear[1], isClear[2]);
    return quest;
}

Ptr<QuestResultData> FullResult(QUEST_RESULT_TYPE type) {
    GrowUnit();
    const bool isCoop = type == QUEST_RESULT_TYPE::COOP_LIVE;
    const auto result = QuestResultData::CreateDummy(type, isCoop, 0, 2);
    // A made-up result has an empty quest; this one clears the first quest, and two of its missions.
    result->OldQuestData = FirstQuest({});
    result->QuestData = FirstQuest({true, false, true});
    result->ReleaseQuestList = {New<QuestData>(QuestDataP{HARD_QUEST}),
                                New<QuestData>(QuestDataP{NEXT_QUEST})};
    for (const u32 id : {IDOL_STORY, AFTER_STORY, MAIN_STORY})
        result->ReleaseStoryList.push_back(New<StoryData>(StoryDataP{id}));
    result->ReleaseMusicList = {New<MusicData>(2u), New<MusicData>(3u)};
    result->ReleaseStageList = {New<StageData>(StageDataP{2})};
    result->EventUpdatePoint.Data().point = 5'000'000'120;
    result->EventUpdatePoint.Data().add_point = 120;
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
