#pragma once

#include "core/enums/live_card_type.h"
#include "live_rules/per_param.h"
#include "master/live/music.h"
#include "master/player/player_level.h"
#include "userdata/cards/card_interfaces.h"

namespace kelm {

inline ParamData ToParamData(const IParamData& source) {
    return {source.Vocal(), source.Dance(), source.Style()};
}

/// A card as it stands in one live. Its values, aptitude and costume rates are worked out once, when it is
/// made; the rest is read from the card.
class LiveCardData : public IParamData, public ICharaId {
public:
    /// A card that lists `liveId` among its special lives has its values boosted.
    LiveCardData(Ptr<ICardData> card, POSITION_TYPE position, LiveCardType cardType, u32 liveId = 0);

    const Ptr<ICardData>& CardData() const { return m_card; }
    POSITION_TYPE PositionType() const { return m_position; }
    void SetPositionType(POSITION_TYPE position) { m_position = position; }
    LiveCardType CardType() const { return m_cardType; }
    bool IsMain() const { return m_cardType == LiveCardType::MAIN; }
    bool IsUnder() const { return m_cardType == LiveCardType::UNDER; }
    bool IsSupport() const { return m_cardType == LiveCardType::SUPPORT; }

    u32 CharaId() const override { return m_card->CharaId(); }
    u32 UnitId() const { return m_card->UnitId(); }
    PARAM_TYPE ParamType() const { return m_card->ParamType(); }
    u32 CharaImageId() const { return m_card->CharaImageId(); }
    string CardImagePath() const { return m_card->CardImagePath(); }
    string CardImageRimlessPath() const { return m_card->CardImageRimlessPath(); }
    bool HasSpAppeal() const { return m_card->SpecialAppealId() != 0; }

    /// The card's own values for this live.
    const ParamData& Params() const { return m_params; }
    u32 Vocal() const override { return m_params.Vocal; }
    u32 Dance() const override { return m_params.Dance; }
    u32 Style() const override { return m_params.Style; }
    void SetVocal(u32 value) { m_params.Vocal = value; }
    void SetDance(u32 value) { m_params.Dance = value; }
    void SetStyle(u32 value) { m_params.Style = value; }

    // Bonuses in ten-thousandths.
    u32 GetCostumeRate(PARAM_TYPE type) const { return m_costumeRates.Get(type); }
    /// For how well the position suits her.
    u32 PositionCorrectionValue() const { return m_positionLevelMst->ParamRate(); }
    /// Those two and the song's together. Without a song it starts from -10000.
    i32 GetParamRate(PARAM_TYPE type, const Ptr<MusicMst>& music, const Ptr<LiveSettingMst>& setting) const;

    /// A criterion of 0 or `NONE` accepts any card.
    bool IsFilter(LiveCardType cardType, PARAM_TYPE paramType, u32 unitId, u32 charaId) const;
    bool EqualsByCharaId(u32 charaId) const { return charaId == 0 || charaId == CharaId(); }
    bool EqualsByUnitId(u32 unitId) const { return unitId == 0 || unitId == UnitId(); }
    bool EqualsByParamType(PARAM_TYPE type) const { return type == PARAM_TYPE::NONE || type == ParamType(); }
    bool EqualsByCardType(LiveCardType type) const {
        return type == LiveCardType::NONE || type == m_cardType;
    }

private:
    LiveCardType m_cardType;
    Ptr<ICardData> m_card;
    /// The aptitude row of her level at her position; an empty row, of rate 0, when there is none.
    Ptr<PositionLevelMst> m_positionLevelMst;
    ParamData m_costumeRates;
    POSITION_TYPE m_position;
    ParamData m_params;
};

} // namespace kelm
