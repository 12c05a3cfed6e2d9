/*
 * Makes the counts that outlive an object, and ends a value's life when its last share goes.
 */
#include "base/object.h"

#include "base/type_info.h"

#include <atomic>

namespace kelm {

namespace {
std::atomic<i32> lastInstanceId = 0;
}

Object::Object() : m_counts(new detail::Counts{.isObject = true}), m_instanceId(++lastInstanceId) {}

Object::~Object() {
    MarkDestroyed();
    detail::Watch::Release(m_counts);
}

string Object::OwnText() const {
    return TypeName(typeid(*this));
}

namespace detail {

void Watch::Release(Counts* counts) {
    if (--counts->weak == 0) delete counts;
}

void DeleteValue(Counts* counts) {
    // Read first, because the destructor that the deleter runs gives up the value's weak count and
    // may free `counts`.
    const bool isObject = counts->isObject;
    counts->isAlive = false;
    counts->deleter(counts->value);
    if (!isObject) Watch::Release(counts); // An object's destructor has done this.
}

// The object's constructor already made its counts; this only adds the deleter and the first
// share.
Share Adopt(const Object* object, void* value, void (*deleter)(void*)) {
    Counts* counts = object->LifeCounts();
    counts->value = value;
    counts->deleter = deleter;
    return Share(counts);
}

Share Adopt(const void*, void* value, void (*deleter)(void*)) {
    return Share(new Counts{.value = value, .deleter = deleter});
}

} // namespace detail
} // namespace kelm
