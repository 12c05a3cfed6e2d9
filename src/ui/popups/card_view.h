#pragma once

#include "core/selectable.h"
#include "ui/popups/popup.h"
#include "ui/shared_instance.h"

namespace kelm {

class CardData;
class UICardImage;
class Widget;
struct CardMst;

/// The shared full-screen view of a card's illustration, which can be pinched and dragged. A first tap on the
/// backdrop takes the frame away and a second closes it. The caller is hidden meanwhile. The system scene
/// registers the one it holds.
class CardViewUI : public Popup, public SharedInstance<CardViewUI> {
public:
    /// Hides `caller` while the card is shown.
    static void Open(const Ref<SceneNode>& caller, const Ptr<CardData>& card);
    /// `setCallerActive` gets false as the viewer opens and true once it has closed.
    static void Open(Action<bool> setCallerActive, const Ptr<CardData>& card);
    static void Open(const Ref<SceneNode>& caller, const Ptr<CardMst>& mst, bool isAwaked);

    /// Starts framed and unzoomed, where the last card was dragged to.
    void DoOpen(Action<bool> setCallerActive, const Ptr<CardMst>& mst, bool isAwaked);

    // The touch gestures: pinch deltas are distances between the fingers, swipes movements since the last
    // frame, both in pixels.
    void On_PinchIn(float delta) { Zoom(-delta); }
    void On_PinchOut(float delta) { Zoom(delta); }
    void On_Swipe(Vec2 move);
    /// `delta` is positive when the fingers spread.
    void Zoom(float delta);
    void EnableTouch() {}
    void DisableTouch() {}

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnWithoutFrameChanged();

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

} // namespace kelm
