#pragma once

#include "idols/glb.h"
#include "idols/motions/script.h"

namespace kelm::content {

/// A script in seconds, at its place on the stage.
struct Take {
    string name;
    Script script;
    float beatsPerMinute;
    Vec3 place = {};
    /// Degrees about the vertical that the whole figure turns by, for one who performs towards -z.
    float facing = 0;

    float SecondsAt(float beat) const { return beat * 60 / beatsPerMinute; }
};

Clip BakeBody(const Figure& skeleton, const Take& take);
Clip BakeFace(const Figure& skeleton, const Take& take);

/// Collects a clip frame by frame, leaving out the keys that lie on the way between their neighbours.
class Recorder {
public:
    explicit Recorder(const Figure& skeleton) : m_skeleton(skeleton) {}

    /// Every frame must set the same things in the same order.
    void BeginFrame(float seconds);
    /// From where the node is at rest, in its parent's axes.
    void Move(string_view node, Vec3 offset);
    /// Relative to its parent.
    void Rotate(string_view node, Quat rotation);
    void Scale(string_view node, Vec3 scale);

    Clip Finish(string name);

private:
    Channel& NextChannel(string_view node, Channel::Property property);

    const Figure& m_skeleton;
    List<Channel> m_channels;
    float m_seconds = 0;
    int m_next = 0;
};

} // namespace kelm::content
