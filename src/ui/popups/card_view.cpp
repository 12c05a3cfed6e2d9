#include "ui/popups/card_view.h"

#include "core/selectable.h"
#include "core/time_scale_utils.h"
#include "platform/input/input.h"
#include "platform/scene/time.h"
#include "platform/widgets/widget.h"
#include "ui/images/card_image.h"
#include "ui/popups/popup.h"
#include "ui/shared_instance.h"
#include "userdata/cards/card_data.h"

namespace kelm {

class CardViewPopup : public Popup, public SharedInstance<CardViewPopup> {
public:
    void Open(Action<bool> setCallerActive, const Ptr<CardMst>& mst, bool isAwaked) {
        m_uiDialog->Open();
        setCallerActive(false);

        // A new card starts unzoomed, where the last one was dragged to.
        m_scale = 1;
        m_zoomBaseUI->SetLocalScale(m_scale, m_scale);
        m_isWithoutFrame.SetValueWithoutCallback(false);
        m_cardImageUI->SetDisp(mst, isAwaked);
        m_cardImageWithoutFrameUI->SetDispRimless(mst, isAwaked);

        // No back key: the backdrop alone first takes the frame away, then closes.
        m_fadeUI->mReleased = Weak(this, [this, setCallerActive] {
            if (!m_isWithoutFrame.Value()) return m_isWithoutFrame.True();
            m_uiDialog->Close([setCallerActive] { setCallerActive(true); });
        });
        OnWithoutFrameChanged();
    }

    // The touch gestures: pinch deltas are distances between the fingers, swipes movements since the last
    // frame, both in pixels.
    void On_PinchIn(float delta) { Zoom(-delta); }
    void On_PinchOut(float delta) { Zoom(delta); }
    void On_Swipe(Vec2 move) { Swipe(move); }
    void EnableTouch() {}
    void DisableTouch() {}

    /// `delta` is positive when the fingers spread.
    void Zoom(float delta) {
        m_scale = std::clamp(m_scale + m_zoomSpeed * (FrameTime() * delta), m_minScale, m_maxScale);
        m_zoomBaseUI->SetLocalScale(m_scale, m_scale);
    }

    void Swipe(Vec2 move) {
        const Vec2 step = move * FrameTime() * m_moveSpeed;
        const Vec3 position = m_moveBaseUI->LocalPosition();
        m_moveBaseUI->SetLocalPosition(std::clamp(position.x + step.x, m_minPosX, m_maxPosX),
                                       std::clamp(position.y + step.y, m_minPosY, m_maxPosY));
    }

private:
    /// Real time, whatever the game's time scale.
    static float FrameTime() { return Time::DeltaTime() * TimeScaleUtils::InverseValue(); }

    void OnCreate() override {
        m_isWithoutFrame.mChanged = Weak(this, &CardViewPopup::OnWithoutFrameChanged);
    }

    void OnUpdate() override {
        if (const float pinch = Input::PinchDelta(); pinch < 0)
            On_PinchIn(-pinch);
        else if (pinch > 0)
            On_PinchOut(pinch);
        if (Input::TouchCount() == 1) On_Swipe(Input::Touches().front().deltaPosition);
    }

    void OnWithoutFrameChanged() {
        m_cardImageUI->SetActive(!m_isWithoutFrame.Value());
        m_cardImageWithoutFrameUI->SetActive(m_isWithoutFrame.Value());
    }

    Ref<Widget> m_moveBaseUI, m_zoomBaseUI;
    Ref<UICardImage> m_cardImageUI, m_cardImageWithoutFrameUI;
    float m_moveSpeed = 1, m_zoomSpeed = 1;
    float m_minScale = 1, m_maxScale = 2;
    float m_minPosX = -1, m_maxPosX = 1;
    float m_minPosY = 0, m_maxPosY = 1000;
    float m_scale = 1;
    SelectableBool m_isWithoutFrame;
    KELM_MORE_FIELDS(Popup, m_moveBaseUI, m_zoomBaseUI, m_cardImageUI, m_cardImageWithoutFrameUI, m_moveSpeed,
                     m_zoomSpeed, m_minScale, m_maxScale, m_minPosX, m_maxPosX, m_minPosY, m_maxPosY)
};
KELM_COMPONENT(CardViewPopup)

void CardViewUI::Open(Action<bool> setCallerActive, const Ptr<CardData>& card) {
    CardViewPopup::Instance()->Open(std::move(setCallerActive), card->Mst(), card->IsAwaked());
}

void CardViewUI::Open(const Ref<SceneNode>& caller, const Ptr<CardData>& card) {
    Open(caller, card->Mst(), card->IsAwaked());
}

void CardViewUI::Open(const Ref<SceneNode>& caller, const Ptr<CardMst>& mst, bool isAwaked) {
    CardViewPopup::Instance()->Open([caller](bool isActive) { SetActiveIfNotNull(caller, isActive); }, mst,
                                    isAwaked);
}

} // namespace kelm
