/*
 * Converts between angles, quaternions and matrices, and reads and writes the poses of scene
 * objects. World setters convert into the parent's space and end in a local setter, which writes
 * through EditLocalPose. The world matrix and the world rotation are caches with a stale bit each,
 * refilled from the parent's. Local Euler angles are remembered beside the rotation they made, so
 * that they read back as set, wrapped to one turn.
 */
#include "platform/scene/rotation.h"
#include "platform/scene/scene_object.h"

#include <cmath>

namespace kelm {
namespace {

constexpr float TINY = 1e-12f; ///< A squared length below this has no direction.
const Mat4 IDENTITY_MATRIX(1);

Vec3 WrapAngles(Vec3 angles) {
    for (int axis = 0; axis < 3; ++axis) {
        float angle = std::fmod(angles[axis], 360.f);
        // Rounding noise just below zero must not read as a full turn.
        if (angle < 0) angle = angle > -1e-4f ? 0 : angle + 360;
        angles[axis] = angle;
    }
    return angles;
}

// The reference axis changes near the vertical, where a cross product with y would shrink to
// nothing. Straight up and straight down both give +x.
Vec3 AnyPerpendicular(const Vec3& unit) {
    return glm::normalize(glm::cross(std::abs(unit.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(0, 0, -unit.y), unit));
}

} // namespace

Quat Rotations::FromEuler(const Vec3& angles) {
    const Vec3 radians = glm::radians(angles);
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

// cosX is never negative, so X comes out within 90 degrees of level and a steeper turn is told
// through Y and Z: (120, 0, 0) reads back as (60, 180, 180).
Vec3 Rotations::ToEuler(const Quat& rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double cosX = std::hypot(m[0][1], m[1][1]);
    const double x = std::atan2(-m[2][1], cosX);
    // Looking straight up or down, Y and Z turn about the same axis; all of it goes to Y.
    const glm::dvec3 radians =
        cosX < 1e-5 ? glm::dvec3(x, std::atan2(-m[0][2], m[0][0]), 0)
                    : glm::dvec3(x, std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]));
    return WrapAngles(Vec3(glm::degrees(radians)));
}

Quat Rotations::AngleAxis(float angle, const Vec3& axis) {
    return glm::dot(axis, axis) < TINY ? IDENTITY : glm::angleAxis(glm::radians(angle), glm::normalize(axis));
}

Quat Rotations::Look(const Vec3& forward, const Vec3& up) {
    if (glm::dot(forward, forward) < TINY) return IDENTITY;
    const Vec3 z = glm::normalize(forward);
    const Vec3 side = glm::cross(up, z);
    // If forward runs along up there is no side to derive, so any perpendicular will do.
    const Vec3 x = glm::dot(side, side) < TINY ? AnyPerpendicular(z) : glm::normalize(side);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat Rotations::FromTo(const Vec3& from, const Vec3& to) {
    if (glm::dot(from, from) < TINY || glm::dot(to, to) < TINY) return IDENTITY;
    const Vec3 a = glm::normalize(from), b = glm::normalize(to);
    const float cosine = glm::dot(a, b);
    // Opposite directions make both 1 + cosine and the cross product vanish, so a half turn about
    // some perpendicular stands in. Otherwise the two give the half angle: x to y is (1, 0, 0, 1)
    // before normalizing, which is 90 degrees about z.
    if (cosine < -0.999999f) return Quat(0, AnyPerpendicular(a));
    return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

void SceneObject::MarkStale() {
    m_stale = ALL_STALE;
    // A child already wholly stale is skipped with its subtree, which relies on nothing below it
    // being fresh. Resolving keeps that true by bringing the parent up to date first.
    for (const auto& child : m_children)
        if (child->m_stale != ALL_STALE) child->MarkStale();
}

void SceneObject::ResolveMatrix() const {
    const glm::mat3 turn = glm::mat3_cast(m_pose.rotation);
    const Mat4& parent = m_parent ? m_parent->WorldMatrix() : IDENTITY_MATRIX;
    const auto inParent = [&](const Vec3& v) { return parent[0] * v.x + parent[1] * v.y + parent[2] * v.z; };
    // This is parent * translation * rotation * scale, written out by columns. The axes are
    // directions, so only the position takes the parent's translation.
    m_worldMatrix = Mat4(inParent(turn[0] * m_pose.scale.x), inParent(turn[1] * m_pose.scale.y),
                         inParent(turn[2] * m_pose.scale.z), inParent(m_pose.position) + parent[3]);
    m_stale &= ~MATRIX_STALE;
}

const Quat& SceneObject::WorldRotation() const {
    if (m_stale & ROTATION_STALE) {
        m_worldRotation = m_parent ? m_parent->WorldRotation() * m_pose.rotation : m_pose.rotation;
        m_stale &= ~ROTATION_STALE;
    }
    return m_worldRotation;
}

Vec3 SceneNode::Position() const {
    return LocalToWorld()[3];
}

void SceneNode::SetPosition(const Vec3& value) {
    SetLocalPosition(HasParent() ? m_object->m_parent->InverseTransformPoint(value) : value);
}

Vec3 SceneNode::LocalPosition() const {
    return OwnObject().m_pose.position;
}

void SceneNode::SetLocalPosition(const Vec3& value) {
    OwnObject().EditLocalPose().position = value;
}

Vec3 SceneNode::LocalScale() const {
    return OwnObject().m_pose.scale;
}

void SceneNode::SetLocalScale(const Vec3& value) {
    OwnObject().EditLocalPose().scale = value;
}

Vec3 SceneNode::EulerAngles() const {
    return Rotation() == LocalRotation() ? LocalEulerAngles() : Rotations::ToEuler(Rotation());
}

void SceneNode::SetEulerAngles(const Vec3& value) {
    // Under an unturned parent the local setter is used, because it remembers the angles;
    // SetRotation would keep only the quaternion.
    if (HasParent() && m_object->m_parent->WorldRotation() != Rotations::IDENTITY)
        SetRotation(Rotations::FromEuler(value));
    else
        SetLocalEulerAngles(value);
}

Vec3 SceneNode::LocalEulerAngles() const {
    const Quat rotation = LocalRotation();
    return rotation == m_object->m_eulerRotation ? m_object->m_eulerAngles : Rotations::ToEuler(rotation);
}

void SceneNode::SetLocalEulerAngles(const Vec3& value) {
    SetLocalRotation(Rotations::FromEuler(value));
    m_object->m_eulerAngles = WrapAngles(value);
    // Read back after normalizing, since LocalEulerAngles compares exactly. A later change of
    // rotation breaks the match, and the angles are then derived anew.
    m_object->m_eulerRotation = LocalRotation();
}

Quat SceneNode::Rotation() const {
    return OwnObject().WorldRotation();
}

void SceneNode::SetRotation(const Quat& rotation) {
    // World is parent * local, so the parent's inverse goes on the left. The conjugate is that
    // inverse only for rotations of unit length, which is why SetLocalRotation normalizes.
    SetLocalRotation(HasParent() ? glm::conjugate(m_object->m_parent->WorldRotation()) * rotation : rotation);
}

Quat SceneNode::LocalRotation() const {
    return OwnObject().m_pose.rotation;
}

void SceneNode::SetLocalRotation(const Quat& rotation) {
    OwnObject().EditLocalPose().rotation = glm::normalize(rotation);
}

void SceneNode::Rotate(const Vec3& eulerAngles, Space space) {
    const Quat turn = Rotations::FromEuler(eulerAngles);
    // A turn on the right is about the object's own axes, one on the left about the world's.
    if (space == Space::Local)
        SetLocalRotation(LocalRotation() * turn);
    else
        SetRotation(turn * Rotation());
}

void SceneNode::LookAt(const Vec3& worldPosition, const Vec3& worldUp) {
    const Vec3 forward = worldPosition - Position();
    // A target at the object's own place gives no direction; the rotation then stays, where Look
    // would return the identity.
    if (glm::dot(forward, forward) >= TINY) SetRotation(Rotations::Look(forward, worldUp));
}

void SceneNode::LookAt(const Ref<SceneNode>& target, const Vec3& worldUp) {
    LookAt(target->Position(), worldUp);
}

Vec3 SceneNode::LossyScale() const {
    // With the rotation undone, the diagonal holds the scales; what skew leaves off the diagonal
    // is dropped.
    const glm::mat3 unturned = glm::mat3_cast(glm::conjugate(Rotation())) * glm::mat3(LocalToWorld());
    return {unturned[0][0], unturned[1][1], unturned[2][2]};
}

Vec3 SceneNode::GetGlobalScale() const {
    Vec3 product(1);
    for (const SceneObject* each = &OwnObject(); each; each = each->m_parent) product *= each->m_pose.scale;
    return product;
}

Vec3 SceneNode::GetGlobalPosition() const {
    Vec3 sum(0);
    for (const SceneObject* each = &OwnObject(); each; each = each->m_parent) sum += each->m_pose.position;
    return sum;
}

const Mat4& SceneNode::LocalToWorld() const {
    return OwnObject().WorldMatrix();
}

Mat4 SceneNode::WorldToLocal() const {
    // Undone step by step, so that a flat axis (widgets often have z scale 0) spoils only itself.
    const SceneObject::Pose& pose = OwnObject().m_pose;
    glm::mat3 unscale(0);
    for (int axis = 0; axis < 3; ++axis)
        unscale[axis][axis] = pose.scale[axis] != 0 ? 1 / pose.scale[axis] : 0;
    const glm::mat3 undo = unscale * glm::mat3_cast(glm::conjugate(pose.rotation));
    Mat4 fromParent(undo);
    fromParent[3] = Vec4(undo * -pose.position, 1);
    return HasParent() ? fromParent * m_object->m_parent->WorldToLocal() : fromParent;
}

Vec3 SceneNode::TransformPoint(const Vec3& local) const {
    return LocalToWorld() * Vec4(local, 1);
}

// Undoes the outermost ancestor first, then position, rotation and scale. A root at (1, 0, 0) with
// scale 2 and no rotation takes (5, 0, 0) to (2, 0, 0).
Vec3 SceneNode::InverseTransformPoint(const Vec3& world) const {
    const SceneObject::Pose& pose = OwnObject().m_pose;
    const Vec3 inParent = HasParent() ? m_object->m_parent->InverseTransformPoint(world) : world;
    Vec3 local = glm::conjugate(pose.rotation) * (inParent - pose.position);
    for (int axis = 0; axis < 3; ++axis)
        local[axis] = pose.scale[axis] != 0 ? local[axis] / pose.scale[axis] : 0;
    return local;
}

Vec3 SceneNode::TransformDirection(const Vec3& local) const {
    return Rotation() * local;
}

Vec3 SceneNode::InverseTransformDirection(const Vec3& world) const {
    return glm::conjugate(Rotation()) * world;
}

} // namespace kelm
