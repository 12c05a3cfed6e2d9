/*
 * Draws each frame of the opening as an SVG text and hands the rendered pixels to the movie writer
 * along with the music. WriteOpeningMovie converts a frame number to a time in bars, and Picture
 * builds the scene for that time from layers that append their shapes back to front. No state
 * passes from one frame to the next: motion, fades and even the scattered stars are functions of
 * the time and an index. Changing the tempo therefore stretches the whole film with the music.
 */
#include "sound/opening_movie.h"

#include "common/bitmap.h"
#include "platform/video/movie_writer.h"

#include <algorithm>
#include <fmt/format.h>

namespace kelm::content {
namespace {

// The drawing space. The SVG texts below repeat 1024, 576 and the centre 512 as literals, so these
// can't be changed alone.
constexpr int WIDTH = 1024, HEIGHT = 576, FRAMES_PER_SECOND = 24;
// Applied to the rendering and to the movie's size alike, which gives 896 by 504 pixels.
constexpr double SCALE = 0.875;
constexpr const char* UNIT_COLORS[] = {"#5cc8ff", "#ffc94d", "#ff5c9a", "#b48cff", "#5fe3b0"};

/// 0 before `from`, 1 after `to`, and eased between.
double Ramp(double value, double from, double to) {
    // `from` must be less than `to`. A quarter of the way gives 0.16 and halfway gives 0.5, with
    // no jump in speed at either end.
    const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

/// A fixed scatter over 0..1.
double Scatter(int index, double salt) {
    // The same index and salt give the same number in every frame, so stars keep their places.
    // Another salt gives an unrelated number for the same index. Subtracting the floor brings
    // negative values into the range too.
    const double value = std::sin(index * 12.9898 + salt * 78.233) * 43758.5453;
    return value - std::floor(value);
}

// The path is a four-pointed star of radius 1, so `size` is its radius in the picture. The lower
// limit keeps the printed scale from becoming 0.00.
string Sparkle(double x, double y, double size, string_view color, double opacity) {
    return fmt::format(
        R"svg(<path d="M0-1Q.15-.15 1 0Q.15 .15 0 1Q-.15 .15-1 0Q-.15-.15 0-1" fill="{}" opacity="{:.2f}"
        transform="translate({:.1f} {:.1f}) scale({:.2f})"/>)svg",
        color, opacity, x, y, std::max(size, 0.01));
}

string Text(string_view text, double y, double size, double opacity, string_view style = R"(fill="#fff")") {
    // An invisible text adds no element at all. Callers may pass an opacity of 0 for times outside
    // a caption's span.
    if (opacity <= 0) return {};
    return fmt::format(
        R"(<text x="512" y="{:.1f}" font-size="{:.1f}" fill-opacity="{:.2f}" {} text-anchor="middle"
        font-family="'M PLUS 2'" font-weight="800">{}</text>)",
        y, size, opacity, style, text);
}

// Each of the following draws one layer at a time in bars.

string Sky(double bars) {
    string svg = R"svg(<rect width="1024" height="576" fill="url(#sky)"/>)svg";
    for (int i = 0; i < 60; ++i) {
        // The stars climb 160 units while the stage rises. The extra HEIGHT keeps the sum
        // positive, at least 416, so that `fmod` wraps a star leaving the top round to the bottom.
        const double y = std::fmod(Scatter(i, 2) * HEIGHT + HEIGHT - 160 * Ramp(bars, 1.4, 2.2), HEIGHT);
        // The product of two scattered numbers favours small values, so big stars are rare.
        svg += Sparkle(Scatter(i, 1) * WIDTH, y, 3 + 8 * Scatter(i, 3) * Scatter(i, 4), "#fff",
                       0.55 + 0.4 * std::sin(bars * 7 + i));
    }
    // The shooting star isn't clamped: it starts left of the picture and passes the right edge at
    // about bar 1.34. Its tail slopes like its path, 49 in 300 against 230 in 1400.
    const double flight = (bars - 0.2) / 1.5, x = -40 + 1400 * flight, y = 40 + 230 * flight;
    svg += fmt::format(
        R"svg(<path d="M0-6L-300-49L-2 6Z" fill="#ffe9a8" fill-opacity="0.6" transform="translate({:.1f} {:.1f})"/>)svg",
        x, y);
    return svg + Sparkle(x, y, 28, "#ffe9a8", 1);
}

string Idol(int index, double bars) {
    // The body sways twice a bar, and the absolute value below makes it hop four times. The figure
    // is drawn with its feet at the origin, so it scales and leans from the floor. The one in the
    // middle, index 2, is the largest and the outer two are the smallest.
    const double beat = bars * TAU * 2, sway = std::sin(beat),
                 size = index == 2       ? 1.2
                        : index % 4 == 0 ? 0.95
                                         : 1.05;
    const char* hair = index % 2 == 0
                           ? "M-18-168Q-52-170-42-112Q-28-130-20-150M18-168Q52-170 42-112Q28-130 20-150"
                           : "M-23-158Q-32-112-22-104H22Q32-112 23-158";
    return fmt::format(
        R"svg(<g transform="translate({:.1f} {:.1f}) scale({}) rotate({:.1f})" fill="#221a4d" stroke-linecap="round">
        <path d="M-9-58L-13-2M9-58L15-2" stroke="#221a4d" stroke-width="11"/>
        <path d="M-13-122l-24 20l20 14" fill="none" stroke="#221a4d" stroke-width="8" stroke-linejoin="round"/>
        <path d="M0 0L16-26L20-52" fill="none" stroke="#221a4d" stroke-width="8" transform="translate(13 -122) rotate({:.1f})"/>
        <path d="{}"/><circle cy="-149" r="23"/><path d="M-14-128H14L10-92H-10Z"/>
        <path d="M-11-94H11L36-54Q0-40-36-54ZM0-120l-12-7v14l24-14v14Z" fill="{}"/></g>)svg",
        212 + 150 * index + 10 * sway, 450 - 9 * std::abs(sway), size, 4 * sway, 28 + 22 * sway, hair,
        UNIT_COLORS[index]);
}

string Stage(double bars) {
    string svg = R"svg(<ellipse cx="512" cy="400" rx="520" ry="260" fill="url(#glow)"/>)svg";
    // The beams light up from left to right, an eighth of a bar apart: the first from bar 2 and
    // the last from 2.5. Beam i shares its place and colour with idol i.
    for (int i = 0; i < 5; ++i) {
        svg += fmt::format(
            R"svg(<path d="M0 0L-85 560H85Z" fill="{}" fill-opacity="{:.2f}" transform="translate({} -90) rotate({:.1f})"/>)svg",
            UNIT_COLORS[i], 0.3 * Ramp(bars, 2 + i * 0.125, 2.1 + i * 0.125), 212 + 150 * i,
            13 * std::sin(bars * TAU / 2 + i * 1.3));
    }
    svg +=
        R"(<ellipse cx="512" cy="456" rx="480" ry="46" fill="#ffe3f1"/><path d="M0 490H1024V900H0Z" fill="#140f38"/>)";
    for (int i = 0; i < 5; ++i) svg += Idol(i, bars);
    // Light sticks in front of the stage. Stepping the colours by 3 gives the order 0, 3, 1, 4, 2,
    // and the scattered phase keeps the sticks from moving as one.
    for (int i = 0; i < 44; ++i) {
        const double x = i * 24 - 4 + 10 * Scatter(i, 5), y = 536 + 36 * Scatter(i, 6);
        svg += fmt::format(R"svg(<path d="M0-14V-48" stroke="{}" stroke-width="6" stroke-linecap="round"
            transform="translate({:.1f} {:.1f}) rotate({:.1f})"/>)svg",
                           UNIT_COLORS[i * 3 % 5], x, y, 24 * std::sin(bars * TAU * 2 + Scatter(i, 7)));
    }
    // The layers are drawn at their final places, and the whole group slides up from 640 below,
    // which is more than the picture's height.
    return fmt::format(R"svg(<g transform="translate(0 {:.1f})">{}</g>)svg", 640 * (1 - Ramp(bars, 1.4, 2.1)),
                       svg);
}

// Here `bars` counts from the start of the title scene, not of the film.
string Title(double bars) {
    string svg = R"svg(<rect width="1024" height="576" fill="url(#dawn)"/>)svg";
    for (int i = 0; i < 36; ++i) {
        // The power makes the sparks burst out and then slow down: they are halfway after a tenth
        // of a bar and take the rest of the bar for the other half.
        const double angle = i * TAU / 36, distance = (240 + 300 * Scatter(i, 8)) * std::pow(bars, 0.3);
        svg += Sparkle(512 + distance * std::cos(angle), 280 + 0.6 * distance * std::sin(angle),
                       8 + 16 * Scatter(i, 9), i % 3 ? "#fff" : UNIT_COLORS[i % 5], 0.9);
    }
    const double size = 190 + 60 * (1 - Ramp(bars, 0, 0.2));
    // The name is drawn twice. The thick white stroke goes first, so the fill covers its inner
    // half and leaves a clean outline around the letters.
    return svg + Text("Kelm", 330, size, 1, R"(stroke="#fff" stroke-width="26" stroke-linejoin="round")") +
           Text("Kelm", 330, size, 1, R"(fill="#ff5c9a")") +
           Text("Your stage is waiting", 410, 36, Ramp(bars, 0.3, 0.6), R"(fill="#4a3a8c")");
}

string Picture(double bars, double lastBar) {
    // The difference of two ramps fades a caption in and out over a quarter of a bar each, while
    // it drifts up by 8 units a bar. The ramps stay apart as long as `to` is at least half a bar
    // after `from`.
    const auto caption = [&](string_view text, double y, double from, double to) {
        return Text(text, y - 8 * (bars - from), 42,
                    Ramp(bars, from, from + 0.25) - Ramp(bars, to - 0.25, to));
    };
    const auto veil = [](string_view color, double opacity) {
        return opacity > 0
                   ? fmt::format(R"(<rect width="1024" height="576" fill="{}" fill-opacity="{:.2f}"/>)",
                                 color, opacity)
                   : "";
    };
    const string scene = bars >= 4 ? Title(bars - 4)
                                   : Sky(bars) + Stage(bars) +
                                         caption("Every star begins as a wish.", 320, 0.2, 1.6) +
                                         caption("Tonight, they shine together.", 120, 2.2, 3.8);
    // The gradients have to be in this document, since the layers refer to them by id. The white
    // veil is opaque exactly at bar 4 and so hides the cut between the scenes. The black one opens
    // the film and closes it over the last half bar, and comes last to cover everything.
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="576">
        <linearGradient id="sky" x2="0" y2="1"><stop stop-color="#120e3c"/><stop offset="1" stop-color="#6a45b0"/></linearGradient>
        <linearGradient id="dawn" x2="0" y2="1"><stop stop-color="#aee3ff"/><stop offset="1" stop-color="#ffd6ea"/></linearGradient>
        <radialGradient id="glow"><stop stop-color="#ffd6ea"/><stop offset="1" stop-color="#ff8fc0" stop-opacity="0"/></radialGradient>)" +
           scene + veil("#fff", Ramp(bars, 3.8, 4) - Ramp(bars, 4, 4.25)) +
           veil("#000", 1 - Ramp(bars, 0, 0.25) + Ramp(bars, lastBar - 0.5, lastBar)) + "</svg>";
}

} // namespace

void WriteOpeningMovie(const string& file, const Samples& music, double barSeconds) {
    // The samples alternate between left and right, hence the division by 2.
    const double seconds = double(music.size()) / 2 / SAMPLE_RATE;
    const auto picture = [&](int frame) {
        // With bars of 2 seconds, frame 96 is at 96 / 2 / 24 = 2 bars.
        return RenderSvg(Picture(frame / barSeconds / FRAMES_PER_SECOND, seconds / barSeconds), SCALE).pixels;
    };
    WriteMovie(file, {int(WIDTH * SCALE), int(HEIGHT * SCALE), FRAMES_PER_SECOND,
                      int(seconds * FRAMES_PER_SECOND), picture, music, SAMPLE_RATE});
}

} // namespace kelm::content
