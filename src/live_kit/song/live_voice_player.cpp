/*
 * Turns events of a live into voice lines for a character id. Damage, stun and voltage-break lines
 * speak for the main character, appeal lines for the idol passed in. `PlayAppealVoice` checks the
 * idol and the row, then `Play` and `GetVoiceGroup` turn the effect into a group of lines.
 */
#include "live_kit/song/live_voice_player.h"

namespace kelm {

void LiveVoicePlayer::PlayDamageVoice(DamageType damageType) {
    const u32 charaId = MainCharaId();
    if (charaId == 0) return;
    if (damageType == DamageType::S) m_smalleDanageVoicePlayer.Play(charaId);
    if (damageType == DamageType::M) m_middleDanageVoicePlayer.Play(charaId);
    if (damageType == DamageType::L) m_largeDanageVoicePlayer.Play(charaId);
}

void LiveVoicePlayer::PlayStunVoice() const {
    if (const u32 charaId = MainCharaId()) VoiceTypeExt::Play(VoiceType::DAMAGE_STAN_001, charaId);
}

void LiveVoicePlayer::PlayVoltageBreakVoice() const {
    if (const u32 charaId = MainCharaId()) VoiceTypeExt::Play(VoiceType::DAMAGE_BREAK_001, charaId);
}

void LiveVoicePlayer::PlayAppealVoice(const Ptr<const ICharaId>& charaId,
                                      const Ptr<LiveAppealMst>& mst) const {
    const u32 id = IdOf(charaId);
    if (id == 0 || !mst) return;
    // A special appeal has one group whatever its effect does; the effect matters only for the
    // others.
    if (mst->AppealType() == APPEAL_TYPE::SPECIAL)
        VoiceGroupTypeExt::PlayAtRandom(VoiceGroupType::LIVE_SP_APPEAL_GP, id);
    else
        Play(charaId, mst->EffectClassification());
}

void LiveVoicePlayer::Play(const Ptr<const ICharaId>& charaId, LIVE_APPEAL_EFFECT_CLASSIFICATION type) const {
    VoiceGroupTypeExt::PlayAtRandom(GetVoiceGroup(type), IdOf(charaId));
}

VoiceGroupType LiveVoicePlayer::GetVoiceGroup(LIVE_APPEAL_EFFECT_CLASSIFICATION type) {
    using enum LIVE_APPEAL_EFFECT_CLASSIFICATION;
    // Both ends count. The test relies on the numeric order of the enum, so a value inserted
    // between two ends joins that range without any change here.
    const auto within = [type](auto first, auto last) { return type >= first && type <= last; };
    if (within(ATTACK, ALL_ATTACK) || within(VO_VOLT, ALL_VOLT)) return VoiceGroupType::LIVE_N_APPEAL_AT;
    if (within(VO_BOOST, EX_BOOST) || within(VO_CHARGE, ALL_CHARGE)) return VoiceGroupType::LIVE_N_APPEAL_BF;
    if (within(VO_DOWN, EX_DOWN) || within(STUN, STUN_DOWN)) return VoiceGroupType::LIVE_N_APPEAL_DB;
    return VoiceGroupType::LIVE_N_APPEAL_GP;
}

} // namespace kelm
