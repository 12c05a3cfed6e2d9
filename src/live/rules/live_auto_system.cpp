/*
 * Plays for one side by raising events, driven by `Update`. Card choice and play are separate: the
 * next card is fixed in advance and waits until the cool time is over and the AP suffices. Appeals
 * are timed by `deltaTime`, target changes by music time.
 */
#include "live/rules/live_auto_system.h"

#include "core/random_utils.h"
#include "live/rules/live_clock.h"

namespace kelm {

// The priorities are built from the members, since the parameters have been moved from. This
// relies on the members being declared in this order.
LiveAutoSystem::LiveAutoSystem(Ptr<AiSettingMst> setting, Ptr<AppealDeckData> deck, Ptr<VoltageData> voltage)
    : m_setting(std::move(setting)), m_deck(std::move(deck)), m_voltage(std::move(voltage)),
      m_firstPriority(AiFilterCreater::GetPriority(m_setting->AppealFirstPriority, m_deck, m_voltage)),
      m_secondPriority(AiFilterCreater::GetPriority(m_setting->AppealSecondPriority, m_deck)),
      m_targetPriority(AiFilterCreater::GetPriority(m_setting->TargetPriority, m_voltage)) {
    RestartTargetTimer();
    ChooseNextCard();
    m_coolTime = RandomUtils::Range(m_setting->BaseWaitTime + m_setting->MinRandomWaitTime,
                                    m_setting->BaseWaitTime + m_setting->MaxRandomWaitTime);
}

void LiveAutoSystem::SetEnable(bool enable) {
    // A forced half stays on even with `enable` false.
    m_isAppealing = enable || m_isAppealForced;
    m_isTargeting = enable || m_isTargetingForced;
}

void LiveAutoSystem::Update(float deltaTime, int ap, bool isSpReady) {
    // Runs down while disabled too, so an appeal can follow at once on enabling.
    m_coolTime = std::max(m_coolTime - deltaTime, 0.f);
    if (m_isAppealing && m_coolTime <= 0) Appeal(ap, isSpReady);
    if (m_isTargeting && m_targetInterval <= LiveTimeManager::MusicTime() - m_targetTimerStart)
        SelectTarget();
}

void LiveAutoSystem::Appeal(int ap, bool isSpReady) {
    // An SP appeal goes first and ends the step, so one update never plays both.
    if (isSpReady && AiFilterCreater::WantsSpAppeal(m_setting->SpAppealTrigger, *m_voltage)) {
        DoSpAppeal();
        m_coolTime = SPECIAL_APPEAL_COOL_TIME;
        return;
    }
    // The cost is that of the card chosen, even when a tap has since put another in its slot.
    if (!m_nextCard || ap < i64{m_nextCard->ConsumptionAp()}) return;
    // No cool time is set here; it stays 0 until `RequestedAppeal` is called. The next choice
    // comes after the event, so it sees the hand as the handlers left it.
    DoLiveAppeal(m_nextSlot);
    ChooseNextCard();
}

void LiveAutoSystem::ChooseNextCard() {
    // The priorities read the card of each slot, so only filled slots may reach them.
    const auto filled =
        FindAll(AppealDeckData::HAND_SLOTS, [&](DeckCardType slot) { return !!m_deck->GetCard(slot); });
    m_nextSlot =
        ElementAtOrDefault(m_secondPriority.Think(m_firstPriority.Think(filled)), 0, DeckCardType::HAND_01);
    m_nextCard = m_deck->GetCard(m_nextSlot);
}

void LiveAutoSystem::SelectTarget() {
    RestartTargetTimer();
    const auto open = FindAll(PARAM_TYPES, [&](PARAM_TYPE type) { return !m_voltage->IsBreaked(type); });
    // With every param broken all of them are candidates again, so there is a first element to
    // take.
    DoSelectedTarget(m_targetPriority.Think(open.empty() ? ToList(PARAM_TYPES) : open)[0]);
}

void LiveAutoSystem::RestartTargetTimer() {
    m_targetInterval = AiFilterCreater::DrawTargetInterval(m_setting->TargetSelectTrigger,
                                                           m_setting->TargetSelectTriggerParam);
    m_targetTimerStart = LiveTimeManager::MusicTime();
}

} // namespace kelm
