#pragma once

#include "base/list.h"

#include <memory>

namespace kelm {

/// One state of a `StateMachine`. Every hook is handed the machine's owner, so a state keeps no reference to
/// it.
template <class Owner>
class IState {
public:
    virtual ~IState() = default;
    /// The state is entered.
    virtual void begin(Owner& that) = 0;
    /// A frame passes while the state is current.
    virtual void update(Owner& that) = 0;
    /// The late part of a frame passes while the state is current.
    virtual void lateUpdate(Owner& that) = 0;
    /// The state is left.
    virtual void end(Owner& that) = 0;
};

/// The core of a state machine: the current state, and the owner that every hook is handed.
template <class Owner>
class CFSM {
public:
    using State = std::shared_ptr<IState<Owner>>;

    explicit CFSM(Owner& arg) : that(arg) {}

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
        if (const State state = m_current) ((*state).*hook)(that);
    }

    State m_current;
    Owner& that;
};

/// A table of states numbered 0 to `max` - 1 by `Id` (an integer or an enum), driven by its owner's frames.
/// A switch asked for inside a hook happens at once.
template <class Owner, class Id = int>
class StateMachine {
public:
    StateMachine(Owner& that, int max) : m_fsm(that), m_state_table(max) {}

    /// Calls no hook, even for the current number.
    void add(Id idx, std::shared_ptr<IState<Owner>> si) {
        m_state_table[static_cast<int>(idx)] = std::move(si);
    }

    /// Ends the current state and begins the new one, even when they are the same. An empty slot leaves the
    /// machine idle. A number outside the table throws once it is stored, with the current state unchanged.
    void setState(Id idx) {
        m_state = idx;
        m_fsm.setState(m_state_table[static_cast<int>(idx)]);
    }

    /// The state last asked for; 0 before the first switch.
    Id getState() const { return m_state; }

    void update() { m_fsm.update(); }
    void lateUpdate() { m_fsm.lateUpdate(); }
    void destroy() { m_fsm.destroy(); }

private:
    CFSM<Owner> m_fsm;
    Id m_state{};
    List<std::shared_ptr<IState<Owner>>> m_state_table;
};

template <class Owner, class Id = int>
using CStateManager = StateMachine<Owner, Id>;

} // namespace kelm
