/*
 * Handles the skip button, frame rate and sleep setting shared by the movie scenes. A derived
 * scene calls BeginMovie when a movie starts and EndMovie when it ends, and supplies Complete,
 * which the skip button calls.
 */
#include "ui/movies/movie_screen.h"

#include "core/kelm_utils.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/scene/time.h"
#include "platform/widgets/picture.h"
#include "ui/buttons/button_event.h"

namespace kelm {

void MovieScreen::OnCreate() {
    m_material = New<Material>(Shader::Find(m_shader), "MovieMaterial");
    m_isShowSkipButtonUI.mChanged =
        Weak(this, [this] { m_skipButtonUI->SetActive(m_isShowSkipButtonUI.Value()); });
    HideSkipButton();
    m_hitUI->mReleased = Weak(this, &MovieScreen::ChangeStateForSkipButtonUI);
    m_skipButtonUI->mReleased = Weak(this, &MovieScreen::Complete);
}

void MovieScreen::OnUpdate() {
    UpdateTime();
}

void MovieScreen::ChangeStateForSkipButtonUI() {
    m_isShowSkipButtonUI.Not();
    m_skipButtonvVsibleStartTime = Time::UnscaledNow();
}

void MovieScreen::UpdateTime() {
    // In unscaled time, a tap at 10.0 with the default 2 seconds hides the button on the first
    // frame at or after 12.0.
    if (Time::UnscaledNow() >= GetSkipButtonHideTime()) HideSkipButton();
}

void MovieScreen::BeginMovie(Action<> onCompleted) {
    m_onCompleted = std::move(onCompleted);
    // Read before the movie's rate is set: at 60 with a movie rate of 30, this keeps 60 for
    // EndMovie to restore.
    m_defaultFrameRate = KelmUtils::TargetFrameRate();
    KelmUtils::SetTargetFrameRate(m_targetFrameRate);
    KelmUtils::SleepTimeoutToLive();
}

void MovieScreen::EndMovie(bool hidesSkipButton) {
    m_onCompleted.Take()();
    if (hidesSkipButton) HideSkipButton();
    KelmUtils::SetTargetFrameRate(m_defaultFrameRate);
    KelmUtils::SleepTimeoutToDefault();
}

void MovieScreen::HideSkipButton() {
    m_isShowSkipButtonUI.False();
}

void MovieScreen::SetUpScreen() {
    m_material->SetQueue(m_renderQueue);
    m_screenUI->SetDepth(m_sortingOrder);
}

void MovieScreen::ForgetMaterial() {
    m_screenUI->SetMaterial(nullptr);
    m_material = nullptr;
}

} // namespace kelm
