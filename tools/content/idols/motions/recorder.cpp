/*
 * Gathers keys into channels and thins them at the end. BeginFrame goes back to the first channel
 * and each Move, Rotate or Scale takes the next, so a channel is known by its turn and not by its
 * name.
 */
#include "idols/motions/clips.h"

namespace kelm::content {
namespace {

/// Whether the keys between the two can be left out.
bool IsStraight(const Channel& channel, int first, int last) {
    // Positions are lengths, while rotations and scales are plain numbers, so each has its own
    // tolerance.
    const float tolerance = channel.property == Channel::Property::Position ? 0.0002f : 0.0015f;
    for (int i = first + 1; i < last; ++i) {
        const float t =
            (channel.times[i] - channel.times[first]) / (channel.times[last] - channel.times[first]);
        if (glm::distance(glm::mix(channel.values[first], channel.values[last], t), channel.values[i]) >
            tolerance)
            return false;
    }
    return true;
}

Channel Thinned(const Channel& channel) {
    Channel thin{channel.node, channel.property, {}, {}};
    const int last = channel.times.Count() - 1;
    for (int i = 0, kept = 0; i <= last; ++i) {
        // Drops a key if all since the last one kept lie on the line to the next. Of 0, 1, 2, 2 at
        // even times, the 1 goes and the rest stay.
        if (i != 0 && i != last && IsStraight(channel, kept, i + 1)) continue;
        thin.times.push_back(channel.times[i]);
        thin.values.push_back(channel.values[i]);
        kept = i;
    }
    return thin;
}

} // namespace

void Recorder::BeginFrame(float seconds) {
    m_seconds = seconds;
    m_next = 0;
}

Channel& Recorder::NextChannel(string_view node, Channel::Property property) {
    // Channels are made in the first frame; later, node and property are not looked at.
    if (m_next == m_channels.Count()) m_channels.push_back({m_skeleton.Find(node), property, {}, {}});
    // The caller must add exactly one value to match this time.
    m_channels[m_next].times.push_back(m_seconds);
    return m_channels[m_next++];
}

void Recorder::Move(string_view node, Vec3 offset) {
    Channel& channel = NextChannel(node, Channel::Property::Position);
    const Node& rest = m_skeleton.nodes[channel.node];
    // Node positions share one space, so the parent's is subtracted to get a local offset.
    const Vec3 parent = rest.parent < 0 ? m_skeleton.origin : m_skeleton.nodes[rest.parent].position;
    channel.values.emplace_back(rest.position - parent + offset, 0);
}

void Recorder::Rotate(string_view node, Quat rotation) {
    List<Vec4>& values = NextChannel(node, Channel::Property::Rotation).values;
    const Vec4 value = glm::normalize(Vec4(rotation.x, rotation.y, rotation.z, rotation.w));
    // A quaternion and its negative are the same rotation. Taking the sign nearer the last key
    // keeps blends on the short way round.
    values.push_back(!values.empty() && glm::dot(value, values.back()) < 0 ? -value : value);
}

void Recorder::Scale(string_view node, Vec3 scale) {
    NextChannel(node, Channel::Property::Scale).values.emplace_back(scale, 0);
}

Clip Recorder::Finish(string name) {
    Clip clip{std::move(name), {}};
    for (const Channel& channel : m_channels) clip.channels.push_back(Thinned(channel));
    return clip;
}

} // namespace kelm::content
