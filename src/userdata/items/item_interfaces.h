#pragma once

#include "base/ptr.h"

namespace kelm {

struct ItemMst;

/// A record that stands for an item: an owned stack, or one that was drawn or dropped.
class IItemData {
public:
    virtual ~IItemData() = default;
    /// Null for an unknown item.
    virtual const Ptr<ItemMst>& Mst() const = 0;
};

} // namespace kelm
