#pragma once

#include "live/rules/auto_filters.h"

namespace kelm {

/// The automatic player of one side. It changes nothing itself: it says what it wants played, and the side
/// does that as it would for a tap.
class LiveAutoSystem {
public:
    /// Its rest, in seconds, after any appeal of its side.
    static constexpr float LIVE_APPEAL_COOL_TIME = 5, SPECIAL_APPEAL_COOL_TIME = 10;

    Event<DeckCardType> DoLiveAppeal;
    Event<> DoSpAppeal;
    Event<PARAM_TYPE> DoSelectedTarget;

    /// It starts disabled, but its first wait runs from now.
    LiveAutoSystem(Ptr<AiSettingMst> setting, Ptr<AppealDeckData> deck, Ptr<VoltageData> voltage);

    void SetEnable(bool enable);
    // From the next `SetEnable` on, that half plays whatever is asked.
    void SetIsForceEnableAutoAppealSystem(bool force) { m_isAppealForced = force; }
    void SetIsForceEnableAutoSelectTargetSystem(bool force) { m_isTargetingForced = force; }

    void RequestedAppeal(bool isSpAppeal) {
        m_coolTime = isSpAppeal ? SPECIAL_APPEAL_COOL_TIME : LIVE_APPEAL_COOL_TIME;
    }

    /// `isSpReady`: the side has an SP appeal and a full gauge.
    void Update(float deltaTime, int ap, bool isSpReady);

private:
    void Appeal(int ap, bool isSpReady);
    void ChooseNextCard();
    void SelectTarget();
    void RestartTargetTimer();

    Ptr<AiSettingMst> m_setting;
    Ptr<AppealDeckData> m_deck;
    Ptr<VoltageData> m_voltage;
    Priority<DeckCardType> m_firstPriority, m_secondPriority;
    Priority<PARAM_TYPE> m_targetPriority;

    /// Chosen after each card that it plays itself; a card played by hand leaves the choice as it was.
    DeckCardType m_nextSlot{};
    Ptr<AppealCardData> m_nextCard;
    float m_coolTime = 0;
    float m_targetInterval = 0, m_targetTimerStart = 0;
    bool m_isAppealing = false, m_isTargeting = false;
    bool m_isAppealForced = false, m_isTargetingForced = false;
};

} // namespace kelm
