#pragma once

#include "core/scene/cachable_behaviour.h"
#include "platform/widgets/geometry.h"

#include <array>

namespace kelm {

class Collider;
class Sprite;

/// One outline of a touch area: a faint box over it with a line on each edge, thicker on the edges that its
/// widget's pivot lies on. It follows the area's size, position and enabled state, and removes itself with
/// it.
class ColliderRenderer : public CachableBehaviour {
public:
    KELM_NESTED_ENUM(WIDGET_LINE, TOP, BOTTOM, LEFT, RIGHT);

    static Ref<ColliderRenderer> CreateSprite(const Ref<Collider>& boxCollider, const Color& color);
    void Init(const Ref<Sprite>& sprite, const Ref<Collider>& target, List<Ref<SceneObject>> lines,
              Pivot pivot);

protected:
    void OnUpdate() override;

private:
    void SetWidgetLine(Pivot pivot);

    Ref<Sprite> m_uISprite;
    Ref<Collider> m_boxCollider;
    List<Ref<SceneObject>> m_widgetLines;
    std::array<bool, 4> m_pivotLines{}; ///< By `WIDGET_LINE`.
};

/// Outlines every touch area of the interface: green for a game button, red for anything else. A developer's
/// aid, switched by `SetIsEnableColliderRenderer`.
namespace ColliderVisualizationer {

KELM_ENUM(ColorType, GREEN, RED);

bool IsEnabled();
/// Shows or hides the outlines.
void SetIsEnabled(bool isEnabled);
bool IsEnableColliderRenderer();
/// On outlines the touch areas there are now; off removes every outline.
void SetIsEnableColliderRenderer(bool isEnable);
void RecreateOrDelete(bool isRecreate);
/// Outlines every touch area on the interface layer, inactive ones too, after removing the old outlines.
void CreateColliderSprite();
void DeleteAllSprite();
/// Marks a rebuild as asked for until the next frame; two calls in a frame leave one mark.
void Recreate();
bool IsRecreatePending();
void RecreateColliderRenderer();
/// The outlines that still exist.
int Count();
Color GetColor(ColorType type);

} // namespace ColliderVisualizationer
} // namespace kelm
