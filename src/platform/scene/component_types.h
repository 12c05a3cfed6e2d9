#pragma once

#include "platform/scene/component_type.h"

namespace kelm {

/// Every registered component class, in no particular order.
List<const ComponentType*> AllComponentTypes();

} // namespace kelm
