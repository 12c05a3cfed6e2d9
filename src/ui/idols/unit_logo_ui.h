#pragma once

#include "core/scene/cachable_behaviour.h"

namespace kelm {

class Sprite;
struct UnitMst;

/// A unit's emblem, in one of the three sizes that the atlas draws: "unitemblem_l_001", "unitemblem_m_001"
/// and "unitemblem_001" for unit 1. Each call takes the picture's own size; a layout scales the object to
/// fit. An id that has no emblem leaves the sprite blank with a warning.
class UnitLogoUI : public CachableBehaviour {
public:
    void SetLargeSize(u32 unitId);
    void SetLargeSize(const Ptr<UnitMst>& unitMst);
    void SetMiddleSize(u32 unitId);
    void SetMiddleSize(const Ptr<UnitMst>& unitMst);
    void SetDefaultSize(u32 unitId);
    void SetDefaultSize(const Ptr<UnitMst>& unitMst);

private:
    /// The sprite on the same object.
    Ref<Sprite> m_baseUI;

    KELM_FIELDS(m_baseUI)
};

/// For an emblem that a layout may leave out, or that is gone: each does nothing without one.
namespace UnitLogUIExt {

void SetLargeSizeIfNotNull(const Ref<UnitLogoUI>& logo, u32 unitId);
void SetLargeSizeIfNotNull(const Ref<UnitLogoUI>& logo, const Ptr<UnitMst>& unitMst);
void SetMiddleSizeIfNotNull(const Ref<UnitLogoUI>& logo, u32 unitId);
void SetMiddleSizeIfNotNull(const Ref<UnitLogoUI>& logo, const Ptr<UnitMst>& unitMst);
void SetDefaultSizeIfNotNull(const Ref<UnitLogoUI>& logo, u32 unitId);
void SetDefaultSizeIfNotNull(const Ref<UnitLogoUI>& logo, const Ptr<UnitMst>& unitMst);

} // namespace UnitLogUIExt

} // namespace kelm
