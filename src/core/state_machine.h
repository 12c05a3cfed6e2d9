#pragma once

#include "base/list.h"

#include <memory>

namespace kelm {

/// One state of a `StateMachine`. Every hook is handed the machine's owner.
template <class Owner>
class IState {
public:
    virtual ~IState() = default;
    virtual void Begin(Owner&) {}
    virtual void Update(Owner&) {}
    virtual void LateUpdate(Owner&) {}
    virtual void End(Owner&) {}
};

/// A table of states numbered 0 to `count` - 1 by `Id` (an integer or an enum), driven by its owner's frames.
/// A switch asked for inside a hook happens at once.
template <class Owner, class Id = int>
class StateMachine {
public:
    StateMachine(Owner& owner, int count) : m_owner(owner), m_states(count) {}

    void Add(Id id, std::shared_ptr<IState<Owner>> state) {
        m_states[static_cast<int>(id)] = std::move(state);
    }

    /// Ends the current state and begins the new one, even when they are the same. An empty slot leaves the
    /// machine idle.
    void SetState(Id id) {
        auto next = m_states[static_cast<int>(id)];
        m_id = id;
        Call(&IState<Owner>::End);
        m_current = std::move(next);
        Call(&IState<Owner>::Begin);
    }

    /// The state last asked for; 0 before the first switch.
    Id GetState() const { return m_id; }

    void Update() { Call(&IState<Owner>::Update); }
    void LateUpdate() { Call(&IState<Owner>::LateUpdate); }

    /// Ends the current state for good.
    void Destroy() { Call(&IState<Owner>::End); }

private:
    void Call(void (IState<Owner>::*hook)(Owner&)) {
        if (const auto state = m_current) ((*state).*hook)(m_owner);
    }

    Owner& m_owner;
    List<std::shared_ptr<IState<Owner>>> m_states;
    std::shared_ptr<IState<Owner>> m_current;
    Id m_id{};
};

template <class Owner, class Id = int>
using CStateManager = StateMachine<Owner, Id>;

} // namespace kelm
