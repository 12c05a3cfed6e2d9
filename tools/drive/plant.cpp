// Bad data planted straight into the server's store, past every check of its handlers: what a reply from an
// older or a broken server could hold. The game sees it at its next login (`restart`).

#include "driver.h"
#include "local_server.h"

#include "core/sequence.h"
#include "server/account_store.h"
#include "userdata/cards/card_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm::drive {
namespace {

/// An id that no table has.
constexpr u32 UNKNOWN_ID = 987654;

void Require(bool holds, string_view complaint) {
    if (!holds) Throw(ErrorKind::InvalidOperation, "{}", complaint);
}

CardDataP& CentreCard(LoadDataP& state) {
    const u64 centre = MngDeckData::CenterCardData()->UniqId();
    const auto found = std::ranges::find(state.card_list, centre, &CardDataP::card_uniqid);
    Require(found != state.card_list.end(), "the centre card is not in the box");
    return *found;
}

void SetCostumeId(CardDataP& card, COSTUME_TYPE type, u32 id) {
    u32* const slots[] = {&card.costume_bodyid, &card.costume_headid, &card.costume_faceid,
                          &card.costume_backid};
    Require(type != COSTUME_TYPE::NONE, "a costume goes on a body, head, face or back");
    *slots[static_cast<int>(type) - 1] = id;
}

/// `plant card`: a card of no known kind joins the box. `plant costume KIND`: the centre's idol owns a
/// costume of no known kind, and the centre card wears it there. `plant ability`: she has learnt an unknown
/// ability, and the centre card has it in its first slot. `plant stranger`: the main unit's last under card
/// is one that the box no longer holds.
void Plant(Driver& driver, const Line& line) {
    const u64 userId = MngPlayerData::UserId();
    Require(userId != 0, "nobody is logged in");
    const string what = line.Text(0);
    driver.Server().Kill();
    {
        server::AccountStore store(driver.Server().DataFolder() + "/accounts.sqlite");
        server::Account account = store.Load(userId).value();
        LoadDataP& state = account.state;
        CardDataP& centre = CentreCard(state);
        if (what == "card") {
            CardDataP stranger = centre;
            stranger.card_uniqid = ++account.uniqIdCount;
            stranger.card_id = UNKNOWN_ID;
            state.card_list.push_back(stranger);
        } else if (what == "costume") {
            const COSTUME_TYPE type = ParseEnum<COSTUME_TYPE>(line.Text(1)).value();
            const u32 charaId = MngDeckData::CenterCardData()->CharaId();
            state.costume_list.push_back({.costume_id = UNKNOWN_ID, .chara_id = charaId});
            SetCostumeId(centre, type, UNKNOWN_ID);
        } else if (what == "ability") {
            const u32 charaId = MngDeckData::CenterCardData()->CharaId();
            state.ability_list.push_back({.ability_id = UNKNOWN_ID, .chara_id = charaId, .ability_level = 1});
            centre.ability_id1 = UNKNOWN_ID;
        } else {
            Require(what == "stranger", "nothing of that name can be planted");
            List<u64>& under = state.main_deck_data.under_card_uniqid_list;
            Require(!under.empty(), "the main unit has no under cards");
            under.back() = ++account.uniqIdCount;
        }
        store.Save(account);
    }
    driver.Server().Restart();
}

const Command PLANT("plant", Plant);

} // namespace
} // namespace kelm::drive
