#pragma once

#include "platform/scene/component.h"
#include "platform/widgets/widget.h"

namespace kelm {

class Sprite;

/// A coloured frame laid over a widget to show its area, which follows the widget's size, pivot and enabled
/// state. It removes itself once the widget or the frame is gone.
class UILabelRenderer : public Component {
public:
    /// A new frame on the widget, in that colour.
    static Ref<UILabelRenderer> CreateSprite(const Ref<Widget>& widget, const Color& color);
    void Init(const Ref<Sprite>& sprite, const Ref<Widget>& target, Pivot pivot);
    /// Puts the frame over the widget, for a widget placed by that pivot.
    void SetPos(Pivot pivot);

private:
    void OnUpdate() override;

    OptionalRef<Sprite> m_uISprite;
    OptionalRef<Widget> m_target;
};

/// For developers: frames every label of the interface, to show where texts may run. Nothing in the game
/// turns it on.
class UILabelVisaulizationer : public Component {
public:
    KELM_NESTED_ENUM(ColorType, GREEN);

    static bool IsEnabled() { return m_isEnabled; }
    /// Shows or hides the frames there are.
    static void SetIsEnabled(bool isEnabled);
    static bool IsEnableColliderRenderer() { return m_isEnableColliderRenderer; }
    /// Turning it off removes the frames; turning it on leaves `CreateColliderSprite` to make them.
    static void SetIsEnableColliderRenderer(bool isEnable);
    static void RecreateOrDelete(bool isRecreate);
    /// Frames every label on the interface layer of the loaded scenes, inactive ones too.
    static void CreateColliderSprite();
    static void DeleteAllSprite();
    static Color GetColor(ColorType type);
    static void RecreateColliderRenderer() {}
    /// Asks for the frames again, once a frame.
    static void Recreate();

private:
    static inline List<Ref<UILabelRenderer>> m_list;
    static inline bool m_isEnabled = true;
    static inline bool m_isRecreate = false;
    static inline bool m_isEnableColliderRenderer = false;
};

} // namespace kelm
