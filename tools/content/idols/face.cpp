#include "idols/models.h"
#include "idols/skeleton.h"

namespace kelm::content {
namespace {

/// Idol/Recipes/face.svg is a square of these, numbered row by row.
enum Cell { WHITE, IRIS, LASHES, BROW, FIRST_SHUT_EYE, NOSE = 7, FIRST_MOUTH, MOLE = 15 };
constexpr int CELLS_ACROSS = 4;

const Vec2 CHEEK(0.06f, -0.073f);
const Vec2 CHEEK_RADII(0.036f, 0.021f);

/// A drawing that lies on the face. Later ones cover earlier ones.
struct Decal {
    int cell;
    Vec2 middle; ///< On the right half.
    float size;
    float heightShare = 1; ///< Of the cell, round its middle.
    int columns = 1;
    int rows = 1;
    float pull = 0.006f; ///< Towards the camera: enough for the skin, or for a fringe too.
    float curve = 1;     ///< Less keeps a coarse grid from cutting into the chin.
};

void AddDecal(Figure& figure, const Decal& decal, string_view bone, Side side = SIDES[0]) {
    const Vec2 corner(decal.cell % CELLS_ACROSS, decal.cell / CELLS_ACROSS);
    figure.AddGrid(decal.rows + 1, decal.columns + 1, [&](int row, int column) {
        const Vec2 offset =
            (Vec2(column, row) / Vec2(decal.columns, decal.rows) - 0.5f) * Vec2(1, decal.heightShare);
        const Vec2 reach = offset * Vec2(decal.size, -decal.size);
        const Vec3 position(
            decal.middle + reach,
            Face::Surface(decal.middle + reach * Vec2(decal.curve, 0.5f + decal.curve / 2)).z);
        return Vertex{side(position),
                      FORWARD,
                      figure.Find(bone),
                      Color::White(),
                      (corner + 0.5f + offset) / static_cast<float>(CELLS_ACROSS),
                      {decal.pull, 0}};
    });
}

void AddHead(Figure& figure) {
    const List<float> azimuths = {-180, -130, -90, -68, -46, -25, -9, 0, 9, 25, 46, 68, 90, 130, 180};
    figure.AddGrid(Face::SECTIONS.Count(), azimuths.Count(), [&](int row, int column) {
        const Vec3 position = Face::SECTIONS[row].At(azimuths[column]);
        Vertex vertex{position, position};
        if (azimuths[column] == 0 && std::abs(position.y - CHEEK.y) < 0.01f)
            vertex.position.z += 0.008f; // the nose
        if (position.y > 0)
            vertex.color = position.y > 0.02f ? Color(0.93f, 0.78f, 0.78f) : Color(0.98f, 0.91f, 0.9f);
        // The shader blushes within a unit circle. The file's v is turned over, and 1 is added to make up for
        // it.
        const float round = position.z > 0 ? std::abs(position.x) : 0.2f;
        vertex.uv2 = (Vec2(round, position.y) - CHEEK) / CHEEK_RADII + Vec2(0, 1);
        return vertex;
    });
    for (const Side side : SIDES) {
        figure.AddGrid(3, 6, [&](int row, int column) {
            const Vec3 round = Turn({0, 0, 90.f * row}) * RIGHT;
            const Vec3 local = Turn(72.f * column, RIGHT) * round * Vec3(0.008f, 0.022f, 0.014f);
            const Vec3 offset = Turn(-25, UP) * local;
            return Vertex{side(Vec3(0.104f, -0.05f, -0.004f) + offset),
                          side(offset),
                          {},
                          {1, 0.93f, 0.92f, 0.7f},
                          {},
                          Vec2(9)};
        });
    }
}

} // namespace

Figure MakeFace(const Traits& traits, string_view skinMaterial, string_view featuresMaterial) {
    Figure figure = FaceSkeleton();
    figure.meshName = "face_model";
    figure.Use(skinMaterial);
    AddHead(figure);

    figure.Use(featuresMaterial);
    AddDecal(figure, {.cell = NOSE, .middle = {0, -0.072f}, .size = 0.03f, .pull = 0.012f}, "FaceHead");
    if (traits.contains("mole")) AddDecal(figure, {MOLE, {0.07f, -0.074f}, 0.012f}, "FaceHead", SIDES[1]);
    for (const Side side : SIDES) {
        const auto eye = [&](int cell, const string& bone) {
            AddDecal(figure, {cell, Face::EYE, 0.085f, 0.8f, 4, 1}, side.Bone(bone), side);
        };
        eye(WHITE, "FaceEyeRoot");
        // The light falls into both eyes from the same side, so one iris is drawn turned over.
        const int iris = figure.vertices.Count();
        eye(IRIS, "FaceEye");
        if (side.sign > 0)
            for (int i = iris; i < figure.vertices.Count(); ++i)
                figure.vertices[i].uv.x = (2 * IRIS + 1.f) / CELLS_ACROSS - figure.vertices[i].uv.x;
        eye(LASHES, "FaceEyeRoot");
        for (int i = 0; i < std::ssize(Face::SHUT_EYES); ++i)
            eye(FIRST_SHUT_EYE + i, string("FaceEye") + Face::SHUT_EYES[i]);
        AddDecal(figure, {BROW, Face::BROW, 0.075f, 0.35f, 3, 1, 0.045f}, side.Bone("FaceBrow"), side);
    }
    for (int i = 0; i < std::ssize(Face::MOUTHS); ++i)
        AddDecal(figure, {FIRST_MOUTH + i, Face::MOUTH, 0.06f, 0.7f, 2, 1, 0.008f, 0.45f},
                 string("FaceMouth") + Face::MOUTHS[i]);
    return figure;
}

} // namespace kelm::content
