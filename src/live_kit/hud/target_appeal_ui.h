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
    /// Binds a power of the side, which must outlive the button's use; null keeps the gauge as it is.
    void SetDisp(const FloatValue* power);
    void UpdateDisp() { SetDisp(m_data); }
    void Flash(Action<> onCompleted);
    void RemoveFlashEvent();
    void Click() { OnReleased(m_targetType); }

private:
    void OnCreate() override;
    void OnDestroy() override { OnReleased = {}; }

    PARAM_TYPE m_targetType = PARAM_TYPE::NONE;
    Ref<UIButtonEvent> m_selectButtonUI;
    Ref<GaugeUI> m_gaugeUI;
    Ref<TweenPlayer> m_tweener;
    const FloatValue* m_data = nullptr;
    const Ptr<PowerGaugeUIData> m_powerGaugeUIData = New<PowerGaugeUIData>();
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
    /// For a request of the state it is in or sliding to: waits for the slide, or calls back at once.
    bool AddOrCallEvent(bool isOpen, Action<> onCompleted);
    /// One step of a slide, 0 at its start.
    void OnUpdate(float progress);
    void OnCompleted();
    /// Unflipped for the open drawer, flipped for the closed one.
    void SetArrowSpriteName(bool isOpen);
    bool IsOpen() const { return m_isOpen; }
    bool IsClose() const { return !m_isOpen; }
    bool IsMoving() const { return m_isMoving; }
    bool IsNotMoving() const { return !m_isMoving; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    float PosY(bool isOpen) const { return isOpen ? m_openedPosY : m_closedPosY; }

    Ref<UIButtonEvent> m_openCloseButtonUI;
    /// Drawn for the open drawer, and flipped for the closed one.
    Ref<Sprite> m_arrowSpriteUI;
    float m_openedPosY = 0, m_closedPosY = 0;
    float m_openDuration = 0.15f;
    List<Ref<TargetSelectButtonUI>> m_selectButtonUIList;

    bool m_isOpen = false, m_isMoving = false;
    Tween m_openTweener;
    List<Action<>> m_onCompleted;
    KELM_FIELDS(m_openCloseButtonUI, m_arrowSpriteUI, m_openedPosY, m_closedPosY, m_openDuration,
                m_selectButtonUIList)
};

} // namespace kelm
