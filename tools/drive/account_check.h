#pragma once

#include "base/types.h"

namespace kelm::drive {

/// Throws unless the game and the server in `serverFolder` agree on what the player owns, which it gives as
/// a line of text. Empty when nobody is logged in.
string CheckAccount(const string& serverFolder);

} // namespace kelm::drive
