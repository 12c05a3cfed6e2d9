/*
 * Holds the out-of-line parts of callbacks: binding to an owner, and freeing the shared closure.
 */
#include "base/action.h"

namespace kelm::detail {

Binding::Binding(const Object* owner, bool keeps)
    : owner(owner), watch(owner->LifeCounts()), share(keeps ? watch.Pin() : Share()) {}

Closure::~Closure() = default;

void Callback::Release() {
    // The count is not atomic, so copies of one callback must stay on one thread.
    if (--m_closure->uses == 0) delete m_closure;
}

} // namespace kelm::detail
