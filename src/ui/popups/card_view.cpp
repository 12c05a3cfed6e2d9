#include "ui/popups/card_view.h"

#include "platform/input/input.h"
#include "platform/scene/time.h"
#include "platform/widgets/widget.h"
#include "ui/images/card_image.h"
#include "ui/layout/screen_size.h"
#include "ui/popups/popup.h"
#include "ui/shared_instance.h"
#include "userdata/cards/card_data.h"

namespace kelm {

class CardViewPopup : public Popup, public SharedInstance<CardViewPopup> {
public:
    void Open(Action<bool> setCallerActive, const Ptr<CardMst>& mst, bool isAwaked) {
        const Action<> close = m_uiDialog->Closer([setCallerActive] { setCallerActive(true); });
        Show(Weak(this, [this, close] {
            if (!m_hasMoved) m_isWithoutFrame ? close() : SetIsWithoutFrame(true);
        }));
        m_uiDialog->SetBackEvent(close);
        setCallerActive(false);

        m_scale = 1;
        Adjust(0, Vec2(0));
        SetIsWithoutFrame(false);
        m_cardImageUI->SetDisp(mst, isAwaked);
        m_cardImageWithoutFrameUI->SetDispRimless(mst, isAwaked);
    }

private:
    /// Pixels in a frame, beyond which a touch is a drag and no longer a tap.
    static constexpr float DRAG_THRESHOLD = 3;

    void OnUpdate() override {
        Vec2 drag(0);
        if (Input::TouchCount() == 1) {
            const Touch& touch = Input::Touches().front();
            if (touch.phase == TouchPhase::Began) m_hasMoved = false;
            drag = touch.deltaPosition;
        }
        m_hasMoved |= glm::length(drag) > DRAG_THRESHOLD || Input::TouchCount() > 1;
        Adjust(Input::PinchDelta(), drag);
    }

    /// Both in pixels. The picture moves only as far as zooming has made it larger.
    void Adjust(float pinch, Vec2 drag) {
        const float unitsPerPixel =
            ScreenSize::DEFAULT_HEIGHT * ScreenSize::InverseAspectOffset() / ScreenSize::Height();
        m_scale = std::clamp(m_scale + pinch * unitsPerPixel * m_zoomSpeed, 1.f, m_maxScale);
        const Vec2 reach = m_zoomBaseUI->Size() * (m_scale - 1) / 2.f;
        m_zoomBaseUI->SetLocalScale(m_scale, m_scale);
        m_zoomBaseUI->SetLocalPosition(
            glm::clamp(Vec2(m_zoomBaseUI->LocalPosition()) + drag * unitsPerPixel, -reach, reach));
    }

    void SetIsWithoutFrame(bool isWithoutFrame) {
        m_isWithoutFrame = isWithoutFrame;
        m_cardImageUI->SetActive(!isWithoutFrame);
        m_cardImageWithoutFrameUI->SetActive(isWithoutFrame);
    }

    Ref<Widget> m_zoomBaseUI;
    Ref<UICardImage> m_cardImageUI, m_cardImageWithoutFrameUI;
    /// Scale for each design unit of pinching.
    float m_zoomSpeed = 0.004f;
    float m_maxScale = 2;
    float m_scale = 1;
    bool m_isWithoutFrame = false;
    bool m_hasMoved = false;
    KELM_MORE_FIELDS(Popup, m_zoomBaseUI, m_cardImageUI, m_cardImageWithoutFrameUI, m_zoomSpeed, m_maxScale)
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
