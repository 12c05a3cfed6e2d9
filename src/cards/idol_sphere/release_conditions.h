#pragma once

#include "master/cards/sphere.h"
#include "userdata/record.h"

#include <iterator>

namespace kelm {

class CardData;
class StarData;

namespace idol_sphere {

/// One thing that a panel needs before it can be opened, with its texts.
struct ReleaseCondition {
    ReleaseCondition(string name, u32 needValue, u32 nowValue, string remainText, bool isMeet,
                     bool isNeedMaterial, string notMeetText)
        : Name(std::move(name)), NeedValue(needValue), NowValue(nowValue), RemainText(std::move(remainText)),
          IsMeet(isMeet), IsNeedMaterial(isNeedMaterial), NotMeetText(std::move(notMeetText)) {}

    /// The label of the condition's row.
    string Name;
    u32 NeedValue = 0;
    u32 NowValue = 0;
    /// What is missing, under a row that is not met.
    string RemainText;
    bool IsMeet = false;
    /// Paid with what the opening uses up (coins, items, stars); those show in widgets of their own.
    bool IsNeedMaterial = false;
    /// The info bar's refusal.
    string NotMeetText;
};

/// The conditions of one panel for one card, made one at a time as a walk reaches them, in a fixed order:
/// coins, items, skill, card level, producer level, chance rank, affection, awakening, the three kinds of
/// stars, other panels. Each walk starts afresh: it reads the coins and the stars as it starts, and the rest
/// of the player's state when it reaches the condition, so a walk that stops at the first unmet condition
/// reads no further. The master data gives every item an amount and every item and skill a row; a row that
/// does not throws when the walk reaches it. It refers to the panel and the card, and must not outlive them.
class ReleaseConditionSequence {
public:
    class Iterator {
    public:
        using value_type = ReleaseCondition;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        const ReleaseCondition& operator*() const { return *m_current; }
        const ReleaseCondition* operator->() const { return &*m_current; }
        Iterator& operator++();
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !m_current; }

    private:
        friend class ReleaseConditionSequence;
        Iterator(const SpherePanelMst* panel, const CardData* card);
        /// From where the walk stands to the first condition there is, or to the end.
        void Reach();
        optional<ReleaseCondition> Make();

        const SpherePanelMst* m_panel = nullptr;
        const CardData* m_card = nullptr;
        int m_step = 0;
        size_t m_index = 0;
        u32 m_coin = 0;
        Ptr<StarData> m_stars;
        /// Read once, when the walk reaches the panels.
        List<u32> m_releasedPanelIds;
        optional<ReleaseCondition> m_current;
    };

    ReleaseConditionSequence(const SpherePanelMst& panel, const CardData& card)
        : m_panel(&panel), m_card(&card) {}
    Iterator begin() const { return {m_panel, m_card}; }
    std::default_sentinel_t end() const { return {}; }

private:
    const SpherePanelMst* m_panel;
    const CardData* m_card;
};

namespace IdolSphereTask {

/// Every condition of the panel for the card; see `ReleaseConditionSequence`.
ReleaseConditionSequence CalcConditionList(const SpherePanelMst& panel, const CardData& card);

} // namespace IdolSphereTask
} // namespace idol_sphere
} // namespace kelm
