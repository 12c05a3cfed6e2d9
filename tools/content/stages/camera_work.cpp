#include "base/text_scan.h"
#include "idols/geometry.h"
#include "stages/shows.h"

namespace kelm::content {
namespace {

constexpr float KEYS_PER_SECOND = 8;
/// Between a shot's last key and the cut.
constexpr float GAP = 0.002f;

/// A line of a sequence: "16 ~face 2".
struct Cut {
    float beat;
    const Recipe* shot;
    int slot; ///< From 1; 0 is the middle of the stage.
    bool isMirrored;
};

List<Cut> ReadCuts(const Recipe& sequence, const Recipe& shots) {
    List<Cut> cuts;
    for (const string_view line : Tokenize(sequence.Body(), ",\n")) {
        const auto words = Tokenize(line);
        if (words.empty()) continue;
        if (words.size() < 2) sequence.Fail(fmt::format("\"{}\" needs a beat and a shot", line));
        const bool isMirrored = words[1].starts_with('~');
        const int slot = words.size() > 2 ? int(glm::clamp(sequence.ToNumber(words[2]), 0.f, 5.f)) : 0;
        cuts.push_back({sequence.ToNumber(words[0]), &shots.Child("Shot", words[1].substr(isMirrored)), slot,
                        isMirrored});
    }
    return cuts;
}

/// Where an idol stands, as the camera must keep out of her: up to above her head, and a little wider than
/// her shoulders.
constexpr float IDOL_HEIGHT = 1.9f, IDOL_RADIUS = 0.4f;

bool IsInsideIdol(Vec3 camera, Vec3 place) {
    return camera.y < place.y + IDOL_HEIGHT &&
           glm::distance(Vec2(camera.x, camera.z), Vec2(place.x, place.z)) < IDOL_RADIUS;
}

/// Keys the rig at share `t` of a shot, and gives where the camera stands.
Vec3 KeyPose(Tracks& tracks, const Cut& cut, Vec3 subject, float reach, float t, float seconds) {
    const Recipe& shot = *cut.shot;
    const bool isCut = t == 0;
    if (shot.Text("ease") == "out") t = 1 - std::pow(1 - t, 3.f);
    if (shot.Text("ease") == "both") t = Ramp(0, 1, t);
    const auto value = [&](string_view name, float fallback) {
        return shot.Has(name) ? Along(shot.Numbers(name), t) : fallback;
    };
    // An idol on the left is seen from the left, so that her neighbours stay out of the way.
    const Side side = SIDES[cut.isMirrored != (subject.x < 0)];
    const float grow = shot.Flag("wide") ? reach : 1;

    const Vec3 target = subject + side({value("x", 0), value("y", 1) * grow, value("z", 0)});
    const float angle = value("angle", 40), width = value("width", 2) * grow;
    const Quat turn = side(Turn({-value("pitch", 0), value("yaw", 0), value("roll", 0)}));
    const Vec3 position = target + turn * FORWARD * (width / 2 / std::tan(glm::radians(angle / 2)));

    const auto key = [&](const char* node, const string& place) {
        tracks.Key(node, "pos", seconds, place, isCut);
    };
    key("CameraPosition", Tracks::Text(position));
    key("UpPosition", Tracks::Text(position + turn * UP));
    key("LookAtPosition", Tracks::Text(target));
    key("ViewAngle", Tracks::Marker({angle, 0, 0}));
    // The closer the shot, the softer what lies behind. Mode 1.5 is 1, safe from rounding.
    if (isCut) key("DofParam", Tracks::Marker({width < 4 ? 0.6f / width : 0, 0, 1.5f}));
    return position;
}

} // namespace

string CameraController(const Recipe& sequence, const Recipe& shots, const List<Vec3>& places, float reach) {
    const List<Vec3> slots(places.begin(), places.begin() + std::min(places.Count(), FORMATION));
    const float beat = 60 / sequence.Number("bpm", 120), length = sequence.Number("beats") * beat;
    const List<Cut> cuts = ReadCuts(sequence, shots);
    Tracks tracks;
    for (int i = 0; i < cuts.Count(); ++i) {
        const Cut& cut = cuts[i];
        const float start = cut.beat * beat,
                    end = i + 1 < cuts.Count() ? cuts[i + 1].beat * beat - GAP : length;
        if (end <= start) sequence.Fail(fmt::format("the shot at beat {} has no length", cut.beat));
        const int steps = int(std::ceil((end - start) * KEYS_PER_SECOND * (cut.shot->Has("ease") ? 3 : 1)));
        for (int step = 0; step <= steps; ++step) {
            const float t = float(step) / steps;
            const Vec3 camera = KeyPose(tracks, cut, cut.slot > 0 ? slots[cut.slot - 1] : Vec3(), reach, t,
                                        glm::mix(start, end, t));
            for (int place = 0; place < places.Count(); ++place)
                if (IsInsideIdol(camera, places[place]))
                    sequence.Fail(fmt::format("the {} shot at beat {} passes through the idol at place {}",
                                              cut.shot->Text("name"), cut.beat, place + 1));
        }
        for (int slot = 1; slot <= slots.Count(); ++slot)
            tracks.Key(fmt::format("HeightOffset{}", slot), "x", start, slot == cut.slot ? "1" : "0", true);
    }
    return fmt::format(R"(<Controller>
  <State name="Main">
{}    <Behaviour type="AnimatorCallback"/>
    <Transition to="End"/>
  </State>
  <State name="End"/>
</Controller>
)",
                       tracks.Xml());
}

} // namespace kelm::content
