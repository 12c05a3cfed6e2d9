#pragma once

#include "base/action.h"
#include "core/date_time.h"
#include "master/charas/chara.h"
#include "master/items/billing.h"
#include "userdata/items/currency_data.h"
#include "userdata/player/multi_data.h"
#include "userdata/player/user_summary_data.h"

/// The producer: profile, level, stamina and records. Derived values are worked out on each read.
namespace kelm::MngPlayerData {

PlayerDataP& Data();
inline u64 UserId() {
    return Data().user_id;
}
inline const string& PlayerId() {
    return Data().player_id;
}
inline const string& Name() {
    return Data().name;
}
inline const string& FreeComment() {
    return Data().free_comment;
}
inline u64 TotalFan() {
    return Data().total_fan;
}
inline u32 MaxCard() {
    return Data().max_card;
}
u32 MaxFriend();

inline u16 Level() {
    return Data().level;
}
inline u32 Exp() {
    return Data().exp;
}
bool IsMaxLevel();
/// Total experience at the start of this level and of the next; 0 where there is no such level.
u32 ExpMaxPrev();
u32 ExpMaxNext();
/// These three are 0 at the highest level. The percentage never reads 100.
u32 NeedExp();
float ExpAmount();
int ExpPercent();
u32 ReleaseLevelExpedition();
inline bool IsLockExpedition() {
    return Level() < ReleaseLevelExpedition();
}

/// `value` at the Unix time `recoveryTime`, plus one for each `recoveryInterval` seconds since, up to `max`.
/// A time or interval of 0 means no recovery, and a value above `max` stays.
u32 CalcNowStaminaOrBattlePoint(u32 value, u32 recoveryTime, u32 recoveryInterval, u32 max);
u32 CalcNowStamina();
/// Above the maximum the stored value reads as the maximum.
u32 CalcNowBattlePoint();
/// Looked up once per level, since the status bar reads it several times a frame.
u32 CalcMaxStamina();
inline u32 Stamina() {
    return CalcNowStamina();
}
/// Where recovery stops. Items can take stamina further, up to the limit.
inline u32 StaminaMax() {
    return CalcMaxStamina();
}
inline bool IsStaminaMax() {
    return Stamina() >= StaminaMax();
}
inline bool IsNotStaminaMax() {
    return !IsStaminaMax();
}
bool IsStaminaLimit();
inline bool IsNotStaminaLimit() {
    return !IsStaminaLimit();
}
float StaminaAmount();
/// The wait for the next point, as a time of day: show its minutes and seconds.
DateTime StaminaRecvTime();
/// Seconds until stamina is full.
i64 StaminaAllRecvTimeUT();
inline u32 BattlePoint() {
    return CalcNowBattlePoint();
}
u32 BattlePointMax();
inline bool IsBattlePointMax() {
    return BattlePoint() >= BattlePointMax();
}
inline bool IsBattlePointZero() {
    return BattlePoint() == 0;
}
u32 FreeLiveBattlePoint();
/// Presents waiting in the box and premium box draws left, as of the last home payload.
u32 PresentCount();
u32 PremiumBoxRemainCount();
/// Today's post for a stamina bonus has not been made.
bool CanSnsPost();
inline bool CannotSnsPost() {
    return !CanSnsPost();
}

/// The current counts. Pushes change them in place, so a screen may hold them.
const Ptr<kelm::StarData>& StarData();
const Ptr<kelm::MultiCoopData>& MultiCoopData();
const Ptr<kelm::MultiBattleData>& MultiBattleData();

inline u32 TitleId() {
    return Data().title_id;
}
/// An unknown title shows the first of the table; one that is not owned shows title 1.
Ptr<kelm::TitleMst> TitleMst();
Ptr<kelm::TitleData> TitleData();
inline u32 BillingBuffId() {
    return Data().billing_buff_id;
}
Ptr<kelm::BillingBuffMst> BillingBuffMst();

inline u32 FavoriteCharaId() {
    return Data().favorite_chara_id;
}
/// Never null: it falls back on the first idol.
Ptr<CharaData> FavoriteCharaData();
inline u64 SupportCardUniqId() {
    return Data().support_card_uniqid;
}
/// The card that is lent to other players, or null.
Ptr<CardData> SupportCardData();
/// The player as others would see her, with the centre card of the main deck.
UserSummaryDataP ToUserSummaryDataP();

/// Each writes one field of the record and nothing else, as the tutorial does for the first favourite.
void SetFavoriteCharaId(u32 charaId);
void SetSupportCardUniqId(u64 uniqId);
void SetFavoriteCardUniqId(u64 uniqId);

/// Each changes the record once the server has agreed. A refusal opens an error dialog and never calls back.
void SendPlayerSnsPostStaminaRecovery(Action<> onSuccess);
void SendPlayerUpdateName(const string& name, Action<> onSuccess);
void SendPlayerUpdateFreeComment(const string& freeComment, Action<> onSuccess);
void SendPlayerUpdateTitle(u32 titleId, Action<> onSuccess);
void SendPlayerUpdateFavoriteChara(u32 charaId, Action<> onSuccess);
void SendPlayerUpdateFavoriteChara(const CharaMst& chara, Action<> onSuccess);
void SendPlayerUpdateSupportCard(const Ptr<CardData>& card, Action<> onSuccess);
void SendPlayerUpdateFavoriteCard(const Ptr<CardData>& card, Action<> onSuccess);

void Clear();
void RegisterNotify();

} // namespace kelm::MngPlayerData
