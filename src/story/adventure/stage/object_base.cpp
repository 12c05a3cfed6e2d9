/*
 * Gives stage objects their setters for place, scale, angle, alpha and size, at once or over time.
 * The timed forms of `ObjectBase` read the present value, then let `Play` tween a share from 0 to
 * 1 and hand each mixed value to the matching immediate setter. `TextureUI` directs alpha, depth
 * and colour to a picture, `TweenAnimationUI` runs its timed changes through `PlayCore`, and
 * `LayerManager` hangs nodes under the object of a layer.
 */
#include "story/adventure/stage/object_base.h"

#include "platform/render/texture.h"
#include "platform/widgets/picture.h"

namespace kelm::adventure {

KELM_COMPONENT(ObjectBase)
KELM_COMPONENT(TextureUI)
KELM_COMPONENT(TweenAnimationUI)
KELM_COMPONENT(LayerManager)

namespace {

/// Overshooting eases stop at the ends.
template <class T>
T Lerp(T from, T to, float share) {
    return glm::mix(from, to, std::clamp(share, 0.f, 1.f));
}

} // namespace

// The widget is looked up before `DoAwake`, so an override can already use it. One that was
// assigned beforehand is kept.
void ObjectBase::OnCreate() {
    if (!m_rootUI) m_rootUI = GetComponent<Widget>();
    DoAwake();
}

// Repeats the lookup for calls that come before `OnCreate`. The object must carry a `Widget`,
// since the result is dereferenced.
Widget& ObjectBase::RootUI() {
    if (!m_rootUI) m_rootUI = GetComponent<Widget>();
    return *m_rootUI;
}

void ObjectBase::SetPosition(Vec3 position) {
    SetLocalPosition(position);
}

void ObjectBase::SetScale(Vec3 scale) {
    SetLocalScale(scale);
}

void ObjectBase::SetAngle(float angle) {
    SetLocalEulerAngleZ(angle);
}

void ObjectBase::SetAlpha(float alpha) {
    RootUI().SetAlpha(alpha);
}

void ObjectBase::SetDepth(int depth) {
    RootUI().SetDepth(depth);
}

void ObjectBase::SetWidth(int width) {
    RootUI().SetWidth(float(width));
}

void ObjectBase::SetHeight(int height) {
    RootUI().SetHeight(float(height));
}

// `from` is fixed at the call, so every step overwrites what others have set on the same property
// meanwhile. From 0.2 to 1, a share of 0.5 sets 0.6.
template <class T>
Tween ObjectBase::Play(T from, T to, float time, Ease easeType, void (ObjectBase::*set)(T),
                       Action<> onEnded) {
    return TweenUtils::To(
               this, [=, this](float share) { (this->*set)(Lerp(from, to, share)); }, 0, 1, time)
        .SetEase(easeType)
        .OnCompleteSafe(this, [=, this] {
            (this->*set)(to);
            // Runs after the exact target is set, so the listener finds the object in its end
            // state whatever value the ease stopped at.
            onEnded();
        });
}

// The start is read here, at the call, even if the tween is then put into a sequence: a caller
// that wants another start must set it first. The type of `Play`'s setter parameter picks the
// immediate overload of `SetPosition`.
Tween ObjectBase::SetPosition(Vec3 position, float time, Ease easeType, Action<> onEnded) {
    return Play<Vec3>(LocalPosition(), position, time, easeType, &ObjectBase::SetPosition,
                      std::move(onEnded));
}

Tween ObjectBase::SetScale(Vec3 scale, float time, Ease easeType, Action<> onEnded) {
    return Play<Vec3>(LocalScale(), scale, time, easeType, &ObjectBase::SetScale, std::move(onEnded));
}

// The angles are mixed as plain numbers, not along the shorter way round: from 350 to 10 it turns
// back through 180.
Tween ObjectBase::SetAngle(float angle, float time, Ease easeType, Action<> onEnded) {
    return Play<float>(LocalEulerAngles().z, angle, time, easeType, &ObjectBase::SetAngle,
                       std::move(onEnded));
}

Tween ObjectBase::SetAlpha(float alpha, float time, Ease easeType, Action<> onEnded) {
    // Only the target is limited: a request for 1.5 becomes a fade to 1 that still takes the whole
    // time.
    return Play<float>(RootUI().Alpha(), std::clamp(alpha, 0.f, 1.f), time, easeType, &ObjectBase::SetAlpha,
                       std::move(onEnded));
}

// For a null object the result is an empty tween, and `onEnded` is not called; the three forms
// below do the same.
Tween ObjectBaseExt::SetPositionIfNotNull(const Ref<ObjectBase>& obj, Vec3 position, float time,
                                          Ease easeType, Action<> onEnded) {
    return obj ? obj->SetPosition(position, time, easeType, std::move(onEnded)) : Tween();
}

Tween ObjectBaseExt::SetScaleIfNotNull(const Ref<ObjectBase>& obj, Vec3 scale, float time, Ease easeType,
                                       Action<> onEnded) {
    return obj ? obj->SetScale(scale, time, easeType, std::move(onEnded)) : Tween();
}

Tween ObjectBaseExt::SetAngleIfNotNull(const Ref<ObjectBase>& obj, float angle, float time, Ease easeType,
                                       Action<> onEnded) {
    return obj ? obj->SetAngle(angle, time, easeType, std::move(onEnded)) : Tween();
}

Tween ObjectBaseExt::SetAlphaIfNotNull(const Ref<ObjectBase>& obj, float alpha, float time, Ease easeType,
                                       Action<> onEnded) {
    return obj ? obj->SetAlpha(alpha, time, easeType, std::move(onEnded)) : Tween();
}

// Unlike the root widget, the picture is looked up only here, so the setters below need this to
// have run or `m_texture` to be assigned.
void TextureUI::DoAwake() {
    if (!m_texture) m_texture = GetComponent<Picture>();
}

void TextureUI::SetAlpha(float alpha) {
    m_texture->SetAlpha(alpha);
}

void TextureUI::SetDepth(int depth) {
    m_texture->SetDepth(depth);
}

void TextureUI::SetTexture(Ptr<Texture> texture) {
    m_texture->SetTexture(std::move(texture));
}

void TextureUI::SetColor(const Color& color) {
    m_texture->SetColor(color);
}

void TextureUI::SetBrightness(float brightness) {
    m_texture->SetColor(Color(brightness, brightness, brightness, brightness));
}

void TweenAnimationUI::OnCreate() {
    if (!m_baseUI) m_baseUI = GetComponent<Widget>();
    // Without a widget there is nothing to animate and `BaseUI` would have nothing to dereference,
    // so the component removes itself.
    if (!m_baseUI) DestroyComponent();
}

Widget& TweenAnimationUI::BaseUI() {
    if (!m_baseUI) m_baseUI = GetComponent<Widget>();
    return *m_baseUI;
}

void TweenAnimationUI::SetAlpha(float alpha) {
    BaseUI().SetAlpha(alpha);
}

Tween TweenAnimationUI::SetPosition(Vec3 to, float duration, Ease easeType, Action<> onCompleted) {
    // The lambda selects the immediate `SetPosition`; passing `Lerp` keeps overshooting eases
    // within the two ends.
    return PlayCore<Vec3>(
        LocalPosition(), to, duration, easeType, Lerp<Vec3>, [this](Vec3 position) { SetPosition(position); },
        std::move(onCompleted));
}

Tween TweenAnimationUI::SetScale(Vec3 to, float duration, Ease easeType, Action<> onCompleted) {
    return PlayCore<Vec3>(
        LocalScale(), to, duration, easeType, Lerp<Vec3>, [this](Vec3 scale) { SetScale(scale); },
        std::move(onCompleted));
}

Tween TweenAnimationUI::SetAlpha(float to, float duration, Ease easeType, Action<> onCompleted) {
    return PlayCore<float>(
        BaseUI().Alpha(), to, duration, easeType, Lerp<float>, [this](float alpha) { SetAlpha(alpha); },
        std::move(onCompleted));
}

Ref<SceneObject> LayerManager::GetLayer(ShowLayerType layer) const {
    switch (layer) {
    case ShowLayerType::LAYER_00: return m_layer00;
    case ShowLayerType::LAYER_01: return m_layer01;
    case ShowLayerType::LAYER_02: return m_layer02;
    case ShowLayerType::LAYER_03: return m_layer03;
    case ShowLayerType::LAYER_04: return m_layer04;
    case ShowLayerType::TALK_LAYER: return m_talkLayer;
    }
    // A type without a case gives an empty reference, which `SetLayer` passes on as the parent.
    return {};
}

// `obj` must not be null, since it is dereferenced here.
void LayerManager::SetLayer(const Ref<SceneNode>& obj, ShowLayerType layer) const {
    obj->SafeSetParent(GetLayer(layer));
}

} // namespace kelm::adventure
