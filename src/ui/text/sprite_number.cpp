/*
 * Writes an int as text and deals its characters out to the child sprites, matched from the right.
 * Each sprite shown gets the type's name prefix plus its character; the others are switched off.
 */
#include "ui/text/sprite_number.h"

#include "base/error.h"

#include "core/format.h"
#include "core/scene/scene_object_utils.h"
#include "master/texts/enum_string.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/sprite.h"

namespace kelm {

KELM_COMPONENT(UISpriteNumber)

void UISpriteNumber::Init() {
    if (std::exchange(m_isInit, true)) return;
    m_list = GetComponentsInChildrenWithoutSelf<Sprite>(GetSceneObject(), true);
    // Names compare as text, so "digit10" sorts before "digit2"; numbered names need equal lengths
    // to keep their order.
    std::ranges::stable_sort(m_list, {},
                             [](const Ref<Sprite>& digit) -> const string& { return digit->Name(); });
    m_uiGrid = GetComponent<Grid>();
}

void UISpriteNumber::SetValue(int value) {
    Init();
    const int count = m_list.Count();
    const string text = ZeroFill(value, m_isZeroFill ? count : 1);
    const string prefix = ToNumberSpriteName(m_type);
    for (int i = 0; i < count; ++i) {
        // With 4 sprites and "27" the indices run -2, -1, 0, 1, so the first two are hidden. With
        // 2 sprites and "1234" they are 2 and 3, which shows "34".
        const int index = i + static_cast<int>(text.size()) - count;
        m_list[i]->SetActive(index >= 0);
        if (index >= 0) m_list[i]->SetSpriteName(prefix + text[static_cast<size_t>(index)]);
    }
    if (!m_uiGrid) return;
    m_uiGrid->Reposition();
    CallWaitForEndOfFrame(Weak(this, [this] {
        // Tested again, as this runs later, at the end of the frame.
        if (m_uiGrid) m_uiGrid->Reposition();
    }));
}

float UISpriteNumber::Right() const {
    const Ref<Sprite>* rightmost = nullptr;
    for (const Ref<Sprite>& digit : m_list) {
        if (!digit->IsActiveSelf()) continue;
        if (!rightmost || digit->GetLocalPositionX() > (*rightmost)->GetLocalPositionX()) rightmost = &digit;
    }
    if (!rightmost) Throw(ErrorKind::InvalidOperation, "UISpriteNumber::Right: no digit is shown");
    return (*rightmost)->GetLocalRight();
}

} // namespace kelm
