/*
 * Shows a wide landscape that scrolls sideways, with a header, and leads through the event in it.
 * SetDisp builds the landscape and the characters and hooks the start and end of the talk. The
 * start sends the event's end, slides the header away and scrolls to the event; the end brings the
 * header back and plays the reward if it is due. The clamp in OnLateUpdate and the focusing spring
 * both set the scroll position, and m_isFocusing keeps the clamp out while the spring works.
 */
#include "produce/campus/area_ui.h"

#include "content/sound/se_player.h"
#include "core/task.h"
#include "platform/scene/layout.h"
#include "platform/scene/time.h"
#include "platform/widgets/label.h"
#include "produce/campus/campus_effects.h"
#include "ui/buttons/button_event.h"
#include "ui/layout/default_position.h"
#include "ui/layout/screen_size.h"
#include "userdata/managers/mng_campus_event_data.h"
#include "userdata/managers/mng_currency_data.h"

namespace kelm::campus {

KELM_COMPONENT(LandscapeUI)
KELM_COMPONENT(TiledBackgroundUI)
KELM_COMPONENT(LandscapeDragUI)
KELM_COMPONENT(FrontUIController)
KELM_COMPONENT(AreaUI)

void TiledBackgroundUI::OnCreate() {
    const float scale = ScreenSize::InverseAspectOffset();
    SetLocalScale({scale, scale, 1});
}

// Dragging.

void LandscapeDragUI::OnCreate() {
    SafeGetComponent<Collider>();
}

void LandscapeDragUI::OnDrag(Vec2 delta) {
    m_target->AddLocalPositionX(delta.x);
    const float seconds = Time::UnscaledDeltaTime();
    // Kept as the speed of the coasting after the drag; a frame of no length is left out because
    // it would divide by zero.
    if (seconds > 0) m_velocity = delta.x / seconds;
}

void LandscapeDragUI::OnUpdate() {
    if (m_isDragging || m_velocity == 0) return;
    const float seconds = Time::UnscaledDeltaTime();
    m_target->AddLocalPositionX(m_velocity * seconds);
    // The power makes the slowing independent of the frame rate: with 0.25 kept per second, two
    // steps of half a second leave 0.5 and then 0.25.
    m_velocity *= std::pow(m_keepPerSecond, seconds);
    if (std::abs(m_velocity) < 5) m_velocity = 0;
}

// The header.

void FrontUIController::SetDisp(const string& areaName) {
    m_titleUI->SetText(areaName);
    m_freeUI->SetText(std::to_string(MngCurrencyData::Free()));
    m_billingUI->SetText(std::to_string(MngCurrencyData::Billing()));
    m_friendPointUI->SetText(std::to_string(MngCurrencyData::Friend()));
    m_battleMedalUI->SetText(std::to_string(MngCurrencyData::BattleMedal()));
}

void FrontUIController::PlayDispAnimation(bool isShow, Action<> onCompleted) {
    // These switch at once, so the back button is off before the header has left and on before it
    // has returned.
    m_arrowUI->SetActive(isShow);
    m_backButtonEvent->SetColliderEnabled(isShow);
    PlaySlide(!isShow, std::move(onCompleted));
}

void FrontUIController::Apply(float value) {
    // A value of 0 puts both at their PosY, and 1 moves them the whole offset away.
    m_headerUI->SetLocalPositionY(m_headerUI->PosY() + m_headerSlideOffset * value);
    m_currencyBase->SetLocalPositionY(m_currencyBase->PosY() + m_currencySlideOffset * value);
}

void FrontUIController::PlaySlide(bool isOut, Action<> onCompleted) {
    // The earlier slide would otherwise go on writing the same positions.
    m_playingTween.Kill();
    const float to = isOut ? 1 : 0;
    m_playingTween = TweenUtils::To(
                         this, [this](float value) { Apply(value); }, 1 - to, to, m_slideDuration)
                         .SetUnscaled()
                         .OnCompleteSafe(this, [this, to, onCompleted] {
                             Apply(to);
                             onCompleted();
                         });
}

// The area.

void AreaUI::SetDisp(const Ptr<CampusAreaData>& area, const CampusResourceData& resources) {
    m_areaData = area;
    // Kept from here, so whatever the sending in OnStartEvent does to the area data, the reward
    // depends on the state at this point.
    m_isViewed = area->IsViewed();
    m_landscape = resources.m_landscapeObject->Instantiate(m_scrollUI);
    m_landscape->GetTransform()->SetSiblingIndex(0);
    // A landscape 2048 wide may scroll to 511 either way.
    const float maxWidth = m_landscape->GetComponent<LandscapeUI>()->MaxWidth;
    // The design screen is 1024 wide; one unit more keeps the edge of the landscape out of sight.
    m_mostEndPositionX = maxWidth * 0.5f - 513;
    m_frontUIController->SetDisp(area->AreaMst()->AreaName());

    const CampusEventMst& event = *area->EventMst();
    List<CharaDepthData> depths = CreateDepthList(event, m_mostFrontCharaPositionX, m_charaIntervalZ);
    m_mainCharaGroupUI->SetDisp(*area, depths, resources.m_rig2DResourceData);
    m_mobCharaUIList->SetDisp(event, depths, resources.m_rig2DResourceData, maxWidth);
    m_mainCharaGroupUI->OnStartEvent = Weak(this, &AreaUI::OnStartEvent);
    m_mainCharaGroupUI->OnEndEvent = Weak(this, &AreaUI::OnEndEvent);
}

void AreaUI::OnLateUpdate() {
    const float x = m_scrollUI->LocalPosition().x;
    const bool canMoveLeft = x < m_mostEndPositionX;
    const bool canMoveRight = x > -m_mostEndPositionX;
    m_leftArrowUI->SetActive(canMoveLeft);
    m_rightArrowUI->SetActive(canMoveRight);
    // While focusing, the clamp waits: stopping the spring here would drop its callback and leave
    // the timer to finish. Otherwise, with an end of 511, a scroll at 530 goes back to 511.
    if (m_isFocusing || (canMoveLeft && canMoveRight)) return;
    m_scrollUI->SetLocalPositionX(canMoveLeft ? -m_mostEndPositionX : m_mostEndPositionX);
    m_scrollFocuser->Stop();
}

void AreaUI::FocusScrollPosition(float x, Action<> onCompleted) {
    m_isFocusing = true;
    m_scrollFocuser->Stop();
    // Coasting would go on moving the drag's target against the spring.
    for (const Ref<LandscapeDragUI>& drag : m_dragObjects) drag->StopInertia();
    // Bounds taken in this order, so that a landscape narrower than the screen, whose end lies below zero,
    // still gives a target.
    const float end = m_mostEndPositionX;
    // With an end of 511, an event at 800 gives 511; with an end of -100, one at 0 gives 100.
    const float focusX = x < -end ? -end : (x > end ? end : x);
    // The spring and a timer race; the first to finish goes on and takes the spring's call away, and each
    // that finishes ends the focus.
    const auto isDone = std::make_shared<bool>(false);
    // The flag is shared because the spring and the timer hold copies of this action; the later
    // one finds it set and does not complete again.
    const Action<> finish = Weak(this, [this, isDone, onCompleted] {
        m_isFocusing = false;
        if (std::exchange(*isDone, true)) return;
        m_scrollFocuser->DropOnFinished();
        onCompleted();
    });
    m_scrollFocuser->SetStrength(m_eventScrollStrength);
    // The scroll moves against the point: to centre an event at 300, it goes to -300.
    m_scrollFocuser->MoveTo({-focusX, 0}, finish);
    Tweens::Sequence().AppendInterval(m_focusScrollPositionSecond).OnCompleteSafe(this, finish);
}

void AreaUI::OnStartEvent(Action<> startTalk) {
    // On from the start, but the handler that advances the talk is set after the last task, so
    // earlier taps do not skip any of it.
    m_hitArea->SetActive(true);
    SingleTaskWithLog task;
    task.Add("SendCampusEventEndIfNotViewed", Weak(this, [this](Action<> next) {
                 MngCampusEventData::SendCampusEventEndIfNotViewed(m_areaData, next);
             }));
    task.Add("WaitUntilStartDispComplete", Weak(this, [this](Action<> next) {
                 m_mobCharaUIList->SetActive(false);
                 m_mobCharaUIList->PauseMove();
                 MultiTaskWithLog both;
                 both.Add("PlayDispAnimation", Weak(this, [this](Action<> done) {
                              m_frontUIController->PlayDispAnimation(false, done);
                          }));
                 both.Add("FocusScrollPosition", Weak(this, [this](Action<> done) {
                              FocusScrollPosition(m_areaData->EventMst()->CenterPos().x, done);
                          }));
                 both.Play("AreaUI.WaitUntilStartDispComplete", next);
             }));
    task.Play("AreaUI.OnStartEvent", Weak(this, [this, startTalk] {
                  const Action<> tapSe = [] { SeTypeExt::Play(SeType::CAMPUS_TALK_TAP); };
                  m_hitAreaEvent->mReleased =
                      Weak(this, [this, tapSe] { m_mainCharaGroupUI->TalkAndToNext(tapSe, tapSe); });
                  startTalk();
              }));
}

void AreaUI::OnEndEvent() {
    m_mobCharaUIList->SetActive(true);
    m_mobCharaUIList->ResumeMove();
    // Dropped first, so that taps while the header returns do not advance a finished talk.
    m_hitAreaEvent->mReleased = {};
    SingleTask task;
    task.Add(Weak(this, [this](Action<> next) { m_frontUIController->PlayDispAnimation(true, next); }));
    task.Add(Weak(this, &AreaUI::PlayRewardEffectIfNotViewed));
    // The hit area stays on through the reward effect, because a tap on it completes the effect.
    task.Play(Weak(this, [this] { m_hitArea->SetActive(false); }));
}

void AreaUI::PlayRewardEffectIfNotViewed(Action<> onCompleted) {
    // Calls back although nothing is played, since the tasks of OnEndEvent wait for it before they
    // switch the hit area off.
    if (m_isViewed) return onCompleted();
    // Set before playing, so a second talk brings no second reward until SetDisp runs again.
    m_isViewed = true;
    m_hitAreaEvent->mReleased = Weak(this, [this] { m_effectController->Complete(false); });
    const CampusEventMst& event = *m_areaData->EventMst();
    const Vec2 center = event.CenterPos();
    // Adding the scroll turns a place in the landscape into one on the screen: an event at 800
    // with the scroll at -511 shows at 289.
    m_effectController->Play(event, center.x + m_scrollUI->LocalPosition().x, center.y,
                             std::move(onCompleted));
}

void AreaUI::OnBack() {
    m_effectController->Complete(true);
}

} // namespace kelm::campus
