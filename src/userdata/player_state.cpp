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

struct Manager {
    void (*clear)();
    void (*registerNotify)() = nullptr;
};

/// The login payload reaches the managers in this order: cards come before the course that is resumed with
/// them.
constexpr Manager MANAGERS[] = {
    {MngApplicationSettingData::Clear, MngApplicationSettingData::RegisterNotify},
    {MngVersionData::Clear},
    {MngHomeVersionData::Clear, MngHomeVersionData::RegisterNotify},
    {MngAuthentication::Clear},
    {MngUserData::Clear, MngUserData::RegisterNotify},
    {MngPlayerData::Clear, MngPlayerData::RegisterNotify},
    {MngNativeTagName::Clear, MngNativeTagName::RegisterNotify},
    {MngTutorialFlag::Clear, MngTutorialFlag::RegisterNotify},
    {MngPointDetailsData::Clear, MngPointDetailsData::RegisterNotify},
    {MngItemData::Clear, MngItemData::RegisterNotify},
    {MngCardData::Clear, MngCardData::RegisterNotify},
    {MngCardAlbumData::Clear, MngCardAlbumData::RegisterNotify},
    {MngCardMemorialData::Clear, MngCardMemorialData::RegisterNotify},
    {MngCostumeData::Clear, MngCostumeData::RegisterNotify},
    {MngCharaData::Clear, MngCharaData::RegisterNotify},
    {MngCurrencyData::Clear, MngCurrencyData::RegisterNotify},
    {MngDeckData::Clear, MngDeckData::RegisterNotify},
    {MngMusicData::Clear, MngMusicData::RegisterNotify},
    {MngStageData::Clear, MngStageData::RegisterNotify},
    {MngStoryData::Clear, MngStoryData::RegisterNotify},
    {MngTopicData::Clear, MngTopicData::RegisterNotify},
    {MngTitleData::Clear, MngTitleData::RegisterNotify},
    {MngItemBuffQuestData::Clear, MngItemBuffQuestData::RegisterNotify},
    {MngAbilityData::Clear, MngAbilityData::RegisterNotify},
    {MngQuestData::Clear, MngQuestData::RegisterNotify},
    {MngPanelData::Clear, MngPanelData::RegisterNotify},
    {MngMissionData::Clear, MngMissionData::RegisterNotify},
    {MngMasterSkillData::Clear, MngMasterSkillData::RegisterNotify},
    {MngExpeditionData::Clear, MngExpeditionData::RegisterNotify},
    {MngLessonData::Clear, MngLessonData::RegisterNotify},
    {MngCampusEventData::Clear, MngCampusEventData::RegisterNotify},
};

} // namespace

void RegisterNotify() {
    static bool isRegistered = false;
    if (std::exchange(isRegistered, true)) return;
    for (const Manager& manager : MANAGERS)
        if (manager.registerNotify) manager.registerNotify();
}

void Clear() {
    for (const Manager& manager : MANAGERS) manager.clear();
}

List<Step> SaveDataLoaders() {
    return {MngContactCode::Load,     MngNativeTagName::Load,     MngGameSettingData::Load,
            MngLiveSettingData::Load, MngLessonSettingData::Load, MngTimingAdjustData::Load,
            MngHomeVersionData::Load};
}

} // namespace kelm::PlayerState
