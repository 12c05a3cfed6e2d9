/*
 * Works out what materials cost and give, decides whether a mix takes one more, and applies a
 * sphere panel to a card's record. The experience of the chosen materials leads to the level a mix
 * would reach, and the refusal rules compare that level with the card's cap. Of these functions
 * only GrantPanel changes a card. It touches neither `card_id` nor `level`, so the rows that a
 * CardDataBase holds for the record stay right.
 */
#include "userdata/cards/card_growth.h"

#include "core/sequence.h"
#include "master/cards/sphere.h"
#include "master/live/live_appeal.h"
#include "master/player/const.h"
#include "userdata/items/item_data.h"
#include "userdata/managers/mng_card_data.h"

namespace kelm {

inline namespace CardDataExt {

u32 GetMixNeedPrice([[maybe_unused]] const CardData& baseCard, const PtrList<CardData>& fabricCards,
                    const PtrList<ItemData>& fabricItems) {
    return GetTotalMixFabricPrice(fabricCards) + GetTotalMixFabricPrice(fabricItems);
}

u32 GetTrainingNeedPrice([[maybe_unused]] const CardData& baseCard, const PtrList<CardData>& fabricCards,
                         const PtrList<ItemData>& fabricItems) {
    return GetTotalTrainingFabricPrice(fabricCards) + GetTotalTrainingFabricPrice(fabricItems);
}

u32 GetTalentMixNeedPrice([[maybe_unused]] const CardData& baseCard, const PtrList<CardData>& fabricCards,
                          const PtrList<ItemData>& fabricItems) {
    return GetTotalTalentMixFabricPrice(fabricCards) + GetTotalTalentMixFabricPrice(fabricItems);
}

// Each material is asked for its experience with the base's parameter type, so a total worked out
// for one base card does not hold for another. The card list must contain no nulls.
u32 GetMixFabricExp(const CardData& base, const PtrList<CardData>& fabricCards,
                    const PtrList<ItemData>& fabricItems) {
    u32 exp = 0;
    for (const Ptr<CardData>& card : fabricCards) exp += card->GetFabricExp(base.ParamType());
    return exp + GetTotalMixFabricExp(fabricItems, base.ParamType());
}

u32 GetMixLevel(const CardData& base, const PtrList<CardData>& fabricCards,
                const PtrList<ItemData>& fabricItems) {
    // The lookup takes the card's whole experience, not the gain alone: 1200 held and 300 from
    // materials look up 1500.
    return CardLevelTable::GetLevel(base, base.Exp() + GetMixFabricExp(base, fabricCards, fabricItems));
}

u32 GetTrainingChanceRank(const CardData& base, const PtrList<CardData>& fabricCards,
                          const PtrList<ItemData>& fabricItems) {
    // Each material card counts as one rank. From rank 2, two cards and items worth 3 make 7,
    // which a maximum of 5 cuts to 5.
    return std::min<u32>(base.ChanceRankMax(),
                         base.ChanceRank() + fabricCards.size() + GetTotalTrainingFabricRank(fabricItems));
}

} // namespace CardDataExt

// Copies the values into a record of its own, then leaves the card lookup to the other
// constructor.
CardParamData::CardParamData(const CardParamDataP& data) : CardParamData(New<CardParamDataP>(data)) {}

CardParamData::CardParamData(Ptr<CardParamDataP> data)
    : SharedWrapper(std::move(data)), m_cardData(MngCardData::Find(Data().card_uniqid)) {}

optional<SYSTEM_TEXT_ID> RefuseMixFabric(const CardData& base, const PtrList<CardData>& fabricCards,
                                         const PtrList<ItemData>& fabricItems, const Ptr<ItemData>& item) {
    // A null item stands for a card, which always counts as adding experience. An item that adds
    // none passes this step even at the top level.
    if (auto refusal = RefuseMixLevel(base, fabricCards, fabricItems, !item || item->IsMixAddExp()))
        return refusal;
    return item ? RefuseMixPosition(base, fabricItems, *item) : std::nullopt;
}

optional<SYSTEM_TEXT_ID> RefuseMixLevel(const CardData& base, const PtrList<CardData>& fabricCards,
                                        const PtrList<ItemData>& fabricItems, bool isAddExpFabric) {
    // Tests the choice as it stands, without the new material. With a cap of 40, a choice that
    // reaches 39 takes one more even if that would lead to 45; at 40 it is refused.
    if (isAddExpFabric && GetMixLevel(base, fabricCards, fabricItems) >= base.LevelMax())
        return SYSTEM_TEXT_ID::MIX_MAX_LEVEL_MESSAGE;
    return std::nullopt;
}

optional<SYSTEM_TEXT_ID> RefuseMixPosition(const CardData& base, const PtrList<ItemData>& fabricItems,
                                           const ItemData& item) {
    // Counts what is already in the list; `item` itself is not included.
    const auto chosen = [&](ITEM_MIX_TYPE type) {
        return static_cast<u32>(std::ranges::count(fabricItems, type, &ItemData::MixType));
    };
    // The 1 is for `item` itself. With a best level of 8 and a maximum of 10, one chosen item
    // still allows a second (8 + 1 + 1 = 10), but not a third.
    if (item.IsMixPositionUp() && base.BestPositionLevel() + chosen(ITEM_MIX_TYPE::POSITION_UP) + 1 >
                                      GetValue(CONST_ID::MAX_POSITION_LEVEL))
        return SYSTEM_TEXT_ID::MIX_WARNING_POSITION_UP;
    if (item.MixPositionType() == base.BestPositionType()) return SYSTEM_TEXT_ID::MIX_WARNING_SAME_POSITION;
    // A mix takes a single position change, so the second such item is refused.
    if (item.IsMixPositionChange() && chosen(ITEM_MIX_TYPE::POSITION_CHANGE) > 0)
        return SYSTEM_TEXT_ID::MIX_WARNING_POSITION_CHANGE;
    return std::nullopt;
}

/// The next level of an appeal's kind, or the appeal itself at the top.
static u32 NextAppealId(u32 appealId) {
    // An id that no row carries comes back unchanged.
    const Ptr<LiveAppealMst> appeal = FindAt(LiveAppealTable::List(), &LiveAppealMst::LiveAppealId, appealId);
    const Ptr<LiveAppealMst> next = appeal ? appeal->NextLevelMst() : nullptr;
    return next ? next->LiveAppealId() : appealId;
}

void GrantPanel(CardDataP& card, const SpherePanelMst& panel, u32 centerSkillId) {
    // Copies of the card share its skill record; the panel's skills are this card's alone.
    const auto skills = [&]() -> List<SkillDataP>& {
        card.card_skill_data.Detach();
        return card.card_skill_data->skill_data_list;
    };
    // The center skill is a shared record inside the shared skill record, so both are detached,
    // the outer one first; otherwise the inner one would be replaced for the other cards too.
    const auto center = [&]() -> SkillDataP& {
        card.card_skill_data.Detach();
        card.card_skill_data->center_skill_data.Detach();
        return *card.card_skill_data->center_skill_data;
    };
    // Goes through skills(), so even a search that finds nothing detaches the record. The result
    // is to be compared with the end of that same list.
    const auto held = [&](u32 skillId) {
        return std::ranges::find(skills(), skillId, &SkillDataP::skill_id);
    };
    switch (panel.PanelType()) {
    case PANEL_TYPE::VOCAL: card.vocal += panel.GrowVocal(); break;
    case PANEL_TYPE::DANCE: card.dance += panel.GrowDance(); break;
    case PANEL_TYPE::STYLE: card.style += panel.GrowStyle(); break;
    case PANEL_TYPE::ABILITY_SLOT_ADD:
        card.ability_slot = static_cast<u8>(card.ability_slot + panel.AddAbilitySlot());
        break;
    // The new skill keeps the old one's type but starts again at level 1.
    case PANEL_TYPE::CENTER_SKILL_GET: center() = {centerSkillId, center().skill_type, 1}; break;
    case PANEL_TYPE::CENTER_SKILL_LEVEL_UP:
        center().skill_level = static_cast<u16>(center().skill_level + panel.SkillLevelUp());
        break;
    case PANEL_TYPE::CARD_LEVEL_MAX_UP:
        card.max_level = static_cast<u16>(card.max_level + panel.GrowMaxLevel());
        break;
    case PANEL_TYPE::LIVE_APPEAR_CHANGE: card.live_appeal_id = NextAppealId(card.live_appeal_id); break;
    case PANEL_TYPE::POSITION_LEVEL_UP:
        card.AddPositionLevel(static_cast<u16>(panel.GrowPositionLevel()));
        break;
    // Only the id is replaced: skill 101 at level 4 becomes 102 at level 4. Later panels must name
    // the new id to find it, and a card without the skill is left as it is.
    case PANEL_TYPE::SKILL_CHANGE:
        if (const auto skill = held(panel.ChangeSkillId()); skill != skills().end())
            skill->skill_id = panel.ChangedSkillId();
        break;
    case PANEL_TYPE::SKILL_GET:
        // A card holds a skill once: a second grant of the same skill adds no copy.
        if (panel.GetSkillId() != 0 && held(panel.GetSkillId()) == skills().end())
            skills().push_back({panel.GetSkillId(), 0, 1});
        break;
    // The skill to raise is named by ChangeSkillId here as well.
    case PANEL_TYPE::SKILL_LEVEL_UP:
        if (const auto skill = held(panel.ChangeSkillId()); skill != skills().end())
            skill->skill_level = static_cast<u16>(skill->skill_level + panel.SkillLevelUp());
        break;
    case PANEL_TYPE::SPECIAL_APPEAL_CHANGE:
        card.special_appeal_id = NextAppealId(card.special_appeal_id);
        break;
    // A flag and not a count, so a repeated grant changes nothing.
    case PANEL_TYPE::AWAKE: card.awake = 1; break;
    default: break; // LIVE_APPEAR_SELECT and MASTER_SKILL_GET change nothing on the card itself
    }
}

} // namespace kelm
