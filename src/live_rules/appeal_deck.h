#pragma once

#include "core/enums/deck_card_type.h"
#include "live_rules/appeal_effects.h"
#include "live_rules/unit_info.h"

namespace kelm {

class RandomGenerator;

/// An appeal that a card can play.
class AppealCardData {
public:
    /// Its effects come from the row, those without a row of their own left out.
    AppealCardData(Ptr<LiveCardData> cardData, POSITION_TYPE position, Ptr<LiveAppealMst> appealMst,
                   bool isUnder, bool isSpAppeal, bool isSupport);

    /// Empty for the appeal id 0, and for an id that has no row.
    static Ptr<AppealCardData> CreateCard(const Ptr<LiveCardData>& cardData, POSITION_TYPE position,
                                          u32 appealId, bool isUnder, bool isSpAppeal, bool isSupport);
    /// The row of an appeal, empty with a warning when there is none.
    static Ptr<LiveAppealMst> GetAppealMst(u32 appealId);

    // A card's own appeals; empty for no card, and for a card whose appeal has no row. A card holds no
    // handle on itself, so these take the owner's.
    static Ptr<AppealCardData> CreateAppealData(const Ptr<LiveCardData>& owner);
    /// Marked as an under card's.
    static Ptr<AppealCardData> CreateUnderAppealData(const Ptr<LiveCardData>& owner);
    static Ptr<AppealCardData> CreateSpAppealData(const Ptr<LiveCardData>& owner, bool isSupport = false);

    // A unit's appeals.
    /// The appeals of the main cards, then those of the under cards, marked as under; an empty entry for a
    /// card without an appeal.
    static List<Ptr<AppealCardData>> CreateAppealDataList(const UnitInfo& unit);
    /// The special appeal of the main card at `position`, by default the unit's main position; empty when
    /// nobody stands there or her appeal has no row.
    static Ptr<AppealCardData> CreateSpAppealData(const UnitInfo& unit, POSITION_TYPE position);
    static Ptr<AppealCardData> CreateSpAppealData(const UnitInfo& unit) {
        return CreateSpAppealData(unit, unit.MainPosition());
    }
    /// The supporter's special appeal, marked as hers; empty without a supporter.
    static Ptr<AppealCardData> CreateSupportAppealData(const UnitInfo& unit);

    POSITION_TYPE PositionType() const { return m_positionType; }
    bool IsUnder() const { return m_isUnder; }
    bool IsSpAppeal() const { return m_isSpAppeal; }
    bool IsSupport() const { return m_isSupport; }
    /// The card that plays it; not owned by the appeal.
    const Ptr<LiveCardData>& Owner() const { return m_cardData; }
    const Ptr<LiveAppealMst>& AppealMst() const { return m_appealMst; }
    const List<LiveAppealEffectData>& EffectList() const { return m_effectList; }
    PARAM_TYPE CardParamType() const { return m_cardData->ParamType(); }
    string CardImagePath() const { return m_cardData->CardImagePath(); }
    string CardImageRimlessPath() const { return m_cardData->CardImageRimlessPath(); }
    /// Whose model performs it; `NONE` for the supporter's.
    POSITION_TYPE GetAppealModelPosition() const {
        return IsSupport() ? POSITION_TYPE::NONE : PositionType();
    }

    u32 AppeaId() const { return m_appealMst->LiveAppealId(); }
    float EffectiveVal() const { return m_appealMst->MainAppealPower(); }
    u32 StunValue() const { return m_appealMst->StunVal(); }
    u32 AddSpGaugeVal() const { return m_appealMst->AddSpGaugeVal(); }
    string LiveAppealName() const { return m_appealMst->LiveAppealNameWithLevel(); }
    ABILITY_TYPE EffectiveAbility() const { return m_appealMst->EffectiveAbility(); }
    u32 ConsumptionAp() const { return m_appealMst->ConsumptionAp(); }

private:
    Ptr<LiveCardData> m_cardData;
    POSITION_TYPE m_positionType;
    bool m_isUnder;
    bool m_isSpAppeal;
    bool m_isSupport;
    Ptr<LiveAppealMst> m_appealMst;
    List<LiveAppealEffectData> m_effectList;
};

/// A side's hand of four, the card that comes next, and the piles behind them.
class AppealDeckData {
public:
    using Filter = Func<bool(const Ptr<AppealCardData>&)>;

    static constexpr int NUMBER_OF_SHUFFLE = 100;
    static constexpr int NUMBER_OF_HAND = 5;
    static constexpr int NUMBER_OF_USE_CARD = 4;
    static constexpr std::array HAND_SLOTS{DeckCardType::HAND_01, DeckCardType::HAND_02,
                                           DeckCardType::HAND_03, DeckCardType::HAND_04};

    /// Deals at once from the cards that `filter` accepts (all, without one); empty entries are dropped.
    /// A shuffled deck draws from `dice`, the live's generator, which only an unshuffled deck may go
    /// without. Unshuffled, cards come in the order given, then as played.
    AppealDeckData(const List<Ptr<AppealCardData>>& cards, Ptr<RandomGenerator> dice,
                   bool isValidShuffle = true, const Filter& filter = nullptr);

    /// Adds the cards that `filter` accepts to the draw pile, shuffles it and deals.
    void Init(bool isValidShuffle, const Filter& filter = nullptr);

    /// Empty for a slot that a small deck could not fill.
    const Ptr<AppealCardData>& GetCard(DeckCardType slot) const { return m_slots[static_cast<int>(slot)]; }
    /// Always four entries.
    List<Ptr<AppealCardData>> Hand() const { return {m_slots.begin(), m_slots.begin() + HAND_SLOTS.size()}; }
    /// The cards that the filter let in.
    const List<Ptr<AppealCardData>>& AppealList() const { return m_talonAppealList; }
    /// The first of those that meets `condition`, or empty.
    Ptr<AppealCardData> Find(const Filter& condition) const;
    /// How many of the five slots held a card after the deal.
    int NumberOfCard() const { return m_numberOfCard; }
    /// One entry per card dealt, all 0: for the screens to fill.
    const List<float>& ChargeProgress() const { return m_chargeProgress; }
    bool IsValidShuffle() const { return m_isValidShuffle; }
    bool IsInvalidShuffle() const { return !m_isValidShuffle; }

    /// Discards the slot's card, moves the next card up and returns the slot's new card. With fewer than five
    /// cards there is no next one: the hand stays as it is and nothing is returned.
    Ptr<AppealCardData> Draw(DeckCardType slot);

private:
    void Shuffle();

    List<Ptr<AppealCardData>> m_appealList, m_slots, m_talonAppealList, m_talon, m_discard;
    Ptr<RandomGenerator> m_dice;
    List<float> m_chargeProgress;
    int m_numberOfCard = 0;
    bool m_isValidShuffle = true;
};

} // namespace kelm
