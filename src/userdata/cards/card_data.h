#pragma once

#include "master/cards/rarity.h"
#include "userdata/cards/card_data_base.h"
#include "userdata/cards/card_sort_data.h"

namespace kelm {

class IDeckData;
class ItemData;

/// An idol card: the player's own, another player's support card, or a reward not yet received.
/// Own cards are shared by identity and updated in place by `MngCardData`.
class CardData final : public CardDataBase, public IUICardIconData, public INewFlag {
public:
    /// Over the record handed in, shared with whoever holds it (the owned-card list, a reply).
    explicit CardData(Ptr<CardDataP> data, bool isSupport = false, bool isReward = false);
    /// Over a record of its own with these values, for a record that came as part of another.
    explicit CardData(const CardDataP& data, bool isSupport = false, bool isReward = false)
        : CardData(New<CardDataP>(data), isSupport, isReward) {}
    /// A reward card at level 1.
    explicit CardData(u32 cardId);
    /// A snapshot or working copy. It is an own card, whatever `other` is.
    CardData(const CardData& other) : CardData(other.Data()) {}
    CardData& operator=(const CardData&) = delete;
    /// Stands for "no card" where null will not do; its unique id is 0.
    static const Ptr<CardData>& DUMMY();

    using CardDataBase::Set;
    /// Holds the other card's record itself, so that the two then read and write one record, and takes its
    /// rows; its kind stays.
    void Set(const CardData& other) { SetShared(other); }

    bool IsSupport() const { return m_isSupport; }
    bool IsReward() const { return m_isReward; }
    bool IsMine() const { return !m_isSupport && !m_isReward; }
    bool IsNotMine() const { return !IsMine(); }
    /// Sold or spent as material while a screen still held it.
    bool IsRemoved() const { return m_isRemoved; }
    bool IsNotRemoved() const { return !m_isRemoved; }
    void Remove() { m_isRemoved = true; }

    bool IsLock() const { return !m_isSupport && m_data->lock_flag == 1; }
    bool IsNotLock() const { return !IsLock(); }
    void SetIsLock(bool isLock) { m_data->lock_flag = isLock; }
    bool IsNew() const override { return !m_isSupport && m_data->new_flag == 1; }
    bool IsNotNew() const { return !IsNew(); }
    void SetIsNew(bool isNew) { m_data->new_flag = isNew; }
    u32 Created() const { return m_data->created; }

    PARAM_TYPE ParamType() const override { return CardDataBase::ParamType(); }
    string SpriteName() const override { return CardDataBase::SpriteName(); }
    u16 Level() const override { return m_data->level; }
    /// One grade higher once awakened.
    RARITY Rarity() const override;
    bool IsRare() const { return Rarity() > RARITY::RP; }
    Ptr<kelm::RarityMst> RarityMst() const;
    KELM_FORWARD(*RarityMst(), DearMax, ChanceRankMax, SellPrice)
    u32 TalentLevelMax() const { return RarityMst()->TalentMax(); }
    u32 MixFabricPrice() const { return RarityMst()->MixPrice(); }
    u32 TrainingFabricPrice() const { return RarityMst()->TrainingPrice(); }
    u32 TalentMixFabricPrice() const { return RarityMst()->TalentPrice(); }

    u32 Dear() const { return m_data->dear; }
    u32 ChanceRank() const { return m_data->chance_rank; }
    bool IsDearMax() const { return Dear() >= DearMax(); }
    bool IsNotDearMax() const { return !IsDearMax(); }
    bool IsTalentLevelMax() const { return TalentLevel() >= TalentLevelMax(); }
    bool IsNotTalentLevelMax() const { return !IsTalentLevelMax(); }
    bool IsChanceRankMax() const { return ChanceRank() >= ChanceRankMax(); }
    bool IsNotChanceRankMax() const { return !IsChanceRankMax(); }
    bool IsBestPositionLevelMax() const;

    u32 Exp() const { return m_data->exp; }
    /// Total experience at the start of this level, of the next one and of the last.
    u32 ExpMaxPrev() const;
    u32 ExpMaxNext() const;
    u32 ExpMax() const;
    /// These three are 0 at the level cap.
    u32 NeedExp() const { return IsMaxLevel() ? 0 : ExpMaxNext() - Exp(); }
    float ExpAmount() const;
    int ExpPercent() const;

    using CardDataBase::GetParam;
    /// The number shown on the card's icon in a list sorted by `type`.
    u32 GetParam(CardSortType type) const;
    bool IsFilter(const List<CARD_PARAM_FILTER_FLAG>& paramFilterList,
                  const List<CARD_POSITION_FILTER_FLAG>& positionFilterList,
                  CARD_UNIT_FILTER_FLAG unitFilterFlag) const;
    bool IsFilter(const CardSortData& data) const {
        return IsFilter(*data.ParamFilterList, *data.PositionFilterList, data.UnitFilterFlag);
    }

    bool IsCostumeHeadDisp() const { return m_data->costume_head_disp_flag == 1; }
    bool IsCostumeFaceDisp() const { return m_data->costume_face_disp_flag == 1; }
    bool IsCostumeBackDisp() const { return m_data->costume_back_disp_flag == 1; }
    bool IsVisibleCostume(COSTUME_TYPE type) const override;
    /// The body cannot be hidden.
    void SetIsVisibleCostume(COSTUME_TYPE type, bool isVisible);
    void ToggleIsVisibleCostume(COSTUME_TYPE type) { SetIsVisibleCostume(type, !IsVisibleCostume(type)); }
    void SetCostume(COSTUME_TYPE type, u32 costumeId);
    bool IsSameCostume(COSTUME_TYPE type, u32 costumeId) const;
    bool IsSameCostumeAll(const CardData& other) const;

    /// The player's own abilities, by slot; null for an empty slot.
    PtrList<AbilityData> AbilityList() const override;
    void SetAbility(u32 id1, u32 id2, u32 id3, u32 id4);
    void SetAbilityList(const PtrList<AbilityData>& abilities);
    /// Slots and order do not count.
    bool IsSameAbilityAll(const PtrList<AbilityData>& abilities) const;
    Ptr<kelm::CharaData> CharaData() const override;

    /// Whether this is the card that the player lends to others: its unique id is the lent one, whatever
    /// the kind of card.
    bool IsSupportCard() const;
    bool IsNotSupportCard() const { return !IsSupportCard(); }
    /// The main deck, else the first saved deck, that holds the card; or null.
    Ptr<IDeckData> ContainsDeckData() const;
    bool IsAnyDeck() const;
    bool IsNotAnyDeck() const { return !IsAnyDeck(); }
    /// These two look at the main deck only.
    bool IsAnyDeckMain() const;
    bool IsAnyDeckUnder() const;
    bool IsExpedition() const;
    bool IsNotExpedition() const { return !IsExpedition(); }
    bool CanSell() const { return !IsAnyDeck() && !IsLock() && !IsSupportCard(); }

    /// Whether this card may be spent as material ("fabric") on `base`: not the base itself, in no deck, not
    /// locked, not away on an expedition and not lent out.
    bool CanSelectMixFabric(const CardData& base) const { return CanSelectMixFabric(base.UniqId()); }
    bool CanSelectMixFabric(u64 baseUniqId) const;
    bool CanSelectTalentMixFabric(const CardData& base) const { return CanSelectMixFabric(base); }
    bool CanSelectTalentMixFabric(u64 baseUniqId) const { return CanSelectMixFabric(baseUniqId); }
    /// The same, and only a card that trains with the base's.
    bool CanSelectTrainingFabric(const CardData& base) const {
        return CanSelectTrainingFabric(base.UniqId(), base.SameCardId());
    }
    bool CanSelectTrainingFabric(u64 baseUniqId, u32 sameCardId) const;
    /// The experience that this card gives as material: the rarity's base value and 80 % of its own, and
    /// 120 % of all that to a base card of its own parameter type. Unsigned 32-bit, so a large own experience
    /// wraps.
    u32 GetFabricExp(PARAM_TYPE baseCardParamType) const;
    /// The chance that one material card adds to a talent mix on this card, in hundredths of a percent.
    u32 GetTalentRate(RARITY fabricRarity) const;
    u32 GetTalentRate(const CardData& fabric) const { return GetTalentRate(fabric.Rarity()); }
    /// 0 to 100.
    float GetTotalTalentRatePercent(const PtrList<CardData>& cards) const;
    float GetTotalTalentRatePercent(const PtrList<ItemData>& items) const;
    float GetTotalTalentRatePercent(const PtrList<CardData>& cards, const PtrList<ItemData>& items) const;

private:
    bool m_isReward;
    bool m_isRemoved = false;
};

inline namespace CardDataExt {

/// Not null and not the placeholder.
bool IsValid(const Ptr<CardData>& card);
bool IsInvalid(const Ptr<CardData>& card);
/// Its parameters are the card's totals, not its additions.
CardParamDataP ToCardParamDataP(const CardData& card);

} // namespace CardDataExt

} // namespace kelm
