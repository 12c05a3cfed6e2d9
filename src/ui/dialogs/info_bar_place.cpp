/*
 * Keeps the enabled places in the order they were enabled, so the last entry holds and, when it is
 * disabled, the one before it takes over.
 */
#include "ui/dialogs/info_bar_place.h"

#include "platform/widgets/widget.h"

namespace kelm {
namespace {

List<Ref<InfoBarPlace>> enabled;

} // namespace

KELM_COMPONENT(InfoBarPlace)

Ref<InfoBarPlace> InfoBarPlace::Newest() {
    std::erase_if(enabled, [](const Ref<InfoBarPlace>& place) { return !place; });
    return enabled.empty() ? nullptr : enabled.back();
}

Rect InfoBarPlace::RectIn(const SceneNode& node) const {
    const Ref<Widget> widget = GetComponent<Widget>();
    // Goes from the widget's space to world space, then into the node's; the rightmost matrix
    // applies first.
    return TransformRect(node.WorldToLocal() * widget->LocalToWorld(), widget->LocalRect());
}

void InfoBarPlace::OnEnable() {
    enabled.push_back(Ref<InfoBarPlace>(this));
}

void InfoBarPlace::OnDisable() {
    std::erase(enabled, Ref<InfoBarPlace>(this));
}

} // namespace kelm
