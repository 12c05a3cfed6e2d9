/*
 * Ties the tracks of a clip to objects and fields once, so that playing it needs no lookups by
 * name. The constructor sorts the tracks into poses, activities, numbers and switched fields.
 * `Blend` then moves the first and third kind towards their sampled values, starting from what the
 * objects hold at that moment, so successive calls layer clips. `Switch` sets the other two
 * outright. Each channel keeps a cursor into its keys, which makes forward playback cheap.
 */
#include "platform/animation/bound_clip.h"

#include "base/log.h"
#include "base/numeric.h"
#include "base/text_scan.h"
#include "platform/scene/rotation.h"

namespace kelm {
namespace {

using Property = AnimationTrack::Property;

/// A bare name is also looked for further down, so hand-written clips need no long paths.
Ref<SceneObject> FindTarget(const SceneObject& root, const string& path) {
    if (path.empty()) return root.GetSceneObject();
    const Ref<SceneObject> exact = root.FindSceneObject(path);
    return exact ? exact : root.FindDeep(path, true);
}

/// Follows "shake.power" from a component's fields; gives a null type if there is no such field.
std::pair<const TypeInfo*, void*> FindField(const Component& component, string_view path) {
    // Walks type and address together: for "shake.power" the first step moves to the field `shake`
    // inside the component, the second to `power` inside that.
    const ComponentType* type = ComponentType::Of(component);
    std::pair<const TypeInfo*, void*> found{type ? type->record : nullptr,
                                            ComponentType::AddressOf(component)};
    for (const string_view step : Tokenize(path, ".")) {
        if (!found.first || found.first->kind != TypeKind::Record) return {};
        // The component's own class name may stand in the path and is passed over.
        if (step == type->ShortName()) continue;
        const FieldInfo* field = FindPlainField(found.first->fields(), step);
        if (!field) return {};
        found = {field->type, field->In(found.second)};
    }
    return found;
}

bool IsNumber(const TypeInfo& type) {
    // `BlendField` writes through a float pointer, so a floating-point field of another size is
    // not taken as a number here.
    return type.kind == TypeKind::Int || type.kind == TypeKind::UInt || type.kind == TypeKind::Floats ||
           type.kind == TypeKind::Color || (type.kind == TypeKind::Float && type.size == sizeof(float));
}

float Towards(float from, float to, float weight) {
    // At full weight the target is returned as it is, because the sum can round: in floats, 1e8 +
    // (0.1 - 1e8) gives 0. At weight 0.25, 2 goes towards 6 as far as 3.
    return weight >= 1 ? to : from + (to - from) * weight;
}

} // namespace

// The channels point at the clip's own tracks, which `m_clip` keeps alive.
BoundClip::BoundClip(Ptr<AnimationClip> clip, const SceneObject& root) : m_clip(std::move(clip)) {
    for (const AnimationTrack& track : m_clip->Tracks()) {
        const Ref<SceneObject> object = FindTarget(root, track.path);
        if (!object) {
            if (!m_clip->allowsMissingObjects)
                Log::Warning("{}: there is no '{}' below {}", m_clip->Key(), track.path, root.GetRootPath());
        } else if (track.property != Property::Field) {
            (track.property == Property::Active ? m_activities : m_poses).push_back({{&track}, object});
        } else if (!BindField(track, *object)) {
            Log::Warning("{}: {} has no field '{}' that takes these keys", m_clip->Key(),
                         object->GetRootPath(), track.field);
        }
    }
}

bool BoundClip::BindField(const AnimationTrack& track, const SceneObject& object) {
    for (const auto& component : object.Components()) {
        const auto [type, value] = FindField(*component, track.field);
        // The first component that has the field decides. If its type does not suit the keys, the
        // track is refused without trying the components after it.
        if (!type) continue;
        const bool isNumber = IsNumber(*type);
        // `Switch` picks a text by the index of its key, so there must be one for each key.
        if (isNumber ? track.count == 0 : track.texts.size() != track.keys.size()) return false;
        (isNumber ? m_numbers : m_switches).push_back({{&track}, component, type, value});
        return true;
    }
    return false;
}

inline void BoundClip::Cursor::Seek(float time) {
    const Key* keys = track->keys.data();
    // Needs at least one key. A time before the present key starts the walk over, as when a loop
    // wraps; with keys at 0, 1 and 2 s, going from 1.5 to 0.2 moves the index from 1 to 0. Before
    // the first key it stays at 0.
    if (time < keys[index].time) index = 0;
    while (index + 1 < track->keys.size() && keys[index + 1].time <= time) ++index;
}

inline Vec4 BoundClip::Cursor::Sample(float time) {
    Seek(time);
    const Key* from = track->keys.data() + index;
    const Key* to = from + 1;
    // The size is tested first because `to` points past the end at the last key. A next key
    // without an ease holds the value until its time.
    if (index + 1 == track->keys.size() || time <= from->time || !to->ease) return from->value;
    // `Seek` has passed every key up to `time`, so the next lies later and the divisor is above 0.
    // Between 10 at 1 s and 20 at 3 s, 1.5 s gives 0.25 and, if linear, 12.5.
    const float progress = (time - from->time) / (to->time - from->time);
    return from->value + (to->value - from->value) *
                             (*to->ease == Ease::Linear ? progress : EvaluateEase(*to->ease, progress));
}

inline void BoundClip::BlendPose(PoseChannel& channel, SceneObject& object, float time, float weight) {
    const AnimationTrack& track = *channel.track;
    const Vec4 value = channel.Sample(time);
    SceneObject::Pose& pose = object.EditLocalPose();
    if (track.property == Property::Position || track.property == Property::Scale) {
        Vec3& vector = track.property == Property::Position ? pose.position : pose.scale;
        if (track.count == 3 && weight >= 1) {
            vector = value;
            return;
        }
        // A track may key only some axes: with `first` 1 and `count` 1, `value[0]` goes to y, and
        // x and z stay as they are.
        for (int i = 0; i < track.count; ++i)
            vector[track.first + i] = Towards(vector[track.first + i], value[i], weight);
    } else {
        // The keys are in the order x, y, z, w, but the constructor takes w first. Interpolating
        // them number by number changes the length, hence the normalising.
        const Quat rotation = track.property == Property::Rotation
                                  ? glm::normalize(Quat(value.w, value.x, value.y, value.z))
                                  : Rotations::FromEuler(value);
        pose.rotation = weight >= 1 ? rotation : glm::normalize(glm::slerp(pose.rotation, rotation, weight));
    }
}

void BoundClip::BlendField(FieldChannel& channel, float time, float weight) {
    const Vec4 value = channel.Sample(time);
    const TypeInfo& type = *channel.type;
    bool changed = false;
    if (type.kind == TypeKind::Int || type.kind == TypeKind::UInt) {
        const i64 before = type.GetInteger(channel.value);
        type.SetInteger(channel.value, RoundToInt(Towards(static_cast<float>(before), value.x, weight)));
        changed = type.GetInteger(channel.value) != before;
    } else {
        // Bounded by the floats that the field has: for one of two floats, a track with `first` 1
        // and `count` 3 writes just the number at 1.
        const int end = std::min<int>(channel.track->first + channel.track->count, type.size / sizeof(float));
        for (int i = channel.track->first; i < end; ++i) {
            float& number = static_cast<float*>(channel.value)[i];
            const float next = Towards(number, value[i - channel.track->first], weight);
            changed |= std::exchange(number, next) != next;
        }
    }
    // The component is told only of a real change, so a held value does not call it in every
    // frame.
    if (changed) channel.component->OnFieldsAnimated();
}

void BoundClip::Blend(float time, float weight) {
    for (PoseChannel& channel : m_poses)
        if (SceneObject* object = channel.object.Get()) BlendPose(channel, *object, time, weight);
    for (FieldChannel& channel : m_numbers)
        if (channel.component) BlendField(channel, time, weight);
}

void BoundClip::Switch(float time) {
    for (FieldChannel& channel : m_switches) {
        channel.Seek(time);
        // Skips a key that was already written, so a value set by other code stays until the next
        // key. The index is noted before parsing, so a text that does not fit warns once and not
        // in every frame.
        if (!channel.component || std::exchange(channel.written, channel.index) == channel.index) continue;
        const string& text = channel.track->texts[channel.index];
        if (ParseText(*channel.type, text, channel.value))
            channel.component->OnFieldsAnimated();
        else
            Log::Warning("{}: '{}' does not fit the field '{}'", m_clip->Key(), text, channel.track->field);
    }
    for (PoseChannel& channel : m_activities) {
        channel.Seek(time);
        // Unlike the texts, activity is set again in each call, and after them.
        if (channel.object) channel.object->SetActive(channel.track->keys[channel.index].value.x != 0);
    }
}

void BoundClip::Forget() {
    // Only these channels remember what they wrote; the others are applied afresh each time.
    for (FieldChannel& channel : m_switches) channel.written.reset();
}

} // namespace kelm
