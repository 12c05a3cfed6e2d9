#include "live_kit/song/live_voice_player.h"

namespace kelm {

void LiveVoicePlayer::PlayDamageVoice(DamageType damageType) {
    if (m_mainCharaId == 0) return;
    if (damageType == DamageType::S) m_smalleDanageVoicePlayer.Play(m_mainCharaId);
    if (damageType == DamageType::M) m_middleDanageVoicePlayer.Play(m_mainCharaId);
    if (damageType == DamageType::L) m_largeDanageVoicePlayer.Play(m_mainCharaId);
}

void LiveVoicePlayer::PlayStunVoice() const {
    if (m_mainCharaId != 0) VoiceTypeExt::Play(VoiceType::DAMAGE_STAN_001, m_mainCharaId);
}

void LiveVoicePlayer::PlayVoltageBreakVoice() const {
    if (m_mainCharaId != 0) VoiceTypeExt::Play(VoiceType::DAMAGE_BREAK_001, m_mainCharaId);
}

void LiveVoicePlayer::PlayAppealVoice(u32 charaId, const Ptr<LiveAppealMst>& mst) {
    if (charaId == 0 || !mst) return;
    const bool isSpecial = mst->AppealType == APPEAL_TYPE::SPECIAL;
    VoiceGroupTypeExt::PlayAtRandom(
        isSpecial ? VoiceGroupType::LIVE_SP_APPEAL_GP : GetVoiceGroup(mst->EffectClassification), charaId);
}

VoiceGroupType LiveVoicePlayer::GetVoiceGroup(LIVE_APPEAL_EFFECT_CLASSIFICATION type) {
    using enum LIVE_APPEAL_EFFECT_CLASSIFICATION;
    const auto within = [type](auto first, auto last) { return type >= first && type <= last; };
    if (within(ATTACK, ALL_ATTACK) || within(VO_VOLT, ALL_VOLT)) return VoiceGroupType::LIVE_N_APPEAL_AT;
    if (within(VO_BOOST, EX_BOOST) || within(VO_CHARGE, ALL_CHARGE)) return VoiceGroupType::LIVE_N_APPEAL_BF;
    if (within(VO_DOWN, EX_DOWN) || within(STUN, STUN_DOWN)) return VoiceGroupType::LIVE_N_APPEAL_DB;
    return VoiceGroupType::LIVE_N_APPEAL_GP;
}

} // namespace kelm
