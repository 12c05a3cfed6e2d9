#pragma once

#include "base/types.h"

#include <fmt/format.h>

/// Where a card's picture lies among the bundled assets, by its CardImageId in card.csv.
namespace kelm::CardImagePath {

/// "Textures/Card/card_{id}.png", with "awake_" before "card" for the awakened card and "_rimless" before
/// ".png" for the picture without its frame.
inline string Of(string_view cardImageId, bool isAwake, bool isRimless) {
    return fmt::format("Textures/Card/{}card_{}{}.png", isAwake ? "awake_" : "", cardImageId,
                       isRimless ? "_rimless" : "");
}

} // namespace kelm::CardImagePath
