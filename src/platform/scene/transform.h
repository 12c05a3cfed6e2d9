#pragma once

// `Transform` is declared with `Component`, and its operations in `SceneNode`.
#include "platform/scene/component.h"
