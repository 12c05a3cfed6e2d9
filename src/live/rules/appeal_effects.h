#pragma once

#include "base/event.h"
#include "base/ref.h"
#include "live/rules/effect_totals.h"
#include "live/rules/live_card_data.h"
#include "master/live/live_appeal.h"

namespace kelm {

/// One effect that an appeal leaves behind.
struct LiveAppealEffectData {
    class Playback;

    Ptr<LiveAppealMst> AppealMst;
    Ptr<LiveAppealEffectMst> EffectMst;
    /// The card that plays the appeal.
    Ptr<LiveCardData> Owner;

    /// The effects of an appeal, leaving out ids that have no row; none for no appeal.
    static List<LiveAppealEffectData> ListOf(const Ptr<LiveAppealMst>& appeal,
                                             const Ptr<LiveCardData>& owner);

    bool AppliesToSide() const { return EffectMst->EffectRange == APPEAL_EFFECT_RANGE::PLAYER; }
    /// An effect on the owner herself also reaches the card that shares her position.
    bool AppliesToCardAt(POSITION_TYPE position) const;
};

/// An effect in force.
class LiveAppealEffectData::Playback : public LiveAppealEffectData {
public:
    /// Starts at the current music time.
    explicit Playback(const LiveAppealEffectData& effect);

    /// Asked once per update. An effect that is neither timed nor endless survives exactly one.
    bool CheckEnd();

private:
    float m_startTime;
    bool m_wasChecked = false;
};

/// The appeal effects in force on one side. Their values are whole percents or points, and simply add up.
class LiveAppealEffectManager : public Object {
public:
    using Playback = LiveAppealEffectData::Playback;

    /// Raised by the first update after an effect was added or ended.
    Event<> OnChanged;

    /// From now on each one's effects aimed at the rival land in the other; before, they are lost.
    static void Connect(const Ptr<LiveAppealEffectManager>& a, const Ptr<LiveAppealEffectManager>& b);

    void AddEffectList(const List<LiveAppealEffectData>& effects);
    void Update();

    const List<Playback>& ActiveEffectList() const { return m_active; }

    u32 GetPlayerValue(APPEAL_EFFECT kind) const { return m_sideTotals[kind]; }
    /// Whether such an effect is on the side, whatever its value.
    bool IsActiveForPlayer(APPEAL_EFFECT kind) const;
    u32 GetCardValue(const LiveCardData& card, APPEAL_EFFECT kind) const;

    // The kinds come in runs of four: all params, vocal, dance, style. These give the value of `allKind` plus
    // that of the run's kind for `type`; for `NONE`, the former alone.
    u32 GetPlayerValue(APPEAL_EFFECT allKind, PARAM_TYPE type) const {
        return m_sideTotals[allKind] + (IsParam(type) ? m_sideTotals[OfParam(allKind, type)] : 0);
    }
    u32 GetCardValue(const LiveCardData& card, APPEAL_EFFECT allKind, PARAM_TYPE type) const {
        return GetCardValue(card, allKind) + (IsParam(type) ? GetCardValue(card, OfParam(allKind, type)) : 0);
    }

private:
    static APPEAL_EFFECT OfParam(APPEAL_EFFECT allKind, PARAM_TYPE type) {
        return static_cast<APPEAL_EFFECT>(static_cast<int>(allKind) + static_cast<int>(type));
    }

    void Start(const LiveAppealEffectData& effect);
    void OnListChanged();

    List<Playback> m_active;
    EffectTotals<APPEAL_EFFECT> m_sideTotals;
    Ref<LiveAppealEffectManager> m_rival;
    bool m_isChanged = false;
};

} // namespace kelm
