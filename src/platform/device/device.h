#pragma once

#include "base/action.h"
#include "base/types.h"

/// What the desktop does for the game. The window's host supplies it through `Hooks`; without a window the
/// clipboard lives in memory and addresses are only logged.
namespace kelm::Device {

struct Hooks {
    Func<string()> GetClipboardText{};
    Action<const string&> SetClipboardText{};
    /// Hands an address to the browser, without a shell; false when no browser could be started.
    Func<bool(const string&)> OpenUrl{};
};
void SetHooks(Hooks hooks);

string ClipboardText();
void SetClipboardText(const string& text);

/// Opens an http or https address in the browser. Anything else is refused with a warning, giving false, and
/// so is an address that the desktop has no browser for. The browser takes the player away from the game, as
/// a phone's puts its application in the background: the game is paused until the player comes back.
bool OpenUrl(const string& url);
/// Whether the player was sent to the browser and has not come back to the game yet.
bool IsInBrowser();
/// The host's word that the player is back in the game's window: the game that the browser paused goes on.
void ReturnFromBrowser();

/// The machine's name, and its system's name and version, for reports.
string Name();
string OperatingSystem();
/// The computer's product name as its firmware gives it, or "PC" where it gives none.
string Model();

} // namespace kelm::Device
