#pragma once

#include "live_rules/auto_filters.h"

namespace kelm {

class LivePlayerData;

/// The card half of the automatic player: plays hand cards and the SP appeal.
class AutoAppealSystem {
public:
    /// Its rest, in seconds, after any appeal of its side.
    static constexpr float LIVE_APPEAL_COOL_TIME = 5, SPECIAL_APPEAL_COOL_TIME = 10;
    static constexpr std::array CARD_TYPE_LIST = AppealDeckData::HAND_SLOTS;

    /// Chooses its first card now, and its first wait runs from now. It starts disabled.
    explicit AutoAppealSystem(Ptr<AutoAppealData> data);

    // What it plays, first for the side, then for the screen.
    void DoLiveAppeal(Action<DeckCardType> callback) { m_doLiveAppeal = std::move(callback); }
    void DoLiveAppealForUI(Action<DeckCardType> callback) { m_doLiveAppealForUI = std::move(callback); }
    void DoSpAppeal(Action<> callback) { m_doSpAppeal = std::move(callback); }
    void DoSpAppealForUI(Action<> callback) { m_doSpAppealForUI = std::move(callback); }

    const AutoAppealData& Data() const { return *m_data; }
    /// The hand slots that hold a card at this moment.
    List<DeckCardType> CardList() const;
    DeckCardType NextAppealCardType() const { return m_nextAppealCardType; }
    const Ptr<AppealCardData>& NextAppealCard() const { return m_nextAppealCard; }
    float CoolTime() const { return m_coolTime; }
    bool IsEnable() const { return m_isEnable; }

    /// Enabled when `isEnable` or forced.
    void SetEnable(bool isEnable) { m_isEnable = isEnable || m_isForceEnable; }
    void SetForceEnable(bool isForceEnable) { m_isForceEnable = isForceEnable; }
    /// A rest after an appeal of any origin.
    void Sleep(bool isSpAppeal) {
        m_coolTime = isSpAppeal ? SPECIAL_APPEAL_COOL_TIME : LIVE_APPEAL_COOL_TIME;
    }
    void Update(float deltaTime);
    /// The side has an SP appeal, a full gauge, and the trigger holds.
    bool CanSpAppeal() const;
    /// The whole AP pay for the chosen card, whatever its slot holds now.
    bool CanAppeal() const;
    void Dispose();

private:
    void ChooseNextAppealCard();

    Ptr<AutoAppealData> m_data;
    float m_coolTime = 0;
    bool m_isEnable = false;
    Ptr<AppealCardData> m_nextAppealCard;
    DeckCardType m_nextAppealCardType{};
    bool m_isForceEnable = false;
    Action<DeckCardType> m_doLiveAppeal, m_doLiveAppealForUI;
    Action<> m_doSpAppeal, m_doSpAppealForUI;
};

/// The target half of the automatic player: changes the side's target param on its trigger.
class AutoAbilitySelectSystem {
public:
    static constexpr std::array ABILITY_LIST = PARAM_TYPES;

    explicit AutoAbilitySelectSystem(Ptr<AutoAbilitySelectData> data) : m_data(std::move(data)) {}

    // The target it chooses, first for the screen, then for the side.
    void DoSelectAbility(Action<PARAM_TYPE> callback) { m_doSelectAbility = std::move(callback); }
    void DoSelectAbilityForUI(Action<PARAM_TYPE> callback) { m_doSelectAbilityForUI = std::move(callback); }

    bool IsEnable() const { return m_isEnable; }
    void SetEnable(bool isEnable) { m_isEnable = isEnable || m_isForceEnable; }
    void SetForceEnable(bool isForceEnable) { m_isForceEnable = isForceEnable; }
    void SetPause(bool pause) { m_isPause = pause; }
    void Update(float deltaTime);
    void Dispose();

private:
    void SelectAbility();

    Ptr<AutoAbilitySelectData> m_data;
    bool m_isEnable = false, m_isPause = false, m_isForceEnable = false;
    Action<PARAM_TYPE> m_doSelectAbility, m_doSelectAbilityForUI;
};

/// The automatic player of one side. It changes nothing itself: it says what it wants played, and the side
/// does that as it would for a tap.
class LiveAutoSystem {
public:
    /// An AI setting id without a row means the first row of the table. Its choices and waits are drawn from
    /// `dice`, the live's generator.
    LiveAutoSystem(u32 aiSettingId, const LivePlayerData& playerData, Ptr<VoltageData> voltageData,
                   Ptr<RandomGenerator> dice);

    // The side's own callbacks, which the two halves raise.
    void DoLiveAppeal(Action<DeckCardType> callback);
    void DoSpAppeal(Action<> callback);
    void DoSelectedTarget(Action<PARAM_TYPE> callback);

    // From the next `SetEnable` on, that half plays whatever is asked.
    void IsForceEnableAutoAppealSystem(bool force) { m_autoAppealSystem.SetForceEnable(force); }
    void IsForceEnableAutoSelectTargetSystem(bool force) { m_autoSelectTargetSystem.SetForceEnable(force); }

    void SetEnable(bool isEnable);
    /// Once per frame: the card half, then the target half.
    void Update(float musicTime, float deltaTime);
    /// The side took an appeal request, of whatever origin: the card half rests.
    void RequestedAppeal(bool isSpAppeal) { m_autoAppealSystem.Sleep(isSpAppeal); }
    void Dispose();

    AutoAppealSystem& AppealSystem() { return m_autoAppealSystem; }
    AutoAbilitySelectSystem& SelectTargetSystem() { return m_autoSelectTargetSystem; }

private:
    struct Data {
        Ptr<AutoAppealData> appeal;
        Ptr<AutoAbilitySelectData> select;
    };
    /// Both records, in this order, before the card half chooses and draws its first wait.
    static Data CreateData(u32 aiSettingId, const LivePlayerData& playerData, Ptr<VoltageData> voltageData,
                           Ptr<RandomGenerator> dice);
    explicit LiveAutoSystem(Data data);

    AutoAppealSystem m_autoAppealSystem;
    AutoAbilitySelectSystem m_autoSelectTargetSystem;
    Action<DeckCardType> m_doLiveAppeal;
    Action<> m_doSpAppeal;
    Action<PARAM_TYPE> m_doSelectTarget;
};

} // namespace kelm
