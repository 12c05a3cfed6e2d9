#pragma once

#include "core/enums/costume_type.h"
#include "core/scene/cachable_behaviour.h"

namespace kelm {
class Sprite;
class UIButtonEvent;
} // namespace kelm

namespace kelm::costume_edit {

/// Shows or hides one kind of accessory on the dressed idol. The kind is set per button in the layout; the
/// icon tells whether the accessory is shown.
class VisibleButtonUI : public CachableBehaviour {
public:
    Action<COSTUME_TYPE> mReleased;

    void SetDisp(bool isVisible);
    COSTUME_TYPE CostumeType() const { return m_costumeType; }

private:
    void OnCreate() override;
    void OnDestroy() override { mReleased = {}; }

    COSTUME_TYPE m_costumeType = COSTUME_TYPE::HEAD;
    Ref<UIButtonEvent> m_baseButtonUI;
    Ref<Sprite> m_iconUI;
    KELM_FIELDS(m_costumeType, m_baseButtonUI, m_iconUI)
};

} // namespace kelm::costume_edit
