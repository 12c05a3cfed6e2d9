#pragma once

#include "base/event.h"
#include "base/ref.h"
#include "live_rules/live_card_data.h"
#include "master/live/live_appeal.h"

namespace kelm {

class ICondition;

/// Which kind of reader asks after effects: the whole side or one card. `SIZEOF` is the count.
enum class EffectTargetType { NONE, PLAYER, CARD, SIZEOF };

/// One effect of one played appeal. The record is shared: the same one can be played many times.
class LiveAppealEffectData {
public:
    class Playback;

    /// `owner` is the card that plays the appeal.
    LiveAppealEffectData(Ptr<LiveAppealMst> appealMst, Ptr<LiveAppealEffectMst> effectMst,
                         Ptr<LiveCardData> owner)
        : m_appealMst(std::move(appealMst)), m_effectMst(std::move(effectMst)), m_owener(std::move(owner)) {}

    /// The effects of an appeal, leaving out ids that have no row; none for no appeal.
    static List<LiveAppealEffectData> ListOf(const Ptr<LiveAppealMst>& appeal,
                                             const Ptr<LiveCardData>& owner);

    const Ptr<LiveAppealMst>& AppealMst() const { return m_appealMst; }
    const Ptr<LiveAppealEffectMst>& EffectMst() const { return m_effectMst; }
    LIVE_APPEAL_EFFECT_CLASSIFICATION EffectClassification() const {
        return m_appealMst->EffectClassification();
    }
    APPEAL_EFFECT EffectType() const { return m_effectMst->AppealEffect(); }
    APPEAL_EFFECT_TARGET EffectTarget() const { return m_effectMst->EffectTarget(); }
    APPEAL_EFFECT_RANGE EffectRange() const { return m_effectMst->EffectRange(); }
    u32 EffectValue() const { return m_effectMst->EffectValue(); }
    POSITION_TYPE PositionType() const { return m_owener->PositionType(); }
    string CardImagePath() const { return m_owener->CardImagePath(); }
    string CardImageRimlessPath() const { return m_owener->CardImageRimlessPath(); }

    /// Whether it reaches a reader of that kind at that position. A side is reached by the range `PLAYER`; a
    /// card by `DECK_CARD`, or by an effect on the owner herself when it stands at her position.
    bool IsFilter(EffectTargetType targetType, POSITION_TYPE position) const;

    /// When it ends, by its row's end trigger: never, after its seconds of music time, or at the second
    /// check.
    Ptr<ICondition> CreateCondition() const;
    /// Starts it now.
    Ptr<Playback> Execute() const;

private:
    Ptr<LiveAppealMst> m_appealMst;
    Ptr<LiveAppealEffectMst> m_effectMst;
    Ptr<LiveCardData> m_owener;
};

/// An effect in force.
class LiveAppealEffectData::Playback : public Object {
public:
    Playback(LiveAppealEffectData data, Ptr<ICondition> condition)
        : m_data(std::move(data)), m_condition(std::move(condition)) {}

    const Ptr<LiveAppealEffectMst>& Mst() const { return m_data.EffectMst(); }
    LIVE_APPEAL_EFFECT_CLASSIFICATION EffectClassofocation() const { return m_data.EffectClassification(); }
    string CardImagePath() const { return m_data.CardImagePath(); }
    string CardImageRimlessPath() const { return m_data.CardImageRimlessPath(); }
    POSITION_TYPE PositionType() const { return m_data.PositionType(); }
    APPEAL_EFFECT EffectType() const { return m_data.EffectType(); }
    u32 EffectValue() const { return m_data.EffectValue(); }

    /// Asked once per update. An effect that is neither timed nor endless survives exactly one.
    void UpdateCondition();
    bool IsEnd() const { return m_isEnd; }
    bool IsNotEnd() const { return !m_isEnd; }
    /// Whether the other side's appeal sent it here.
    bool IsRivalAppealEffect() const { return m_isRivalAppealEffect; }
    void SetIsRivalAppealEffect(bool value) { m_isRivalAppealEffect = value; }

    bool IsFilter(EffectTargetType targetType, POSITION_TYPE position) const {
        return m_data.IsFilter(targetType, position);
    }
    bool IsFilter(const LiveCardData& card) const {
        return IsFilter(EffectTargetType::CARD, card.PositionType());
    }

private:
    LiveAppealEffectData m_data;
    Ptr<ICondition> m_condition;
    bool m_isEnd = false, m_isRivalAppealEffect = false;
};

class LiveAppealEffectManager;

/// What the effects in force give one kind of reader at one position, at the time it asks.
class LiveAppealEffectAccessor {
public:
    LiveAppealEffectAccessor(Ref<LiveAppealEffectManager> mng, POSITION_TYPE position,
                             EffectTargetType targetType)
        : m_mng(std::move(mng)), m_position(position), m_targetType(targetType) {}

    u32 GetValue(APPEAL_EFFECT effectType) const;
    bool IsActive(APPEAL_EFFECT effectType) const;

private:
    Ref<LiveAppealEffectManager> m_mng;
    POSITION_TYPE m_position;
    EffectTargetType m_targetType;
};

/// The appeal effects in force on one side. Their values are whole percents or points, and simply add up.
class LiveAppealEffectManager : public Object {
public:
    using Playback = LiveAppealEffectData::Playback;

    /// Raised by the first update after an effect was added or ended.
    Event<> OnChanged;

    /// Where an effect aimed at the rival goes; while none is set, such an effect is lost.
    Action<Ptr<Playback>> SendRivalTargetEffect;

    void AddEffct(const LiveAppealEffectData& effect);
    void AddEffectList(const List<LiveAppealEffectData>& effects);
    /// Takes an effect that the other side started, with its clock running on.
    void RecvActiveEffct(Ptr<Playback> effect);
    void Update();
    /// Drops the listeners; the effects stay.
    void Dispose();

    const List<Ptr<Playback>>& ActiveEffectList() const { return m_activeEffectList; }
    /// Those that reach the card.
    List<Ptr<Playback>> GetActiveEffectList(const LiveCardData& card) const;

    LiveAppealEffectAccessor GetActiveEffectForPlayer() {
        return {Ref(this), POSITION_TYPE::NONE, EffectTargetType::PLAYER};
    }
    LiveAppealEffectAccessor GetActiveEffectForCard(const LiveCardData& card) {
        return {Ref(this), card.PositionType(), EffectTargetType::CARD};
    }
    LiveAppealEffectAccessor GetActiveEffect(POSITION_TYPE position, EffectTargetType targetType) {
        return {Ref(this), position, targetType};
    }

    /// Every effect of the kind, whoever it reaches.
    u32 GetValue(APPEAL_EFFECT kind) const;

    u32 GetPlayerValue(APPEAL_EFFECT kind) const;
    u32 GetCardValue(const LiveCardData& card, APPEAL_EFFECT kind) const;

    // The kinds come in runs of four: all params, vocal, dance, style. These give the value of `allKind` plus
    // that of the run's kind for `type`; for `NONE`, the former alone.
    u32 GetPlayerValue(APPEAL_EFFECT allKind, PARAM_TYPE type) const {
        return GetPlayerValue(allKind) + (IsParam(type) ? GetPlayerValue(OfParam(allKind, type)) : 0);
    }
    u32 GetCardValue(const LiveCardData& card, APPEAL_EFFECT allKind, PARAM_TYPE type) const {
        return GetCardValue(card, allKind) + (IsParam(type) ? GetCardValue(card, OfParam(allKind, type)) : 0);
    }

private:
    static APPEAL_EFFECT OfParam(APPEAL_EFFECT allKind, PARAM_TYPE type) {
        return static_cast<APPEAL_EFFECT>(static_cast<int>(allKind) + static_cast<int>(type));
    }

    List<Ptr<Playback>> m_activeEffectList;
    /// Those that ended in the update under way; empty between updates.
    List<Ptr<Playback>> m_deactiveEffectList;
    bool m_isChanged = false;
};

} // namespace kelm
