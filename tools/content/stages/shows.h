#pragma once

#include "idols/recipe.h"

// Camera work and light shows, as animation controllers. docs/stages.md describes their recipes.

namespace kelm::content {

/// The places of the first unit, at which the cameras are aimed; the places after them are those of a
/// second unit.
inline constexpr int FORMATION = 5;

/// `reach` widens the wide shots, for a larger stage. `places` are where idols stand in any live, from the
/// centre on; the camera aims at the formation's and fails the sequence where it would pass through one of
/// them.
string CameraController(const Recipe& sequence, const Recipe& shots, const List<Vec3>& places, float reach);
string LightController(const Recipe& show, const Recipe& looks);

/// Collects keys, and writes them as the tracks of a state.
class Tracks {
public:
    /// With `isJump` the value before it holds until then.
    void Key(const string& target, const string& property, float seconds, string_view value,
             bool isJump = false) {
        string& keys = m_keys[{target, property}];
        keys +=
            fmt::format("{}{:.3f}: {}{}", keys.empty() ? "" : ", ", seconds, value, isJump ? " Step" : "");
    }
    static string Text(Vec3 value) { return fmt::format("{:.5g} {:.5g} {:.5g}", value.x, value.y, value.z); }
    /// The place of a marker that stands for this value.
    static string Marker(Vec3 value) { return Text(value * Vec3(-0.01f, 0.01f, 0.01f)); }

    string Xml() const {
        string xml;
        for (const auto& [track, keys] : m_keys)
            xml += fmt::format("    <Track target=\"{}\" {}=\"{}\"/>\n", track.first, track.second, keys);
        return xml;
    }

private:
    std::map<std::pair<string, string>, string> m_keys;
};

} // namespace kelm::content
