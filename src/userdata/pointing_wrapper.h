#pragma once

#include "base/ptr.h"

namespace kelm {

/// A client record that points at the payload it wraps and shares it with whoever else holds that payload: a
/// write there shows here. `Set` points it at another payload, without copying.
template <class Payload>
class PointingWrapper {
public:
    PointingWrapper() = default;
    explicit PointingWrapper(Payload data) : m_data(New<Payload>(std::move(data))) {}
    explicit PointingWrapper(Ptr<Payload> data) : m_data(std::move(data)) {}

    const Payload& Data() const { return *m_data; }
    void Set(Ptr<Payload> data) { m_data = std::move(data); }
    /// Points at a payload of its own made of `data`.
    void Set(Payload data) { Set(New<Payload>(std::move(data))); }

protected:
    Ptr<Payload> m_data = New<Payload>();
};

} // namespace kelm
