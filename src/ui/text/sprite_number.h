#pragma once

#include "core/enums/ui_sprite_number_type.h"
#include "core/scene/cachable_behaviour.h"

namespace kelm {

class Grid;
class Sprite;

/// A number shown by the sprites below its object, a digit each in the order of their names. It is aligned to
/// the last sprite, and one that is too long loses its first digits. A grid on the object arranges those in
/// use.
class UISpriteNumber : public CachableBehaviour {
public:
    /// Takes the digits and the grid there are now. Once; also when created.
    void Init();
    void SetValue(int value);
    /// Shown as the int of the same bits.
    void SetValue(unsigned value) { SetValue(static_cast<int>(value)); }
    /// The local right edge of the rightmost digit in use (the first of equals). Throws when no digit is
    /// shown.
    float Right() const;

protected:
    void OnCreate() override { Init(); }

private:
    UISpriteNumberType m_type = UISpriteNumberType::PRODUCER_LEVEL;
    bool m_isZeroFill = false;
    /// The digits, the first the most significant.
    List<Ref<Sprite>> m_list;
    OptionalRef<Grid> m_uiGrid;
    bool m_isInit = false;

    KELM_FIELDS(m_type, m_isZeroFill)
};

inline void SetValueIfNotNull(const Ref<UISpriteNumber>& number, int value) {
    if (number) number->SetValue(value);
}
inline void SetValueIfNotNull(const Ref<UISpriteNumber>& number, unsigned value) {
    if (number) number->SetValue(value);
}

} // namespace kelm
