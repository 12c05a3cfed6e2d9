// What a card carries: its abilities and its costume; and the idols' saved costume sets.

#include "core/sequence.h"
#include "core/strings.h"
#include "core/utf.h"
#include "master/player/const.h"
#include "protocol/messages/card.h"
#include "protocol/messages/costume.h"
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
    Require(ids.size() <= card.ability_slot && ToList(Distinct(ids)).size() == ids.size());
    for (const u32 id : ids)
        Require(Any(state.ability_list,
                    [&](const AbilityDataP& ability) {
                        return ability.ability_id == id && ability.chara_id == charaId;
                    }),
                ERROR_NOT_EXISTS);
}

/// The parts of a request or a set, which name them alike, are the idol's own, with a body; the flags are 0
/// or 1.
template <class Dressing>
void RequireDressing(const LoadDataP& state, u32 charaId, const Dressing& d) {
    RequireCostume(state, charaId, d.costume_bodyid, false);
    for (const u32 part : {d.costume_headid, d.costume_faceid, d.costume_backid})
        RequireCostume(state, charaId, part, true);
    for (const u8 flag : {d.costume_head_disp_flag, d.costume_face_disp_flag, d.costume_back_disp_flag})
        Require(flag <= 1);
}

/// Gives the idol herself, or a card of hers, the parts of a request or a set.
template <class Wearer, class Dressing>
void Dress(Wearer& wearer, const Dressing& from) {
    wearer.costume_bodyid = from.costume_bodyid;
    wearer.costume_headid = from.costume_headid;
    wearer.costume_faceid = from.costume_faceid;
    wearer.costume_backid = from.costume_backid;
    // The idol keeps no display flags; a card does.
    if constexpr (std::is_same_v<Wearer, CardDataP>) {
        wearer.costume_head_disp_flag = from.costume_head_disp_flag;
        wearer.costume_face_disp_flag = from.costume_face_disp_flag;
        wearer.costume_back_disp_flag = from.costume_back_disp_flag;
    }
}

void SettingCard(Call& call, const RecvSettingCard& request) {
    CardDataP& card = OwnCard(call, request.card_uniqid);
    const u32 charaId = CharaIdOf(card);
    Require(request.chara_id == charaId);
    const LoadDataP& state = call.State();
    RequireDressing(state, charaId, request);
    RequireAbilities(state, card, charaId,
                     {request.ability_id1, request.ability_id2, request.ability_id3, request.ability_id4});

    Dress(card, request);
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
    Dress(chara, request);
}

/// As many slots of costume sets as the screen shows, for each idol.
constexpr u8 COSTUME_SET_COUNT = 20;

CostumeSetDataP* FindSet(Call& call, u32 charaId, u8 setNum) {
    for (CostumeSetDataP& set : call.account.costumeSets)
        if (set.chara_id == charaId && set.set_num == setNum) return &set;
    return nullptr;
}

void RequireSetName(const string& name) {
    Require(!IsNullOrWhiteSpace(name), ERROR_COSTUME_SET_NAME_EMPTY);
    Require(static_cast<u32>(Utf16Length(name)) <= GetValue(CONST_ID::MAX_COSTUME_SET_NAME) &&
                !Any(name, [](unsigned char c) { return c < ' ' || c == 0x7f; }),
            ERROR_COSTUME_SET_NAME_LENGTH);
}

void SetCostumeSet(Call& call, const RecvSetCostumeSet& request) {
    const CostumeSetDataP& set = request.costume_set;
    Require(set.set_num >= 1 && set.set_num <= COSTUME_SET_COUNT);
    Required(FindBy(call.State().chara_list, &CharaDataP::chara_id, set.chara_id));
    RequireSetName(set.set_name);
    RequireDressing(call.State(), set.chara_id, set);
    if (CostumeSetDataP* old = FindSet(call, set.chara_id, set.set_num)) {
        *old = set;
    } else {
        call.account.costumeSets.push_back(set);
    }
}

/// Dresses a card of the set's idol in it, if she still owns all of it. The card of no number is the one that
/// the costume screen makes for the idol herself: she then wears the set's parts in the menus, which keep no
/// display flags, and no card is sent back.
void LoadCostumeSet(Call& call, const RecvLoadCostumeSet& request) {
    if (request.card_uniqid == 0) {
        CharaDataP& chara =
            Required(FindBy(call.State().chara_list, &CharaDataP::chara_id, request.chara_id));
        const CostumeSetDataP& set = Required(FindSet(call, request.chara_id, request.set_num));
        RequireDressing(call.State(), set.chara_id, set);
        return Dress(chara, set);
    }
    CardDataP& card = OwnCard(call, request.card_uniqid);
    Require(CharaIdOf(card) == request.chara_id);
    const CostumeSetDataP& set = Required(FindSet(call, request.chara_id, request.set_num));
    RequireDressing(call.State(), set.chara_id, set);
    Dress(card, set);
    call.Send(RecvLoadCostumeSetInfoR{card});
}

void GetCostumeSetList(Call& call, const RecvGetCostumeSetList& request) {
    RecvGetCostumeSetListInfoR info;
    for (const CostumeSetDataP& set : call.account.costumeSets)
        if (set.chara_id == request.chara_id) info.costume_list.push_back(set);
    call.Send(info);
}

void DeleteCostumeSet(Call& call, const RecvDeleteCostumeSet& request) {
    Required(FindSet(call, request.chara_id, request.set_num));
    std::erase_if(call.account.costumeSets, [&](const CostumeSetDataP& set) {
        return set.chara_id == request.chara_id && set.set_num == request.set_num;
    });
}

void SetCostumeSetName(Call& call, const RecvSetCostumeSetName& request) {
    CostumeSetDataP& set = Required(FindSet(call, request.chara_id, request.set_num));
    RequireSetName(request.set_name);
    set.set_name = request.set_name;
}

} // namespace

void AddCardSettingRoutes(Routes& routes) {
    routes.Add(SetCostumeSet);
    routes.Add(LoadCostumeSet);
    routes.Add(GetCostumeSetList);
    routes.Add(DeleteCostumeSet);
    routes.Add(SetCostumeSetName);
    routes.Add(SettingCard);
    routes.Add(CharaCostumeSetting);
}

} // namespace kelm::server
