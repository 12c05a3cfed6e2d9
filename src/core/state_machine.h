#pragma once

#include "base/list.h"

#include <memory>

namespace kelm {

/// One state of a `StateMachine`. Every hook is handed the machine's owner.
template <class Owner>
class IState {
public:
    virtual ~IState() = default;
    virtual void begin(Owner&) {}
    virtual void update(Owner&) {}
    virtual void lateUpdate(Owner&) {}
    virtual void end(Owner&) {}
};

/// The core of a state machine: the current state, and the owner that every hook is handed.
template <class Owner>
class CFSM {
public:
    using State = std::shared_ptr<IState<Owner>>;

    explicit CFSM(Owner& owner) : m_owner(owner) {}

    /// Empty before the first switch and after a switch to an empty state.
    const State& getState() const { return m_current; }
    /// Makes `state` current without calling a hook.
    void _set(State state) { m_current = std::move(state); }

    /// Ends the current state, then begins `state`, even when they are the same.
    void setState(State state) {
        Call(&IState<Owner>::end);
        m_current = std::move(state);
        Call(&IState<Owner>::begin);
    }

    void update() { Call(&IState<Owner>::update); }
    void lateUpdate() { Call(&IState<Owner>::lateUpdate); }
    /// Ends the current state for good; it stays current.
    void destroy() { Call(&IState<Owner>::end); }

private:
    void Call(void (IState<Owner>::*hook)(Owner&)) {
        if (const State state = m_current) ((*state).*hook)(m_owner);
    }

    Owner& m_owner;
    State m_current;
};

/// A table of states numbered 0 to `count` - 1 by `Id` (an integer or an enum), driven by its owner's frames.
/// A switch asked for inside a hook happens at once.
template <class Owner, class Id = int>
class StateMachine {
public:
    StateMachine(Owner& owner, int count) : m_fsm(owner), m_states(count) {}

    /// Calls no hook, even for the current number.
    void add(Id id, std::shared_ptr<IState<Owner>> state) {
        m_states[static_cast<int>(id)] = std::move(state);
    }

    /// Ends the current state and begins the new one, even when they are the same. An empty slot leaves the
    /// machine idle. A number outside the table throws once it is stored, with the current state unchanged.
    void setState(Id id) {
        m_id = id;
        m_fsm.setState(m_states[static_cast<int>(id)]);
    }

    /// The state last asked for; 0 before the first switch.
    Id getState() const { return m_id; }

    void update() { m_fsm.update(); }
    void lateUpdate() { m_fsm.lateUpdate(); }
    void destroy() { m_fsm.destroy(); }

private:
    CFSM<Owner> m_fsm;
    List<std::shared_ptr<IState<Owner>>> m_states;
    Id m_id{};
};

template <class Owner, class Id = int>
using CStateManager = StateMachine<Owner, Id>;

} // namespace kelm
