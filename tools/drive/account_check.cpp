#include "account_check.h"

#include <fmt/ranges.h>

#include "core/sequence.h"
#include "master/player/const.h"
#include "master/player/player_level.h"
#include "platform/device/wall_clock.h"
#include "server/account_store.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_item_data.h"
#include "userdata/managers/mng_lesson_data.h"
#include "userdata/managers/mng_panel_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm::drive {
namespace {

/// Stamina as it stands at the server's time: what a side holds, and what has come back since its recovery
/// time. The server counts recovery only when it is asked, and the clocks may have been moved forward since.
u64 StaminaNow(const PlayerDataP& player) {
    const u32 now = static_cast<u32>(WallClock::UnixTime());
    const u32 full = PlayerLevelTable::GetMaxStamina(player.level);
    const u32 interval = std::max(1u, GetValue(CONST_ID::STAMINA_RECOVERY_TIME));
    if (player.stamina >= full || player.stamina_recovery_time == 0 || now < player.stamina_recovery_time)
        return player.stamina;
    return std::min<u64>(full, player.stamina + (now - player.stamina_recovery_time) / interval);
}

/// The released panels of every card the game holds.
u64 ReleasedPanelCount() {
    u64 count = 0;
    for (const auto& card : MngCardData::List()) count += MngPanelData::FindAllAtCardUniqId(*card).size();
    return count;
}

/// A unit as the ids of its cards in their places, main then under ones, so that two sides can be compared.
string DeckIds(const List<u64>& main, const List<u64>& under) {
    return fmt::format("{}/{}", fmt::join(main, ","), fmt::join(under, ","));
}

} // namespace

string CheckAccount(const string& serverFolder) {
    if (MngPlayerData::UserId() == 0) return {};
    const LoadDataP state =
        server::AccountStore(serverFolder + "/accounts.sqlite").Load(MngPlayerData::UserId()).value().state;

    string summary;
    const auto compare = [&](string_view name, u64 inGame, u64 onServer) {
        if (inGame != onServer)
            Throw(ErrorKind::InvalidData, "{} is {} in the game and {} on the server", name, inGame,
                  onServer);
        summary += fmt::format(" {}={}", name, inGame);
    };
    compare("stamina", StaminaNow(MngPlayerData::Data()), StaminaNow(state.player_data));
    compare("exp", MngPlayerData::Exp(), state.player_data.exp);
    compare("fans", MngPlayerData::TotalFan(), state.player_data.total_fan);
    compare("cards", MngCardData::List().size(), state.card_list.size());
    // What the cards have grown by, summed: a growth that one side missed shows here.
    u64 gameExp = 0, serverExp = 0;
    for (const Ptr<CardData>& card : MngCardData::List()) gameExp += card->Exp();
    for (const CardDataP& card : state.card_list) serverExp += card.exp;
    compare("card-exp", gameExp, serverExp);
    compare("courses", MngLessonData::IsSuspend(), state.suspend_data.size());
    compare("favourite", MngPlayerData::FavoriteCharaId(), state.player_data.favorite_chara_id);
    compare("panels", ReleasedPanelCount(), state.panel_list.size());
    const auto& deck = MngDeckData::MainDeckData();
    const string inGame = deck ? DeckIds(deck->CardUniqIdList(), deck->UnderCardUniqIdList()) : "/";
    const string onServer =
        DeckIds(state.main_deck_data.card_uniqid_list, state.main_deck_data.under_card_uniqid_list);
    if (inGame != onServer)
        Throw(ErrorKind::InvalidData, "the unit is {} in the game and {} on the server", inGame, onServer);
    for (const CurrencyDataP& currency : state.currency_list) {
        compare(EnumName(currency.currency_type),
                GetAmountIfNotNull(MngCurrencyData::List(), currency.currency_type), currency.amount);
    }
    for (const ItemDataP& item : state.item_list)
        compare(fmt::format("item{}", item.item_id), MngItemData::GetAmount(item.item_id), item.amount);
    return summary;
}

} // namespace kelm::drive
