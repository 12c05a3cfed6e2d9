#pragma once

#include "content/story/vocabulary.h"
#include "platform/widgets/widget.h"
#include "story/adventure/stage/cue.h"

namespace kelm {
class AnimeEventHandler;
}

namespace kelm::adventure {

/// Shakes an object whose place is its parent's origin, less and less. `power` is in design units.
Finish Shake(const Cue& cue, const Ref<SceneNode>& target, ShakeType type, float seconds, float power);

/// What happens to the whole picture.
class ScreenEffectManager : public Component {
public:
    Finish ShakeScreen(const Cue& cue, ShakeType type, float seconds, float power);
    /// Starts the ripple, over again if it is running.
    Finish Play(const Cue& cue);
    void Stop();

private:
    Ref<SceneObject> m_screenRoot;
    Ref<AnimeEventHandler> m_ripple;
    KELM_FIELDS(m_screenRoot, m_ripple)
};

/// A sheet of one colour. Faded in, it is clear and inactive; faded out, it hides all that is behind it.
class FadeUI : public Component {
public:
    /// Black, and at rest.
    void Init(bool isIn);
    /// A colour that cannot be read leaves the sheet's own.
    Finish FadeInOut(const Cue& cue, bool fadeIn, float seconds, string_view hexColor = {});

private:
    Ref<Widget> m_filterUI;
    bool m_isIn = true;
    Tween m_fade;
    KELM_FIELDS(m_filterUI)
};

/// The script's two fades, one behind the figures and one before everything, and the scene's own.
class AdvFadeManager : public Component {
public:
    /// A story starts behind a black front layer.
    void Init();
    Finish FadeIn(const Cue& cue, float seconds, const string& hexColor, LayerType layer);
    Finish FadeOut(const Cue& cue, float seconds, const string& hexColor, LayerType layer);
    /// The short black fade around skipping.
    void SystemFadeInOut(bool isFadeIn, Action<> onCompleted);

private:
    Finish FadeInOut(const Cue& cue, bool fadeIn, float seconds, const string& hexColor, LayerType layer);

    Ref<FadeUI> m_frontFadeUI;
    Ref<FadeUI> m_backFadeUI;
    Ref<FadeUI> m_systemFadeUI;
    KELM_FIELDS(m_frontFadeUI, m_backFadeUI, m_systemFadeUI)
};

} // namespace kelm::adventure
