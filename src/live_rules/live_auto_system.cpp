/*
 * Decides frame by frame what an automatic player plays. The card half picks a hand card ahead of
 * time, waits until its rest is over and the AP cover that card, and lets a ready SP appeal go
 * first. The target half picks a param each time its condition holds. Callbacks and `SetEnable`
 * come before the per-frame `Update`, and the side reports the appeals it takes through
 * `RequestedAppeal`, which starts the rest after a hand card.
 */
#include "live_rules/live_auto_system.h"

#include "base/log.h"
#include "live_rules/live_player_data.h"

namespace kelm {

AutoAppealSystem::AutoAppealSystem(Ptr<AutoAppealData> data) : m_data(std::move(data)) {
    ChooseNextAppealCard();
    m_coolTime =
        m_data->Dice()->Range(m_data->AiSetting().MinInitWaitTime(), m_data->AiSetting().MaxInitWaitTime());
}

List<DeckCardType> AutoAppealSystem::CardList() const {
    return FindAll(CARD_TYPE_LIST, [&](DeckCardType slot) { return !!m_data->GetAppealCard(slot); });
}

void AutoAppealSystem::Update(float deltaTime) {
    // The rest runs down even while disabled: after a 5 second rest and 6 seconds switched off,
    // the first enabled frame may play at once.
    m_coolTime = std::max(m_coolTime - deltaTime, 0.f);
    if (m_coolTime > 0 || !m_isEnable) return;
    if (CanSpAppeal()) {
        m_doSpAppeal();
        m_doSpAppealForUI();
        m_coolTime = SPECIAL_APPEAL_COOL_TIME;
    } else if (CanAppeal()) {
        // No rest is set in this branch; it comes from `Sleep`. The next card is chosen only after
        // both callbacks, because both are given `m_nextAppealCardType` and `CardList` then reads
        // the hand as they leave it.
        m_doLiveAppeal(m_nextAppealCardType);
        m_doLiveAppealForUI(m_nextAppealCardType);
        ChooseNextAppealCard();
    }
}

bool AutoAppealSystem::CanSpAppeal() const {
    // The trigger is asked last, so a condition that changes by being asked is left alone until
    // the gauge is full.
    return m_data->HasSpAppeal() && m_data->IsSpMax() && m_data->UseSpAppealCondition().CheckCondition();
}

bool AutoAppealSystem::CanAppeal() const {
    return m_nextAppealCard && m_data->Ap() >= i64{m_nextAppealCard->ConsumptionAp()};
}

void AutoAppealSystem::ChooseNextAppealCard() {
    // The main priority narrows the filled slots, the sub priority narrows what is left, and the
    // first survivor wins. With an empty hand `HAND_01` stands in, its card is null and
    // `CanAppeal` answers no.
    const List<DeckCardType> kept = m_data->SubPriority().Think(m_data->MainPriority().Think(CardList()));
    m_nextAppealCardType = ElementAtOrDefault(kept, 0, DeckCardType::HAND_01);
    m_nextAppealCard = m_data->GetAppealCard(m_nextAppealCardType);
}

void AutoAppealSystem::Dispose() {
    m_doLiveAppeal = nullptr;
    m_doLiveAppealForUI = nullptr;
    m_doSpAppeal = nullptr;
    m_doSpAppealForUI = nullptr;
}

void AutoAbilitySelectSystem::Update(float) {
    // While disabled or paused the condition is not asked, so one that sums frame times, like
    // `DeltaTimer`, stands still.
    if (!m_isEnable || m_isPause || !m_data->TargetSelectCondition().CheckCondition()) return;
    m_data->TargetSelectCondition().Init();
    SelectAbility();
}

void AutoAbilitySelectSystem::SelectAbility() {
    const VoltageData& voltage = *m_data->Voltage();
    List<PARAM_TYPE> open = FindAll(ABILITY_LIST, [&](PARAM_TYPE type) { return !voltage.IsBreaked(type); });
    // With vocal broken the choice is between dance and style; with all three broken every param
    // is open again, so `Think` is not handed an empty list.
    if (open.empty()) open = ToList(ABILITY_LIST);
    const PARAM_TYPE chosen = m_data->MainPriority().Think(open)[0];
    m_doSelectAbilityForUI(chosen);
    m_doSelectAbility(chosen);
}

void AutoAbilitySelectSystem::Dispose() {
    m_doSelectAbility = nullptr;
    m_doSelectAbilityForUI = nullptr;
}

LiveAutoSystem::Data LiveAutoSystem::CreateData(u32 aiSettingId, const LivePlayerData& playerData,
                                                Ptr<VoltageData> voltageData, Ptr<RandomGenerator> dice) {
    const AutoModeAIData setting(AiSettingTable::FindOrFirst(&AiSettingMst::AiSettingId, aiSettingId));
    Data data;
    // `voltageData` and `dice` are copied here because the second record needs them too; only that
    // last use moves them.
    data.appeal = New<AutoAppealData>(setting, playerData.AppealDeck(), playerData.ApData(),
                                      playerData.SpData(), voltageData, playerData.HasSpAppeal(), dice);
    data.select = New<AutoAbilitySelectData>(std::move(voltageData), setting, std::move(dice));
    return data;
}

LiveAutoSystem::LiveAutoSystem(u32 aiSettingId, const LivePlayerData& playerData,
                               Ptr<VoltageData> voltageData, Ptr<RandomGenerator> dice)
    : LiveAutoSystem(CreateData(aiSettingId, playerData, std::move(voltageData), std::move(dice))) {}

LiveAutoSystem::LiveAutoSystem(Data data)
    : m_autoAppealSystem(std::move(data.appeal)), m_autoSelectTargetSystem(std::move(data.select)) {}

// Each half raises the side's callback itself, so that nothing holds on to this system.
void LiveAutoSystem::DoLiveAppeal(Action<DeckCardType> callback) {
    m_doLiveAppeal = callback;
    m_autoAppealSystem.DoLiveAppeal(std::move(callback));
}

void LiveAutoSystem::DoSpAppeal(Action<> callback) {
    m_doSpAppeal = callback;
    m_autoAppealSystem.DoSpAppeal(std::move(callback));
}

void LiveAutoSystem::DoSelectedTarget(Action<PARAM_TYPE> callback) {
    m_doSelectTarget = callback;
    m_autoSelectTargetSystem.DoSelectAbility(std::move(callback));
}

// Each half adds its own force flag: with only the card half forced, `SetEnable(false)` stops
// target changes while cards are still played.
void LiveAutoSystem::SetEnable(bool isEnable) {
    m_autoAppealSystem.SetEnable(isEnable);
    m_autoSelectTargetSystem.SetEnable(isEnable);
}

void LiveAutoSystem::Update(float, float deltaTime) {
    m_autoAppealSystem.Update(deltaTime);
    m_autoSelectTargetSystem.Update(deltaTime);
}

void LiveAutoSystem::Dispose() {
    m_doLiveAppeal = nullptr;
    m_doSpAppeal = nullptr;
    m_doSelectTarget = nullptr;
    m_autoAppealSystem.Dispose();
    m_autoSelectTargetSystem.Dispose();
}

} // namespace kelm
