#include "account_check.h"

#include "core/sequence.h"
#include "server/account_store.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_item_data.h"
#include "userdata/managers/mng_lesson_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm::drive {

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
    compare("stamina", MngPlayerData::Data().stamina, state.player_data.stamina);
    compare("exp", MngPlayerData::Exp(), state.player_data.exp);
    compare("fans", MngPlayerData::TotalFan(), state.player_data.total_fan);
    compare("cards", MngCardData::List().size(), state.card_list.size());
    compare("courses", MngLessonData::IsSuspend(), state.suspend_data.size());
    for (const CurrencyDataP& currency : state.currency_list) {
        compare(EnumName(currency.currency_type),
                GetAmountIfNotNull(MngCurrencyData::List(), currency.currency_type), currency.amount);
    }
    for (const ItemDataP& item : state.item_list)
        compare(fmt::format("item{}", item.item_id), MngItemData::GetAmount(item.item_id), item.amount);
    return summary;
}

} // namespace kelm::drive
