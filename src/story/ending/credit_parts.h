#pragma once

#include "platform/scene/component.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "story/ending/credit_layout.h"

// The pieces that the credit roll is made of: the objects that scroll, the pools they come from, the
// schedules that start them, and the faders of the logo and the pictures. All run in scaled game time.

namespace kelm::ending {

/// One pooled object of the roll, rising from its column's anchor.
class ScrollObjectBase : public Component {
public:
    /// The widget that shows the object.
    virtual Ref<Widget> GetUIWidget() const = 0;
    /// Pivots the widget by its column: the centre on its top centre, the left column on its top right and
    /// the right column on its top left, so that the side columns lean against the gutter between them.
    virtual void Setup(const ScrollObjectData& data);

    /// Rises by `scrollY` over `endingTime`, already `elapsedTime` along; then `onEnded`.
    void StartScroll(float elapsedTime, float endingTime, float scrollY, Action<> onEnded);
    /// Sizes the widget to its content.
    void Snap();
    void SetPivot(Pivot pivot);

private:
    void OnUpdate() override;

    bool m_isScroll = false;
    float m_elapsedTime = 0;
    float m_endingTime = 0;
    float m_scrollY = 0;
    Action<> m_onEnded;
};

/// A line of text.
class ScrollLabel : public ScrollObjectBase {
public:
    Ref<Widget> GetUIWidget() const override { return m_ui; }
    /// The pivot, the text, then its size.
    void Setup(const ScrollObjectData& data) override;
    void SetFontSize(int size);
    void SetText(const string& text);

private:
    void OnCreate() override;

    OptionalRef<Label> m_ui;
};

/// A picture.
class ScrollTexture : public ScrollObjectBase {
public:
    Ref<Widget> GetUIWidget() const override { return m_ui; }
    /// Takes the texture's size.
    void SetTexture(Ptr<Texture> texture);

private:
    void OnCreate() override;

    OptionalRef<Picture> m_ui;
};

/// Fades the widget on its object in, keeps it, and fades it out; then deactivates the object.
class FadeAnimator : public Component {
public:
    void StartAlphaAnim(const FadeTimeData& data, Action<> onCompleted = {});

private:
    void OnCreate() override;
    void OnUpdate() override;

    OptionalRef<Widget> m_widget;
    float m_elapsedTime = 0;
    float m_drawingTime = 0;
    /// Shares of the whole time.
    float m_fadeInTime = 0;
    float m_fadeOutTime = 0;
    Action<> m_onCompleted;
};

/// Copies of a template made when the pool comes into being; one is free again once it is inactive.
template <class T>
class PoolManager : public Component {
public:
    /// The first free copy, or a new one when all are in use; active.
    Ref<T> GetUnusedObject();

protected:
    void OnCreate() override;

private:
    Ref<T> CreateObject();

    int m_objectNum = 10;
    Ref<T> m_src;
    List<Ref<T>> m_list;
    KELM_FIELDS(m_objectNum, m_src)
};

class ScrollLabelPool : public PoolManager<ScrollLabel> {};
class ScrollTexturePool : public PoolManager<ScrollTexture> {};

/// What a scheduler can schedule: an item that says when it starts. A concept rather than a base class, since
/// a scheduler is a template over its items, which stay plain records.
template <class T>
concept IStartingTime = requires(const T& item) {
    { item.GetStartingTime() } -> std::convertible_to<float>;
};

/// Starts its items, in order, once their time has come: several in one frame if need be, each once, with
/// how late it is.
template <IStartingTime T>
class Scheduler : public Component {
public:
    void Setup(List<T> items) { m_items = std::move(items); }
    void SetOnStart(Action<const T&, float> onStart) { m_onStart = std::move(onStart); }
    void StartSchedule() {
        m_elapsedTime = 0;
        m_index = 0;
    }

private:
    void OnUpdate() override;

    List<T> m_items;
    float m_elapsedTime = 0;
    int m_index = 0;
    Action<const T&, float> m_onStart;
};

class ScrollScheduler : public Scheduler<ScrollObjectData> {};
class PictureScheduler : public Scheduler<PictureData> {};

} // namespace kelm::ending
