#pragma once

#include "content/sound/voice_player.h"
#include "core/enums/damage_type.h"
#include "master/live/live_appeal.h"

namespace kelm {

/// What the idols of one side call out during a live. The character id 0 is silent.
class LiveVoicePlayer {
public:
    explicit LiveVoicePlayer(u32 mainCharaId = 0) : m_mainCharaId(mainCharaId) {}

    // In the voice of the side's main idol.
    void PlayDamageVoice(DamageType damageType);
    void PlayStunVoice() const;
    void PlayVoltageBreakVoice() const;

    /// A line that suits what the appeal does; nothing without an appeal.
    static void PlayAppealVoice(u32 charaId, const Ptr<LiveAppealMst>& mst);
    static VoiceGroupType GetVoiceGroup(LIVE_APPEAL_EFFECT_CLASSIFICATION type);
    /// A line of the group that suits `type`.
    static void Play(u32 charaId, LIVE_APPEAL_EFFECT_CLASSIFICATION type) {
        VoiceGroupTypeExt::PlayAtRandom(GetVoiceGroup(type), charaId);
    }

private:
    u32 m_mainCharaId; ///< The bare id, as the card data gives it; 0 when the side has no main card.
    RandomCharaVoicePlayer m_largeDanageVoicePlayer{VoiceGroupType::LIVE_DAMAGE_L};
    RandomCharaVoicePlayer m_middleDanageVoicePlayer{VoiceGroupType::LIVE_DAMAGE_M};
    RandomCharaVoicePlayer m_smalleDanageVoicePlayer{VoiceGroupType::LIVE_DAMAGE_S};
};

} // namespace kelm
