/*
 * Shows a card's illustration full screen, framed or rimless, with pinch zoom and one-finger
 * dragging. The Open overloads all lead to DoOpen, which hides the caller and resets the zoom and
 * the frame. OnUpdate polls the touches each frame and feeds Zoom and On_Swipe, which keep the
 * result within the set limits. m_isWithoutFrame decides both which image is active and what a tap
 * on the backdrop does.
 */
#include "ui/popups/card_view.h"

#include "core/time_scale_utils.h"
#include "platform/input/input.h"
#include "platform/scene/time.h"
#include "platform/widgets/widget.h"
#include "ui/images/card_image.h"
#include "userdata/cards/card_data.h"

namespace kelm {

KELM_COMPONENT(CardViewUI)

namespace {

/// Real time, whatever the game's time scale.
float FrameTime() {
    // At a time scale of 2, a frame of 0.032 scaled seconds times 0.5 gives 0.016 real ones.
    return Time::DeltaTime() * TimeScaleUtils::InverseValue();
}

} // namespace

void CardViewUI::Open(const Ref<SceneNode>& caller, const Ptr<CardData>& card) {
    Open(caller, card->Mst(), card->IsAwaked());
}

void CardViewUI::Open(Action<bool> setCallerActive, const Ptr<CardData>& card) {
    Instance()->DoOpen(std::move(setCallerActive), card->Mst(), card->IsAwaked());
}

void CardViewUI::Open(const Ref<SceneNode>& caller, const Ptr<CardMst>& mst, bool isAwaked) {
    Instance()->DoOpen([caller](bool isActive) { SetActiveIfNotNull(caller, isActive); }, mst, isAwaked);
}

void CardViewUI::DoOpen(Action<bool> setCallerActive, const Ptr<CardMst>& mst, bool isAwaked) {
    m_uiDialog->Open();
    setCallerActive(false);

    m_scale = 1;
    m_zoomBaseUI->SetLocalScale(m_scale, m_scale);
    // Set silently, so OnWithoutFrameChanged is called by hand at the end, once both images are
    // filled.
    m_isWithoutFrame.SetValueWithoutCallback(false);
    m_cardImageUI->SetDisp(mst, isAwaked);
    m_cardImageWithoutFrameUI->SetDispRimless(mst, isAwaked);

    // No back key: the backdrop alone first takes the frame away, then closes.
    m_fadeUI->mReleased = Weak(this, [this, setCallerActive] {
        if (!m_isWithoutFrame.Value()) return m_isWithoutFrame.True();
        // The caller comes back only when the closing is done, not when it starts.
        m_uiDialog->Close([setCallerActive] { setCallerActive(true); });
    });
    OnWithoutFrameChanged();
}

void CardViewUI::Zoom(float delta) {
    // With a speed of 1 and a frame of 0.016 s, a spread of 50 takes the scale from 1 to 1.8;
    // another 50 would give 2.6 and stops at the default maximum of 2.
    m_scale = std::clamp(m_scale + m_zoomSpeed * (FrameTime() * delta), m_minScale, m_maxScale);
    m_zoomBaseUI->SetLocalScale(m_scale, m_scale);
}

void CardViewUI::On_Swipe(Vec2 move) {
    const Vec2 step = move * FrameTime() * m_moveSpeed;
    const Vec3 position = m_moveBaseUI->LocalPosition();
    // Each axis is clamped by itself, so a drag against one edge still slides along the other.
    m_moveBaseUI->SetLocalPosition(std::clamp(position.x + step.x, m_minPosX, m_maxPosX),
                                   std::clamp(position.y + step.y, m_minPosY, m_maxPosY));
}

void CardViewUI::OnCreate() {
    m_isWithoutFrame.mChanged = Weak(this, &CardViewUI::OnWithoutFrameChanged);
}

void CardViewUI::OnUpdate() {
    // On_PinchIn expects a positive distance: a pinch of -30 is passed as 30, and reaches Zoom as
    // -30 again.
    if (const float pinch = Input::PinchDelta(); pinch < 0)
        On_PinchIn(-pinch);
    else if (pinch > 0)
        On_PinchOut(pinch);
    // Exactly one finger, so that a pinch does not drag the picture as well.
    if (Input::TouchCount() == 1) On_Swipe(Input::Touches().front().deltaPosition);
}

void CardViewUI::OnDestroy() {
    UnsetInstance(this);
    Popup::OnDestroy();
}

void CardViewUI::OnWithoutFrameChanged() {
    m_cardImageUI->SetActive(!m_isWithoutFrame.Value());
    m_cardImageWithoutFrameUI->SetActive(m_isWithoutFrame.Value());
}

} // namespace kelm
