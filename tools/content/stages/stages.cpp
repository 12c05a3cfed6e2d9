#include "base/text_scan.h"
#include "build.h"
#include "stages/shows.h"
#include "stages/venue.h"

namespace kelm::content {
namespace {

const string CAMERAS = "Live/Recipes/cameras.xml";
const string LIGHTS = "Live/Recipes/lights.xml";
const string POSITIONS = "master/standing_position.csv";

const std::pair<const char*, Venue (*)()> VENUES[] = {{"Stage/stage_1", AcademyHall},
                                                      {"Stage/stage_2", StarlightArena},
                                                      {"Stage/stage_3", GrandStage},
                                                      {"Stage/special", DreamStage}};

/// A song has a camera for each size of stage, with this reach.
const std::pair<const char*, float> STAGE_SIZES[] = {{"small", 1}, {"middle", 1.25f}, {"large", 1.55f}};

/// Every row of the table: the first five are the formation that the cameras are aimed at, the rest the
/// under unit's of a ten-idol live.
List<Vec3> ReadPlaces(const Build& build, const Recipe& cameras) {
    const string table = build.ReadSource(POSITIONS);
    List<Vec3> places;
    for (const string_view row : Tokenize(table, "\n")) {
        const auto cells = Tokenize(row, ",[/]");
        if (cells.size() >= 4)
            places.emplace_back(cameras.ToNumber(cells[1]), cameras.ToNumber(cells[2]),
                                cameras.ToNumber(cells[3]));
    }
    return places;
}

void WriteCameras(const Build& build, const Output& output) {
    const Recipe cameras = Recipe::Parse(CAMERAS, build.ReadSource(CAMERAS));
    const List<Vec3> places = ReadPlaces(build, cameras);
    for (const Recipe& sequence : cameras.Children()) {
        const auto write = [&](const string& key, float reach) {
            output.Write(key, CameraController(sequence, cameras, places, reach));
        };
        const auto keyOf = [](const string& name) { return "Live/Camera/" + name + ".controller"; };
        // A motion that the game asks for by a fixed key, not through the camera table, gives it.
        if (sequence.Kind() == "Sequence")
            write(sequence.Text("key", keyOf(sequence.Text("name"))), sequence.Number("reach", 1));
        if (sequence.Kind() == "Song")
            for (const auto& [size, reach] : STAGE_SIZES)
                write(keyOf(sequence.Text("name") + "_" + size), reach);
    }
}

void WriteLights(const Build& build, const Output& output) {
    const Recipe lights = Recipe::Parse(LIGHTS, build.ReadSource(LIGHTS));
    for (const Recipe& show : lights.Children())
        if (show.Kind() == "Show")
            output.Write("Live/Light/" + show.Text("name") + ".controller", LightController(show, lights));
}

void AddStages(Build& build) {
    build.ClaimAll("Live/Recipes/");
    for (const auto& venue : VENUES)
        build.Add({.name = venue.first,
                   .run = [venue](const Output& output) { venue.second().Write(output, venue.first); }});
    build.Add({.name = "camera work", .inputs = {CAMERAS, POSITIONS}, .run = [&build](const Output& output) {
                   WriteCameras(build, output);
               }});
    build.Add({.name = "light shows", .inputs = {LIGHTS}, .run = [&build](const Output& output) {
                   WriteLights(build, output);
               }});
}

const Step stages("stages", Stage::Generate, AddStages);

} // namespace
} // namespace kelm::content
