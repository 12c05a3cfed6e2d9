#pragma once

#include "content/story/vocabulary.h"
#include "core/scene/cachable_behaviour.h"
#include "platform/widgets/widget.h"
#include "story/adventure/stage/cue.h"

namespace kelm {
class AnimeEventHandler;
}

namespace kelm::adventure {

KELM_ENUM(ScreenEffectType, NONE, RIPPLE);

/// The effects that play over the whole picture, one at a time.
class ScreenEffectManager : public Component {
public:
    struct Data {
        ScreenEffectType m_type = ScreenEffectType::NONE;
        /// The effect's animation, with a root of its own that shows while it plays.
        Ref<AnimeEventHandler> m_effectUI;

        /// From its first frame, ending a run that is still going.
        void Play(Action<> onCompleted) const;
        void Stop() const;
        bool IsEquals(ScreenEffectType type) const { return type == m_type; }
        KELM_FIELDS(m_type, m_effectUI)
    };

    /// Stops the effect that runs, whose callback runs first. A type without an effect ends at once.
    void Play(ScreenEffectType type, Action<> onCompleted);
    /// Ends the running effect at once, calling back first.
    void Stop();
    /// Runs and forgets the waiting callback.
    void OnCompleted();

private:
    List<Data> m_table;
    /// The entry of `m_table` that plays; the table is the layout's and does not change.
    const Data* m_plauingData = nullptr;
    Action<> m_onComplted;
    KELM_FIELDS(m_table)
};

/// A sheet of one colour. Faded in, it is clear and inactive; faded out, it hides all that is behind it.
class FadeUI : public CachableBehaviour {
public:
    /// Black, and at rest.
    void Init(bool isIn);
    /// "#" and three to eight digits, or a colour name. What cannot be read leaves the sheet's own colour.
    void SetColor(string_view hexColor);
    void SetAlpha(float value);
    /// Towards the state that the sheet has, it ends at once.
    Finish FadeInOut(float time, string_view hexColor, bool fadeIn, Action<> onEnded);

private:
    Ref<Widget> m_filterUI;
    bool m_isIn = true;
    KELM_FIELDS(m_filterUI)
};

/// The script's two fades, one behind the figures and one before everything, and the scene's own.
class AdvFadeManager : public Component {
public:
    /// The colour of the scene's own fade; having no "#", it leaves the black of `Init`.
    static constexpr string_view SYSTEM_FADE_COLOR_CODE = "000000";

    /// A story starts behind a black front layer.
    void Init();
    /// Skipped, the layer takes its end state in black.
    Finish FadeInOut(const Cue& cue, float time, const string& hexColor, LayerType layerType, bool fadeIn);
    Finish FadeIn(const Cue& cue, float time, const string& hexColor, LayerType layerType) {
        return FadeInOut(cue, time, hexColor, layerType, true);
    }
    Finish FadeOut(const Cue& cue, float time, const string& hexColor, LayerType layerType) {
        return FadeInOut(cue, time, hexColor, layerType, false);
    }
    /// Empty for a type that names no layer.
    Ref<FadeUI> GetFadeUI(LayerType layerType) const;
    /// The short fade around skipping.
    void SystamFadeInOut(float time, bool isFadeIn, Action<> onCompleted);

private:
    Ref<FadeUI> m_frontFadeUI;
    Ref<FadeUI> m_backFadeUI;
    Ref<FadeUI> m_systemFadeUI;
    KELM_FIELDS(m_frontFadeUI, m_backFadeUI, m_systemFadeUI)
};

} // namespace kelm::adventure
