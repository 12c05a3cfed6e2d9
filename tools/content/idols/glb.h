#pragma once

#include "idols/figure.h"

namespace kelm::content {

/// The keys of one property of one node, relative to its parent.
struct Channel {
    enum class Property { Position, Rotation, Scale };

    int node;
    Property property;
    List<float> times;
    List<Vec4> values; ///< A rotation is (x, y, z, w).
};

struct Clip {
    string name;
    List<Channel> channels;
};

/// The figure and its clips as a binary glTF 2.0 file, mirrored into that format's axes.
string EncodeGlb(const Figure& figure, const List<Clip>& clips = {});

} // namespace kelm::content
