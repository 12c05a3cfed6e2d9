#pragma once

#include "base/action.h"

namespace kelm {

/// Says that some work is under way, for the connecting indicator. It is set for as long as the completion
/// that `Until` gives is pending, so work that is abandoned does not leave it set.
///
///     BusyFlag loading;
///     task.Play(loading.Until(onCompleted));
class BusyFlag {
public:
    bool IsSet() const { return m_pending.UseCount() > 1; }

    /// For the return to the title: stops counting whatever is still pending.
    void Clear() { m_pending = New<Token>(); }

    /// Clears the flag, then calls `onCompleted`.
    Action<> Until(Action<> onCompleted = {}) {
        return [pending = m_pending, onCompleted]() mutable {
            pending = nullptr;
            onCompleted();
        };
    }

private:
    struct Token {};

    Ptr<Token> m_pending = New<Token>();
};

} // namespace kelm
