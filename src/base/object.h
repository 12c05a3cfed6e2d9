#pragma once

#include "base/ptr.h"

namespace kelm {

namespace detail {

/// Watches a value without keeping it.
class Watch {
public:
    Watch() = default;
    explicit Watch(Counts* counts) : m_counts(counts) {
        if (counts) ++counts->weak;
    }
    Watch(const Watch& other) : Watch(other.m_counts) {}
    Watch& operator=(Watch other) noexcept {
        std::swap(m_counts, other.m_counts);
        return *this;
    }
    ~Watch() {
        if (m_counts) Release(m_counts);
    }

    bool IsAlive() const { return m_counts && m_counts->isAlive; }
    Counts* Get() const { return m_counts; }

    /// A share in the value; none once it is being deleted, or when `New` did not make it.
    Share Pin() const { return Share(m_counts && m_counts->strong > 0 ? m_counts : nullptr); }

    static void Release(Counts* counts);

private:
    Counts* m_counts = nullptr;
};

} // namespace detail

/// The base of everything that a `Ref`, `Weak` or `Keep` can point at.
///
/// An object has two ends. It is *destroyed* when its owner says so (`MarkDestroyed`): from then on
/// references to it test false. Its memory goes with the last `Ptr` or `Keep`. An object on the stack
/// or inside another one works too, but cannot be kept: `Keep` then behaves like `Weak`.
class Object {
public:
    Object();
    /// A copy is another object: references go on pointing at the original.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    /// The object's own text, for log lines and member dumps; by default the name of its class.
    virtual string OwnText() const;

    /// Unique among the objects of a run; a copy has one of its own.
    i32 GetInstanceID() const { return m_instanceId; }

    bool IsDestroyed() const { return !m_counts->isAlive; }
    void MarkDestroyed() { m_counts->isAlive = false; }

    detail::Counts* LifeCounts() const { return m_counts; }

private:
    detail::Counts* m_counts;
    i32 m_instanceId;
};

/// Shares the ownership of an object that `New` made; empty for null. Not for use in a constructor.
template <class T>
Ptr<T> PtrTo(T* object) {
    if (!object) return nullptr;
    detail::Counts* counts = object->LifeCounts();
    if (counts->strong == 0) Throw(ErrorKind::InvalidOperation, "this object is not shared");
    return {object, detail::Share(counts)};
}

} // namespace kelm
