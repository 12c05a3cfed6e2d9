#pragma once

#include "build.h"
#include "idols/recipe.h"

namespace kelm::content {

/// Writes the clips and controllers, for body and face, of one element of Idol/Recipes/motions.xml.
void WriteMotion(const Recipe& motion, const Recipe& poses, const Recipe& moves, const Output& output);

} // namespace kelm::content
