#pragma once

#include "core/scene/cachable_behaviour.h"
#include "platform/tween/tween.h"
#include "ui/shared_instance.h"

namespace kelm {

class Panel;
class Widget;

/// Dims the screen and keeps touches from it, all but its targets. Each `Play` makes a copy of the system
/// scene's template, which lasts until `Stop` or the end of the targets' scene.
class TutorialHighlightUI : public CachableBehaviour, public SharedInstance<TutorialHighlightUI> {
public:
    /// `sortingOrder` is the layer of the dimming; by default, just below the tutorial's messages.
    static Ref<TutorialHighlightUI> Play(const Ref<SceneNode>& target, optional<int> sortingOrder = {});
    static Ref<TutorialHighlightUI> PlayAll(const List<Ref<SceneNode>>& targets,
                                            optional<int> sortingOrder = {});
    /// Empty unless the condition holds.
    static Ref<TutorialHighlightUI> PlayIf(bool condition, const Ref<SceneNode>& target,
                                           optional<int> sortingOrder = {}) {
        return condition ? Play(target, sortingOrder) : nullptr;
    }

    void Stop();

private:
    /// A target is lifted by a panel on its object, and so keeps its place in the tree.
    struct Lift {
        Ref<Panel> panel;
        /// None for a panel that was added.
        optional<int> ownOrder;
    };

    void DoPlay(const List<Ref<SceneNode>>& targets, int sortingOrder);

    Ref<Panel> m_panelUI;
    Ref<Widget> m_fadeUI;
    float m_delay = 0;
    float m_duration = 0.3f;
    List<Lift> m_lifts;
    KELM_FIELDS(m_panelUI, m_fadeUI, m_delay, m_duration)
};

inline void StopIfNotNull(const Ref<TutorialHighlightUI>& highlight) {
    if (highlight) highlight->Stop();
}

/// One highlight at a time: each replaces the one before.
class TutorialLiveHighlightUI {
public:
    void Play(const List<Ref<SceneNode>>& targets, optional<int> sortingOrder = {}) {
        Stop();
        m_highlightUI = TutorialHighlightUI::PlayAll(targets, sortingOrder);
    }
    void Stop() { StopIfNotNull(std::exchange(m_highlightUI, nullptr)); }

private:
    Ref<TutorialHighlightUI> m_highlightUI;
};

/// The hand that points at what to tap: the `TutorialTapIcon` piece. It is hidden until `SetActive`.
class TutorialTapIconUI : public CachableBehaviour {};

} // namespace kelm
