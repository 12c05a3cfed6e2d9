/*
 * Runs the managers' static functions in bulk from fixed tables, so that start-up and the return
 * to the title need not know the managers one by one. Registration takes effect once per run of
 * the program, while clearing may be repeated. The two tables are not copies of each other: the
 * version and authentication managers are cleared but not registered here, and the panel manager
 * is registered before the mission and master skill ones but cleared after them. A new manager has
 * to be entered in each table that concerns it.
 */
#include "userdata/player_state.h"

#include "core/settings/saved_settings.h"
#include "userdata/managers/mng_ability_data.h"
#include "userdata/managers/mng_application_setting_data.h"
#include "userdata/managers/mng_authentication.h"
#include "userdata/managers/mng_campus_event_data.h"
#include "userdata/managers/mng_card_album_data.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_card_memorial_data.h"
#include "userdata/managers/mng_chara_data.h"
#include "userdata/managers/mng_contact_code.h"
#include "userdata/managers/mng_costume_data.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_expedition_data.h"
#include "userdata/managers/mng_home_version_data.h"
#include "userdata/managers/mng_item_buff_quest_data.h"
#include "userdata/managers/mng_item_data.h"
#include "userdata/managers/mng_lesson_data.h"
#include "userdata/managers/mng_master_skill_data.h"
#include "userdata/managers/mng_mission_data.h"
#include "userdata/managers/mng_music_data.h"
#include "userdata/managers/mng_native_tag_name.h"
#include "userdata/managers/mng_panel_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/managers/mng_point_details_data.h"
#include "userdata/managers/mng_quest_data.h"
#include "userdata/managers/mng_stage_data.h"
#include "userdata/managers/mng_story_data.h"
#include "userdata/managers/mng_title_data.h"
#include "userdata/managers/mng_topic_data.h"
#include "userdata/managers/mng_tutorial_flag.h"
#include "userdata/managers/mng_user_data.h"
#include "userdata/managers/mng_version_data.h"

namespace kelm::PlayerState {

namespace {

/// The login payload reaches the managers in this order: cards come before the course that is resumed with
/// them.
constexpr void (*REGISTERS[])() = {
    MngApplicationSettingData::RegisterNotify,
    MngHomeVersionData::RegisterNotify,
    MngUserData::RegisterNotify,
    MngPlayerData::RegisterNotify,
    MngNativeTagName::RegisterNotify,
    MngTutorialFlag::RegisterNotify,
    MngPointDetailsData::RegisterNotify,
    MngItemData::RegisterNotify,
    MngCardData::RegisterNotify,
    MngCardAlbumData::RegisterNotify,
    MngCardMemorialData::RegisterNotify,
    MngCostumeData::RegisterNotify,
    MngCharaData::RegisterNotify,
    MngCurrencyData::RegisterNotify,
    MngDeckData::RegisterNotify,
    MngMusicData::RegisterNotify,
    MngStageData::RegisterNotify,
    MngStoryData::RegisterNotify,
    MngTopicData::RegisterNotify,
    MngTitleData::RegisterNotify,
    MngItemBuffQuestData::RegisterNotify,
    MngAbilityData::RegisterNotify,
    MngQuestData::RegisterNotify,
    MngPanelData::RegisterNotify,
    MngMissionData::RegisterNotify,
    MngMasterSkillData::RegisterNotify,
    MngExpeditionData::RegisterNotify,
    MngLessonData::RegisterNotify,
    MngCampusEventData::RegisterNotify,
};

/// The return to the title clears them in this order.
constexpr void (*CLEARS[])() = {
    MngApplicationSettingData::Clear,
    MngVersionData::Clear,
    MngHomeVersionData::Clear,
    MngAuthentication::Clear,
    MngUserData::Clear,
    MngPlayerData::Clear,
    MngNativeTagName::Clear,
    MngTutorialFlag::Clear,
    MngPointDetailsData::Clear,
    MngItemData::Clear,
    MngCardData::Clear,
    MngCardAlbumData::Clear,
    MngCardMemorialData::Clear,
    MngCostumeData::Clear,
    MngCharaData::Clear,
    MngCurrencyData::Clear,
    MngDeckData::Clear,
    MngMusicData::Clear,
    MngStageData::Clear,
    MngStoryData::Clear,
    MngTopicData::Clear,
    MngTitleData::Clear,
    MngItemBuffQuestData::Clear,
    MngAbilityData::Clear,
    MngQuestData::Clear,
    MngMissionData::Clear,
    MngMasterSkillData::Clear,
    MngPanelData::Clear,
    MngExpeditionData::Clear,
    MngLessonData::Clear,
    MngCampusEventData::Clear,
};

} // namespace

void RegisterNotify() {
    static bool isRegistered = false;
    // The flag is set before the loop runs, so a call made from within a registration also returns
    // at once. `Clear` leaves the flag alone, so a call after a return to the title subscribes
    // nothing either.
    if (std::exchange(isRegistered, true)) return;
    // Top to bottom: a manager that reads another's records while it takes in the login has to
    // stand below it.
    for (const auto registerNotify : REGISTERS) registerNotify();
}

void Clear() {
    // Nothing here checks whether a manager was ever filled, so each `Clear` has to cope with one
    // that is still empty.
    for (const auto clear : CLEARS) clear();
}

List<Step> SaveDataLoaders() {
    // Nothing is loaded yet: the list holds the functions themselves, as steps for the caller to
    // run. Only the native tag name and the home version are also in the table of clears; `Clear`
    // does not call the other managers listed here.
    return {MngContactCode::Load,     MngNativeTagName::Load,     MngGameSettingData::Load,
            MngLiveSettingData::Load, MngLessonSettingData::Load, MngTimingAdjustData::Load,
            MngHomeVersionData::Load};
}

} // namespace kelm::PlayerState
