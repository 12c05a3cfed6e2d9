#pragma once

#include "core/enums/button_se_type.h"
#include "core/scene/cachable_behaviour.h"
#include "platform/widgets/pointer.h"
#include "ui/slides/elastic_mover.h"

namespace kelm {

class Sprite;
class UIGrayOut;

/// The feedback of the button on its object: an elastic change of size while it is pressed, and its sounds.
class UIButtonPress : public CachableBehaviour {
public:
    /// Shrinks, grows, or stays as it is.
    KELM_NESTED_ENUM(Type, SMALL, BIG, NONE);

    /// Whether there is any feedback.
    bool CanUpdate() const { return m_canUpdate; }
    void SetCanUpdate(bool canUpdate) { m_canUpdate = canUpdate; }
    void SetReleaseSeType(BUTTON_SE_TYPE type) { mReleaseSeType = type; }
    void SetHoldSeType(BUTTON_SE_TYPE type) { mHoldSeType = type; }
    /// Behaves like a dialog's backdrop.
    void ApplyFade();
    /// Takes the scales and the spring of its type again, so that a type changed meanwhile takes effect.
    void ApplySettings();

    void PlayPressSe() const { PlaySe(mPressSeType); }
    void PlayReleaseSe() const { PlaySe(mReleaseSeType); }
    void PlayHoldSe() const { PlaySe(mHoldSeType); }
    void PlaySe(BUTTON_SE_TYPE type) const;

protected:
    void OnBegin() override;
    void OnEnable() override { Rest(); }
    void OnDisable() override { Rest(); }

private:
    void OnUpdate() override;
    void Press(bool isPressed);
    void Release();
    /// Puts the spring and the object at the resting scale.
    void Rest();
    /// On x and y; z stays.
    void ShowScale(float scale);

    Type mType = Type::SMALL;
    BUTTON_SE_TYPE mPressSeType = BUTTON_SE_TYPE::NONE;
    BUTTON_SE_TYPE mReleaseSeType = BUTTON_SE_TYPE::DECIDE_1;
    BUTTON_SE_TYPE mHoldSeType = BUTTON_SE_TYPE::NONE;

    ElasticMover m_elasticMover{0, 0, 0, 0};
    float m_targetScale = 1;
    float m_defaultScale = 1;
    /// Per frame.
    float m_deceleration = 0;
    float m_friction = 0;
    bool m_isUpdate = false;
    bool m_canUpdate = true;
    /// Grows while pressed, so that the shrinking button keeps the finger.
    Ref<Collider> m_boxCollider;
    Vec2 m_defaultColliderSize{};

    KELM_FIELDS(mType, mPressSeType, mReleaseSeType, mHoldSeType)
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

/// Darkens the sprite on its object while the mouse is over it, unless the object is greyed out.
class UIButtonHover : public CachableBehaviour, public PointerListener {
public:
    void OnHover(bool isHover) override;

protected:
    void OnDisable() override { OnHover(false); }

private:
    void Init();

    Ref<Sprite> m_uiSprite;
    Ref<UIGrayOut> m_uiGrayOut;
    bool m_isInit = false;
};

} // namespace kelm
