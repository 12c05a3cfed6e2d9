// Lets journeys see the course in progress, and use up stamina or clear episodes without playing.

#include "driver.h"

#include "core/settings/saved_settings.h"
#include "doors/produce_live_scene.h"
#include "master/items/billing.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "protocol/messages/shop.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_lesson_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/managers/mng_quest_data.h"

namespace kelm::drive {
namespace {

/// Sends a request and waits for its success.
void AwaitStep(Driver& driver, const Action<Action<>>& send) {
    const auto isDone = std::make_shared<bool>(false);
    send([isDone] { *isDone = true; });
    if (!driver.StepUntil([isDone] { return *isDone; }, 10))
        Throw(ErrorKind::InvalidOperation, "the server refused a step of the course");
}

/// Starts and discards a quest.
void UseStamina(Driver& driver, const Ptr<QuestData>& quest) {
    AwaitStep(driver, [&](Action<> next) { MngLessonData::SendQuestReceive(quest, nullptr, next); });
    AwaitStep(driver, MngLessonData::SendQuestSuspendDelete);
}

/// `drain-stamina [N]` starts and discards the first quest until no more than N are left, or it cannot be
/// paid for.
void DrainStamina(Driver& driver, const Line& line) {
    const Ptr<QuestData> quest = MngQuestData::List()[0];
    const auto left = static_cast<u32>(line.NumberOr(0, 0));
    while (MngPlayerData::Stamina() > left && MngPlayerData::Stamina() >= quest->UseStamina())
        UseStamina(driver, quest);
}

/// `spend-gems N` buys stamina with gems until N are left. A full stamina is first used on a quest, which
/// cannot be done inside a course.
void SpendGems(Driver& driver, const Line& line) {
    const u32 left = static_cast<u32>(line.Number(0)), price = GetPrice(BILLING_ACTION_ID::STAMINA_RECOVERY);
    while (MngCurrencyData::Billing() > left && MngCurrencyData::Billing() >= price) {
        if (MngPlayerData::IsStaminaLimit()) UseStamina(driver, MngQuestData::List()[0]);
        AwaitStep(driver, [](Action<> next) { Protocol::send_shop_buy_stamina_recovery(next); });
    }
    if (MngCurrencyData::Billing() != left)
        Throw(ErrorKind::InvalidOperation, "gems cannot be spent down to that number");
}

void ClaimWin(Driver& driver, const QuestLiveMst& live) {
    const u32 musicId = DefaultMusicData(live)->MusicId();
    AwaitStep(driver,
              [&](Action<> next) { MngLessonData::SendQuestLiveStart(live.LiveId(), musicId, {}, next); });
    AwaitStep(driver,
              [](Action<> next) { MngLessonData::SendQuestLiveEnd(0, {}, true, [next](auto) { next(); }); });
}

/// Takes the next easy episode of the story, or of a running event, and sends its lessons, with every live
/// won, up to its result.
void PlayEasyEpisode(Driver& driver, bool isEvent = false) {
    using namespace MngLessonData;
    const PtrList<QuestData> open = FindAll(MngQuestData::List(), [&](const Ptr<QuestData>& quest) {
        const bool isEventQuest = quest->QuestType() == QUEST_TYPE::EVENT_QUEST;
        return quest->IsEasyDifficulty() && quest->IsNotClear() && isEventQuest == isEvent;
    });
    if (open.empty()) Throw(ErrorKind::InvalidOperation, "no easy episode is left to play");
    const Ptr<QuestData> quest = open[0];
    AwaitStep(driver, [&](Action<> next) { SendQuestReceive(quest, nullptr, next); });
    while (Data()->IsNotEnded()) {
        AwaitStep(driver, [](Action<> next) { SendQuestLesson([next](auto) { next(); }); });
        if (Data()->IsLiveTurn()) ClaimWin(driver, *Data()->CurrentLiveTurnData()->QuestLiveMst());
    }
}

/// `clear-episodes N [event]` sends the requests of the next N easy episodes, with every live won: of the
/// story, or of the running event.
void ClearEpisodes(Driver& driver, const Line& line) {
    const bool isEvent = line.arguments.size() > 1 && line.Text(1) == "event";
    for (int i = 0; i < line.Number(0); ++i) {
        PlayEasyEpisode(driver, isEvent);
        AwaitStep(driver,
                  [](Action<> next) { MngLessonData::SendQuestResultClear([next](auto) { next(); }); });
    }
}

void WaitTurn(Driver& driver, const Line& line) {
    const auto isReached = [turn = line.Number(0)] { return MngLessonData::Data()->Turn() >= turn; };
    if (!driver.StepUntil(isReached, 60)) Throw(ErrorKind::InvalidOperation, "the course has stopped");
}

/// `lesson-speed D4` saves the lesson speed that the next lesson scene starts with.
void SaveLessonSpeed(Driver&, const Line& line) {
    const optional<LessonTimeScaleType> speed = ParseEnum<LessonTimeScaleType>(line.Text(0));
    if (!speed) Throw(ErrorKind::Argument, "there is no such lesson speed");
    MngLessonSettingData::Save({*speed});
}

/// "won" or "lost", if the rates on the result screen, its WIN or LOSE and the server all say so.
string ResultByRates() {
    const auto panel = Scenes::Find("myUnitResultUI");
    const auto rateOf = [](const Ref<SceneObject>& side, int row) {
        return std::stoi(side->Find(fmt::format("rows/row{}/rate", row))->GetComponent<Label>()->Text());
    };
    int leads = 0;
    for (int row = 0; row < 3; ++row)
        leads += rateOf(panel, row) >= rateOf(Scenes::Find("rivalUnitResultUI"), row);
    const bool isWin = leads >= 2;
    const bool showsWin = panel->Find("resultIconUI")->GetComponent<Sprite>()->SpriteName() == "icon_vs_win";
    if (isWin != showsWin || isWin != MngLessonData::Data()->IsLiveClear()) return "disputed";
    return isWin ? "won" : "lost";
}

const Probe PROBES[] = {
    {"result-by-rates", ResultByRates},
    {"gems", [] { return fmt::to_string(MngCurrencyData::Billing()); }},
    {"coins", [] { return fmt::to_string(MngCurrencyData::Free()); }},
    {"player-exp", [] { return fmt::to_string(MngPlayerData::Exp()); }},
    {"vocal-stars", [] { return fmt::to_string(MngPlayerData::StarData()->VocalStar()); }},
    // Of the story: an event offers its own courses while it runs, and the tutorial's stays in its chapter.
    {"open-quests", [] { return fmt::to_string(Count(MngQuestData::List(), &QuestData::IsNormalQuest)); }},
    {"cleared-quests",
     [] {
         return fmt::to_string(Count(MngQuestData::List(), [](const Ptr<QuestData>& quest) {
             return quest->IsNormalQuest() && quest->IsClear();
         }));
     }},
    {"course-bonuses", [] { return fmt::to_string(MngLessonData::Data()->BuffIdList().size()); }},
    // While a produce live plays: the continues its record counts, and the bonuses that it carries.
    {"live-continues",
     [] {
         const auto& live = ProduceLiveDoor::door.Pending();
         return live ? fmt::format("{}/{}", live->m_continueCount, live->m_buffMstList.size())
                     : string("none");
     }},
    {"stamina", [] { return fmt::to_string(MngPlayerData::Stamina()); }},
    {"course-quest", [] { return fmt::to_string(MngLessonData::Data()->QuestId()); }},
    {"course-turn", [] { return fmt::to_string(int{MngLessonData::Data()->Turn()}); }},
    {"course-policy", [] { return string(EnumName(MngLessonData::Data()->PolicyType())); }},
    {"lesson-speed-sprite",
     [] { return Scenes::Find("timeSpriteUI")->GetComponent<Sprite>()->SpriteName(); }},
    {"hot-mode-sprite", [] { return Scenes::Find("hotButtonUI")->GetComponent<Sprite>()->SpriteName(); }},
};
const Command COMMANDS[] = {{"drain-stamina", DrainStamina},
                            {"spend-gems", SpendGems},
                            {"clear-episodes", ClearEpisodes},
                            {"end-episode", [](Driver& driver, const Line&) { PlayEasyEpisode(driver); }},
                            {"wait-turn", WaitTurn},
                            {"lesson-speed", SaveLessonSpeed}};

} // namespace
} // namespace kelm::drive
