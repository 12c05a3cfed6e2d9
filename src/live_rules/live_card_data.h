#pragma once

#include "core/enums/live_card_type.h"
#include "live_rules/per_param.h"
#include "master/live/music.h"
#include "userdata/cards/card_interfaces.h"

namespace kelm {

inline ParamData ToParamData(const IParamData& source) {
    return {source.Vocal(), source.Dance(), source.Style()};
}

/// A card as it stands in one live. What the rules need of it is read once, when it is made.
class LiveCardData {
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

    u32 CharaId() const { return m_charaId; }
    u32 UnitId() const { return m_unitId; }
    PARAM_TYPE ParamType() const { return m_paramType; }
    u32 CharaImageId() const { return m_card->CharaImageId(); }
    string CardImagePath() const { return m_card->CardImagePath(); }
    string CardImageRimlessPath() const { return m_card->CardImageRimlessPath(); }
    bool HasSpAppeal() const { return m_card->SpecialAppealId() != 0; }

    /// The card's own values for this live.
    const ParamData& Params() const { return m_params; }
    u32 Vocal() const { return m_params.Vocal; }
    u32 Dance() const { return m_params.Dance; }
    u32 Style() const { return m_params.Style; }
    void SetVocal(u32 value) { m_params.Vocal = value; }
    void SetDance(u32 value) { m_params.Dance = value; }
    void SetStyle(u32 value) { m_params.Style = value; }

    // Bonuses in ten-thousandths.
    u32 GetCostumeRate(PARAM_TYPE type) const { return m_costumeRates.Get(type); }
    /// For how well the position suits her.
    u32 PositionCorrectionValue() const { return m_positionRate; }
    /// Those two and the song's together. Without a song it starts from -10000.
    i32 GetParamRate(PARAM_TYPE type, const Ptr<MusicMst>& music, const Ptr<LiveSettingMst>& setting) const;

    /// A criterion of 0 or `NONE` accepts any card.
    bool IsFilter(LiveCardType cardType, PARAM_TYPE paramType, u32 unitId, u32 charaId) const;
    bool EqualsByCharaId(u32 charaId) const { return charaId == 0 || charaId == m_charaId; }
    bool EqualsByUnitId(u32 unitId) const { return unitId == 0 || unitId == m_unitId; }
    bool EqualsByParamType(PARAM_TYPE type) const { return type == PARAM_TYPE::NONE || type == m_paramType; }
    bool EqualsByCardType(LiveCardType type) const {
        return type == LiveCardType::NONE || type == m_cardType;
    }

private:
    Ptr<ICardData> m_card;
    POSITION_TYPE m_position;
    LiveCardType m_cardType;
    u32 m_charaId, m_unitId;
    PARAM_TYPE m_paramType;
    ParamData m_params, m_costumeRates;
    u32 m_positionRate = 0;
};

} // namespace kelm
