#pragma once

#include "core/enums/ui_sprite_number_type.h"
#include "core/scene/cachable_behaviour.h"

namespace kelm {

class Sprite;

/// A number shown by the sprites below its object, a digit each in the order of their names. It is aligned to
/// the last sprite, and one that is too long loses its first digits. A grid on the object arranges those in
/// use.
class UISpriteNumber : public CachableBehaviour {
public:
    void SetValue(i64 value);
    /// The local right edge of the digits in use; 0 if there are none.
    float Right() const;

private:
    List<Ref<Sprite>> Digits() const;

    UISpriteNumberType m_type = UISpriteNumberType::PRODUCER_LEVEL;
    bool m_isZeroFill = false;

    KELM_FIELDS(m_type, m_isZeroFill)
};

inline void SetValueIfNotNull(const Ref<UISpriteNumber>& number, i64 value) {
    if (number) number->SetValue(value);
}

} // namespace kelm
