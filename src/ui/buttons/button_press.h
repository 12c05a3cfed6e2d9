#pragma once

#include "core/enums/button_se_type.h"
#include "core/scene/cachable_behaviour.h"
#include "platform/widgets/pointer.h"
#include "ui/slides/elastic_mover.h"

namespace kelm {

/// The feedback of the button on its object: an elastic change of size while it is pressed, and its sounds.
class UIButtonPress : public CachableBehaviour {
public:
    /// Shrinks, grows, or stays as it is.
    KELM_NESTED_ENUM(Type, SMALL, BIG, NONE);

    /// Whether there is any feedback.
    bool CanUpdate() const { return m_canUpdate; }
    void SetCanUpdate(bool canUpdate) { m_canUpdate = canUpdate; }
    void SetReleaseSeType(BUTTON_SE_TYPE type) { m_releaseSeType = type; }
    void SetHoldSeType(BUTTON_SE_TYPE type) { m_holdSeType = type; }
    /// Behaves like a dialog's backdrop.
    void ApplyFade();
    /// Takes the scales and the spring of its type again, so that a type changed meanwhile takes effect.
    void ApplySettings();

    void PlayPressSe() const { PlaySe(m_pressSeType); }
    void PlayReleaseSe() const { PlaySe(m_releaseSeType); }
    void PlayHoldSe() const { PlaySe(m_holdSeType); }
    void PlaySe(BUTTON_SE_TYPE type) const;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    void Press(bool isPressed);
    void ShowScale(float scale);

    Type m_type = Type::SMALL;
    BUTTON_SE_TYPE m_pressSeType = BUTTON_SE_TYPE::NONE;
    BUTTON_SE_TYPE m_releaseSeType = BUTTON_SE_TYPE::DECIDE_1;
    BUTTON_SE_TYPE m_holdSeType = BUTTON_SE_TYPE::NONE;

    ElasticMover m_elasticMover{0, 0, 1, 1};
    /// The object's own scale, while the spring has it.
    optional<Vec2> m_restScale;
    bool m_canUpdate = true;

    KELM_FIELDS(m_type, m_pressSeType, m_releaseSeType, m_holdSeType)
};

inline void PlayPressSeIfNotNull(const Ref<UIButtonPress>& press) {
    if (press) press->PlayPressSe();
}
inline void PlayReleaseSeIfNotNull(const Ref<UIButtonPress>& press) {
    if (press) press->PlayReleaseSe();
}
inline void PlayHoldSeIfNotNull(const Ref<UIButtonPress>& press) {
    if (press) press->PlayHoldSe();
}

/// Darkens the sprite on its object while the mouse is over it.
class UIButtonHover : public CachableBehaviour, public PointerListener {
public:
    void OnHover(bool isOver) override;

protected:
    void OnDisable() override { OnHover(false); }
};

} // namespace kelm
