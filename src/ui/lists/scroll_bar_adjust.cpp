/*
 * Lays out a scroll bar by a fixed preset: the bar is put in its place, then its background and
 * foreground are sized and placed on it. Any type but `SIMPLE_LIST` leaves the bar as it was.
 */
#include "ui/lists/scroll_bar_adjust.h"

#include "platform/widgets/slider.h"
#include "platform/widgets/sprite.h"
#include "ui/layout/layout_helpers.h"

namespace kelm {

KELM_COMPONENT(UIScrollBarAdjust)

namespace {

/// The bar's place on the design screen, and its two sprites' places on the bar.
constexpr Vec2 SIMPLE_LIST_PLACE{447, 11};
constexpr Vec2 SIMPLE_LIST_BACKGROUND{0, 161};
// Measured down from their tops, 161 - 374 and 163 - 376 both give -213, so the sprites end level
// while the foreground starts 2 higher.
constexpr Vec2 SIMPLE_LIST_FOREGROUND{0, 163};

void Lay(const Ref<Sprite>& sprite, Vec2 size, Vec2 local) {
    if (!sprite) return;
    sprite->SetSize(size);
    sprite->SetType(Graphic::Type::Sliced);
    // Set before the position, which then places the middle of the sprite's top edge.
    sprite->SetPivot(Pivot::Top);
    sprite->SetLocalPosition(local.x, local.y, sprite->LocalPosition().z);
}

Ref<Sprite> SpriteOf(const Ref<Widget>& widget) {
    return widget ? widget->GetComponent<Sprite>() : Ref<Sprite>();
}

} // namespace

void UIScrollBarAdjust::Init() {
    if (std::exchange(m_isInit, true)) return;
    if (!m_baseUI) m_baseUI = GetComponent<ScrollBar>();
}

void UIScrollBarAdjust::DoApply() {
    Init();
    const Ref<ScrollBar> bar = m_baseUI;
    if (!bar || m_type != Type::SIMPLE_LIST) return;
    const Ref<Sprite> background = SpriteOf(bar->Background()), foreground = SpriteOf(bar->Foreground());
    SetGlobalPosition(bar, SIMPLE_LIST_PLACE);
    Lay(background, {8, 374}, SIMPLE_LIST_BACKGROUND);
    Lay(foreground, {8, 376}, SIMPLE_LIST_FOREGROUND);
}

} // namespace kelm
