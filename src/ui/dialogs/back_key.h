#pragma once

#include "base/action.h"
#include "base/list.h"

/// The stack of those who want the device's back key: scenes, dialogs, a running live. Only the newest is
/// asked.
namespace kelm::MngAndroidBackKey {

/// A handler that answers true has used the key, and the owner's oldest entry leaves the stack. One that
/// answers false, or is gone with its owner, swallows it. An entry stays until its owner removes it.
/// The owner is named by its instance id, or by the object itself, which stands for its id.
void Add(i32 key, Func<bool()> callback);
void Add(const Object* context, Func<bool()> callback);
/// Removes the owner's oldest entry, one at most.
void Remove(i32 key);
void Remove(const Object* context);
int Count();
/// The handlers, oldest first.
kelm::List<Func<bool()>> List();

/// Asks for a press from code, at the next `Update`.
void SetIsPressedVirtual(bool pressed);
/// What makes a press get lost, besides the tap gate and a playing `AnimeEventHandler`: a fade, the
/// connecting indicator, a tutorial message. The program's start-up fills it.
kelm::List<Func<bool()>>& BlockChecks();

/// Offers this frame's press. The local system scene's pump calls it once a frame.
void Update();
/// For the return to the title.
void Clear();

} // namespace kelm::MngAndroidBackKey
