// What a card carries: its abilities and its costume.

#include "core/sequence.h"
#include "protocol/messages/card.h"
#include "server/call.h"
#include "server/player.h"

namespace kelm::server {

namespace {

using enum RESULT_CODE;

/// A costume part that the card's idol owns, or none (0) where a part may be left off.
void RequireCostume(const LoadDataP& state, u32 charaId, u32 costumeId, bool mayBeNone) {
    if (costumeId == 0) return Require(mayBeNone);
    Require(Any(state.costume_list,
                [&](const CostumeDataP& costume) {
                    return costume.costume_id == costumeId && costume.chara_id == charaId;
                }),
            ERROR_NOT_EXISTS);
}

/// The abilities are the idol's own, none twice, and no more than the card has slots for.
void RequireAbilities(const LoadDataP& state, const CardDataP& card, u32 charaId, List<u32> ids) {
    std::erase(ids, 0);
    Require(ids.size() <= card.ability_slot && Distinct(ids).size() == ids.size());
    for (const u32 id : ids)
        Require(Any(state.ability_list,
                    [&](const AbilityDataP& ability) {
                        return ability.ability_id == id && ability.chara_id == charaId;
                    }),
                ERROR_NOT_EXISTS);
}

void SettingCard(Call& call, const RecvSettingCard& request) {
    CardDataP& card = OwnCard(call, request.card_uniqid);
    const u32 charaId = CharaIdOf(card);
    Require(request.chara_id == charaId);
    const LoadDataP& state = call.State();
    RequireCostume(state, charaId, request.costume_bodyid, false);
    for (const u32 part : {request.costume_headid, request.costume_faceid, request.costume_backid})
        RequireCostume(state, charaId, part, true);
    for (const u8 flag :
         {request.costume_head_disp_flag, request.costume_face_disp_flag, request.costume_back_disp_flag})
        Require(flag <= 1);
    RequireAbilities(state, card, charaId,
                     {request.ability_id1, request.ability_id2, request.ability_id3, request.ability_id4});

    card.costume_bodyid = request.costume_bodyid;
    card.costume_headid = request.costume_headid;
    card.costume_faceid = request.costume_faceid;
    card.costume_backid = request.costume_backid;
    card.costume_head_disp_flag = request.costume_head_disp_flag;
    card.costume_face_disp_flag = request.costume_face_disp_flag;
    card.costume_back_disp_flag = request.costume_back_disp_flag;
    card.ability_id1 = request.ability_id1;
    card.ability_id2 = request.ability_id2;
    card.ability_id3 = request.ability_id3;
    card.ability_id4 = request.ability_id4;
    call.Send(RecvSettingCardInfoR{card});
}

/// What the idol herself wears in the menus; the push of her record follows.
void CharaCostumeSetting(Call& call, const RecvCharaCostumeSetting& request) {
    CharaDataP& chara =
        Required(FindBy(call.State().chara_list, &CharaDataP::chara_id, u32{request.chara_id}));
    const LoadDataP& state = call.State();
    RequireCostume(state, chara.chara_id, request.costume_bodyid, false);
    for (const u32 part : {request.costume_headid, request.costume_faceid, request.costume_backid})
        RequireCostume(state, chara.chara_id, part, true);
    chara.costume_bodyid = request.costume_bodyid;
    chara.costume_headid = request.costume_headid;
    chara.costume_faceid = request.costume_faceid;
    chara.costume_backid = request.costume_backid;
}

} // namespace

void AddCardSettingRoutes(Routes& routes) {
    routes.Add(SettingCard);
    routes.Add(CharaCostumeSetting);
}

} // namespace kelm::server
