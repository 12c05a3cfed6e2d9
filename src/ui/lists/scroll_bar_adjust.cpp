#include "ui/lists/scroll_bar_adjust.h"

#include "platform/widgets/slider.h"
#include "platform/widgets/sprite.h"
#include "ui/layout/layout_helpers.h"

namespace kelm {

KELM_COMPONENT(UIScrollBarAdjust)

namespace {

void Lay(const Ref<Sprite>& sprite, Vec2 size, Vec2 position) {
    if (!sprite) return;
    sprite->SetSize(size);
    sprite->SetType(Graphic::Type::Sliced);
    sprite->SetPivot(Pivot::Top);
    sprite->SetLocalPosition(position.x, position.y, sprite->LocalPosition().z);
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
    SetGlobalPosition(bar, {447, 11});
    Lay(background, {8, 374}, {0, 161});
    Lay(foreground ? foreground->GetComponent<Sprite>() : nullptr, {8, 376}, {0, 163});
}

} // namespace kelm
