#pragma once

#include "base/list.h"
#include "base/math.h"

/// What a player would see on the screen.
namespace kelm::drive::View {

/// Something that a tap would reach now.
struct Target {
    string path;
    List<string> texts; ///< Those written on it.
    Vec2 position;      ///< A point at which the tap lands on it, in pixels.
    Rect area;          ///< Where it takes touches, in pixels.
};

List<Target> Targets();

/// Those of the targets that the tutorial points at: what a highlight lifts above its dimming, and what a
/// tutorial's hand stands by.
List<Target> Pointed(const List<Target>& targets);

/// The target with this text on it, or else the one whose object path ends in it.
optional<Target> Find(const string& name);

/// Where a tap lands on the costume screen's list row that shows the picture of the costume of that name.
optional<Vec2> CostumeRow(const string& costumeName);

/// Whether a visible text contains `text`. Line breaks count as blanks.
bool Shows(const string& text);

/// The scenes, texts and targets, a line each.
string Describe();

/// From design units, with the origin in the middle and y up, to pixels.
Vec2 ToPixels(Vec2 designPosition);

} // namespace kelm::drive::View
