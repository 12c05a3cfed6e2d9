/*
 * Collects the nodes, surfaces and settings of one model. Nodes are added parent first and found
 * by name; chains add spring settings as they go, and `Layout` wraps all the settings in the final
 * markup. `AddGrid` turns a function of row and column into vertices and triangles, which go to
 * the surface that the last `Use` selected.
 */
#include "idols/figure.h"

#include <map>

namespace kelm::content {
namespace {

constexpr float SAME_POINT = 1e-5f;

// Compares positions only, so points that differ in texture coordinates or weights still count as
// one.
bool Coincide(const Vertex& a, const Vertex& b) {
    return glm::distance(a.position, b.position) < SAME_POINT;
}

} // namespace

// Blends two sets of weights and keeps the four heaviest nodes, scaled to add up to 1. A node
// found in both is summed first, so it takes one place and not two. Equal weights are kept in
// order of node index, which makes the result repeatable.
Skin Skin::Mix(const Skin& from, const Skin& to, float t) {
    std::map<int, float> sums;
    for (int i = 0; i < 4; ++i) {
        sums[from.nodes[i]] += from.weights[i] * (1 - t);
        sums[to.nodes[i]] += to.weights[i] * t;
    }
    std::vector<std::pair<int, float>> shares(sums.begin(), sums.end());
    std::ranges::stable_sort(shares, std::greater(), &std::pair<int, float>::second);
    // Also pads a shorter list with zeros; such places get node 0 with no weight.
    shares.resize(4);
    const float total = shares[0].second + shares[1].second + shares[2].second + shares[3].second;
    Skin mixed;
    for (int i = 0; i < 4; ++i) {
        mixed.nodes[i] = shares[i].second > 0 ? shares[i].first : 0;
        mixed.weights[i] = shares[i].second / total;
    }
    return mixed;
}

Skin Chain::At(float t) const {
    // A joint is shared evenly by the bones that meet in it.
    const int bones = nodes.Count() - 1;
    // With three bones, `t` = 1/3 gives place 1.5, an even share of nodes 1 and 2, and `t` = 1/2
    // gives place 2, node 2 alone. The clamp leaves the end entirely to the last node. The chain
    // needs at least two nodes.
    const float place = glm::clamp(t * bones + 0.5f, 0.f, static_cast<float>(bones));
    const int index = std::min(static_cast<int>(place), bones - 1);
    // The ramp starts later than the plain fraction would, which leaves more of the root with the
    // parent.
    const float share = index == 0 ? Ramp(0.4f, 1, place) : place - index;
    return Skin::Mix(nodes[index], nodes[index + 1], share);
}

// The parent has to be there already, so parents come before their children in `nodes`. An empty
// parent makes a root, marked by -1.
int Figure::AddNode(string name, string_view parent, Vec3 position, Quat rotation) {
    nodes.push_back({std::move(name), parent.empty() ? -1 : Find(parent), position, rotation});
    return nodes.Count() - 1;
}

// Returns the first match, so a second node of the same name could not be reached.
int Figure::Find(string_view name) const {
    const auto found = std::ranges::find(nodes, name, &Node::name);
    if (found == nodes.end()) Throw(ErrorKind::InvalidData, "there is no bone {}", name);
    return static_cast<int>(found - nodes.begin());
}

// Adds a node per joint, each the child of the one before. The last joint only gives the bone
// before it a direction and a length: it gets no spring and is not in the returned chain. The
// chain count in the names keeps several chains on one parent apart.
Chain Figure::AddChain(string_view parent, const List<Vec3>& joints, const Spring& spring) {
    const string stem = fmt::format("{}Swing{}_", parent, ++m_chainCount);
    const auto name = [&](int joint) { return stem + std::to_string(joint); };
    Chain chain{{Find(parent)}};
    for (int i = 0; i < joints.Count(); ++i) {
        const int node = AddNode(name(i), i == 0 ? string(parent) : name(i - 1), joints[i]);
        if (i + 1 == joints.Count()) break;
        chain.nodes.push_back(node);
        // Neighbouring joints have to differ, as the axis is divided by this length. Stiffness and
        // gravity are scaled by it too.
        const float length = glm::distance(joints[i], joints[i + 1]);
        const Vec3 axis = (joints[i + 1] - joints[i]) / length;
        Set(name(i),
            fmt::format(R"(with="{}" child="{}" boneAxis="{:.5f} {:.5f} {:.5f}" radius="{}" dragForce="{}" )"
                        R"(stiffnessForce="{:.5f}" springForce="0 {:.5f} 0" {})",
                        spring.component, name(i + 1), axis.x, axis.y, axis.z, spring.radius, spring.drag,
                        spring.stiffness * length, -spring.gravity * length, spring.moreFields));
        m_springBones += name(i) + " ";
    }
    return chain;
}

// The name is not looked up, and the attributes go into the markup as they are, so they have to be
// well formed already.
void Figure::Set(string_view node, string_view attributes) {
    m_settings += fmt::format("  <Set target=\"{}\" {}/>\n", node, attributes);
}

// Lists each spring bone added so far and does not clear the list, so it belongs after the last
// chain.
void Figure::SetSpringManager(string_view node, string_view name, int profilePriority) {
    Set(node,
        fmt::format(R"(with="SpringManager" springBones="{}" SpringManager.name="{}" profilePriority="{}")",
                    m_springBones, name, profilePriority));
}

string Figure::Layout(string_view modelKey, string_view rootAttributes) const {
    return fmt::format("<Layout>\n<Include file=\"{}\" {}>\n{}</Include>\n</Layout>\n", modelKey,
                       rootAttributes, m_settings);
}

void Figure::Use(string_view material) {
    // For a new material the search ends at `surfaces.Count()`, which is just the index that the
    // next line fills.
    m_surface =
        static_cast<int>(std::ranges::find(surfaces, material, &Surface::material) - surfaces.begin());
    if (m_surface == surfaces.Count()) surfaces.push_back({string(material), {}});
}

// The normals that `at` returns need only point roughly outwards: they decide which way the
// triangles face, and serve as the final normals where smoothing is off or gives no direction.
void Figure::AddGrid(int rows, int columns, const std::function<Vertex(int, int)>& at, Normals normals) {
    List<Vertex> grid;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) grid.push_back(at(row, column));

    List<std::array<int, 3>> triangles;
    List<Vec3> sums(grid.size());
    float agreement = 0;
    const auto addTriangle = [&](int a, int b, int c) {
        // Where a ring shrinks to a point, one of the two triangles in each quad has no area and
        // is left out.
        if (Coincide(grid[a], grid[b]) || Coincide(grid[b], grid[c]) || Coincide(grid[c], grid[a])) return;
        triangles.push_back({a, b, c});
        const Vec3 area =
            glm::cross(grid[b].position - grid[a].position, grid[c].position - grid[a].position);
        // Positive when the triangle faces the way its given normals do. Only the sign of the
        // total counts, so the whole grid is turned or none of it.
        agreement += glm::dot(area, grid[a].normal + grid[b].normal + grid[c].normal);
        // By the corner's angle, so that the way a quad is split does not show.
        for (const auto [corner, next, last] : {std::array{a, b, c}, {b, c, a}, {c, a, b}}) {
            const float cosine = glm::dot(glm::normalize(grid[next].position - grid[corner].position),
                                          glm::normalize(grid[last].position - grid[corner].position));
            sums[corner] += area / (glm::length(area) + 1e-12f) * std::acos(glm::clamp(cosine, -1.f, 1.f));
        }
    };
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            // The halves are split the opposite way, which keeps a symmetric sheet symmetric.
            const int a = row * columns + column, b = a + 1, c = a + columns, d = c + 1;
            // With five columns of points, quads 0 and 1 are split one way and quads 2 and 3 the
            // other.
            const bool firstHalf = 2 * column < columns - 1;
            addTriangle(a, b, firstHalf ? c : d);
            addTriangle(firstHalf ? b : a, d, c);
        }
    }

    const u32 first = vertices.size();
    // Adds up the sums of all grid points in the same place, so a closed seam or a pole is shaded
    // as one surface. Vertices of earlier grids are not considered. Each point is compared with
    // each other one, so the cost grows with the square of the grid's size.
    for (const Vertex& vertex : grid) {
        Vec3 sum;
        for (int i = 0; i < grid.Count(); ++i)
            if (Coincide(vertex, grid[i])) sum += agreement < 0 ? -sums[i] : sums[i];
        const bool smooth = normals == Normals::Smooth && glm::length(sum) > 1e-3f;
        vertices.emplace_back(vertex).normal = glm::normalize(smooth ? sum : vertex.normal);
    }
    for (auto& triangle : triangles) {
        // Swapping two corners reverses the facing, to match the normals negated above.
        if (agreement < 0) std::swap(triangle[1], triangle[2]);
        for (const int corner : triangle) surfaces[m_surface].indices.push_back(first + corner);
    }
}

} // namespace kelm::content
