#include "ui/text/sprite_number.h"

#include "core/format.h"
#include "core/scene/scene_object_utils.h"
#include "master/texts/enum_string.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/sprite.h"

namespace kelm {

KELM_COMPONENT(UISpriteNumber)

List<Ref<Sprite>> UISpriteNumber::Digits() const {
    List<Ref<Sprite>> digits = GetComponentsInChildrenWithoutSelf<Sprite>(GetSceneObject(), true);
    std::ranges::stable_sort(digits, {},
                             [](const Ref<Sprite>& digit) -> const string& { return digit->Name(); });
    return digits;
}

void UISpriteNumber::SetValue(i64 value) {
    const List<Ref<Sprite>> digits = Digits();
    const int count = static_cast<int>(digits.size());
    const string text = ZeroFill(value, m_isZeroFill ? count : 1);
    const string prefix = ToNumberSpriteName(m_type);
    for (int i = 0; i < count; ++i) {
        const int index = i + static_cast<int>(text.size()) - count;
        digits[i]->SetActive(index >= 0);
        if (index >= 0) digits[i]->SetSpriteName(prefix + text[static_cast<size_t>(index)]);
    }
    // Once is enough: sprites take their sizes as their names are set, so the grid is right at once and needs
    // no second pass on the next frame.
    if (const Ref<Grid> grid = GetComponent<Grid>()) grid->Reposition();
}

float UISpriteNumber::Right() const {
    optional<float> right;
    for (const Ref<Sprite>& digit : Digits()) {
        if (digit->IsActiveSelf()) right = std::max(right, optional(digit->GetLocalRight()));
    }
    return right.value_or(0);
}

} // namespace kelm
