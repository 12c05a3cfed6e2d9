#pragma once

#include "app/player_top_ui_base.h"
#include "menu_kit/player_top/deck_rank_ui.h"

namespace kelm {

class BattlePointUI;
class StaminaUI;
class UIButtonEvent;
class UISpriteNumber;

/// The bar at the top left of a menu: stamina, battle points, coins and gems. In a layout,
/// `<SimplePlayerStatus/>`. It keeps itself up to date.
class SimplePlayerStatusUI : public PlayerTopUIBase {
public:
    /// All but stamina and battle points.
    void UpdateDisp();
    void InitDisp();

    /// Whether its buttons take taps. Greyed out, they take none and show it, as in a tutorial; unable to
    /// move, they take none and look as they did.
    void SetButtonGrayOut(bool isGrayOut);
    void SetCanMove(bool canMove);

    // For every bar, simple or full.
    static void UpdateDispAllSimple();
    static void UpdateBattlePointDispAllSimple();

protected:
    virtual void DoAwake() {}
    virtual void DoOnDestroy() {}
    virtual void DoUpdateDisp() {}

    void OnCreate() override;
    void OnBegin() override;
    void OnDestroy() override;

private:
    void OnUpdate() override;
    void UpdateColliders();

    Ref<StaminaUI> m_staminaUI;
    Ref<BattlePointUI> m_battlePointUI;
    Ref<Label> m_freeCurrencyLabelUI;
    Ref<Label> m_billingCurrencyLabelUI;
    float m_timer = 0;
    /// Seconds between two looks at what recovers with time.
    static constexpr float INTERVAL = 0.5f;
    /// Every bar that exists, simple or full.
    static List<Ref<SimplePlayerStatusUI>> m_list;
    bool m_isGrayOut = false;
    bool m_canMove = true;

    KELM_FIELDS(m_staminaUI, m_battlePointUI, m_freeCurrencyLabelUI, m_billingCurrencyLabelUI)
};

/// The same across the whole screen, with level, experience, the unit's rank and the producer bonus. In a
/// layout, `<PlayerStatus/>`.
class PlayerStatusUI : public SimplePlayerStatusUI {
public:
    static void UpdateDispAll();

protected:
    void DoAwake() override;
    void DoOnDestroy() override;
    void DoUpdateDisp() override;

private:
    Ref<UISpriteNumber> m_levelUI;
    Ref<Label> m_expLabelUI;
    Ref<Sprite> m_expGaugeUI;
    DeckRankUI m_deckRankUI;
    Ref<UIButtonEvent> m_billingBuffButtonUI;
    Ref<SceneObject> m_billingBuffAnimUI;
    /// Every full bar that exists.
    static List<Ref<PlayerStatusUI>> m_list;

    KELM_MORE_FIELDS(SimplePlayerStatusUI, m_levelUI, m_expLabelUI, m_expGaugeUI, m_deckRankUI,
                     m_billingBuffButtonUI, m_billingBuffAnimUI)
};

} // namespace kelm
