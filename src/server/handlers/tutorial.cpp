// The tutorial's own requests. The steps that its screens finish on their own are pushed from those
// screens' handlers: the unit's, the course result's, the idol sphere's and the gacha's.

#include "protocol/messages/tutorial.h"
#include "core/sequence.h"
#include "master/cards/card.h"
#include "master/charas/chara.h"
#include "server/player.h"

namespace kelm::server {
namespace {

using enum TUTORIAL_FLAG;

/// The card that the idol's detail opens at: her first card past the plainest.
u32 FavoriteCardIdOf(u32 charaId) {
    const auto isHers = [charaId](const Ptr<CardMst>& card) {
        return card->CharaId() == charaId && card->FirstDischargeFlag() == 1 && card->IsNotTutorialOnly();
    };
    return Required(Find(CardTable::List(), isHers), RESULT_CODE::ERROR_NOT_EXISTS).CardId();
}

/// The favourite gets her card, which takes the centre of the unit. The place of another card of hers, if
/// the unit has one, takes the card that stood in the centre, so that no idol stands twice.
void SelectFavoriteChara(Call& call, const RecvTutorialSelectFavoriteChara& request) {
    List<TUTORIAL_FLAG>& flags = call.Player().tutorial_flag_list;
    if (Contains(flags, FAVORITE_CHARA_SELECT)) return;
    Require(Any(CharaTable::SelectableList(),
                [&](const auto& chara) { return chara->CharaId() == request.chara_id; }),
            RESULT_CODE::ERROR_NOT_EXISTS);

    const u64 favorite = GainCard(call, FavoriteCardIdOf(request.chara_id)).card_data->card_uniqid;
    MainDeckDataP& deck = call.State().main_deck_data;
    const u64 centre = deck.card_uniqid_list.at(0);
    for (List<u64>* ids : {&deck.card_uniqid_list, &deck.under_card_uniqid_list})
        for (u64& id : *ids)
            if (id != 0 && CharaIdOf(OwnCard(call, id)) == request.chara_id) id = centre;
    deck.card_uniqid_list.at(0) = favorite;

    PlayerDataP& player = call.Player();
    player.favorite_chara_id = request.chara_id;
    player.favorite_card_uniqid = player.support_card_uniqid = favorite;
    flags.push_back(FAVORITE_CHARA_SELECT);
}

} // namespace

void AddTutorialRoutes(Routes& routes) {
    routes.Add(SelectFavoriteChara);
}

} // namespace kelm::server
