#pragma once

#include "platform/scene/scenes.h"

namespace kelm {

/// For a component of a persistent scene that everybody reaches through static functions.
template <class T>
class SharedInstance {
public:
    static void SetInstance(const Ref<T>& instance) { m_instance = instance; }
    /// Forgets the registered one if it is `instance`, as it goes.
    static void UnsetInstance(const T* instance) {
        if (m_instance.Get() == instance) m_instance = {};
    }

    /// The one that was registered, or else the first in any scene. Empty if there is none.
    static Ref<T> Instance() {
        if (!m_instance) {
            const List<Ref<T>> all = Scenes::FindComponents<T>(true);
            if (!all.empty()) m_instance = all.front();
        }
        return m_instance;
    }

protected:
    /// The registered one alone, with no search: empty until something registers it. The dialogs that one
    /// persistent scene holds for everybody reach theirs this way, so a copy elsewhere never stands in.
    static const Ref<T>& RegisteredInstance() { return m_instance; }
    /// The registered one, or else the first in any scene, which is not kept.
    static Ref<T> FoundInstance() {
        if (m_instance) return m_instance;
        const List<Ref<T>> all = Scenes::FindComponents<T>(true);
        return all.empty() ? Ref<T>() : all.front();
    }

private:
    static inline Ref<T> m_instance;
};

} // namespace kelm
