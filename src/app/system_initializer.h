#pragma once

#include "base/event.h"
#include "base/object.h"
#include "core/task.h"

namespace kelm {

/// One operation that calls back when it is done: a start task of the login.
class ISimpleTask {
public:
    virtual ~ISimpleTask() = default;
    virtual void Play(Action<> onCompleted) = 0;
};

/// The start of a scene that was started directly, against the server: it asks nothing, and makes up a name
/// for a new player.
class OnlineTask final : public ISimpleTask, public Object {
public:
    void Play(Action<> onCompleted) override;
    /// The answer of the last run.
    bool IsExistPlayer() const { return m_isExistPlayer; }

private:
    bool m_isExistPlayer = false;
};

/// The same without a server: every request is answered here.
class OfflineTask final : public ISimpleTask {
public:
    void Play(Action<> onCompleted) override;
};

/// Logs the player in, once between two visits to the title. The local system scene owns the one there is.
class SystemInitializer {
public:
    /// With the two tasks above.
    void Load(Action<> onCompleted = {});
    /// Plays one of the two tasks, by the server type, and then waits for the sound system. Completes at once
    /// when loaded. Nothing notes a load under way: a second call before the first completes plays a task
    /// again.
    void Load(ISimpleTask& onlineTask, ISimpleTask& offlineTask, Action<> onCompleted);
    bool IsLoaded() const { return m_state->isLoaded; }
    void SetIsLoaded(bool isLoaded) { m_state->isLoaded = isLoaded; }
    /// The next `Load` plays again; one that is under way no longer counts.
    void Dispose() { m_state = New<State>(); }

    /// Resets the static state of everybody, for a start at the attention or the title scene. The program's
    /// start-up supplies the list, in order.
    static void SetClearList(std::span<void (*const)()> clears);
    static void Clear();
    /// Subscribes the player's managers to the replies and pushes, once for the process. The program's
    /// start-up supplies the list.
    static void SetRegisterNotifyList(std::span<void (*const)()> registrations);
    static void RegisterNotify();

private:
    struct State {
        bool isLoaded = false;
    };

    OfflineTask m_offlineTask;
    OnlineTask m_onlineTask;
    /// Shared with the load under way, which a `Dispose` leaves to itself.
    Ptr<State> m_state = New<State>();
    static inline bool m_isRegisterEvent = false;
};

/// Steps that the title's login and a direct start have in common.
namespace LoginSteps {

void CreateUserAndLogin(Action<> next);
void LoadPlayer(Action<> next);
void SyncClock(Action<> next);
/// A course that the tutorial left suspended is deleted.
void CheckTutorial(Action<> next);
/// The name of a player who is created without being asked: the device's, or a stand-in, with the month and
/// the day, cut to the longest name allowed.
string DefaultPlayerName();
/// Sets the frame rate for menus, then calls on: the end of every login.
Action<> AtMenuRate(Action<> onCompleted);
/// The whole login without a server.
void PlayOffline(Action<> onCompleted);

} // namespace LoginSteps
} // namespace kelm
