#pragma once

#include "core/scene/cachable_behaviour.h"
#include "platform/tween/tween.h"
#include "ui/shared_instance.h"

namespace kelm {

class Panel;
class Widget;

/// Dims the screen and keeps touches from it, all but its target. Each `Play` makes a copy of the template
/// that the system scene registered (`SetInstance`) and puts it beside the target, which it takes under its
/// own panel until `Stop`. A running highlight never stands in for the template.
class TutorialHighlightUI : public CachableBehaviour, public SharedInstance<TutorialHighlightUI> {
public:
    /// `depth` is the layer of the dimming; by default one above the depth of the nearest panel over the
    /// target. A target without a panel over it needs an explicit depth.
    static Ref<TutorialHighlightUI> Play(const Ref<SceneNode>& target, optional<int> depth = {});
    /// Empty unless the condition holds.
    static Ref<TutorialHighlightUI> PlayIf(bool condition, const Ref<SceneNode>& target,
                                           optional<int> depth = {}) {
        return condition ? Play(target, depth) : nullptr;
    }

    /// Puts the target back where it was and destroys the highlight.
    void Stop();

protected:
    void OnDestroy() override { m_tween.Kill(); }

private:
    void Init();
    void DoPlay(const Ref<SceneNode>& target, optional<int> depth);
    /// The dimming covers the screen wherever the target's parent is.
    void CoverScreen();
    void OnLateUpdate() override;

    Ref<Panel> m_panelUI;
    Ref<Widget> m_fadeUI;
    float m_delay = 0;
    float m_duration = 0.3f;
    bool m_isInit = false;
    Ref<SceneObject> m_target;
    Ref<Transform> m_defaultParent;
    Tween m_tween;
    float m_defaultAlpha = 0;
    KELM_FIELDS(m_panelUI, m_fadeUI, m_delay, m_duration)
};

namespace TutorialHighlightUIExt {
inline void StopIfNotNull(const Ref<TutorialHighlightUI>& highlight) {
    if (highlight) highlight->Stop();
}
} // namespace TutorialHighlightUIExt
using TutorialHighlightUIExt::StopIfNotNull;

/// The hand that points at what to tap: the `TutorialTapIcon` piece. It is hidden until `SetActive`.
class TutorialTapIconUI : public CachableBehaviour {
public:
    /// Hides the icon, the first time only.
    void Init();
    /// Shows or hides the icon's object.
    void SetActive(bool isActive);

protected:
    void OnCreate() override { Init(); }

private:
    bool m_isInit = false;
};

namespace TutorialTapIconUIExt {
inline void SetActiveIfNotNull(const Ref<TutorialTapIconUI>& icon, bool isActive) {
    if (icon) icon->SetActive(isActive);
}
/// Skips the icons that are gone.
inline void SetActiveAll(const List<Ref<TutorialTapIconUI>>& icons, bool isActive) {
    for (const Ref<TutorialTapIconUI>& icon : icons) SetActiveIfNotNull(icon, isActive);
}
} // namespace TutorialTapIconUIExt
using TutorialTapIconUIExt::SetActiveAll;
using TutorialTapIconUIExt::SetActiveIfNotNull;

} // namespace kelm

// The tutorial live's own helpers, beside the widgets that they use.
namespace kelm::tutorial_live {

class SceneObjectContainerUI;

/// One highlight at a time: each replaces the one before.
class TutorialLiveHighlightUI {
public:
    /// Gathers the targets under `parent` and lifts them together.
    void Play(const List<Ref<Component>>& targets, const Ref<SceneNode>& parent, optional<int> depth = {});
    void Play(const Ref<Component>& target, optional<int> depth = {});
    void Stop();

private:
    Ref<SceneObjectContainerUI> m_containerUI;
    Ref<TutorialHighlightUI> m_highlightUI;
};

} // namespace kelm::tutorial_live
