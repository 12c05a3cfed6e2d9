#pragma once

#include "core/task.h"

namespace kelm {

/// Logs the player in, once between two visits to the title.
namespace SystemInitializer {

/// For a scene that is started directly: asks nothing, and makes up a name for a new player.
void Load();
/// Plays one of the two logins, and then waits for the sound system. Completes at once when loaded.
void Load(const Step& onlineTask, const Step& offlineTask, Action<> onCompleted);
bool IsLoaded();
void Dispose();

} // namespace SystemInitializer

/// Steps that the title's login and a direct start have in common.
namespace LoginSteps {

void CreateUserAndLogin(Action<> next);
void LoadPlayer(Action<> next);
void SyncClock(Action<> next);
/// A course that the tutorial left suspended is deleted.
void CheckTutorial(Action<> next);
/// The whole login without a server.
void PlayOffline(Action<> onCompleted);

} // namespace LoginSteps
} // namespace kelm
