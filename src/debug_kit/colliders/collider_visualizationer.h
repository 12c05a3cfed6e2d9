#pragma once

#include "core/scene/cachable_behaviour.h"
#include "platform/widgets/geometry.h"

namespace kelm {

class Collider;
class Sprite;

/// One outline of a touch area, built from the template `TEMPLATE_KEY`: a frame over the area whose child
/// bars mark the edges that the area's pivot lies on. It follows the area's size, position and enabled state,
/// and removes itself with it.
class ColliderRenderer : public CachableBehaviour {
public:
    KELM_NESTED_ENUM(WIDGET_LINE, TOP, BOTTOM, LEFT, RIGHT);

    /// A sprite whose children are the edge bars, in the order of `WIDGET_LINE`.
    static constexpr string_view TEMPLATE_KEY = "Layouts/Templates/ColliderRenedrer.xml";

    static Ref<ColliderRenderer> CreateSprite(const Ref<Collider>& boxCollider, const Color& color);
    /// Shows the bars of `pivot` and follows the area once.
    void Init(const Ref<Sprite>& sprite, const Ref<Collider>& target, List<Ref<SceneObject>> lines,
              Pivot pivot);

protected:
    void OnUpdate() override;

private:
    /// Shows only the bars of the edges that `pivot` lies on: two for a corner, one for an edge, none for the
    /// centre.
    void SetWidgetLine(Pivot pivot);

    Ref<Sprite> m_uISprite;
    Ref<Collider> m_boxCollider;
    List<Ref<SceneObject>> m_widgetLines; ///< By `WIDGET_LINE`.
};

/// Outlines the touch areas of the interface: green for a game button, red for anything else. A developer's
/// aid. Only `CreateColliderSprite` makes outlines, and no flow of the game calls it: the switch of the test
/// start scene, `SetIsEnableColliderRenderer`, only takes them away.
namespace ColliderVisualizationer {

KELM_ENUM(ColorType, GREEN, RED);

bool IsEnabled();
/// Shows or hides the outlines.
void SetIsEnabled(bool isEnabled);
bool IsEnableColliderRenderer();
/// Off removes every outline; on adds none.
void SetIsEnableColliderRenderer(bool isEnable);
/// False removes every outline; true does nothing.
void RecreateOrDelete(bool isRecreate);
/// Outlines every touch area on the interface layer, inactive ones too, after removing the old outlines.
void CreateColliderSprite();
void DeleteAllSprite();
/// Marks a rebuild as asked for until the next frame; two calls in a frame leave one mark. It builds nothing.
void Recreate();
/// For tests: whether a rebuild is asked for.
bool IsRecreatePending();
/// Reads the switch and builds nothing.
void RecreateColliderRenderer();
/// The outlines that still exist, for tests and the test driver.
int Count();

} // namespace ColliderVisualizationer
} // namespace kelm
