#pragma once

#include "base/error.h"

#include <utility>

namespace kelm {

/// A call of a door that needs its screen's code. The door holds the slot and the call that callers use;
/// the screen fills the slot at start-up, in a statement beside that code:
///
///     inline ScreenCall<int()> topicMax{"TopicsDoor::TopicMax"};        // in the door's header
///     inline int TopicMax() { return topicMax(); }
///
///     KELM_SCREEN_CALL(TopicsDoor::topicMax, [] { return topics::topicMax; });   // in the screen's file
///
/// A door's call that needs only the layers below is written in the door instead. The slot starts empty
/// before any start-up code runs, so a statement of another file may fill it at any time; calling it
/// unfilled throws, naming the call: the program does not link the screen (a test fills it with a fake).
template <typename Signature>
class ScreenCall;

template <typename R, typename... Args>
class ScreenCall<R(Args...)> {
public:
    using Function = R (*)(Args...);

    constexpr explicit ScreenCall(const char* name) : m_name(name) {}
    ScreenCall(const ScreenCall&) = delete;
    ScreenCall& operator=(const ScreenCall&) = delete;

    R operator()(Args... args) const {
        if (!m_function)
            Throw(ErrorKind::InvalidOperation, "{} is called, but no screen has filled it", m_name);
        return m_function(std::forward<Args>(args)...);
    }

    /// For the screen, at start-up, and for a test; returns what was there, so a test can put it back.
    Function Fill(Function function) { return std::exchange(m_function, function); }
    bool IsFilled() const { return m_function != nullptr; }

private:
    const char* m_name;
    Function m_function = nullptr;
};

#define KELM_SCREEN_CALL_NAME2(line) screenCall##line
#define KELM_SCREEN_CALL_NAME(line) KELM_SCREEN_CALL_NAME2(line)
/// Fills a door's `ScreenCall` at start-up with `function`, a function or a lambda without captures.
#define KELM_SCREEN_CALL(slot, ...)                                                                          \
    [[maybe_unused]] static const bool KELM_SCREEN_CALL_NAME(__LINE__) = ((slot).Fill(__VA_ARGS__), true)

} // namespace kelm
