#include "content/sound/se_player.h"
#include "core/names/live_atlas.h"
#include "platform/scene/component.h"
#include "platform/scene/component_type.h"
#include "platform/tween/tween.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"

#include <glm/common.hpp>

namespace kelm::coop_live {

/// The other members' lines, which slide out from the edge and back by their button. The panel starts closed.
class OtherPlayerUI : public Component {
public:
    /// Slides open or closed over `duration` seconds, then calls back. Nothing happens, and nothing is
    /// called, while it slides or when it is already so.
    void OpenInfoUI(bool isOpen, float duration, Action<> onCompleted = {}) {
        if (m_isMoveing || isOpen == m_isOpen) return;
        m_isOpen = isOpen;
        m_onCompleted = std::move(onCompleted);
        m_isMoveing = true;
        const float from = isOpen ? m_closedPosX : m_openedPosX, to = isOpen ? m_openedPosX : m_closedPosX;
        m_tweener =
            Tweens::To(Weak(this,
                            [this, from, to](float value) {
                                m_otherPlayerInfoUIListUI->SetLocalPositionX(glm::mix(from, to, value));
                            }),
                       0, 1, duration)
                .SetEase(Ease::Linear)
                .OnCompleteSafe(this, Weak(this, &OtherPlayerUI::OnMoved));
    }
    void OpenInfoUI(bool isOpen, Action<> onCompleted = {}) {
        OpenInfoUI(isOpen, m_duration, std::move(onCompleted));
    }
    bool IsOpen() const { return m_isOpen; }

protected:
    void OnCreate() override {
        m_openCloaseButtonUI->mReleased = Weak(this, [this] { OpenInfoUI(!m_isOpen); });
        m_openCloaseButtonUI->mReleasedForSound.Set([] { SeTypeExt::Play(SeType::LIVE_DECISION_01); });
        m_openCloaseButtonUI->mCanRelease = Weak(this, [this] { return !m_isMoveing; });
        m_isOpen = true;
        OpenInfoUI(false, 0);
    }

    void OnDestroy() override {
        m_tweener.Kill();
        m_onCompleted = {};
    }

private:
    void OnMoved() {
        std::exchange(m_onCompleted, {})();
        m_isMoveing = false;
        m_arrowSpriteUI->SetSpriteName(m_isOpen ? LiveAtlas::buttonicon_arrow_left
                                                : LiveAtlas::buttonicon_arrow_right);
    }

    Ref<UIButtonEvent> m_openCloaseButtonUI;
    Ref<Sprite> m_arrowSpriteUI;
    /// What slides: its local X is one of these two.
    Ref<SceneNode> m_otherPlayerInfoUIListUI;
    float m_openedPosX = 0, m_closedPosX = -240;
    float m_duration = 1;
    Tween m_tweener;
    bool m_isOpen = false, m_isMoveing = false;
    Action<> m_onCompleted;
    KELM_FIELDS(m_openCloaseButtonUI, m_arrowSpriteUI, m_otherPlayerInfoUIListUI, m_openedPosX, m_closedPosX,
                m_duration)
};
KELM_COMPONENT(OtherPlayerUI)

} // namespace kelm::coop_live
