#pragma once

#include "core/scene/cachable_behaviour.h"
#include "core/selectable.h"
#include "ui/buttons/button_event.h"

namespace kelm {

class Material;
class Picture;
class Texture;

/// What both movie scenes share: the screen, a tap area that shows the skip button for a moment, and the
/// frame rate and the awake screen of a movie that plays.
class MovieScreen : public CachableBehaviour {
protected:
    /// Makes the movie material, and wires the tap area and the skip button, which it hides.
    void OnCreate() override;
    void OnUpdate() override;

    /// Whether a tap may show the skip button.
    virtual bool IsPlaying() const = 0;
    bool IsNotPlaying() const { return !IsPlaying(); }
    /// Ends the movie that plays, if any, and calls its completion.
    virtual void Complete() = 0;

    /// Plays at the movie's frame rate, with the screen kept awake, until `EndMovie`.
    void BeginMovie(Action<> onCompleted);
    /// Calls the movie's completion, which it forgets, then hides the skip button when asked to, sets the
    /// frame rate back to `m_defaultFrameRate` and lets the screen sleep again. As a new movie's `Complete`
    /// runs this before `BeginMovie` reads the rate, the rate after a movie is the one held before it: 60 for
    /// the first movie of a newly loaded scene.
    void EndMovie(bool hidesSkipButton);
    void HideSkipButton();
    /// The movie material's render queue, and the screen's sorting order.
    void SetUpScreen();
    /// The screen lets go of the movie material, which is destroyed.
    void ForgetMaterial();
    /// The tap on the movie: shows the skip button, or hides it, and counts its time from now.
    void ChangeStateForSkipButtonUI();
    /// When the skip button hides itself.
    double GetSkipButtonHideTime() const { return m_skipButtonvVsibleStartTime + m_skipButtonVisibleTime; }
    /// Each frame: hides the skip button once its time is up.
    void UpdateTime();

    Ref<UIButtonEvent> m_hitUI;
    Ref<UIButtonEvent> m_skipButtonUI;
    Ref<Picture> m_screenUI;
    /// The shader of the movie material, by name.
    string m_shader = "Quad";
    int m_renderQueue = 3000;
    /// The screen's sorting order: its depth among the widgets of its canvas.
    int m_sortingOrder = 0;
    float m_skipButtonVisibleTime = 2;
    int m_targetFrameRate = 30;
    /// Made at creation, named "MovieMaterial".
    Ptr<Material> m_material;

    KELM_FIELDS(m_hitUI, m_skipButtonUI, m_screenUI, m_shader, m_renderQueue, m_sortingOrder,
                m_skipButtonVisibleTime, m_targetFrameRate)

private:
    /// Whether the skip button is shown; each change shows or hides it.
    SelectableBool m_isShowSkipButtonUI;
    double m_skipButtonvVsibleStartTime = 0; ///< Unscaled seconds of the last tap.
    int m_defaultFrameRate = 60;             ///< The rate to go back to when a movie ends.
    Action<> m_onCompleted;
};

} // namespace kelm
