#include "ui/lists/scroll_bar_adjust.h"

#include "platform/widgets/slider.h"
#include "platform/widgets/sprite.h"
#include "ui/layout/layout_helpers.h"

namespace kelm {

KELM_COMPONENT(UIScrollBarAdjust)

namespace {

/// The bar's place, and its two sprites' places from it.
constexpr Vec2 SIMPLE_LIST_PLACE{447, 11};
constexpr Vec2 SIMPLE_LIST_BACKGROUND{0, 161};
constexpr Vec2 SIMPLE_LIST_FOREGROUND{0, 163};

/// `offset` is from the bar's place. The kit's bar draws its background itself, so that sprite may be the
/// bar's own object, which then moves by the offset with the foreground below it.
void Lay(const Ref<Sprite>& sprite, Vec2 size, Vec2 offset) {
    if (!sprite) return;
    sprite->SetSize(size);
    sprite->SetType(Graphic::Type::Sliced);
    sprite->SetPivot(Pivot::Top);
    const Vec2 local = SIMPLE_LIST_PLACE + offset - Vec2(GetParentGlobalPosition(sprite));
    sprite->SetLocalPosition(local.x, local.y, sprite->LocalPosition().z);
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
    const Ref<Sprite> background = bar->GetComponent<Sprite>();
    const Ref<Widget> foreground = bar->Foreground();
    SetGlobalPosition(bar, SIMPLE_LIST_PLACE);
    Lay(background, {8, 374}, SIMPLE_LIST_BACKGROUND);
    Lay(foreground ? foreground->GetComponent<Sprite>() : nullptr, {8, 376}, SIMPLE_LIST_FOREGROUND);
}

} // namespace kelm
