#pragma once

#include "core/enums/mix_success_type.h"
#include "core/enums/system_text_id.h"
#include "core/enums/talent_mix_success_type.h"
#include "userdata/cards/card_data.h"

namespace kelm {

struct SpherePanelMst;

inline namespace CardDataExt {

/// The price in coins of spending these materials on `baseCard`, which does not change it.
u32 GetMixNeedPrice(const CardData& baseCard, const PtrList<CardData>& fabricCards,
                    const PtrList<ItemData>& fabricItems);
u32 GetTrainingNeedPrice(const CardData& baseCard, const PtrList<CardData>& fabricCards,
                         const PtrList<ItemData>& fabricItems);
u32 GetTalentMixNeedPrice(const CardData& baseCard, const PtrList<CardData>& fabricCards,
                          const PtrList<ItemData>& fabricItems);
/// The experience that the materials give `base`; at most 2^32 - 1.
u32 GetMixFabricExp(const CardData& base, const PtrList<CardData>& fabricCards,
                    const PtrList<ItemData>& fabricItems);
/// The level that a mix would reach if the card had no cap.
u32 GetMixLevel(const CardData& base, const PtrList<CardData>& fabricCards,
                const PtrList<ItemData>& fabricItems);
u32 GetTrainingChanceRank(const CardData& base, const PtrList<CardData>& fabricCards,
                          const PtrList<ItemData>& fabricItems);

} // namespace CardDataExt

/// Why a mix that has these materials takes no more of `item` (null for a card), beyond their count.
/// Experience may overshoot the top level, but once the choice reaches it no more experience is taken; the
/// position items have rules of their own.
optional<SYSTEM_TEXT_ID> RefuseMixFabric(const CardData& base, const PtrList<CardData>& fabricCards,
                                         const PtrList<ItemData>& fabricItems, const Ptr<ItemData>& item);
/// The first half: whether the choice has already reached the top level, for a material that adds
/// experience.
optional<SYSTEM_TEXT_ID> RefuseMixLevel(const CardData& base, const PtrList<CardData>& fabricCards,
                                        const PtrList<ItemData>& fabricItems, bool isAddExpFabric);
/// The second half: the rules of the items that raise or change the best position.
optional<SYSTEM_TEXT_ID> RefuseMixPosition(const CardData& base, const PtrList<ItemData>& fabricItems,
                                           const ItemData& item);

/// A snapshot from before the card grew, and the owned card.
struct CardGrowthResult {
    Ptr<CardData> OldCardData;
    Ptr<CardData> NowCardData;
};

struct MixResultData : CardGrowthResult {
    MIX_SUCCESS_TYPE SuccessType = MIX_SUCCESS_TYPE::NONE;

    MixResultData() = default;
    MixResultData(Ptr<CardData> oldCardData, Ptr<CardData> nowCardData, MIX_SUCCESS_TYPE successType)
        : CardGrowthResult{std::move(oldCardData), std::move(nowCardData)}, SuccessType(successType) {}
    void SetOldCardData(Ptr<CardData> card) { OldCardData = std::move(card); }
    void SetNowCardData(Ptr<CardData> card) { NowCardData = std::move(card); }
    void SetSuccessType(MIX_SUCCESS_TYPE successType) { SuccessType = successType; }
};

struct TalentMixResultData : CardGrowthResult {
    TALENT_MIX_SUCCESS_TYPE SuccessType = TALENT_MIX_SUCCESS_TYPE::NONE;

    TalentMixResultData() = default;
    TalentMixResultData(Ptr<CardData> oldCardData, Ptr<CardData> nowCardData,
                        TALENT_MIX_SUCCESS_TYPE successType)
        : CardGrowthResult{std::move(oldCardData), std::move(nowCardData)}, SuccessType(successType) {}
    void SetOldCardData(Ptr<CardData> card) { OldCardData = std::move(card); }
    void SetNowCardData(Ptr<CardData> card) { NowCardData = std::move(card); }
    void SetSuccessType(TALENT_MIX_SUCCESS_TYPE successType) { SuccessType = successType; }
};

/// A card's chance rank at one moment, kept whatever becomes of the card afterwards.
class TrainingResultParamData {
public:
    TrainingResultParamData() = default;
    explicit TrainingResultParamData(const CardData& card) : m_chanceRank(card.ChanceRank()) {}

    u32 ChanceRank() const { return m_chanceRank; }

private:
    u32 m_chanceRank = 0;
};

/// The chance ranks before and after a training, and the trained card.
class TrainingResultData {
public:
    /// Takes both ranks now, once the reply has set the card after.
    TrainingResultData(const kelm::CardData& before, Ptr<kelm::CardData> after)
        : m_oldParamData(before), m_nowParamData(*after), m_cardData(std::move(after)) {}

    const TrainingResultParamData& OldParamData() const { return m_oldParamData; }
    const TrainingResultParamData& NowParamData() const { return m_nowParamData; }
    /// The card after the training.
    const Ptr<kelm::CardData>& CardData() const { return m_cardData; }

private:
    TrainingResultParamData m_oldParamData;
    TrainingResultParamData m_nowParamData;
    Ptr<kelm::CardData> m_cardData;
};

/// A card's values after a course.
class CardParamData : public SharedWrapper<CardParamDataP> {
public:
    /// A new empty record, with no card.
    CardParamData() = default;
    explicit CardParamData(const CardParamDataP& data);
    /// Over the payload handed in, such as a login's own record.
    explicit CardParamData(Ptr<CardParamDataP> data);

    /// The owned card, or null.
    const Ptr<kelm::CardData>& CardData() const { return m_cardData; }
    u64 CardUniqid() const { return m_data->card_uniqid; }
    u16 Level() const { return m_data->level; }
    u32 Exp() const { return m_data->exp; }
    u32 Vocal() const { return m_data->vocal; }
    u32 Dance() const { return m_data->dance; }
    u32 Style() const { return m_data->style; }
    u32 Dear() const { return m_data->dear; }
    u32 ChanceRank() const { return m_data->chance_rank; }

private:
    Ptr<kelm::CardData> m_cardData;
};

namespace CardParamDataExt {
/// One update per record, each looking for its card anew on every walk.
template <std::ranges::view V>
auto ToWithMst(V records) {
    return ToWithMstOnDemand<CardParamData>(std::move(records));
}
inline auto ToWithMst(const List<CardParamDataP>& records) {
    return ToWithMstOnDemand<CardParamData>(records);
}
} // namespace CardParamDataExt

/// Gives `card` what `panel` grants by its type, and only that: a vocal panel its vocal column, a slot panel
/// its slots, and so on; an appeal panel moves that appeal to the next level of its kind. A center skill
/// panel gives `centerSkillId` at level 1. The costs and the idol's master skill are the caller's.
void GrantPanel(CardDataP& card, const SpherePanelMst& panel, u32 centerSkillId);

/// A sphere panel that has been released on a card.
class PanelData : public SharedWrapper<PanelDataP> {
public:
    using SharedWrapper::SharedWrapper;
    u64 CardUniqId() const { return m_data->card_uniqid; }
    u32 PanelId() const { return m_data->panel_id; }
};

} // namespace kelm
