/*
 * Shows the player's stamina, battle points and currencies, and on the full bar also level,
 * experience, deck rank and billing buff. `OnUpdate` polls what recovers with time, while the rest
 * is written by `UpdateDisp`, first when the system scene has loaded and then whenever a caller
 * asks. The full bar adds its part through the `DoAwake`, `DoOnDestroy` and `DoUpdateDisp` hooks.
 * Bars of both kinds are in the base's static list, and the full ones also in a second list.
 */
#include "menu_kit/player_top/player_status_ui.h"

#include "app/system/local_system_scene.h"
#include "platform/scene/time.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"
#include "ui/buttons/button_lock.h"
#include "ui/popups/billing_dialogs.h"
#include "ui/text/label_ext.h"
#include "ui/text/sprite_number.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {

// Remembers what each label shows, so that a poll without a change sets no text. The gauge has no
// such memory and is set on every call.
class StaminaUI : public Component {
public:
    /// Twice a second on every bar: a label is written only when its value has changed.
    void UpdateDisp() {
        const DateTime countdown = MngPlayerData::StaminaRecvTime();
        const u32 minute = countdown.Minute();
        const u32 second = countdown.Second();
        const u32 stamina = MngPlayerData::Stamina();
        const u32 staminaMax = MngPlayerData::StaminaMax();
        // Padded to two digits: 4 minutes and 9 seconds read 04 and 09.
        if (minute != m_prevMinute) m_minuteLabelUI->SetText(fmt::format("{:02}", minute));
        if (second != m_prevSecond) m_secondLabelUI->SetText(fmt::format("{:02}", second));
        if (stamina != m_prevStamina) m_currentLabelUI->SetText(stamina);
        if (staminaMax != m_prevStaminaMax) m_maxLabelUI->SetText(staminaMax);
        m_gaugeBarUI->SetFillAmount(MngPlayerData::StaminaAmount());
        m_prevMinute = minute;
        m_prevSecond = second;
        m_prevStamina = stamina;
        m_prevStaminaMax = staminaMax;
    }

private:
    Ref<Label> m_minuteLabelUI;
    Ref<Label> m_secondLabelUI;
    Ref<Label> m_currentLabelUI;
    Ref<Label> m_maxLabelUI;
    Ref<Sprite> m_gaugeBarUI;
    // Values no clock or stamina shows, so that the first refresh writes every label.
    u32 m_prevMinute = 99;
    u32 m_prevSecond = 99;
    u32 m_prevStamina = 99999;
    u32 m_prevStaminaMax = 99999;

    KELM_FIELDS(m_minuteLabelUI, m_secondLabelUI, m_currentLabelUI, m_maxLabelUI, m_gaugeBarUI)
};
KELM_COMPONENT(StaminaUI)

class BattlePointUI : public Component {
public:
    void UpdateDisp() {
        const u32 points = MngPlayerData::BattlePoint();
        // With 3 points, icons 0 to 2 light up and the rest go dark; more points than icons light
        // them all.
        for (size_t i = 0; i < m_iconUIList.size(); ++i) m_iconUIList[i]->SetActive(i < points);
        m_shownPoints = points;
    }

    /// Leaves the icons alone once they show the maximum.
    void UpdateDispIfNotMax() {
        // Being at the maximum is not enough to skip: when the points go from 4 to a maximum of 5,
        // the icons still show 4 and need one more redraw. Before the first redraw `m_shownPoints`
        // is empty and equals no number, so that call draws too.
        if (MngPlayerData::IsBattlePointMax() && m_shownPoints == MngPlayerData::BattlePoint()) return;
        UpdateDisp();
    }

private:
    List<Ref<SceneObject>> m_iconUIList;
    optional<u32> m_shownPoints;

    KELM_FIELDS(m_iconUIList)
};
KELM_COMPONENT(BattlePointUI)

KELM_COMPONENT(SimplePlayerStatusUI)

List<Ref<SimplePlayerStatusUI>> SimplePlayerStatusUI::m_list;
// Within `PlayerStatusUI` this name hides the base's list, so its own code touches full bars
// alone.
List<Ref<PlayerStatusUI>> PlayerStatusUI::m_list;

void SimplePlayerStatusUI::OnCreate() {
    m_list.push_back(this);
    DoAwake();
}

void SimplePlayerStatusUI::OnDestroy() {
    std::erase(m_list, this);
    DoOnDestroy();
}

void SimplePlayerStatusUI::OnBegin() {
    if (LocalSystemScene::IsLoaded()) return InitDisp();
    CallWaitForCondition(LocalSystemScene::IsLoaded, Weak(this, &SimplePlayerStatusUI::InitDisp));
}

void SimplePlayerStatusUI::OnUpdate() {
    m_timer += Time::DeltaTime();
    if (m_timer < INTERVAL) return;
    // Subtracts the interval instead of clearing the timer, so the excess counts towards the next
    // poll: 0.52 leaves 0.02. After a frame of 1.7 seconds 1.2 is left, and the next two frames
    // poll again.
    m_timer -= INTERVAL;
    m_staminaUI->UpdateDisp();
    m_battlePointUI->UpdateDispIfNotMax();
}

void SimplePlayerStatusUI::InitDisp() {
    UpdateDisp();
    m_staminaUI->UpdateDisp();
    // Draws without the check for the maximum, as the first fill must.
    m_battlePointUI->UpdateDisp();
}

void SimplePlayerStatusUI::UpdateDisp() {
    m_freeCurrencyLabelUI->SetText(MngCurrencyData::Free());
    m_billingCurrencyLabelUI->SetText(MngCurrencyData::Billing());
    // Virtual, so `UpdateDisp` called through the base's list also refreshes the extra parts of a
    // full bar.
    DoUpdateDisp();
}

void SimplePlayerStatusUI::SetButtonGrayOut(bool isGrayOut) {
    m_isGrayOut = isGrayOut;
    UpdateColliders();
}

void SimplePlayerStatusUI::SetCanMove(bool canMove) {
    m_canMove = canMove;
    UpdateColliders();
}

void SimplePlayerStatusUI::UpdateColliders() {
    // Both flags are stored and combined here, so that neither setter undoes the other:
    // `SetCanMove(true)` on a greyed-out bar leaves its buttons without taps.
    for (const auto& button : GetComponentsInChildren<UIButtonEvent>(true)) {
        button->SetGrayOut(m_isGrayOut);
        button->SetColliderEnabled(m_canMove && !m_isGrayOut);
    }
}

void SimplePlayerStatusUI::UpdateDispAllSimple() {
    for (const auto& bar : m_list) bar->UpdateDisp();
}

void SimplePlayerStatusUI::UpdateBattlePointDispAllSimple() {
    for (const auto& bar : m_list) bar->m_battlePointUI->UpdateDisp();
}

KELM_COMPONENT(PlayerStatusUI)

void PlayerStatusUI::DoAwake() {
    m_list.push_back(this);
    m_billingBuffButtonUI->mReleased = BillingBuffInfoUI::Open;
}

void PlayerStatusUI::DoOnDestroy() {
    std::erase(m_list, this);
}

void PlayerStatusUI::UpdateDispAll() {
    for (const auto& bar : m_list) bar->UpdateDisp();
}

void PlayerStatusUI::DoUpdateDisp() {
    m_deckRankUI.SetDisp(MngDeckData::MainDeckData());
    m_levelUI->SetValue(MngPlayerData::Level());
    m_expLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_PERCENT, MngPlayerData::ExpPercent());
    m_expGaugeUI->SetFillAmount(MngPlayerData::ExpAmount());
    // The button is always there; the effect shows only while a buff is on. A buff id that the table lacks
    // shows as no buff.
    const Ptr<BillingBuffMst> buff = MngPlayerData::BillingBuffMst();
    // Without a buff record the button keeps the sprite it has, and the next line turns the effect
    // off.
    if (buff) m_billingBuffButtonUI->SetSpriteName(buff->SpriteName());
    m_billingBuffAnimUI->SetActive(buff && buff->BillingBuffId() != 0);
}

} // namespace kelm
