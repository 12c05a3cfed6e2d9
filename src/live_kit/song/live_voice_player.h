#pragma once

#include "content/sound/voice_player.h"
#include "core/enums/damage_type.h"
#include "master/live/live_appeal.h"
#include "userdata/cards/card_interfaces.h"

namespace kelm {

/// What the idols of one side call out during a live. A missing character, or the character id 0, is silent.
class LiveVoicePlayer {
public:
    /// `mainCharaId`: the side's main card; empty when the side has none.
    explicit LiveVoicePlayer(Ptr<const ICharaId> mainCharaId = {}) : m_mainCharaId(std::move(mainCharaId)) {}

    // In the voice of the side's main idol.
    void PlayDamageVoice(DamageType damageType);
    void PlayStunVoice() const;
    void PlayVoltageBreakVoice() const;

    /// A line of the idol `charaId` that suits what the appeal does; nothing without an idol or an appeal.
    void PlayAppealVoice(const Ptr<const ICharaId>& charaId, const Ptr<LiveAppealMst>& mst) const;
    static VoiceGroupType GetVoiceGroup(LIVE_APPEAL_EFFECT_CLASSIFICATION type);
    /// A line of the group that suits `type`.
    void Play(const Ptr<const ICharaId>& charaId, LIVE_APPEAL_EFFECT_CLASSIFICATION type) const;

private:
    /// The id of the main idol, 0 without one.
    u32 MainCharaId() const { return IdOf(m_mainCharaId); }
    static u32 IdOf(const Ptr<const ICharaId>& charaId) { return charaId ? charaId->CharaId() : 0; }

    Ptr<const ICharaId> m_mainCharaId;
    RandomCharaVoicePlayer m_largeDanageVoicePlayer{VoiceGroupType::LIVE_DAMAGE_L};
    RandomCharaVoicePlayer m_middleDanageVoicePlayer{VoiceGroupType::LIVE_DAMAGE_M};
    RandomCharaVoicePlayer m_smalleDanageVoicePlayer{VoiceGroupType::LIVE_DAMAGE_S};
};

} // namespace kelm
