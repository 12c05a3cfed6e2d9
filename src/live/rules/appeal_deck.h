#pragma once

#include "core/enums/deck_card_type.h"
#include "live/rules/appeal_effects.h"
#include "live/rules/unit_info.h"

namespace kelm {

/// An appeal that a card can play.
struct AppealCardData {
    Ptr<LiveCardData> Owner;
    Ptr<LiveAppealMst> AppealMst;
    bool IsSpAppeal = false;
    List<LiveAppealEffectData> EffectList;

    // Empty for no card, and for a card whose appeal has no row.
    static Ptr<AppealCardData> CreateAppealData(const Ptr<LiveCardData>& owner);
    static Ptr<AppealCardData> CreateSpAppealData(const Ptr<LiveCardData>& owner);
    /// The appeals of the main cards, then of the under cards.
    static List<Ptr<AppealCardData>> CreateAppealDataList(const UnitInfo& unit);

    POSITION_TYPE PositionType() const { return Owner->PositionType(); }
    bool IsUnder() const { return Owner->IsUnder(); }
    bool IsSupport() const { return Owner->IsSupport(); }
    /// Whose model performs it; `NONE` for the supporter's.
    POSITION_TYPE GetAppealModelPosition() const {
        return IsSupport() ? POSITION_TYPE::NONE : PositionType();
    }

    u32 AppealId() const { return AppealMst->LiveAppealId; }
    string LiveAppealName() const { return AppealMst->LiveAppealNameWithLevel(); }
    ABILITY_TYPE EffectiveAbility() const { return AppealMst->EffectiveAbility; }
    u32 ConsumptionAp() const { return AppealMst->ConsumptionAp; }
};

/// A side's hand of four, the card that comes next, and the piles behind them.
class AppealDeckData {
public:
    static constexpr std::array HAND_SLOTS{DeckCardType::HAND_01, DeckCardType::HAND_02,
                                           DeckCardType::HAND_03, DeckCardType::HAND_04};

    /// Deals at once; empty entries are dropped. Unshuffled, cards come in the order given, then as played.
    explicit AppealDeckData(const List<Ptr<AppealCardData>>& cards, bool isValidShuffle = true);

    /// Empty for a slot that a small deck could not fill.
    const Ptr<AppealCardData>& GetCard(DeckCardType slot) const { return m_slots[static_cast<int>(slot)]; }
    /// Always four entries.
    List<Ptr<AppealCardData>> Hand() const { return {m_slots.begin(), m_slots.begin() + HAND_SLOTS.size()}; }
    const List<Ptr<AppealCardData>>& AppealList() const { return m_cards; }
    /// How many of the five slots hold a card.
    int NumberOfCard() const { return std::min(m_cards.Count(), m_slots.Count()); }

    /// Discards the slot's card, moves the next card up and returns the slot's new card. With fewer than five
    /// cards there is no next one: the hand stays as it is and nothing is returned.
    Ptr<AppealCardData> Draw(DeckCardType slot);

private:
    void Shuffle();

    List<Ptr<AppealCardData>> m_cards, m_slots, m_talon, m_discard;
    bool m_isValidShuffle;
};

} // namespace kelm
