#include "userdata/managers/mng_player_data.h"

#include "base/numeric.h"
#include "core/settings/mng_server_info.h"
#include "master/player/const.h"
#include "master/player/player_level.h"
#include "net/server_errors.h"
#include "protocol/messages/free_live.h"
#include "protocol/messages/player.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_chara_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_title_data.h"
#include "userdata/managers/subscribe.h"

namespace kelm::MngPlayerData {

namespace {

// The record of the last login or player update; the star wrapper points into it until a star push.
Ptr<PlayerDataP> g_data = New<PlayerDataP>();
Ptr<kelm::StarData> g_starData = New<kelm::StarData>();
Ptr<kelm::MultiCoopData> g_multiCoopData = New<kelm::MultiCoopData>();
Ptr<kelm::MultiBattleData> g_multiBattleData = New<kelm::MultiBattleData>();
bool g_canSnsPost = false;
u32 g_freeLiveBattlePoint = 0;
u32 g_presentCount = 0;
u32 g_premiumBoxRemainCount = 0;
// Above every level, so that the first read looks the level up.
u32 g_prevLevel = 99999;
u32 g_maxStamina = 99999;

void SetData(Ptr<PlayerDataP> data) {
    g_data = std::move(data);
    g_starData->Set(Ptr<StarDataP>(g_data, &g_data->star_data));
    g_multiCoopData->Set(Ptr<MultiCoopDataP>(g_data, &g_data->multi_coop_data));
    g_multiBattleData->Set(Ptr<MultiBattleDataP>(g_data, &g_data->multi_battle_data));
}

/// The server clock as Unix seconds counted on the game's wall clock, nine hours ahead of UTC.
u32 WallClockUnixTime() {
    return MngServerInfo::Now().ToUnixTime();
}

u32 StaminaInterval() {
    return GetValue(CONST_ID::STAMINA_RECOVERY_TIME);
}

/// A success callback that first stores `value` in the record.
template <class T>
Action<> StoreThen(T PlayerDataP::*field, T value, Action<> onSuccess) {
    return [=] {
        (*g_data).*field = value;
        onSuccess();
    };
}

} // namespace

PlayerDataP& Data() {
    return *g_data;
}

u32 MaxFriend() {
    return PlayerLevelTable::GetMaxFriend(Level());
}

bool IsMaxLevel() {
    return Level() == PlayerLevelTable::MaxLevel();
}

u32 ExpMaxPrev() {
    return PlayerLevelTable::GetExp(Level());
}

u32 ExpMaxNext() {
    return PlayerLevelTable::GetExp(Level() + 1);
}

u32 NeedExp() {
    return IsMaxLevel() ? 0 : ExpMaxNext() - Exp();
}

float ExpAmount() {
    return IsMaxLevel() ? 0 : Ratio(Exp() - ExpMaxPrev(), ExpMaxNext() - ExpMaxPrev());
}

int ExpPercent() {
    return std::min(CeilToInt(ExpAmount() * 100), 99);
}

u32 ReleaseLevelExpedition() {
    return GetValue(CONST_ID::RELEASE_LEVEL_EXPEDITION);
}

u32 CalcNowStaminaOrBattlePoint(u32 value, u32 recoveryTime, u32 recoveryInterval, u32 max) {
    if (recoveryTime == 0 || value >= max) return value;
    const u32 now = WallClockUnixTime();
    // A clock behind the base time would wrap to a full gauge, and a missing interval cannot divide: both
    // read as nothing regained yet.
    if (recoveryInterval == 0 || i64{now} - GMT_SHIFT_TIME < i64{recoveryTime}) return value;
    const u32 elapsed = now - recoveryTime - GMT_SHIFT_TIME;
    return value + std::min(elapsed / recoveryInterval, max - value);
}

u32 CalcNowStamina() {
    return CalcNowStaminaOrBattlePoint(g_data->stamina, g_data->stamina_recovery_time,
                                       GetValue(CONST_ID::STAMINA_RECOVERY_TIME), StaminaMax());
}

u32 CalcNowBattlePoint() {
    const u32 interval = GetValue(CONST_ID::BATTLE_POINT_RECOVERY_TIME);
    const u32 max = BattlePointMax();
    return std::min(max, CalcNowStaminaOrBattlePoint(g_data->battle_point, g_data->battle_point_recovery_time,
                                                     interval, max));
}

u32 CalcMaxStamina() {
    if (g_prevLevel != Level()) {
        g_maxStamina = PlayerLevelTable::GetMaxStamina(Level());
        g_prevLevel = Level();
    }
    return g_maxStamina;
}

bool IsStaminaLimit() {
    return Stamina() >= GetValue(CONST_ID::MAX_STAMINA);
}

float StaminaAmount() {
    return Ratio(Stamina(), StaminaMax());
}

DateTime StaminaRecvTime() {
    const u32 stamina = Stamina();
    // Without a base time no point is coming, and the formula would count from 1970.
    if (stamina >= StaminaMax() || g_data->stamina_recovery_time == 0) return UNIX_EPOCH;
    const i64 regained = stamina - g_data->stamina;
    const i64 left = i64{g_data->stamina_recovery_time} + GMT_SHIFT_TIME +
                     i64{StaminaInterval()} * (regained + 1) - WallClockUnixTime();
    // Counted from the epoch as it stands, not in the device's zone, whose half hours would move the minutes.
    return UNIX_EPOCH.AddSeconds(static_cast<double>(left));
}

i64 StaminaAllRecvTimeUT() {
    if (g_data->stamina_recovery_time == 0 || Stamina() >= StaminaMax()) return 0;
    const u32 full = g_data->stamina_recovery_time + StaminaInterval() * (StaminaMax() - g_data->stamina);
    return i64{full} - i64{MngServerInfo::NowUt()};
}

u32 BattlePointMax() {
    return GetValue(CONST_ID::MAX_BATTLE_POINT);
}

u32 FreeLiveBattlePoint() {
    return g_freeLiveBattlePoint;
}

u32 PresentCount() {
    return g_presentCount;
}

u32 PremiumBoxRemainCount() {
    return g_premiumBoxRemainCount;
}

bool CanSnsPost() {
    return g_canSnsPost;
}

const Ptr<kelm::StarData>& StarData() {
    return g_starData;
}

const Ptr<kelm::MultiCoopData>& MultiCoopData() {
    return g_multiCoopData;
}

const Ptr<kelm::MultiBattleData>& MultiBattleData() {
    return g_multiBattleData;
}

Ptr<kelm::TitleMst> TitleMst() {
    return TitleTable::FindOrFirst(&kelm::TitleMst::TitleId, TitleId());
}

Ptr<kelm::TitleData> TitleData() {
    const auto owned = FindAtId(MngTitleData::List(), TitleId());
    return owned ? owned : New<kelm::TitleData>(1u);
}

Ptr<kelm::BillingBuffMst> BillingBuffMst() {
    return BillingBuffTable::FindAtBillingBuffId(BillingBuffId());
}

Ptr<CharaData> FavoriteCharaData() {
    const auto chara = CharaDataExt::FindAtCharaIdOrDefault(MngCharaData::List(), FavoriteCharaId());
    return chara ? chara : New<CharaData>();
}

Ptr<CardData> SupportCardData() {
    return MngCardData::Find(SupportCardUniqId());
}

UserSummaryDataP ToUserSummaryDataP() {
    PlayerSummaryDataP player = PlayerSummaryOf(*g_data);
    player.multi_coop_data = g_multiCoopData->Data();
    player.multi_battle_data = g_multiBattleData->Data();
    // The unit as it stands here, which the server may not have counted yet.
    player.total_param = MngDeckData::MainDeckData()->TotalParam();
    const Ptr<CardData> center = MngDeckData::CenterCardData();
    return {.player_summary_data = std::move(player), .card_data = center ? center->Data() : CardDataP()};
}

void SetFavoriteCharaId(u32 charaId) {
    g_data->favorite_chara_id = charaId;
}

void SetSupportCardUniqId(u64 uniqId) {
    g_data->support_card_uniqid = uniqId;
}

void SetFavoriteCardUniqId(u64 uniqId) {
    g_data->favorite_card_uniqid = uniqId;
}

void SendPlayerSnsPostStaminaRecovery(Action<> onSuccess) {
    Protocol::send_player_sns_post_stamina_recovery([=] {
        g_canSnsPost = false;
        onSuccess();
    });
}

void SendPlayerUpdateName(const string& name, Action<> onSuccess) {
    Protocol::send_player_update_name(name, StoreThen(&PlayerDataP::name, name, onSuccess),
                                      ServerErrors::OnPlayerError);
}

void SendPlayerUpdateFreeComment(const string& freeComment, Action<> onSuccess) {
    Protocol::send_player_update_free_comment(freeComment,
                                              StoreThen(&PlayerDataP::free_comment, freeComment, onSuccess),
                                              ServerErrors::OnPlayerError);
}

void SendPlayerUpdateTitle(u32 titleId, Action<> onSuccess) {
    Protocol::send_player_update_title(titleId, StoreThen(&PlayerDataP::title_id, titleId, onSuccess),
                                       ServerErrors::OnPlayerError);
}

void SendPlayerUpdateFavoriteChara(u32 charaId, Action<> onSuccess) {
    Protocol::send_player_update_favorite_chara(
        charaId, StoreThen(&PlayerDataP::favorite_chara_id, charaId, onSuccess), ServerErrors::OnPlayerError);
}

void SendPlayerUpdateFavoriteChara(const CharaMst& chara, Action<> onSuccess) {
    SendPlayerUpdateFavoriteChara(chara.CharaId(), std::move(onSuccess));
}

void SendPlayerUpdateSupportCard(const Ptr<CardData>& card, Action<> onSuccess) {
    Protocol::send_player_update_support_card(
        card->UniqId(), StoreThen(&PlayerDataP::support_card_uniqid, card->UniqId(), onSuccess));
}

void SendPlayerUpdateFavoriteCard(const Ptr<CardData>& card, Action<> onSuccess) {
    Protocol::send_player_update_favorite_card(
        card->UniqId(), StoreThen(&PlayerDataP::favorite_card_uniqid, card->UniqId(), onSuccess));
}

void Clear() {
    g_data = New<PlayerDataP>();
    g_starData = New<kelm::StarData>();
    g_multiCoopData = New<kelm::MultiCoopData>();
    g_multiBattleData = New<kelm::MultiBattleData>();
    // The social-post flag, the free-battle points and the stamina cache stay: the next home payload and
    // free-battle screen set the first two. The home counts go with the account.
    g_presentCount = 0;
    g_premiumBoxRemainCount = 0;
}

void RegisterNotify() {
// A handler that copies one field of a push into the record, then raises the event given, if any.
#define TAKE(field, ...)                                                                                     \
    [](const auto& push) {                                                                                   \
        g_data->field = push.field;                                                                          \
        __VA_OPT__(PlayerEvents::__VA_ARGS__();)                                                             \
    }
    OnLoadDataShared([](const Ptr<LoadDataP>& data) {
        SetData(Ptr<PlayerDataP>(data, &data->player_data));
        // Once for the level and once for the experience, as their own pushes do.
        PlayerEvents::OnPlayerStatusChanged();
        PlayerEvents::OnPlayerStatusChanged();
    });
    KELM_ON_BOTH_LINKS(recv_player_update_stamina_r, TAKE(stamina));
    KELM_ON_BOTH_LINKS(recv_player_update_stamina_recovery_time_r, TAKE(stamina_recovery_time));
    KELM_ON_BOTH_LINKS(recv_player_update_battle_point_r, TAKE(battle_point, OnBattlePointChanged));
    KELM_ON_BOTH_LINKS(recv_player_update_battle_point_recovery_time_r, TAKE(battle_point_recovery_time));
    Protocol::recv_player_update_max_card_r += TAKE(max_card);
    // Only the wrappers follow these pushes, and keep the pushed records themselves: the player record keeps
    // what the last login or player update gave.
    KELM_ON_BOTH_LINKS(recv_player_update_star_r,
                       [](const auto& push) { g_starData->Set(push.star_data.Shared()); });
    KELM_ON_BOTH_LINKS(recv_player_update_multi_coop_info_r,
                       [](const auto& push) { g_multiCoopData->Set(push.multi_coop_data.Shared()); });
    KELM_ON_BOTH_LINKS(recv_player_update_multi_battle_info_r,
                       [](const auto& push) { g_multiBattleData->Set(push.multi_battle_data.Shared()); });
    KELM_ON_BOTH_LINKS(recv_player_update_total_fan_r, TAKE(total_fan));
    KELM_ON_BOTH_LINKS(recv_player_update_level_r, TAKE(level, OnPlayerStatusChanged));
    KELM_ON_BOTH_LINKS(recv_player_update_exp_r, TAKE(exp, OnPlayerStatusChanged));
    Protocol::recv_load_home_info_r += [](const auto& item) {
        const LoadHomeDataP& home = *item.load_home_data;
        g_premiumBoxRemainCount = home.premium_box_remain_count;
        g_presentCount = home.present_count;
        g_canSnsPost = home.sns_post_flag != 1;
    };
    const auto takeBattlePoint = [](const auto& item) {
        g_freeLiveBattlePoint = item.free_live_battle_point;
    };
    Protocol::recv_free_live_battle_get_point_info_r += takeBattlePoint;
    Protocol::recv_player_update_free_live_battle_point_r += takeBattlePoint;
    Protocol::recv_player_update_billing_buff_id_r += TAKE(billing_buff_id, OnSimpleStatusChanged);
    Protocol::recv_player_update_title_info_r += TAKE(title_id);
    Protocol::recv_player_update_premium_box_expire_time_r += TAKE(premium_box_expire_time);
    // The manager keeps the pushed record itself, as it keeps the login payload's, and redraws as for it.
    Protocol::recv_player_update_r += [](const auto& push) {
        SetData(push.player_data.Shared());
        PlayerEvents::OnPlayerStatusChanged();
        PlayerEvents::OnPlayerStatusChanged();
    };
#undef TAKE
}

} // namespace kelm::MngPlayerData
