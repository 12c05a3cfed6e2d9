// Lets journeys see the course in progress, and use up stamina without playing for it.

#include "driver.h"

#include "userdata/managers/mng_lesson_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/managers/mng_quest_data.h"

namespace kelm::drive {
namespace {

/// Starts and discards the first quest until it cannot be paid for.
void DrainStamina(Driver& driver, const Line&) {
    const Ptr<QuestData> quest = MngQuestData::List()[0];
    while (MngPlayerData::Stamina() >= quest->UseStamina()) {
        const auto isDone = std::make_shared<bool>(false);
        MngLessonData::SendQuestReceive(quest, nullptr, [isDone] {
            MngLessonData::SendQuestSuspendDelete([isDone] { *isDone = true; });
        });
        if (!driver.StepUntil([isDone] { return *isDone; }, 10))
            Throw(ErrorKind::InvalidOperation, "the server refused the course");
    }
}

void WaitTurn(Driver& driver, const Line& line) {
    const auto isReached = [turn = line.Number(0)] { return MngLessonData::Data()->Turn() >= turn; };
    if (!driver.StepUntil(isReached, 60)) Throw(ErrorKind::InvalidOperation, "the course has stopped");
}

const Probe PROBES[] = {
    {"stamina", [] { return fmt::to_string(MngPlayerData::Stamina()); }},
    {"course-quest", [] { return fmt::to_string(MngLessonData::Data()->QuestId()); }},
    {"course-turn", [] { return fmt::to_string(int{MngLessonData::Data()->Turn()}); }},
};
const Command COMMANDS[] = {{"drain-stamina", DrainStamina}, {"wait-turn", WaitTurn}};

} // namespace
} // namespace kelm::drive
