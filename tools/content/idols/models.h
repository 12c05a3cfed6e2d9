#pragma once

#include "idols/figure.h"
#include "idols/recipe.h"

#include <set>

namespace kelm::content {

/// The values in an idol's row of cast/looks.csv that are words, such as "bob" and "ribbon".
using Traits = std::set<string, std::less<>>;

// `library` is the file that holds the recipe, and `ornaments` the file of shared shapes.

Figure MakeCostume(const Recipe& costume, const Recipe& library, const Recipe& ornaments);
Figure MakeHair(const Recipe& library, const Recipe& ornaments, const Traits& traits, string_view material);
Figure MakeFace(const Traits& traits, string_view skinMaterial, string_view featuresMaterial);
/// A rigid piece in the axes of the bone that it goes on.
Figure MakeAccessory(const Recipe& accessory, const Recipe& library, const Recipe& ornaments);

} // namespace kelm::content
