#pragma once

#include "platform/scene/component.h"

/// What a player would see and could tap, for tests and tools. Needs no window. Screen places are pixels from
/// the bottom left, as `Input::PostTouch` takes them.
namespace kelm::Inspection {

struct Text {
    Ref<SceneObject> object{};
    /// Without mark-up.
    string text{};
    Rect screenRect{};
    /// What a tap on the text hits; empty if nothing.
    Ref<SceneObject> hit{};
    /// Behind something that takes touches and is no part of it, such as a dialog's backdrop.
    bool covered = false;
};

struct Tappable {
    Ref<SceneObject> object;
    /// The first text on or below it that no other tappable below it holds.
    string text;
    Rect screenRect;
    /// A point at which a tap reaches it; none while it is covered.
    optional<Vec2> point;
};

/// The labels and captions that are on screen, back to front.
List<Text> Texts();
/// The enabled colliders and scroll views that are on screen, back to front.
List<Tappable> Tappables();
Ref<SceneObject> HitTest(Vec2 screen);

} // namespace kelm::Inspection
