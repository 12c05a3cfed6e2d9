#pragma once

#include "core/enums/param_type.h"
#include "core/scene/cachable_behaviour.h"
#include "live_kit/hud/gauges.h"
#include "live_rules/live_player_data.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

// Choosing the target by hand. The piece is `TargetSelector` in Layouts/Live/panels.xml.
namespace kelm {

class LivePlayerData;
class Sprite;
class TweenPlayer;
class UIButtonEvent;

/// One param's button, with the player's power in it.
class TargetSelectButtonUI : public Component {
public:
    Action<PARAM_TYPE> OnReleased;

    PARAM_TYPE TargetType() const { return m_targetType; }
    void SetCanReleased(Func<bool()> canRelease);
    /// Binds the side's power in the button's param; empty keeps the gauge as it is.
    void SetDisp(const Ptr<LivePlayerData>& side);
    void UpdateDisp();
    void Flash(Action<> onCompleted);
    void RemoveFlashEvent();
    void Click() { OnReleased(m_targetType); }

private:
    void OnCreate() override;

    PARAM_TYPE m_targetType = PARAM_TYPE::NONE;
    Ref<UIButtonEvent> m_selectButtonUI;
    Ref<GaugeUI> m_gaugeUI;
    Ref<TweenPlayer> m_tweener;
    Ptr<LivePlayerData> m_data;
    const Ptr<PowerGaugeUIData> m_powerGaugeUIData = New<PowerGaugeUIData>();
    /// Shown for a param that the side has no power in.
    const FloatValue m_noPower{0, 0, LivePlayerData::MAX_POWER};
    KELM_FIELDS(m_targetType, m_selectButtonUI, m_gaugeUI, m_tweener)
};

/// A drawer of the three buttons. It starts closed, and takes no taps while it slides.
class TargetAppealUI : public CachableBehaviour {
public:
    Action<PARAM_TYPE> OnSelected;
    /// A slide has started, to the state given.
    Action<bool> OnOpenOrClose;

    void SetDisp(const Ptr<LivePlayerData>& side);
    void UpdateDisp();
    /// Drops the callback of an earlier flash.
    void FlashForTargetType(PARAM_TYPE type, Action<> onEnded = {});

    /// Calls back when it rests in that state. A slide the other way is completed first.
    void Open(bool isOpen, Action<> onCompleted = {}) {
        Open(isOpen, m_openDuration, std::move(onCompleted));
    }
    void Open(bool isOpen, float duration, Action<> onCompleted = {});
    bool IsOpen() const { return m_isOpen; }
    bool IsMoving() const { return m_openTweener.IsActive(); }

private:
    void OnCreate() override;
    void OnCompleted();
    float PosY(bool isOpen) const { return isOpen ? m_openedPosY : m_closedPosY; }

    Ref<UIButtonEvent> m_openCloseButtonUI;
    /// Drawn for the open drawer, and flipped for the closed one.
    Ref<Sprite> m_arrowSpriteUI;
    float m_openedPosY = 0, m_closedPosY = 0;
    float m_openDuration = 0.15f;
    List<Ref<TargetSelectButtonUI>> m_selectButtonUIList;

    bool m_isOpen = false;
    Tween m_openTweener;
    List<Action<>> m_onCompleted;
    KELM_FIELDS(m_openCloseButtonUI, m_arrowSpriteUI, m_openedPosY, m_closedPosY, m_openDuration,
                m_selectButtonUIList)
};

} // namespace kelm
