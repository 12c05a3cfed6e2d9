#pragma once

#include "core/enums/param_type.h"
#include "core/selectable.h"
#include "live_rules/voltage_data.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

// The parts of a side's panel (player_ui.h).
namespace kelm {

class AnimeEventHandler;
class Sprite;
class Widget;

/// A frame and a line that flash in the colour of the target.
class TargetTypeChangeEffectUI : public Component {
public:
    /// Hides the widget, the first time only.
    void Init();
    /// Completes a running flash first.
    void Play(PARAM_TYPE type, Action<> onCompleted = {});
    /// The param's frame and line; "none" for anything but the three params.
    static string GetFrameSpriteName(PARAM_TYPE type);
    static string GetGaugeSpriteName(PARAM_TYPE type);
    /// Both alphas from the curve at `progress`, 0 to 1.
    void OnUpdate(float progress);

private:
    void OnCreate() override { Init(); }
    void OnDestroy() override { m_tweener.Kill(); }
    void SetAlpha(float alpha);

    Ref<Sprite> m_targetColorFrameUI, m_targetColorGaugeUI;
    /// Over the progress.
    Curve m_alphaAnimeCurve;
    float m_duration = 0.5f;
    bool m_isInit = false;
    Tween m_tweener;
    KELM_FIELDS(m_targetColorFrameUI, m_targetColorGaugeUI, m_alphaAnimeCurve, m_duration)
};

/// The name of the param that a side aims at.
class TargetTypeUI : public Component {
public:
    /// Binds the side's target and shows it, with a flash. Empty only unbinds.
    void SetDisp(Ptr<const Selectable<PARAM_TYPE>> data);
    /// Shows the bound target again, with a flash.
    void UpdateDisp() { SetDisp(m_data); }
    /// A glow that swells and fades. Completes a running one first.
    void PlayEffect(Action<> onCompleted = {});
    /// The param's word and glow; empty, which leaves the sprite off, for anything but the three params.
    static string GetTextSpriteName(PARAM_TYPE type);
    static string GetAdditiveSpriteName(PARAM_TYPE type);

private:
    void OnCreate() override;
    void OnDestroy() override { m_tweener.Kill(); }

    Ref<Sprite> m_textUI, m_additiveSpriteUI;
    Ref<TargetTypeChangeEffectUI> m_targetChangeEffectUI;
    float m_normalAppealDuration = 0.75f;
    Vec3 m_maxScale{1};
    Ptr<const Selectable<PARAM_TYPE>> m_data;
    Tween m_tweener;
    KELM_FIELDS(m_textUI, m_additiveSpriteUI, m_targetChangeEffectUI, m_normalAppealDuration, m_maxScale)
};

/// One life. Once hidden it never comes back.
class LifeIconUI : public Component {
public:
    /// Breaks the icon; later calls do nothing.
    void Hide();

private:
    Ref<Sprite> m_lifeIconUI;
    OptionalRef<AnimeEventHandler> m_breakEffectUI;
    bool m_isHide = false;
    KELM_FIELDS(m_lifeIconUI, m_breakEffectUI)
};

namespace LifeIconUIExt {
inline void HideIfNotNull(const Ref<LifeIconUI>& icon) {
    if (icon) icon->Hide();
}
} // namespace LifeIconUIExt

/// What a side's lives show, read from the side's own list of breaks, so that it follows the breaks to come:
/// one life goes with each break that goes against it.
class LifeUIData {
public:
    using Breaks = Ptr<const List<VoltageBreakData>>;
    static constexpr int NUMBER_OF_LIFE = 2;

    /// No list counts as an empty one.
    explicit LifeUIData(Breaks breaks)
        : m_breakedVoltageData(breaks ? std::move(breaks) : New<List<VoltageBreakData>>()) {}

    /// Breaks lost.
    int Damage() const;
    int Life() const { return std::max(0, NUMBER_OF_LIFE - Damage()); }
    /// More breaks lost than there are lives.
    bool IsOverKill() const { return Damage() > NUMBER_OF_LIFE; }

private:
    Breaks m_breakedVoltageData;
};

/// A side's lives.
class LifeUI : public Component {
public:
    void SetDisp(LifeUIData::Breaks breaks) { SetDisp(New<LifeUIData>(std::move(breaks))); }
    /// Hides an icon for each break lost, from the first on.
    void SetDisp(Ptr<LifeUIData> data);
    void UpdateDisp() { SetDisp(m_data); }

private:
    List<Ref<LifeIconUI>> m_lifeIconUIList;
    Ptr<LifeUIData> m_data;
    KELM_FIELDS(m_lifeIconUIList)
};

/// The warning that flashes while a side is close to a stun.
class DangerTextUI : public Component {
public:
    /// Sets up the flash and hides the widget, the first time only.
    void Init();
    /// Shows the warning, flashing from alpha 0, or hides it.
    void PlayOrStop(bool isPlay);
    /// The flashing sprite's alpha.
    void OnUpdate(float alpha);

private:
    void OnCreate() override { Init(); }
    void OnDestroy() override { m_tweener.Kill(); }
    /// Back and forth between 0 and 1, half a second each way, from 0.
    void StartFlash();

    Ref<Widget> m_additiveUI;
    bool m_init = false;
    Tween m_tweener;
    KELM_FIELDS(m_additiveUI)
};

/// Shatters the panel of a side that has lost all three bars.
class OverKillEffectUI : public Component {
public:
    void Play();
    /// From the normal base to the lost one.
    void ChangeBaseUI() { ShowBase(true); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ShowBase(bool isLost);

    Ref<Widget> m_normalBaseUI, m_loseBaseUI;
    /// The bases change at its first common event, and the blow sounds at its second.
    Ref<AnimeEventHandler> m_effectUI;
    KELM_FIELDS(m_normalBaseUI, m_loseBaseUI, m_effectUI)
};

} // namespace kelm
