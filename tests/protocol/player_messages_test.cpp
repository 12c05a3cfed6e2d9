#include "core/json.h"
#include "protocol/messages/debug.h"
#include "protocol/messages/load.h"
#include "protocol/messages/player.h"
#include "protocol/messages/quest.h"
#include "protocol/messages/system.h"

#include <gtest/gtest.h>

// The messages of accounts, the player and the produce course, against the JSON that the server reads and
// writes: each key and id written out by hand.
namespace kelm {
namespace {

using JsonManager::FromJson;
using JsonManager::ToJson;

constexpr u64 LARGEST = 18446744073709551615u;

TEST(PlayerMessages, RequestsCarryTheServersKeys) {
    const AuthenticationP auth{"id-1", 2, "", "", "token", "terminal"};
    const std::pair<string, string> cases[] = {
        {ToJson(RecvGetVersion{"1.2.0", DEVICE_TYPE::ANDROID}), R"({"version":"1.2.0","device_type":2})"},
        {ToJson(RecvDevClientError{"boom"}), R"({"emsg":"boom"})"},
        {ToJson(RecvUserExist{auth}),
         R"({"auth":{"u":"id-1","d":2,"idt":"","ari":"","fri":"token","ti":"terminal"}})"},
        {ToJson(RecvPlayerCreate{"Mia"}), R"({"name":"Mia"})"},
        {ToJson(RecvCheatCommand{"ADD_ITEM", {"101", "3"}}), R"({"command":"ADD_ITEM","args":["101","3"]})"},
        {ToJson(RecvLoadApplicationSetting{}), "{}"},
        {ToJson(RecvPlayerUpdateSupportCard{LARGEST}), R"({"card_uniqid":"18446744073709551615"})"},
        {ToJson(RecvPlayerUpdateName{"Mia"}), R"({"name":"Mia"})"},
        {ToJson(RecvPlayerUpdateFreeComment{"Hi"}), R"({"free_comment":"Hi"})"},
        {ToJson(RecvPlayerUpdateTitle{4}), R"({"title_id":4})"},
        {ToJson(RecvPlayerUpdateFavoriteChara{5}), R"({"chara_id":5})"},
        {ToJson(RecvPlayerUpdateFavoriteCard{6}), R"({"card_uniqid":"6"})"},
        {ToJson(RecvQuestReceive{100101000, LARGEST, 0}),
         R"({"quest_id":100101000,"support_user_id":"18446744073709551615","support_card_uniqid":"0"})"},
        {ToJson(RecvQuestLessonChange{4, 7}), R"({"member_index":4,"lesson_id":7})"},
        {ToJson(RecvQuestLessonAll{7}), R"({"lesson_id":7})"},
        {ToJson(RecvQuestLessonCharaEvent{1}), R"({"select_num":1})"},
        {ToJson(RecvQuestLesson{}), "{}"},
        {ToJson(RecvQuestLessonRest{}), "{}"},
        {ToJson(RecvQuestLessonConditionAdjust{}), "{}"},
        {ToJson(RecvQuestLessonGuestEvent{}), "{}"},
        {ToJson(RecvQuestLiveRehearsal{12}), R"({"live_id":12})"},
        {ToJson(RecvQuestLiveStart{12, 3, {LARGEST, 5}}),
         R"({"live_id":12,"music_id":3,"buff_item_uniqid_list":["18446744073709551615","5"]})"},
        {ToJson(RecvQuestLiveEnd{99999999, 1, R"({"a":1})"}),
         R"({"score":99999999,"is_clear":1,"json_live_data":"{\"a\":1}"})"},
        {ToJson(RecvQuestLiveSkip{12, 3}), R"({"live_id":12,"music_id":3})"},
        {ToJson(RecvQuestResult{1}), R"({"is_clear":1})"},
        {ToJson(RecvQuestContinueBuff{4}), R"({"continue_buff_id":4})"},
        {ToJson(RecvQuestSuspendDelete{}), "{}"},
    };
    for (const auto& [written, wire] : cases) EXPECT_EQ(written, wire);
}

/// An item as the server writes it: its declared id against the one written out here, and the record read
/// from the text written again, so that a key the record does not have comes back as another.
struct ItemCase {
    i32 declared, id;
    string rewritten, wire;
};

template <class T>
ItemCase Item(i32 id, string wire) {
    return {T::Id, id, ToJson(FromJson<T>(wire)), std::move(wire)};
}

TEST(PlayerMessages, RepliesAndPushesCarryTheServersIdsAndKeys) {
    const ItemCase cases[] = {
        Item<RecvErrorNotify>(1, R"({"result":3})"),
        Item<RecvGetErrorMessageR>(11, R"({"result":0,"text_list":["a","b"]})"),
        Item<RecvPingR>(21, R"({"result":0,"server_utc":"2026-12-29 12:00:00"})"),
        Item<RecvPlayerExistR>(33, R"({"result":0,"is_exist":1})"),
        Item<RecvUserExistR>(35, R"({"result":0,"is_exist":0})"),
        Item<RecvGetVersionInfoR>(52, R"({"version_info":"{\"http_url\":\"http://api\"}"})"),
        Item<RecvLoginR>(111, R"({"result":0,"contact_code":"ABCDEF123456"})"),
        Item<RecvLoginCheckR>(121, R"({"result":0,"success_flag":2})"),
        Item<RecvPlayerCreateR>(201, R"({"result":32})"),
        Item<RecvLoadApplicationSettingInfoR>(1022, R"({"application_setting":"{}"})"),
        Item<RecvPlayerUpdateLevelR>(2000, R"({"level":65535})"),
        Item<RecvPlayerUpdateExpR>(2001, R"({"exp":4294967295})"),
        Item<RecvPlayerUpdateStaminaR>(2002, R"({"stamina":120})"),
        Item<RecvPlayerUpdateStaminaRecoveryTimeR>(2003, R"({"stamina_recovery_time":1700000000})"),
        Item<RecvPlayerUpdateStarR>(2004, R"({"star_data":{"v":1,"d":2,"s":3}})"),
        Item<RecvPlayerUpdateMultiCoopInfoR>(2005, R"({"multi_coop_data":{"w":4}})"),
        Item<RecvPlayerUpdateMultiBattleInfoR>(2006, R"({"multi_battle_data":{"w":1,"r":2,"p":3}})"),
        Item<RecvPlayerUpdateTotalFanR>(2007, R"({"total_fan":"18446744073709551615"})"),
        Item<RecvPlayerUpdateMaxCardR>(2008, R"({"max_card":300})"),
        Item<RecvPlayerUpdateBattlePointR>(2009, R"({"battle_point":5})"),
        Item<RecvPlayerUpdateBattlePointRecoveryTimeR>(2010, R"({"battle_point_recovery_time":1700000600})"),
        Item<RecvPlayerUpdateTutorialFlagR>(2011, R"({"tutorial_flag_list":[1,8]})"),
        Item<RecvPlayerUpdateFreeLiveBattlePointR>(2012, R"({"free_live_battle_point":3})"),
        Item<RecvPlayerUpdateBillingBuffIdR>(2013, R"({"billing_buff_id":2})"),
        Item<RecvPlayerUpdatePremiumBoxExpireTimeR>(2014, R"({"premium_box_expire_time":1700086400})"),
        Item<RecvPlayerUpdateTitleInfoR>(2015, R"({"title_id":9})"),
        Item<RecvCurrencyUpdateAmountR>(2500, R"({"currency_type":3,"amount":50})"),
        Item<RecvPlayerUpdateSupportCardR>(2021, R"({"result":0})"),
        Item<RecvPlayerSnsPostStaminaRecoveryR>(2201, R"({"result":0})"),
        Item<RecvQuestRemoveR>(3003, R"({"quest_id_list":[100101000,100102000]})"),
        Item<RecvQuestBuffInsertR>(3004, R"({"quest_buff_id_list":[3]})"),
        Item<RecvQuestBuffRemoveR>(3005, R"({"quest_buff_id_list":[3,4]})"),
        Item<RecvQuestReceiveR>(3011, R"({"result":0})"),
        Item<RecvQuestSetLessonPolicyR>(3013, R"({"result":0})"),
        Item<RecvQuestLessonAllR>(3030, R"({"result":0})"),
        Item<RecvQuestLiveEndR>(3105, R"({"result":0})"),
        Item<RecvQuestResultInfoR>(
            3202, R"({"exp":1,"coin":2,"card_exp":3,"dear":4,"fan_number":5,"star_data":{"v":6,"d":7,"s":8},)"
                  R"("item_list":[{"i":9,"a":255}],"card_list":[],"clear_flag":1,"mission1_clear_flag":1,)"
                  R"("mission2_clear_flag":0,"mission3_clear_flag":1})"),
        Item<RecvQuestContinueR>(3221, R"({"result":0})"),
        Item<RecvQuestContinueBuffR>(3223, R"({"result":0})"),
        Item<RecvQuestGetBannerListInfoR>(
            3232, R"({"banner_list":[{"bi":5,"bsn":"spring","bt":5,"bp1":"Notice","bp2":"notice.html"}]})"),
    };
    for (const auto& [declared, id, rewritten, wire] : cases) {
        EXPECT_EQ(declared, id) << wire;
        EXPECT_EQ(rewritten, wire) << id;
    }
}

} // namespace
} // namespace kelm
