#pragma once

#include "core/scene/cachable_behaviour.h"

namespace kelm {

class Label;
class Widget;

/// Greys out the widget on its object, at half brightness and the same alpha, and the outline or shadow of a
/// label there; a button on the object refuses taps meanwhile. The colours are taken once, on first use, and
/// lifting the grey puts them back, over any colour set since.
class UIGrayOut : public CachableBehaviour {
public:
    /// The factor on red, green and blue.
    static constexpr float GRAYOUT_COLOR = 0.5f;

    bool IsGrayOut() const { return m_isGrayOut; }
    /// Does nothing when the value is unchanged.
    void SetGrayOut(bool isGrayOut);
    /// Also every `UIGrayOut` below, active or not.
    void SetGrayOutInChildren(bool isGrayOut);
    /// Takes the colours, if that has not happened yet; it changes none.
    void UpdateGrayOut() { Init(); }

protected:
    void OnCreate() override { Init(); }

private:
    void Init();

    bool m_isGrayOut = false;
    bool m_isInit = false;
    Ref<Widget> m_uiWidget;
    Ref<Label> m_uiLabel;
    Color m_defaultColor;
    Color m_grayOutColor;
    Color m_defaultEffectColor;
    Color m_grayOutEffectColor;
    List<Ref<UIGrayOut>> m_children;
};

/// Through the `UIGrayOut` on the object; each does nothing without one (an object without it would otherwise
/// end the game), and the IfNotNull form also takes a missing object.
void SetGrayOut(const Ref<SceneNode>& node, bool isGrayOut);
void SetGrayOutWithoutChildren(const Ref<SceneNode>& node, bool isGrayOut);
void SetGrayOutIfNotNull(const Ref<SceneNode>& node, bool isGrayOut);

inline bool IsGrayOutIfNotNull(const Ref<UIGrayOut>& grayOut) {
    return grayOut && grayOut->IsGrayOut();
}

} // namespace kelm
