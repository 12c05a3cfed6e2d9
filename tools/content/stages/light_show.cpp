/*
 * Turns the recipe of a light show into the text of an animation controller with a Main and an
 * Idle state. LightController walks the show's children in order and wraps each in a short-lived
 * Cue, which appends its keys to the Tracks of one state. Tracks join keys in the order of the
 * calls without sorting them, so cues must be listed by rising beat.
 */
#include "stages/shows.h"

#include <algorithm>

namespace kelm::content {
namespace {

constexpr float FADE_SECONDS = 0.25f;
constexpr int IDOL_LIGHTS = 10;
/// Tints the idols outside a solo's spotlight.
const Vec3 UNLIT(0.8f, 0.72f, 0.86f);
/// The fields of `LightShow` that a look sets and a cue fades.
constexpr const char* LEVELS[] = {"pulse", "chase", "beams", "swing", "fan", "lasers", "screen", "trim"};

/// A cue's own attributes overrule its look's.
class Cue {
public:
    Cue(const Recipe& cue, const Recipe& looks) : m_cue(cue), m_look(looks.Child("Look", cue.Text("look"))) {}

    float Number(string_view name, float fallback = 0) const {
        return m_cue.Number(name, m_look.Number(name, fallback));
    }

    /// Keys everything that fades.
    void KeyLevels(Tracks& tracks, float seconds) const {
        for (const char* level : LEVELS) tracks.Key("Show", level, seconds, fmt::format("{}", Number(level)));
        // The colours come from the cue itself; a look that sets them changes nothing here.
        tracks.Key("Show", "colorA", seconds, m_cue.Text("a"));
        tracks.Key("Show", "colorB", seconds, m_cue.Text("b"));

        const Vec3 tint = m_cue.Tint("a", Color::White()).ToVec4();
        tracks.Key("StageLight", "pos", seconds,
                   Tracks::Marker(glm::mix(Vec3(1), tint, 0.25f) * Number("house", 1)));
        const List<float> soloists = m_cue.Numbers("solo");
        for (int slot = 1; slot <= IDOL_LIGHTS; ++slot) {
            // Slots count from 1, and a cue without soloists dims none of the ten.
            const bool isLit = soloists.empty() || std::ranges::count(soloists, slot) > 0;
            const Vec3 light =
                glm::mix(Vec3(1), tint, 0.05f) * Number("idols", 1) * (isLit ? Vec3(1) : UNLIT);
            tracks.Key(fmt::format("IdolLight{}", slot), "pos", seconds, Tracks::Marker(light));
            tracks.Key(fmt::format("IdolAlpha{}", slot), "pos", seconds, Tracks::Marker(Vec3(1, 0, 0)));
        }
    }

    /// Keys the cue from one beat to another; it fades in as it begins, or else is there at once.
    void Key(Tracks& tracks, float from, float to, float beatSeconds) const {
        // Stops 2 ms short of the next cue, to keep their keys apart: at 120 bpm, beats 8 to 16
        // run from 4.000 to 7.998 seconds.
        const float start = from * beatSeconds, end = to * beatSeconds - 0.002f;
        // This key ends the fade, which starts from the last levels of the cue before and is cut
        // to the cue's length. Nothing precedes beat 0, so its levels are keyed at 0.
        KeyLevels(tracks, from > 0 ? start + std::min(Number("fade", FADE_SECONDS), end - start) : 0);
        KeyLevels(tracks, end);
        tracks.Key("Show", "pattern", start, fmt::format("{}", Number("pattern")), true);
        for (const auto& [seconds, beat] : {std::pair(start, from), std::pair(end, to)}) {
            tracks.Key("Show", "beat", seconds, fmt::format("{}", beat));
            // The sweep jumps at the start because a new period changes its value there, while the
            // beat runs on evenly from cue to cue.
            tracks.Key("Show", "sweep", seconds, fmt::format("{}", beat / Number("period", 8)),
                       seconds == start);
        }
        tracks.Key("Sparks", "active", start, m_cue.Text("sparks", "false"));
        tracks.Key("Confetti", "active", start, m_cue.Text("confetti", "false"));
    }

private:
    const Recipe& m_cue;
    const Recipe& m_look;
};

} // namespace

string LightController(const Recipe& show, const Recipe& looks) {
    constexpr float IDLE_BEATS = 32;
    const float beatSeconds = 60 / show.Number("bpm", 120);
    Tracks main, idle;
    const List<Recipe>& cues = show.Children();
    for (int i = 0; i < cues.Count(); ++i) {
        // A cue lasts until its successor's beat, and the last one until the show's `beats`. An
        // Opening ignores its own beat and fills the idle beats.
        const float end = i + 1 < cues.Count() ? cues[i + 1].Number("beat") : show.Number("beats");
        if (cues[i].Kind() == "Opening")
            Cue(cues[i], looks).Key(idle, 0, IDLE_BEATS, beatSeconds);
        else
            Cue(cues[i], looks).Key(main, cues[i].Number("beat"), end, beatSeconds);
    }
    // Times are measured in the first state's clip.
    return fmt::format("<Controller>\n  <State name=\"Main\">\n{}  </State>\n"
                       "  <State name=\"Idle\" loop=\"true\">\n{}  </State>\n</Controller>\n",
                       main.Xml(), idle.Xml());
}

} // namespace kelm::content
