#pragma once

#include "base/event.h"
#include "base/ref.h"
#include "live_rules/live_card_data.h"
#include "master/live/live_appeal.h"

namespace kelm {

class ICondition;

/// Which kind of reader asks after effects: the whole side or one card. `SIZEOF` is the count.
enum class EffectTargetType { NONE, PLAYER, CARD, SIZEOF };

/// One effect that an appeal leaves behind.
struct LiveAppealEffectData {
    class Playback;

    Ptr<LiveAppealMst> AppealMst{};
    Ptr<LiveAppealEffectMst> EffectMst{};
    /// The card that plays the appeal.
    Ptr<LiveCardData> Owner{};

    /// The effects of an appeal, leaving out ids that have no row; none for no appeal.
    static List<LiveAppealEffectData> ListOf(const Ptr<LiveAppealMst>& appeal,
                                             const Ptr<LiveCardData>& owner);

    /// Whether it reaches a reader of that kind at that position. A side is reached by the range `PLAYER`; a
    /// card by `DECK_CARD`, or by an effect on the owner herself when it stands at her position.
    bool IsFilter(EffectTargetType targetType, POSITION_TYPE position) const;
    bool AppliesToSide() const { return IsFilter(EffectTargetType::PLAYER, POSITION_TYPE::NONE); }
    bool AppliesToCardAt(POSITION_TYPE position) const { return IsFilter(EffectTargetType::CARD, position); }

    /// When it ends, by its row's end trigger: never, after its seconds of music time, or at the second
    /// check.
    Ptr<ICondition> CreateCondition() const;
    /// Starts it now.
    Playback Execute() const;
};

/// An effect in force. Copies share one end condition.
class LiveAppealEffectData::Playback : public LiveAppealEffectData {
public:
    Playback(const LiveAppealEffectData& effect, Ptr<ICondition> condition);

    /// Asked once per update. An effect that is neither timed nor endless survives exactly one.
    void UpdateCondition();
    bool CheckEnd() {
        UpdateCondition();
        return m_isEnd;
    }
    bool IsEnd() const { return m_isEnd; }
    /// Whether the other side's appeal sent it here.
    bool IsRivalAppealEffect() const { return m_isRivalAppealEffect; }
    bool IsFilter(const LiveCardData& card) const {
        return LiveAppealEffectData::IsFilter(EffectTargetType::CARD, card.PositionType());
    }
    using LiveAppealEffectData::IsFilter;

private:
    friend class LiveAppealEffectManager;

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
    Action<Playback> SendRivalTargetEffect;

    void AddEffct(const LiveAppealEffectData& effect);
    void AddEffectList(const List<LiveAppealEffectData>& effects);
    /// Takes an effect that the other side started, with its clock running on.
    void RecvActiveEffct(Playback effect);
    void Update();
    /// Drops the listeners; the effects stay.
    void Dispose();

    const List<Playback>& ActiveEffectList() const { return m_active; }
    /// Those that reach the card.
    List<Playback> GetActiveEffectList(const LiveCardData& card) const;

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
    /// Whether such an effect is on the side, whatever its value.
    bool IsActiveForPlayer(APPEAL_EFFECT kind) const;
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

    List<Playback> m_active;
    bool m_isChanged = false;
};

} // namespace kelm
