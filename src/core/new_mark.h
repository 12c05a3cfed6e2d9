#pragma once

#include "base/types.h"

namespace kelm {

/// A record that carries a "new" badge: 1 new, 0 seen. `INewExtensions` in core/ids.h sets and clears it.
class INew {
public:
    virtual ~INew() = default;
    virtual bool IsNew() const = 0;
    virtual void SetIsNew(u8 newFlag) = 0;
};

} // namespace kelm
