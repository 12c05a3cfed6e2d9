#pragma once

#include "core/scene/cachable_behaviour.h"

namespace kelm {

/// Objects of a layout that a screen switches on together, once it is set up. Missing ones are skipped.
struct ActiveObjectList {
    List<Ref<SceneObject>> mList;

    void Active() const {
        for (const Ref<SceneObject>& object : mList) SetActiveIfNotNull(object, true);
    }

    KELM_FIELDS(mList)
};

/// The same, switched off.
struct DeactiveObjectList {
    List<Ref<SceneObject>> mList;

    void Deactive() const {
        for (const Ref<SceneObject>& object : mList) SetActiveIfNotNull(object, false);
    }

    KELM_FIELDS(mList)
};

} // namespace kelm
