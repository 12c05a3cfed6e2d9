#pragma once

// What the stage's objects share: timed setters, the show tables' vocabulary and the layer roots.

#include "content/story/vocabulary.h"
#include "core/scene/cachable_behaviour.h"
#include "platform/scene/component.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"

#include <unordered_map>

namespace kelm {
class Picture;
class Texture;
class Widget;
} // namespace kelm

namespace kelm::adventure {

/// A place that the show tables name; each manager turns it into coordinates.
KELM_ENUM(ShowPositionType, TOP_OUT, UNDER_OUT, LEFT_OUT, RIGHT_OUT, CENTER, CURRENT);
/// The roots of `LayerManager`.
KELM_ENUM(ShowLayerType, LAYER_00, LAYER_01, LAYER_02, LAYER_03, LAYER_04, TALK_LAYER);

/// One row of a manager's show or hide table.
struct ShowTypeData {
    ShowPositionType startPos = ShowPositionType::CURRENT;
    ShowPositionType endPos = ShowPositionType::CURRENT;
    float startAlpha = 0;
    float endAlpha = 1;
};

/// Hash and equality of the tables' keys: by value.
struct ShowTypeComparer {
    size_t operator()(ShowType type) const { return size_t(type); }
    bool operator()(ShowType a, ShowType b) const { return a == b; }
};

using ShowTypeTable = std::unordered_map<ShowType, ShowTypeData, ShowTypeComparer, ShowTypeComparer>;

/// The row for `type`, or else the table's `NONE` row, which every table has.
inline const ShowTypeData& EntryOf(const ShowTypeTable& table, ShowType type) {
    const auto found = table.find(type);
    return found == table.end() ? table.at(ShowType::NONE) : found->second;
}

/// A thing on the stage. The timed setters apply nothing before their first step, land exactly on their
/// target, and end without a callback if the object is destroyed first.
class ObjectBase : public CachableBehaviour {
public:
    virtual void SetPosition(Vec3 position);
    virtual void SetScale(Vec3 scale);
    /// The z angle in degrees; x and y are kept.
    virtual void SetAngle(float angle);
    virtual void SetAlpha(float alpha);
    virtual void SetDepth(int depth);
    virtual void SetWidth(int width);
    void SetHeight(int height);

    Tween SetPosition(Vec3 position, float time, Ease easeType, Action<> onEnded = {});
    Tween SetScale(Vec3 scale, float time, Ease easeType, Action<> onEnded = {});
    /// Runs as a plain number: from 350 to 10 it turns back through 180.
    Tween SetAngle(float angle, float time, Ease easeType, Action<> onEnded = {});
    /// The target is clamped to 0..1.
    Tween SetAlpha(float alpha, float time, Ease easeType, Action<> onEnded = {});

protected:
    void OnCreate() override;
    virtual void DoAwake() {}
    /// `m_rootUI`, found before the object is created if need be: a copy of an inactive template is dressed
    /// before it is first shown.
    Widget& RootUI();

    /// The widget whose alpha, depth and size the object sets; the one on the object unless the layout says.
    OptionalRef<Widget> m_rootUI;

private:
    template <class T>
    Tween Play(T from, T to, float time, Ease easeType, void (ObjectBase::*set)(T), Action<> onEnded);

    KELM_FIELDS(m_rootUI)
};

/// The timed setters for an object that may be gone: then nothing runs, and no callback.
namespace ObjectBaseExt {
Tween SetPositionIfNotNull(const Ref<ObjectBase>& obj, Vec3 position, float time, Ease easeType,
                           Action<> onEnded = {});
Tween SetScaleIfNotNull(const Ref<ObjectBase>& obj, Vec3 scale, float time, Ease easeType,
                        Action<> onEnded = {});
Tween SetAngleIfNotNull(const Ref<ObjectBase>& obj, float angle, float time, Ease easeType,
                        Action<> onEnded = {});
Tween SetAlphaIfNotNull(const Ref<ObjectBase>& obj, float alpha, float time, Ease easeType,
                        Action<> onEnded = {});
} // namespace ObjectBaseExt

/// A stage object that shows one texture.
class TextureUI : public ObjectBase {
public:
    using ObjectBase::SetAlpha;
    void SetAlpha(float alpha) override;
    void SetDepth(int depth) override;
    void SetTexture(Ptr<Texture> texture);
    void SetColor(const Color& color);
    /// White times `brightness`, alpha too.
    void SetBrightness(float brightness);

protected:
    void DoAwake() override;

private:
    OptionalRef<Picture> m_texture;
    KELM_MORE_FIELDS(ObjectBase, m_texture)
};

/// Tweens the position, scale or alpha of the widget it sits on. Unlike `ObjectBase` it applies the start
/// value at once, and it does not clamp alpha.
class TweenAnimationUI : public CachableBehaviour {
public:
    void SetPosition(Vec3 position) { SetLocalPosition(position); }
    void SetScale(Vec3 scale) { SetLocalScale(scale); }
    void SetAlpha(float alpha);

    Tween SetPosition(Vec3 to, float duration, Ease easeType, Action<> onCompleted = {});
    Tween SetScale(Vec3 to, float duration, Ease easeType, Action<> onCompleted = {});
    Tween SetAlpha(float to, float duration, Ease easeType, Action<> onCompleted = {});

    /// Applies `from` at once, then eases to `to`. Without `onLerp` or `onUpdate` it only calls back.
    template <class T>
    Tween PlayCore(T from, T to, float duration, Ease easeType, Func<T(T, T, float)> onLerp,
                   Action<T> onUpdate, Action<> onCompleted);

private:
    void OnCreate() override;
    /// `m_baseUI`, found before the object is created if need be.
    Widget& BaseUI();

    OptionalRef<Widget> m_baseUI;
    KELM_FIELDS(m_baseUI)
};

/// The named roots that stage objects are put under.
class LayerManager : public Component {
public:
    /// Empty for a value that names no root.
    Ref<SceneObject> GetLayer(ShowLayerType layer) const;
    /// Keeps the object's local pose, and takes the root's render layer.
    void SetLayer(const Ref<SceneNode>& obj, ShowLayerType layer) const;

private:
    Ref<SceneObject> m_layer00, m_layer01, m_layer02, m_layer03, m_layer04, m_talkLayer;
    KELM_FIELDS(m_layer00, m_layer01, m_layer02, m_layer03, m_layer04, m_talkLayer)
};

template <class T>
Tween TweenAnimationUI::PlayCore(T from, T to, float duration, Ease easeType, Func<T(T, T, float)> onLerp,
                                 Action<T> onUpdate, Action<> onCompleted) {
    if (!onLerp || !onUpdate) {
        onCompleted();
        return {};
    }
    onUpdate(from);
    const auto step = [=](float share) { onUpdate(onLerp(from, to, share)); };
    return TweenUtils::To(this, step, 0, 1, duration).SetEase(easeType).OnCompleteSafe(this, [=] {
        onUpdate(to);
        onCompleted();
    });
}

} // namespace kelm::adventure
