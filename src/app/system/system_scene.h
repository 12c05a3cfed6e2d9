#pragma once

#include "ui/buttons/check_box.h"
#include "ui/lists/select_icon_anim_data.h"
#include "ui/slides/slide_mover.h"

namespace kelm::SystemScene {

// The persistent scene of the shared popups, which their own headers open. It also shows the notices of
// achieved missions as they come in, and gives the widgets across the game the timings of its scene data.

/// Destroys it, for the return to the title. The next start loads it again.
void Clear();

/// The timings that the system scene has given, or their defaults before it.
const kelm::CheckBoxAnimData& CheckBoxAnimData();
void SetCheckBoxAnimData(const kelm::CheckBoxAnimData& data);
const kelm::SelectIconAnimData& SelectIconAnimData();
void SetSelectIconAnimData(const kelm::SelectIconAnimData& data);
const kelm::SimpleMenuSlideData& SimpleMenuSlideData();
void SetSimpleMenuSlideData(const kelm::SimpleMenuSlideData& data);
const kelm::SimpleMenuSlideData& ThreeDMenuSlideData();
void SetThreeDMenuSlideData(const kelm::SimpleMenuSlideData& data);

} // namespace kelm::SystemScene
