/*
 * Turns a panel's master row and a card into a walk over the conditions for opening the panel.
 * CalcConditionList only pairs the two; the work begins with begin(), whose iterator reads the
 * coins and stars and calls Reach. Reach asks Make for the current step's condition and moves on
 * while Make returns nothing, so a step that does not apply is simply left out. The increment
 * moves either the step or, for items and other panels, the index within the step, and then calls
 * Reach again.
 */
#include "cards/idol_sphere/release_conditions.h"

#include "core/sequence.h"
#include "master/cards/skill.h"
#include "master/items/item.h"
#include "master/texts/system_text.h"
#include "userdata/cards/card_data.h"
#include "userdata/cards/skill_data.h"
#include "userdata/items/currency_data.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_item_data.h"
#include "userdata/managers/mng_panel_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm::idol_sphere {

namespace {

using Text = SYSTEM_TEXT_ID;

/// The walk's steps, in their order; the items and the panels give one condition per entry.
enum Step {
    // m_step starts at 0 and is raised by one, so the steps must begin at 0, stay consecutive and
    // end with END.
    COIN,
    ITEM,
    SKILL,
    LEVEL,
    PRODUCER_LEVEL,
    CHANCE_RANK,
    DEAR,
    AWAKE,
    VOCAL_STAR,
    DANCE_STAR,
    STYLE_STAR,
    PANEL,
    END
};

/// "5 to go" under a row that is short.
string Shortfall(u32 need, u32 now) {
    // Both values are unsigned, so the test keeps the difference from wrapping: need 10 with now 4
    // gives 6, need 10 with now 12 gives 0.
    return FormatWith(Text::COMMON_AFTER, need > now ? need - now : 0);
}

// Having exactly the needed amount is enough: need 5 with now 5 is met, and its shortfall is 0.
ReleaseCondition AtLeast(string name, u32 need, u32 now, bool isMaterial, string notMeet) {
    return {std::move(name), need, now, Shortfall(need, now), now >= need, isMaterial, std::move(notMeet)};
}

/// A level or a growth of the card or the player: a need of 0 is no condition.
optional<ReleaseCondition> Level(u32 need, u32 now, Text name, Text notMeet) {
    if (need == 0) return std::nullopt;
    return AtLeast(FormatWith(name, need), need, now, false, FormatWith(notMeet, need));
}

// Works as Level does, but the condition counts as material and its refusal text takes no number.
optional<ReleaseCondition> Stars(u32 need, u32 now, Text name, Text notMeet) {
    if (need == 0) return std::nullopt;
    return AtLeast(FormatWith(name, need), need, now, true, ToText(notMeet));
}

// The center skill is asked for separately from the skill list; a card without one goes straight
// on to the list.
bool OwnsSkill(const CardData& card, u32 skillId) {
    const Ptr<SkillData> center = card.CenterSkillData();
    if (center && center->SkillId() == skillId) return true;
    return Any(card.SkillList(), [=](const Ptr<SkillData>& skill) { return skill->SkillId() == skillId; });
}

} // namespace

ReleaseConditionSequence::Iterator::Iterator(const SpherePanelMst* panel, const CardData* card)
    : m_panel(panel), m_card(card), m_coin(MngCurrencyData::Free()), m_stars(MngPlayerData::StarData()) {
    // A new iterator must already stand on a condition or equal the end, because a range loop
    // compares and dereferences before it increments.
    Reach();
}

ReleaseConditionSequence::Iterator& ReleaseConditionSequence::Iterator::operator++() {
    // These two steps can give several conditions, so only the index moves. Once it passes the end
    // of the list, Make returns nothing and Reach goes on to the next step.
    if (m_step == ITEM || m_step == PANEL) {
        ++m_index;
    } else {
        ++m_step;
    }
    Reach();
    return *this;
}

void ReleaseConditionSequence::Iterator::Reach() {
    // The index goes back to 0 with each new step, so the panels start at their first entry after
    // the items have used it. With two items, no skill and a level of 10, the walk gives coins,
    // item 0 and item 1, finds nothing at index 2 or for the skill, and stops at the level.
    for (; m_step < END; ++m_step, m_index = 0)
        if ((m_current = Make())) return;
    m_current.reset();
}

optional<ReleaseCondition> ReleaseConditionSequence::Iterator::Make() {
    const SpherePanelMst& panel = *m_panel;
    const CardData& card = *m_card;
    switch (m_step) {
    case COIN:
        // Coins have no test for 0: a free panel still yields this condition, already met, so each
        // walk starts with it.
        return AtLeast("", panel.ReleaseCoin(), m_coin, true,
                       ToText(Text::IDOL_SPHERE_IS_NOT_MEET_LACK_COIN));
    case ITEM: {
        // Only the id list bounds the index; the amount is read at the same place in a list of its
        // own.
        if (m_index >= panel.ReleaseItemIdList().size()) return std::nullopt;
        const u32 itemId = panel.ReleaseItemIdList()[m_index];
        const u32 need = panel.ReleaseItemNumberList()[m_index];
        const string name = ItemTable::FindAtItemId(itemId)->ItemName();
        return AtLeast(name, need, MngItemData::GetAmount(itemId), true,
                       FormatWith(Text::IDOL_SPHERE_IS_NOT_MEET_LACK_ITEM, name));
    }
    case SKILL: {
        if (panel.ChangeSkillId() == 0) return std::nullopt;
        const u32 skillId = panel.ChangeSkillId();
        const string name = SkillTable::FindAtSkillId(skillId)->SkillName();
        // The two values hold skill ids here, not amounts. Whether the condition is met comes from
        // OwnsSkill alone, so comparing them says nothing.
        return ReleaseCondition{name,
                                panel.ChangedSkillId(),
                                skillId,
                                ToText(Text::IDOL_SPHERE_REMAIN_NOT_GET),
                                OwnsSkill(card, skillId),
                                false,
                                FormatWith(Text::IDOL_SPHERE_IS_NOT_MEET_LACK_SKILL, name)};
    }
    case LEVEL:
        return Level(panel.ReleaseLevel(), card.Level(), Text::IDOL_SPHERE_NEED_LEVEL,
                     Text::IDOL_SPHERE_IS_NOT_MEET_LACK_LEVEL);
    case PRODUCER_LEVEL:
        return Level(panel.ReleaseProducerLevel(), MngPlayerData::Level(),
                     Text::IDOL_SPHERE_NEED_PRODUCER_LEVEL,
                     Text::IDOL_SPHERE_IS_NOT_MEET_LACK_PRODUCER_LEVEL);
    case CHANCE_RANK:
        return Level(panel.ReleaseChanceRank(), card.ChanceRank(), Text::IDOL_SPHERE_NEED_CHANCE_RANK,
                     Text::IDOL_SPHERE_IS_NOT_MEET_LACK_CHANCE_RANK);
    case DEAR:
        return Level(panel.ReleaseDear(), card.Dear(), Text::IDOL_SPHERE_NEED_DEAR,
                     Text::IDOL_SPHERE_IS_NOT_MEET_LACK_DEAR);
    case AWAKE:
        // Made by hand instead of through Level because its texts take no number and the line for
        // what is missing is a fixed text, not a shortfall.
        if (panel.ReleaseAwake() == 0) return std::nullopt;
        return ReleaseCondition{ToText(Text::IDOL_SPHERE_NEED_AWAKE),
                                panel.ReleaseAwake(),
                                card.Awake(),
                                ToText(Text::IDOL_SPHERE_REMAIN_NOT_AWAKE),
                                card.Awake() >= panel.ReleaseAwake(),
                                false,
                                ToText(Text::IDOL_SPHERE_IS_NOT_MEET_LACK_AWAKE)};
    case VOCAL_STAR:
        return Stars(panel.ReleaseVocalStar(), m_stars->VocalStar(), Text::IDOL_SPHERE_NEED_VOCAL_STAR,
                     Text::IDOL_SPHERE_IS_NOT_MEET_LACK_VOCAL_STAR);
    case DANCE_STAR:
        return Stars(panel.ReleaseDanceStar(), m_stars->DanceStar(), Text::IDOL_SPHERE_NEED_DANCE_STAR,
                     Text::IDOL_SPHERE_IS_NOT_MEET_LACK_DANCE_STAR);
    case STYLE_STAR:
        return Stars(panel.ReleaseStyleStar(), m_stars->StyleStar(), Text::IDOL_SPHERE_NEED_STYLE_STAR,
                     Text::IDOL_SPHERE_IS_NOT_MEET_LACK_STYLE_STAR);
    case PANEL: {
        if (m_index >= panel.ReleasePanelIdList().size()) return std::nullopt;
        // The opened panels are looked up at the first entry and kept for the later ones. A panel
        // that needs no others has returned above and costs no lookup.
        if (m_index == 0)
            m_releasedPanelIds =
                Select(MngPanelData::FindAllAtCardUniqId(card.UniqId()), &PanelData::PanelId);
        const u32 id = panel.ReleasePanelIdList()[m_index];
        // Being opened is a matter of membership, so both values stay 0 and only the met flag
        // counts.
        return ReleaseCondition{FormatWith(Text::IDOL_SPHERE_NEED_PANEL_RELEASE, id),
                                0,
                                0,
                                ToText(Text::IDOL_SPHERE_REMAIN_NOT_RELEASE),
                                Contains(m_releasedPanelIds, id),
                                false,
                                ToText(Text::IDOL_SPHERE_IS_NOT_MEET)};
    }
    default: return std::nullopt;
    }
}

ReleaseConditionSequence IdolSphereTask::CalcConditionList(const SpherePanelMst& panel,
                                                           const CardData& card) {
    return {panel, card};
}

} // namespace kelm::idol_sphere
