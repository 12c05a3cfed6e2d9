/*
 * Builds the list of line kinds from the current hour, the player's and the expedition's state,
 * and the flags and counts in the loaded home data, working everything out afresh on each call.
 */
#include "content/sound/home_voice_type_checker.h"

#include "core/settings/mng_server_info.h"
#include "master/texts/system_text.h"
#include "protocol/records/load_records.h"
#include "userdata/managers/mng_expedition_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {

List<HOME_VOICE_TYPE> HomeVoiceTypeChecker::ToList(const LoadHomeDataP& data) {
    using enum HOME_VOICE_TYPE;
    const int hour = MngServerInfo::Now().Hour();
    const int morning = ToIntOrDefault(SYSTEM_TEXT_ID::HOME_HOUR_START_MORNING);
    const int lunch = ToIntOrDefault(SYSTEM_TEXT_ID::HOME_HOUR_START_LUNCHTIME);
    const int night = ToIntOrDefault(SYSTEM_TEXT_ID::HOME_HOUR_START_NIGHT);
    // The hour bands cover the whole day without overlap as long as the three starts ascend. With
    // starts of 5, 11 and 18, hour 11 is LUNCHTIME, while 18 to 23 and 0 to 4 are NIGHT, which
    // wraps past midnight.
    const std::pair<HOME_VOICE_TYPE, bool> conditions[] = {
        {STAMINA_MAX, MngPlayerData::IsStaminaMax()},
        {BP_MAX, MngPlayerData::IsBattlePointMax()},
        {EVENT_RUNNING, data.event_exist_flag == 1},
        {MISSION_EXIST, data.mission_challenge_flag == 1},
        {PRESENT_EXIST, data.present_count != 0},
        {FRIEND_REQUEST_EXIST, data.friend_pending_count != 0},
        {EXPEDITION_COMPLETE, MngExpeditionData::IsCompleted()},
        {MORNING, morning <= hour && hour < lunch},
        {LUNCHTIME, lunch <= hour && hour < night},
        {NIGHT, hour < morning || hour >= night},
    };
    // These five depend on nothing, so the result is never empty.
    List<HOME_VOICE_TYPE> types{NORMAL, TOUCH_ANGRY, TOUCH_SHY, TOUCH_MARVEL, TOUCH_AMAZE};
    for (const auto& [type, holds] : conditions)
        if (holds) types.push_back(type);
    return types;
}

} // namespace kelm
