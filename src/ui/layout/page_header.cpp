/*
 * Stamps fixed positions and pivots onto the parts of a page header: subtitle, title and back
 * button. Each `DoApply` finds its sprites below its own object and sets absolute values, so
 * applying it again gives the same placement.
 */
#include "ui/layout/page_header.h"

#include "core/names/common_atlas.h"
#include "core/scene/scene_object_utils.h"
#include "platform/widgets/sprite.h"
#include "ui/layout/layout_helpers.h"

namespace kelm {

KELM_COMPONENT(UISubtitle)
KELM_COMPONENT(UIPageTitle)
KELM_COMPONENT(UIPageBackButton)

namespace {

void PlaceKeepingZ(const Ref<Widget>& widget, Vec2 position) {
    // Keeps the depth that the layout gave the widget.
    widget->SetLocalPosition(position.x, position.y, widget->LocalPosition().z);
}

} // namespace

void UISubtitle::DoApply() {
    const Ref<Sprite> plate = GetComponent<Sprite>();
    const List<Ref<Sprite>> below = GetComponentsInChildrenWithoutSelf<Sprite>(GetSceneObject(), true);
    const Ref<Sprite> text = below.Count() > 0 ? below[0] : nullptr;
    if (m_pivot != Pivot::LEFT && m_pivot != Pivot::CENTER) return;
    const bool isCentred = m_pivot == Pivot::CENTER;
    for (const Ref<Sprite>& sprite : {plate, text}) {
        // `kelm::` is needed because the nested `Pivot` enum hides the widget one.
        if (sprite) sprite->SetPivot(isCentred ? kelm::Pivot::Center : kelm::Pivot::Left);
    }
    if (text) PlaceKeepingZ(text, isCentred ? Vec2(-2, 0) : Vec2(4, 0));
}

void UIPageTitle::DoApply() {
    SetGlobalPosition(GetSceneObject(), {520, 282});
    List<Ref<Sprite>> titles;
    for (const Ref<Sprite>& sprite : GetComponentsInChildren<Sprite>()) {
        const string& name = sprite->SpriteName();
        if (name.starts_with("pagetitle_") && name != CommonAtlas::pagetitle_base) titles.push_back(sprite);
    }
    // This sprite may already be in the list by its name; being handled twice only sets the same
    // values again.
    if (m_textUI) titles.push_back(m_textUI);
    for (const Ref<Sprite>& title : titles) {
        title->Snap();
        title->SetPivot(kelm::Pivot::Left);
        // Relative to each title's own parent, so they share one left edge only under the same
        // parent.
        PlaceKeepingZ(title, {-283, -18});
    }
}

void UIPageBackButton::DoApply() {
    if (m_type == Type::NONE) return;
    if (const auto sprite = GetComponentInChildren<Sprite>(true)) sprite->Snap();
    if (m_type == Type::DEFAULT) SetGlobalPosition(GetSceneObject(), {475, 251});
}

} // namespace kelm
