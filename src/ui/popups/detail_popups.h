#pragma once

namespace kelm::KelmUtils {

/// Closes the card, costume and ability details, as a room does when it is left or starts its live.
void CloseDialogForMultiRoom();

} // namespace kelm::KelmUtils
