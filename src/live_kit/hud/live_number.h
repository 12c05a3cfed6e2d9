#pragma once

#include "core/enums/ui_sprite_number_type.h"
#include "core/scene/cachable_behaviour.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

// The numbers of the live screen. Their pieces are in Layouts/Live/numbers.xml.
namespace kelm {

class AnimationPlayer;
class Counter;
class Grid;
class ILiveScoreData;
class Sprite;
class UIOnceScale;
class Widget;

/// A number shown by the sprites below its object, a character each in the order of their names. One that is
/// too long loses its last digits.
class UILiveNumber : public CachableBehaviour {
public:
    /// `format` is a numeric format, as "D4".
    void SetValue(i64 value, string_view format = {});
    void SetValue(string_view text);

private:
    void OnCreate() override { Init(); }
    /// Finds the digit sprites, once.
    void Init();

    UISpriteNumberType m_type{};
    /// The sprite name of a character, at {0}; empty for those of `m_type`.
    string m_format;
    OptionalRef<Grid> m_gridUI;
    List<Ref<Sprite>> m_list;
    bool m_isInit = false;
    /// The text the grid was last laid out for.
    string m_prevText;
    KELM_FIELDS(m_type, m_format, m_gridUI)
};

namespace UILiveNumberExt {
inline void SetValueIfNotNull(const Ref<UILiveNumber>& number, i64 value, string_view format = {}) {
    if (number) number->SetValue(value, format);
}
} // namespace UILiveNumberExt

/// A side's total score, which counts quickly to each new value.
class ScoreUI : public Component {
public:
    /// Empty only unbinds.
    void SetDisp(Ptr<ILiveScoreData> data);
    void UpdateDisp() { SetDisp(m_data); }
    /// A running count first jumps to its end.
    void PlayAnimation(int target, float time);
    /// Ends a running count at once.
    void Complete();
    void SetScoreLabel(int score) { m_numberUI->SetValue(score, m_textFormat); }

private:
    void OnUpdate() override;

    Ref<UILiveNumber> m_numberUI;
    string m_textFormat;
    float m_duration = 0.15f;
    Ptr<ILiveScoreData> m_data;
    int m_currentScore = 0, m_targetScore = 0;
    bool m_isProsessing = false;
    float m_elapsedTime = 0, m_animationTime = 0;
    KELM_FIELDS(m_numberUI, m_textFormat, m_duration)
};

/// The pop-up of what an appeal scored in one param: the number, and two copies of it that its animation
/// lays over it as a flash.
class AppealScoreUI : public Component {
public:
    /// Ends the running pop-up first. A score below 1 shows nothing, and calls back at once.
    void Play(int score, Action<> onEnded = {});

private:
    Ref<UILiveNumber> m_scoreUI, m_scoreAddUI01, m_scoreAddUI02;
    Ref<AnimationPlayer> m_animationPlayer;
    KELM_FIELDS(m_scoreUI, m_scoreAddUI01, m_scoreAddUI02, m_animationPlayer)
};

/// The length of the player's run of counters. It is hidden while there is no run.
class CounterHitCountUI : public Component {
public:
    /// The digit sprites of the live atlas.
    static constexpr string_view NUMBER_SPRITE_NAME_FORMAT = "ef_hit_number_{0}";

    /// The counter must outlive the widget's use. With none, it is kept and nothing changes.
    void SetDisp(const Counter* counter);
    void UpdateDisp();
    /// Fades out.
    void Hide();
    /// Hidden at once, at full alpha for the next count.
    void Init();

private:
    void OnCreate() override { Init(); }
    void OnDestroy() override { m_tweener.Kill(); }

    Ref<Widget> m_baseUI;
    Ref<UIOnceScale> m_oneScaleUI;
    /// The digit slots, from the left.
    List<Ref<Sprite>> m_numberUI;
    Ref<Grid> m_gridUI;
    float m_hideDuration = 0.25f;
    const Counter* m_data = nullptr;
    /// The number shown last.
    string m_prevText;
    Tween m_tweener;
    KELM_FIELDS(m_baseUI, m_oneScaleUI, m_numberUI, m_gridUI, m_hideDuration)
};

} // namespace kelm
