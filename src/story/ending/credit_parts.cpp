/*
 * Moves, fades, pools and starts the objects of the credit roll, each piece advancing its own
 * clock by the frame time. A scheduler reports a due item, its listener takes an object from a
 * pool and starts its scroll, and the object counts as free again once it is deactivated.
 */
#include "story/ending/credit_parts.h"

#include "platform/scene/time.h"

namespace kelm::ending {

KELM_COMPONENT(ScrollLabel)
KELM_COMPONENT(ScrollTexture)
KELM_COMPONENT(FadeAnimator)
KELM_COMPONENT(ScrollLabelPool)
KELM_COMPONENT(ScrollTexturePool)
KELM_COMPONENT(ScrollScheduler)
KELM_COMPONENT(PictureScheduler)

void ScrollObjectBase::Setup(const ScrollObjectData& data) {
    using enum ScrollObjectData::Position;
    const ScrollObjectData::Position position = data.AnchorPosition();
    SetPivot(position == Left ? Pivot::TopRight : position == Right ? Pivot::TopLeft : Pivot::Top);
}

// Only records the movement; the position first changes in the next update. A scroll still running
// is replaced, and its callback is dropped without being run.
void ScrollObjectBase::StartScroll(float elapsedTime, float endingTime, float scrollY, Action<> onEnded) {
    m_elapsedTime = elapsedTime;
    m_endingTime = endingTime;
    m_scrollY = scrollY;
    m_onEnded = std::move(onEnded);
    m_isScroll = true;
}

void ScrollObjectBase::Snap() {
    if (const Ref<Widget> widget = GetUIWidget()) widget->MakePixelPerfect();
}

void ScrollObjectBase::SetPivot(Pivot pivot) {
    if (const Ref<Widget> widget = GetUIWidget()) widget->SetPivot(pivot);
}

void ScrollObjectBase::OnUpdate() {
    if (!m_isScroll) return;
    m_elapsedTime += Time::DeltaTime();
    // A rise of 750 over 75 s stands at 150 after 15 s. Without a duration the object goes
    // straight to its end.
    const float share = m_endingTime > 0 ? std::clamp(m_elapsedTime / m_endingTime, 0.f, 1.f) : 1;
    SetLocalPosition(0, share * m_scrollY, 0);
    if (share < 1) return;
    // Cleared before the callback, so that a callback may start a new scroll.
    m_isScroll = false;
    m_onEnded.Take()();
}

void ScrollLabel::OnCreate() {
    m_ui = GetComponent<Label>();
}

void ScrollLabel::Setup(const ScrollObjectData& data) {
    ScrollObjectBase::Setup(data);
    SetText(data.Text());
    Snap();
}

void ScrollLabel::SetFontSize(int size) {
    if (m_ui) m_ui->SetFontSize(float(size));
}

void ScrollLabel::SetText(const string& text) {
    if (m_ui) m_ui->SetText(text);
}

void ScrollTexture::OnCreate() {
    m_ui = GetComponent<Picture>();
}

void ScrollTexture::SetTexture(Ptr<Texture> texture) {
    if (m_ui) m_ui->SetTexture(std::move(texture));
    Snap();
}

void FadeAnimator::OnCreate() {
    m_widget = GetComponent<Widget>();
}

void FadeAnimator::StartAlphaAnim(const FadeTimeData& data, Action<> onCompleted) {
    m_elapsedTime = 0;
    m_drawingTime = data.EndTime();
    // Fades of 1 s around a keep of 7 s become shares of 1/9 each.
    m_fadeInTime = m_drawingTime > 0 ? data.InTime() / m_drawingTime : 0;
    m_fadeOutTime = m_drawingTime > 0 ? data.OutTime() / m_drawingTime : 0;
    m_onCompleted = std::move(onCompleted);
    if (!m_widget) m_widget = GetComponent<Widget>(); // before the object's first activation
    // Made transparent before activation, so that the alpha left from an earlier run does not
    // show.
    if (m_widget) m_widget->SetAlpha(0);
    SetActive(true);
}

// Between the ramps the alpha stays as the last frame of the fade-in left it.
void FadeAnimator::OnUpdate() {
    m_elapsedTime += Time::DeltaTime();
    const float share = m_drawingTime > 0 ? std::clamp(m_elapsedTime / m_drawingTime, 0.f, 1.f) : 1;
    if (m_widget && share < m_fadeInTime)
        m_widget->SetAlpha(share / m_fadeInTime);
    else if (m_widget && share > 1 - m_fadeOutTime)
        m_widget->SetAlpha((1 - share) / m_fadeOutTime);
    if (share < 1) return;
    // Deactivated before the callback, so that a callback which starts the next fade leaves the
    // object active.
    SetActive(false);
    m_onCompleted.Take()();
}

template <class T>
void PoolManager<T>::OnCreate() {
    for (int i = 0; i < m_objectNum; ++i) CreateObject()->SetActive(false);
}

template <class T>
Ref<T> PoolManager<T>::CreateObject() {
    const Ref<T> copy = Instantiate(m_src, GetSceneObject());
    copy->SetLocalScale(Vec3(1));
    m_list.push_back(copy);
    return copy;
}

template <class T>
Ref<T> PoolManager<T>::GetUnusedObject() {
    auto free = std::ranges::find_if(
        m_list, [this](const Ref<T>& object) { return object != m_src && !object->IsActiveSelf(); });
    const Ref<T> object = free != m_list.end() ? *free : CreateObject();
    // Activated here, so that a second request in the same frame does not get the same object. A
    // reused copy keeps its old content and position, which the caller has to replace.
    object->SetActive(true);
    return object;
}

// The template bodies are in this source file, so a pool of another type needs its own line here.
template class PoolManager<ScrollLabel>;
template class PoolManager<ScrollTexture>;

template <IStartingTime T>
void Scheduler<T>::OnUpdate() {
    m_elapsedTime += Time::DeltaTime();
    // Looks only at the next item, so the items must be sorted by starting time. An item due at 9
    // s, met when the clock shows 9.2 s, is started with a lateness of 0.2.
    while (m_items.HasIndex(m_index) && m_elapsedTime - m_items[m_index].GetStartingTime() >= 0) {
        // The index moves on before the call, so each item starts once. The reference points into
        // the list, so the callback must not replace the items through Setup.
        const T& item = m_items[m_index++];
        m_onStart(item, m_elapsedTime - item.GetStartingTime());
    }
}

template class Scheduler<ScrollObjectData>;
template class Scheduler<PictureData>;

} // namespace kelm::ending
