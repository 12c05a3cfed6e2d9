#pragma once

#include "live_rules/live_card_data.h"
#include "live_rules/produce_buffs.h"

#include <functional>
#include <optional>

namespace kelm {

/// The values of the five positions of a unit, each empty until the unit's `Setup` fills it. The views that
/// `UnitInfo::CreateInfo` makes share their unit's manager, so a value written through one is read by all.
class ParamManager {
public:
    static constexpr int NUMBER_OF_POSITION = 5;

    /// The slot of a position: the centre is 0, the right side 4.
    static constexpr int ToPositionId(POSITION_TYPE positionType) { return ToIndex(positionType); }

    /// Throws for anything but the five positions.
    void SetParamData(POSITION_TYPE positionType, const ParamData& paramData);
    /// Empty when the position has no values, or is none of the five.
    const std::optional<ParamData>& GetParamData(POSITION_TYPE positionType) const;
    /// The sum over the five positions; empty ones add nothing.
    u32 GetValue(PARAM_TYPE paramType) const;

private:
    std::array<std::optional<ParamData>, NUMBER_OF_POSITION> m_paramDataList;
};

/// The cards of one side: a whole unit, or the part of one that a co-op seat plays.
class UnitInfo : public IParamData {
public:
    static constexpr int NUMBER_OF_POSITION = kelm::ParamManager::NUMBER_OF_POSITION;
    /// The condition of every unit outside a produce course. No rule reads it.
    static constexpr u32 DEFAULT_CONDITION = 500;

    using Cards = List<Ptr<LiveCardData>>;
    /// The last step of `Setup`, which may rewrite the positions' values.
    using OnAplayBaseParamRate = std::function<void(UnitInfo&)>;

    /// Empty entries are dropped. The positions hold no values until `Setup`.
    UnitInfo(const Cards& mainCards, const Cards& underCards, Ptr<LiveCardData> supporter, u32 condition);

    /// A position's values become its main card's and under cards', plus a fifth of the supporter's; a
    /// position without a main card has none. Then `onAplayBaseParamRate` runs once, unless it is empty.
    void Setup(const OnAplayBaseParamRate& onAplayBaseParamRate);

    /// The part of the unit that stands at `positions`, with the values it has in the whole.
    Ptr<UnitInfo> CreateInfo(const List<POSITION_TYPE>& positions, POSITION_TYPE main,
                             bool withSupporter) const;
    Ptr<UnitInfo> CreateInfo(POSITION_TYPE main, bool withSupporter) const {
        return CreateInfo({main}, main, withSupporter);
    }

    POSITION_TYPE MainPosition() const { return m_mainPosition; }
    u32 Condition() const { return m_condition; }

    // In position order, without empty entries.
    const Cards& MainCardDataList() const { return m_mainCards; }
    const Cards& UnderCardDataList() const { return m_underCards; }
    /// Main cards, then under cards; not the supporter.
    const Cards& AllCardDataList() const { return m_allCaedDataList; }
    /// Those of `AllCardDataList` that pass `LiveCardData::IsFilter`, in order; a criterion of 0 or `NONE`
    /// takes any.
    Cards Find(LiveCardType deckSetType, PARAM_TYPE paramType, u32 unitId, u32 charaId) const;

    // Each is empty when nobody stands there.
    const Ptr<LiveCardData>& SupporterCard() const { return m_supporter; }
    Ptr<LiveCardData> GetCard(POSITION_TYPE position, bool isUnder) const;
    Ptr<LiveCardData> GetMainCard(POSITION_TYPE position) const { return GetCard(position, false); }
    Ptr<LiveCardData> GetMainCard() const { return GetMainCard(m_mainPosition); }
    /// In list order.
    Cards GetUnderCardList(POSITION_TYPE position) const;

    /// Whether `Setup` gave the position values.
    bool HasParamData(POSITION_TYPE position) const;
    /// Zero for a position without values.
    ParamData GetParamData(POSITION_TYPE position) const;
    void SetParamData(POSITION_TYPE position, const ParamData& paramData);
    /// The values of every position of the whole unit, shared with the views made from it.
    const Ptr<kelm::ParamManager>& ParamManager() const { return m_paramManager; }
    /// The sum over the positions of the main cards.
    ParamData Params() const;
    u32 GetValue(PARAM_TYPE paramType) const { return Params().Get(paramType); }
    u32 Vocal() const override { return GetValue(PARAM_TYPE::VOCAL); }
    u32 Dance() const override { return GetValue(PARAM_TYPE::DANCE); }
    u32 Style() const override { return GetValue(PARAM_TYPE::STYLE); }
    /// Zero for a position without values.
    u32 GetValue(POSITION_TYPE positionType, PARAM_TYPE paramType) const {
        return GetParamData(positionType).Get(paramType);
    }
    /// The largest of the main cards' own values.
    ParamData MaxParams() const;
    u32 GetMaxParamValue(PARAM_TYPE type) const { return MaxParams().Get(type); }
    u32 MaxVocal() const { return MaxParams().Vocal; }
    u32 MaxDance() const { return MaxParams().Dance; }
    u32 MaxStyle() const { return MaxParams().Style; }

private:
    Cards m_mainCards, m_underCards;
    /// Made with the unit, and cut with a view, like the two lists it joins.
    Cards m_allCaedDataList;
    Ptr<LiveCardData> m_supporter;
    POSITION_TYPE m_mainPosition = POSITION_TYPE::CENTER;
    u32 m_condition;
    Ptr<kelm::ParamManager> m_paramManager;
};

/// A whole side and a view on part of one are the same type: a view is a unit with fewer cards that shares
/// its unit's `ParamManager`, and the operations on either are its members.
using LiveUnitData = UnitInfo;

/// Cards of any kind in position order, from the centre outwards; an empty entry is an empty position.
struct LineUp : List<Ptr<ICardData>> {
    LineUp() = default;
    template <class Card>
    LineUp(const List<Ptr<Card>>& cards) : List(cards.begin(), cards.end()) {}
};

namespace LiveDataCreator {

/// Empty for no card. `liveId` names the produce live for which some cards are boosted.
Ptr<LiveCardData> CreateCardData(const Ptr<ICardData>& card, POSITION_TYPE position, LiveCardType cardType,
                                 u32 liveId = 0);
/// Five entries, the i-th at the i-th position from the centre, empty where the line-up has no card; none
/// for an empty line-up. Cards beyond the fifth are left out.
List<Ptr<LiveCardData>> CreateCardData(const LineUp& cardList, LiveCardType cardType, u32 liveId = 0);

/// `liveId` names the produce live for which some cards are boosted; the supporter never is. The positions
/// hold no values until the unit's `Setup`.
Ptr<UnitInfo> CreateUnitData(const LineUp& mainCardList, const LineUp& underCardList,
                             const Ptr<ICardData>& supportCard = nullptr,
                             u32 condition = UnitInfo::DEFAULT_CONDITION, u32 liveId = 0);

} // namespace LiveDataCreator

/// What a supporter with these values adds at one position: a fifth, and at the centre the remainder too.
ParamData SupporterShare(const ParamData& supporter, POSITION_TYPE position);

} // namespace kelm
