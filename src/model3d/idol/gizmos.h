#pragma once

#include "base/math.h"
#include "platform/render/renderer.h"
#include "platform/scene/component.h"

namespace kelm {

/// What an authoring view draws for a selected object, in world space.
struct GizmoDrawing {
    struct Line {
        Vec3 from, to;
        Color color;
    };
    struct WireCube {
        Vec3 centre;
        float edge = 0;
        Color color;
    };

    List<Line> lines;
    List<WireCube> wireCubes;
};

/// Shows a rig while it is selected: a small cube at each bone and a line to its parent.
class BoneGizmos : public Component {
public:
    /// The nodes below it are taken on the first call and kept.
    void DrawGizmosSelected(GizmoDrawing& drawing);

    Color m_color{0, 1, 0};
    float m_cubeScale = 0.01f; ///< Edge of each cube, in world units.

    KELM_FIELDS(m_color, m_cubeScale)

private:
    List<Ref<Transform>> m_bones;
    bool m_collected = false;
};

/// Shows the triangles of the skinned meshes below it, each pushed out along its normals and drawn a little
/// smaller than it is, with the normals of its corners.
class SkinnedMeshGizmos : public Component {
public:
    void DrawGizmos(GizmoDrawing& drawing) const;

    float m_normalLength = 0.01f;
    float m_extrudeNormalLength = 0.001f;
    float m_vertexScale = 0.8f; ///< Each corner's share of the way from the centre.
    Color m_color{0, 1, 0};
    bool m_indexSelect = false; ///< Only triangle `m_index` of the first mesh.
    int m_index = 0;

    KELM_FIELDS(m_normalLength, m_extrudeNormalLength, m_vertexScale, m_color, m_indexSelect, m_index)

protected:
    void OnCreate() override;

private:
    void DrawTriangle(const SkinnedMeshRenderer& smr, const Mesh& mesh, const std::array<u32, 3>& corners,
                      GizmoDrawing& drawing) const;

    List<Ref<SkinnedMeshRenderer>> m_smrs;
};

} // namespace kelm
