#pragma once

#include "core/scene/cachable_behaviour.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace kelm::home {

/// Slides the four edge groups of the home screen out of view and back.
class TweenController : public CachableBehaviour {
public:
    /// Puts the groups where a move in starts.
    void Ready(bool isHorizontalOnly);
    /// `isIgnoreGameSetting` moves them even if the player has switched the menus' slides off.
    void Play(bool isOut, bool isDelay, bool isHorizontalOnly, bool isIgnoreGameSetting,
              Action<> onCompleted) {
        DoPlay(isOut, isDelay, isHorizontalOnly, isIgnoreGameSetting, std::move(onCompleted));
    }
    bool IsIdle() const { return m_tweener.IsIdle(); }

protected:
    virtual void DoPlay(bool isOut, bool isDelay, bool isHorizontalOnly, bool isIgnoreGameSetting,
                        Action<> onCompleted);
    void OnDestroy() override { m_tweener.Kill(); }

private:
    /// Places the groups at `t`, from 0, in view, to 1, moved out.
    void OnUpdate(float t, bool isHorizontalOnly);

    Ref<SceneObject> m_topUI;
    Ref<SceneObject> m_bottomUI;
    Ref<SceneObject> m_leftUI;
    Ref<SceneObject> m_rightUI;
    float m_horizontalOffset = 420;
    float m_verticalOffset = 90;
    float m_duration = 0.3f;
    Ease m_ease = Ease::OutCubic;
    float m_delay = 0.1f;
    Tween m_tweener;

    KELM_FIELDS(m_topUI, m_bottomUI, m_leftUI, m_rightUI, m_horizontalOffset, m_verticalOffset, m_duration,
                m_ease, m_delay)
};

} // namespace kelm::home
