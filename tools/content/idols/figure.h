#pragma once

#include "idols/geometry.h"

#include <array>
#include <functional>

namespace kelm::content {

/// The nodes that move a vertex.
struct Skin {
    std::array<int, 4> nodes{};
    std::array<float, 4> weights{1};

    Skin(int node = 0) : nodes{node} {}
    /// Keeps the four heaviest.
    static Skin Mix(const Skin& from, const Skin& to, float t);
};

/// The corner that every idol texture leaves white, for what has only vertex colours.
inline const Vec2 PLAIN_UV(0.985f, 0.985f);

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Skin skin = {};
    Color color = Color::White(); ///< Alpha is the outline's width.
    Vec2 uv = PLAIN_UV;           ///< From the picture's top left.
    Vec2 uv2 = {};
};

/// A node at rest, in the model's space.
struct Node {
    string name;
    int parent; ///< -1 below the root.
    Vec3 position;
    Quat rotation;
};

/// How a swinging bone behaves. The forces are shares of its length.
struct Spring {
    string component;
    float stiffness;
    float gravity;
    float drag;
    float radius;
    string moreFields;
};

/// Bones that swing, hanging from a node that does not.
struct Chain {
    List<int> nodes; ///< That node first.

    /// For t from 0 at the first joint to 1 at the tip.
    Skin At(float t) const;
};

/// A model in the making: its nodes, one mesh, and what its layout adds to them.
class Figure {
public:
    struct Surface {
        string material; ///< A name beginning with "Default-", or the key of a material.
        List<u32> indices;
    };
    enum class Normals { Smooth, AsGiven };

    int AddNode(string name, string_view parent, Vec3 position, Quat rotation = {});
    /// Throws when there is none.
    int Find(string_view name) const;
    /// A bone between each two of the joints.
    Chain AddChain(string_view parent, const List<Vec3>& joints, const Spring& spring);
    /// Gives a node these attributes in the layout.
    void Set(string_view node, string_view attributes);
    /// Lets the node step all the chains; the group's row in the developer's profiler takes the name and
    /// the priority.
    void SetSpringManager(string_view node, string_view name, int profilePriority);

    /// What is added from now on has this material.
    void Use(string_view material);
    /// Adds a sheet of quads. The normals that `at` gives need only tell outside from inside, unless they are
    /// kept. Corners that coincide are shaded as one, and may close the sheet into a tube or a ball.
    void AddGrid(int rows, int columns, const std::function<Vertex(int row, int column)>& at,
                 Normals normals = Normals::Smooth);

    /// A layout that includes the model's file.
    string Layout(string_view modelKey, string_view rootAttributes = "") const;

    string meshName = "mesh";
    /// The point that becomes the file's origin.
    Vec3 origin;
    /// A figure without nodes is rigid.
    List<Node> nodes;
    List<Vertex> vertices;
    List<Surface> surfaces;

private:
    int m_surface = 0;
    int m_chainCount = 0;
    string m_settings;
    string m_springBones;
};

} // namespace kelm::content
