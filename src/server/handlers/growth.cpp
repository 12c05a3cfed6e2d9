// Growing a card: the mix, the training, the talent mix and the panels of its idol sphere.

#include "core/sequence.h"
#include "master/cards/card_level.h"
#include "master/cards/sphere.h"
#include "master/items/item_growth.h"
#include "master/player/const.h"
#include "protocol/messages/card.h"
#include "protocol/messages/misc.h"
#include "server/missions.h"
#include "server/player.h"
#include "userdata/cards/card_data.h"
#include "userdata/cards/card_growth.h"
#include "userdata/items/item_data.h"

#include <map>

namespace kelm::server {
namespace {

using enum RESULT_CODE;

/// Cards and item units that one request may spend; the growth screens offer as many slots.
constexpr size_t MAX_FABRIC_COUNT = 10;
/// Of ten thousand mixes, how many are great, and how much more a great one gives.
constexpr u32 GREAT_MIX_CHANCE = 1000, GREAT_MIX_RATE = 15000, RATE_ONE = 10000;

/// What a request would spend, checked against the account; nothing is spent yet.
struct Fabric {
    PtrList<CardData> cards;
    /// One entry per unit, as the client lists them.
    PtrList<ItemData> items;
};

/// The materials of one request. A card must be the player's own, spendable and not the base; an item stack
/// must hold as many units as are named, and be a material of this kind of growth.
template <class ItemRow>
Fabric TakeFabric(Call& call, const CardDataP& base, const List<u64>& cardIds, const List<u64>& itemIds) {
    Require(!cardIds.empty() || !itemIds.empty());
    Require(cardIds.size() + itemIds.size() <= MAX_FABRIC_COUNT, ERROR_MIX_ITEM_NUMBER_MORE);
    Require(ToList(Distinct(cardIds)).size() == cardIds.size(), ERROR_CARD_UNIQID_DUPLICATE);
    Fabric fabric;
    for (const u64 id : cardIds) {
        Require(id != base.card_uniqid, ERROR_CARD_UNIQID_DUPLICATE);
        RequireSpendable(call, id);
        fabric.cards.push_back(New<CardData>(OwnCard(call, id)));
    }
    std::map<u64, u32> units;
    for (const u64 id : itemIds) ++units[id];
    for (const auto& [id, count] : units) {
        const ItemDataP& stack =
            Required(FindBy(call.State().item_list, &ItemDataP::item_uniqid, id), ERROR_SHORTAGE_ITEM);
        Require(stack.amount >= count, ERROR_SHORTAGE_ITEM);
        Require(MasterTable<ItemRow>::FindOrEmpty(&ItemRow::ItemId, stack.item_id)->ItemId() != 0,
                ERROR_ITEM_USE_UNABLE);
    }
    for (const u64 id : itemIds)
        fabric.items.push_back(New<ItemData>(*FindBy(call.State().item_list, &ItemDataP::item_uniqid, id)));
    return fabric;
}

/// Pays the coins and uses the materials up.
void Spend(Call& call, const Fabric& fabric, u32 price) {
    SpendCurrency(call, CURRENCY_TYPE::FREE, price);
    for (const Ptr<ItemData>& item : fabric.items) SpendItem(call, item->UniqId());
    std::erase_if(call.State().card_list, [&](const CardDataP& card) {
        return Any(fabric.cards,
                   [&](const Ptr<CardData>& each) { return each->UniqId() == card.card_uniqid; });
    });
}

/// Experience and position items; the card's experience stops at its level cap.
void MixCard(Call& call, const RecvMixCard& request) {
    CardDataP& base = OwnCard(call, request.base_card_uniqid);
    const Fabric fabric =
        TakeFabric<ItemMixMst>(call, base, request.add_card_uniqids, request.add_item_uniqids);
    const CardData view(base);
    const bool addsExp = !fabric.cards.empty() || Any(fabric.items, &ItemData::IsMixAddExp);
    Require(!addsExp || !view.IsMaxLevel(), ERROR_CARD_IS_MAX);

    const auto ofKind = [&](ITEM_MIX_TYPE type) {
        return FindAll(fabric.items, [=](const Ptr<ItemData>& item) { return item->MixType() == type; });
    };
    const PtrList<ItemData> ups = ofKind(ITEM_MIX_TYPE::POSITION_UP);
    const PtrList<ItemData> changes = ofKind(ITEM_MIX_TYPE::POSITION_CHANGE);
    Require(view.BestPositionLevel() + ups.size() <= GetValue(CONST_ID::MAX_POSITION_LEVEL),
            ERROR_ITEM_IS_MAX);
    Require(changes.size() <= 1, ERROR_MIX_ITEM_NUMBER_MORE);
    Require(
        !Any(fabric.items,
             [&](const Ptr<ItemData>& item) { return item->MixPositionType() == view.BestPositionType(); }),
        ERROR_ITEM_USE_UNABLE);

    RandomGenerator dice = Dice(call);
    const bool isGreat = static_cast<u32>(dice.Range(0, static_cast<int>(RATE_ONE))) < GREAT_MIX_CHANCE;
    // The experience the client's preview shows, a 32-bit sum; a great mix then adds to it.
    u64 exp = GetMixFabricExp(view, fabric.cards, fabric.items);
    if (isGreat) exp = exp * GREAT_MIX_RATE / RATE_ONE;

    Spend(call, fabric, GetMixNeedPrice(view, fabric.cards, fabric.items));
    CardDataP& grown = OwnCard(call, request.base_card_uniqid);
    GrowCard(call, grown, static_cast<u32>(std::min<u64>(exp, UINT32_MAX)), 0);
    if (!changes.empty()) grown.main_position = static_cast<u8>(changes[0]->MixPositionType());
    grown.AddPositionLevel(static_cast<u16>(ups.size()));
    call.Send(RecvMixCardInfoR{grown, isGreat ? MIX_SUCCESS_TYPE::GREAT : MIX_SUCCESS_TYPE::NORMAL});
}

/// Copies of the card and training items raise its chance rank, up to its maximum.
void TrainingCard(Call& call, const RecvTrainingCard& request) {
    CardDataP& base = OwnCard(call, request.base_card_uniqid);
    const Fabric fabric =
        TakeFabric<ItemTrainingMst>(call, base, request.add_card_uniqids, request.add_item_uniqids);
    const CardData view(base);
    Require(view.IsNotChanceRankMax(), ERROR_CARD_IS_MAX);
    Require(All(fabric.cards,
                [&](const Ptr<CardData>& card) { return card->SameCardId() == view.SameCardId(); }));

    const u32 rank = GetTrainingChanceRank(view, fabric.cards, fabric.items);
    Spend(call, fabric, GetTrainingNeedPrice(view, fabric.cards, fabric.items));
    CardDataP& grown = OwnCard(call, request.base_card_uniqid);
    grown.chance_rank = rank;
    call.Send(RecvTrainingCardInfoR{grown});
}

/// The materials add up to a chance; the materials are spent whichever way the roll goes.
void TalentMix(Call& call, const RecvTalentMix& request) {
    Require(call.Player().level >= GetValue(CONST_ID::RELEASE_LEVEL_TALENT_MIX), ERROR_NOT_COMPLIANT);
    CardDataP& base = OwnCard(call, request.base_card_uniqid);
    const Fabric fabric =
        TakeFabric<ItemTalentMst>(call, base, request.add_card_uniqids, request.add_item_uniqids);
    const CardData view(base);
    Require(view.IsNotTalentLevelMax(), ERROR_CARD_IS_MAX);

    const float percent = view.GetTotalTalentRatePercent(fabric.cards, fabric.items);
    RandomGenerator dice = Dice(call);
    const bool isSuccess = dice.Range(0.0f, 100.0f) < percent;
    Spend(call, fabric, GetTalentMixNeedPrice(view, fabric.cards, fabric.items));
    CardDataP& grown = OwnCard(call, request.base_card_uniqid);
    if (isSuccess) ++grown.talent_level;
    call.Send(RecvTalentMixInfoR{grown, isSuccess ? TALENT_MIX_SUCCESS_TYPE::NORMAL
                                                  : TALENT_MIX_SUCCESS_TYPE::FAILURE});
}

bool IsReleased(const Call& call, u64 cardUniqId, u32 panelId) {
    return Any(call.account.state.panel_list, [=](const PanelDataP& panel) {
        return panel.card_uniqid == cardUniqId && panel.panel_id == panelId;
    });
}

/// The card and the player must meet every condition of the panel; its price is then paid.
void RequireAndPay(Call& call, const CardDataP& card, const SpherePanelMst& panel) {
    const CardData view(card);
    Require(view.Level() >= panel.ReleaseLevel(), ERROR_PANEL_LEVEL_LESS);
    Require(call.Player().level >= panel.ReleaseProducerLevel(), ERROR_PANEL_LEVEL_LESS);
    Require(view.ChanceRank() >= panel.ReleaseChanceRank(), ERROR_PANEL_CHANCE_RANK_LESS);
    Require(card.dear >= panel.ReleaseDear(), ERROR_PANEL_DEAR_LESS);
    Require(card.awake >= panel.ReleaseAwake(), ERROR_PANEL_AWAKE_LESS);
    if (panel.ChangeSkillId() != 0) {
        const CardSkillDataP& skills = *card.card_skill_data;
        Require(skills.center_skill_data->skill_id == panel.ChangeSkillId() ||
                    Any(skills.skill_data_list,
                        [&](const SkillDataP& skill) { return skill.skill_id == panel.ChangeSkillId(); }),
                ERROR_PANEL_DATA_NOT_GET);
    }
    for (const u32 id : panel.ReleasePanelIdList())
        Require(IsReleased(call, card.card_uniqid, id), ERROR_PANEL_PARENT_NOT_RELEASE);

    StarDataP& stars = call.Player().star_data;
    Require(stars.vocal_star >= panel.ReleaseVocalStar() && stars.dance_star >= panel.ReleaseDanceStar() &&
                stars.style_star >= panel.ReleaseStyleStar(),
            ERROR_PANEL_STAR_LESS);
    stars.vocal_star -= panel.ReleaseVocalStar();
    stars.dance_star -= panel.ReleaseDanceStar();
    stars.style_star -= panel.ReleaseStyleStar();
    // A list of amounts shorter than its list of items needs none of the items left over.
    for (size_t i = 0; i < panel.ReleaseItemIdList().size(); ++i) {
        const u32 amount = i < panel.ReleaseItemNumberList().size() ? panel.ReleaseItemNumberList()[i] : 0;
        if (amount == 0) continue;
        const ItemDataP& stack =
            Required(FindBy(call.State().item_list, &ItemDataP::item_id, panel.ReleaseItemIdList()[i]),
                     ERROR_PANEL_ITEM_NOT_HAVE);
        Require(stack.amount >= amount, ERROR_PANEL_ITEM_LESS);
        SpendItems(call, panel.ReleaseItemIdList()[i], amount);
    }
    const CurrencyDataP* coins =
        FindBy(call.State().currency_list, &CurrencyDataP::currency_type, CURRENCY_TYPE::FREE);
    Require(coins && coins->amount >= panel.ReleaseCoin(), ERROR_PANEL_COIN_LESS);
    SpendCurrency(call, CURRENCY_TYPE::FREE, panel.ReleaseCoin());
}

/// A master skill is the idol's, not the card's.
void LearnMasterSkill(Call& call, const CardDataP& card, u32 masterSkillId) {
    if (masterSkillId == 0) return;
    const u32 charaId = CharaIdOf(card);
    List<MasterSkillDataP>& known = call.State().master_skill_list;
    if (!Any(known, [&](const MasterSkillDataP& skill) {
            return skill.chara_id == charaId && skill.master_skill_id == masterSkillId;
        }))
        known.push_back({masterSkillId, charaId, 1});
}

/// A panel opens once its parent on the board has; the root is open from the start.
void PanelRelease(Call& call, const RecvPanelRelease& request) {
    CardDataP& card = OwnCard(call, request.card_uniqid);
    const u32 sphereId = CardData(card).CardMst()->SphereId();
    const SpherePanelMst& panel = Required(
        SpherePanelExtensions::FindAtPanelIdAndSphereId(SpherePanelTable::List(), request.panel_id, sphereId),
        ERROR_PANEL_DATA_NOT_GET);
    Require(!IsReleased(call, card.card_uniqid, panel.PanelId()), ERROR_PANEL_ALREADY_RELEASE);
    const Ptr<IdolSphereMst> place = IdolSphereTable::FindIf([&](const IdolSphereMst& row) {
        return row.SphereId() == sphereId && row.PanelId() == panel.PanelId();
    });
    Require(place && (place->ParentPid() == 0 || IsReleased(call, card.card_uniqid, place->ParentPid())),
            ERROR_PANEL_PARENT_NOT_RELEASE);

    RequireAndPay(call, card, panel);
    GrantPanel(card, panel, panel.GetSkillId());
    UnlockMemorials(call, card);
    if (panel.PanelType() == PANEL_TYPE::MASTER_SKILL_GET)
        LearnMasterSkill(call, card, panel.GetMasterSkillId());
    call.State().panel_list.push_back({card.card_uniqid, panel.PanelId()});
    CountMission(call, MISSION_GOAL::SPHERE_PANEL);
    // Online the game does not mark this step of the tutorial itself.
    List<TUTORIAL_FLAG>& flags = call.Player().tutorial_flag_list;
    if (!Contains(flags, TUTORIAL_FLAG::IDOL_SPHERE_PLAY)) flags.push_back(TUTORIAL_FLAG::IDOL_SPHERE_PLAY);
    call.Send(RecvPanelReleaseInfoR{{card.card_uniqid, panel.PanelId()}});
}

} // namespace

void AddGrowthRoutes(Routes& routes) {
    routes.Add(MixCard);
    routes.Add(TrainingCard);
    routes.Add(TalentMix);
    routes.Add(PanelRelease);
}

} // namespace kelm::server
