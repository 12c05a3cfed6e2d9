// Lets journeys open the event list with events that the local server never offers.

#include "driver.h"

#include "core/strings.h"
#include "doors/event_scene.h"

namespace kelm::drive {
namespace {

/// `event-list NAME:TYPE:STATUS[:ranking] ...`: the event list with these events, numbered from 1 in order
/// and each with the sample festival's banner, as `event-list "Spring Walk:NONE:RUNNING" "Cup:QUEST:RESULT"`.
/// None at all, it is empty.
void ShowEventList(Driver&, const Line& line) {
    PtrList<EventData> list;
    for (const string& word : line.arguments) {
        const List<string> parts = Split(word, ':');
        if (parts.size() < 3) Throw(ErrorKind::Format, "{}: NAME:TYPE:STATUS[:ranking]", word);
        const auto type = ParseEnum<EVENT_TYPE>(parts[1]);
        const auto status = ParseEnum<EVENT_STATUS>(parts[2]);
        if (!type || !status) Throw(ErrorKind::Format, "{}: no such type or status", word);
        list.push_back(
            New<EventData>(EventDataP{.event_id = static_cast<u32>(list.size() + 1),
                                      .event_name = parts[0],
                                      .event_type = *type,
                                      .event_ranking_flag = u8(parts.size() > 3 && parts[3] == "ranking"),
                                      .event_status = *status}));
    }
    EventDoor::Load({.m_list = std::move(list)});
}

const Command COMMANDS[] = {{"event-list", ShowEventList}};

} // namespace
} // namespace kelm::drive
