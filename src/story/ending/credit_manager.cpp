#include "story/ending/credit_manager.h"

#include "base/numeric.h"
#include "content/bundles/loader.h"
#include "core/task.h"
#include "master/story/ending.h"
#include "platform/render/texture.h"
#include "platform/scene/time.h"
#include "platform/widgets/canvas.h"

namespace kelm::ending {

KELM_COMPONENT(CreditManager)

namespace {

constexpr float PAUSE_AFTER_LOGO = 1;

/// A widget is free again once it is inactive.
template <class T>
Ref<T> TakeFrom(List<Ref<T>>& pool, const Ref<T>& original) {
    auto free = std::ranges::find_if(pool, [](const Ref<T>& widget) { return !widget->IsActiveSelf(); });
    if (free == pool.end()) free = pool.insert(free, Instantiate(original, original->GetParent()));
    (*free)->SetActive(true);
    return *free;
}

/// So many free copies of the template, made before the roll starts so that it only takes them.
template <class T>
void FillPool(List<Ref<T>>& pool, const Ref<T>& original, int count) {
    while (pool.Count() < count) {
        pool.push_back(Instantiate(original, original->GetParent()));
        pool.back()->SetActive(false);
    }
}

} // namespace

void CreditManager::LoadResources(const string& logoKey, Action<> onCompleted) {
    m_logoKey = logoKey;
    List<string> keys{logoKey};
    for (const auto& row : CreditTable::List())
        if (row->IsTexture()) keys.push_back(row->TextL);
    for (const auto& row : EndingPictureTable::List()) keys.push_back(row->PictTextureName);

    const auto load = [this](const string& key, const Action<>& next) {
        Loader::Load<Texture>(this, key, [this, key, next](const Ptr<Texture>& texture) {
            if (texture) m_textures.emplace(key, texture);
            next();
        });
    };
    SingleTask::Play(keys, load, std::move(onCompleted));
}

Ptr<Texture> CreditManager::GetTexture(const string& key) const {
    return GetOrDefault(m_textures, key);
}

void CreditManager::Init(float endTime, const Action<>& onCompleted) {
    m_startOffset = m_titleFadeData.EndTime() + PAUSE_AFTER_LOGO;

    const PictureSchedule pictures =
        CreatePictureData(EndingPictureTable::List(), m_startOffset, endTime, m_pictureInterval,
                          m_pictureFadeInTime, m_pictureFadeOutTime);
    m_pictureList = pictures.m_pictures;
    m_pictureStep = pictures.m_timeStep;
    m_pictFadeData = pictures.m_fadeTimeData;

    const auto heightOf = [this](const CreditMst& row) {
        const Ptr<Texture> texture = row.IsTexture() ? GetTexture(row.TextL) : nullptr;
        return float(texture ? texture->Height() : m_rowHeight);
    };
    FillPool(m_labelPool, m_labelTemplate, m_objectNum);
    FillPool(m_texturePool, m_textureTemplate, m_objectNum);
    // The whole visible height: the design height, and on a screen taller than the design the bands above
    // and below it too, so that an object still starts below the bottom edge and leaves above the top.
    m_screenHeight = Canvas::ScreenExtent().y;
    m_scrollObjectList = LayOutCredits(CreditTable::List(), heightOf, m_screenHeight, m_startOffset, endTime);
    if (onCompleted) onCompleted();
}

void CreditManager::StartCredit() {
    m_title->SetTexture(GetTexture(m_logoKey));
    SetActive(true);
}

void CreditManager::OnUpdate() {
    m_elapsedTime += Time::DeltaTime();
    m_title->SetAlpha(m_titleFadeData.AlphaAt(m_elapsedTime));
    ShowPicture();
    Scroll();
}

// A picture that starts while the one before is still fading replaces it, from alpha 0.
void CreditManager::ShowPicture() {
    const float time = m_elapsedTime - m_startOffset;
    const int index = m_pictureStep > 0 ? ToInt(std::floor(time / m_pictureStep)) : -1;
    const bool isShown = m_pictureList.HasIndex(index);
    m_picture->SetTexture(isShown ? GetTexture(m_pictureList[index].TexName()) : nullptr);
    m_picture->SetAlpha(isShown ? m_pictFadeData.AlphaAt(m_elapsedTime - m_pictureList[index].m_startingTime)
                                : 0);
}

void CreditManager::Scroll() {
    for (; m_scrollObjectList.HasIndex(m_nextObject); ++m_nextObject) {
        const ScrollObjectData& data = m_scrollObjectList[m_nextObject];
        if (data.m_startingTime > m_elapsedTime) break;
        m_scrolling.push_back({data, TakeWidget(data)});
    }
    for (const auto& [data, widget] : m_scrolling) {
        const float share = data.m_duration > 0 ? (m_elapsedTime - data.m_startingTime) / data.m_duration : 1;
        widget->SetLocalPosition(0, share * (m_screenHeight + data.m_height));
        widget->SetActive(share < 1);
    }
    std::erase_if(m_scrolling, [](const Scrolling& object) { return !object.widget->IsActiveSelf(); });
}

Ref<Widget> CreditManager::TakeWidget(const ScrollObjectData& data) {
    Ref<Widget> widget;
    if (data.IsTexture()) {
        const Ref<Picture> picture = TakeFrom(m_texturePool, m_textureTemplate);
        picture->SetTexture(GetTexture(data.m_text));
        widget = picture;
    } else {
        const Ref<Label> label = TakeFrom(m_labelPool, m_labelTemplate);
        label->SetText(data.m_text);
        widget = label;
    }
    // The side columns lean against the gutter between them.
    const std::pair<Ref<SceneObject>, Pivot> columns[] = {
        {m_anchorC, Pivot::Top}, {m_anchorL, Pivot::TopRight}, {m_anchorR, Pivot::TopLeft}};
    const auto& [anchor, pivot] = columns[int(data.m_position)];
    widget->SafeSetParent(anchor);
    widget->SetPivot(pivot);
    return widget;
}

} // namespace kelm::ending
