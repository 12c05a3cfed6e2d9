#pragma once

#include "core/scene/cachable_behaviour.h"

namespace kelm {

/// Marks its object as greyed out: the widget there is drawn at half brightness, and a button there refuses
/// taps. Colours are left as they are, so code may change them meanwhile.
class UIGrayOut : public CachableBehaviour {
public:
    bool IsGrayOut() const { return m_isGrayOut; }
    void SetGrayOut(bool isGrayOut);
    /// Also every widget and every `UIGrayOut` below, active or not. A button below refuses taps only if it
    /// has one.
    void SetGrayOutInChildren(bool isGrayOut);
    /// Applies the state as it is, if that has not happened yet.
    void UpdateGrayOut();

protected:
    void OnCreate() override { UpdateGrayOut(); }

private:
    /// Set in a layout, it greys out all below too: for a button that leads nowhere yet.
    bool m_isGrayOut = false;
    bool m_isApplied = false;

    KELM_FIELDS(m_isGrayOut)
};

/// These add the component where it is missing.
void SetGrayOut(const Ref<SceneNode>& node, bool isGrayOut);
void SetGrayOutWithoutChildren(const Ref<SceneNode>& node, bool isGrayOut);
void SetGrayOutIfNotNull(const Ref<SceneNode>& node, bool isGrayOut);

inline bool IsGrayOutIfNotNull(const Ref<UIGrayOut>& grayOut) {
    return grayOut && grayOut->IsGrayOut();
}

} // namespace kelm
