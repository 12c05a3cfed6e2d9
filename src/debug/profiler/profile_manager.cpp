#include "debug/profiler/profile_manager.h"

#include "core/sequence.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"

namespace kelm {

namespace {

Ref<ProfileManager> instance;

} // namespace

KELM_COMPONENT(ProfileData)

Ref<ProfileData> ProfileData::Create(const Ref<SceneNode>& parent, string_view name, int priority,
                                     const Color& barColor, const Color& textColor) {
    const Ref<ProfileData> row = SceneObject::Create(string(name), parent)->AddComponent<ProfileData>();
    row->m_priority = priority;
    row->m_quadColor = barColor;
    row->m_textColor = textColor;
    return row;
}

void ProfileData::SetRate(float rate) {
    if (m_foreground) m_foreground->SetLocalScaleX(rate);
}

void ProfileData::SetText(string_view text) {
    if (m_label) m_label->SetText(text);
}

KELM_COMPONENT(ProfileManager)

void ProfileManager::OnCreate() {
    instance = this;
}

Ref<ProfileManager> ProfileManager::GetInstance() {
    return instance;
}

void ProfileManager::EntryProfileData(const Ref<ProfileData>& data) {
    if (!instance) return;
    instance->m_profileDataList.push_back(data);
    instance->CreateUI(*data);
    instance->Arrange();
}

Ref<ProfileData> ProfileManager::FindProfileData(string_view name) {
    if (!instance) return nullptr;
    return kelm::Find(instance->m_profileDataList,
                      [&](const auto& data) { return data && data->Name() == name; });
}

void ProfileManager::CreateUI(ProfileData& data) {
    const auto addBar = [&](const Color& color) {
        const Ref<Sprite> bar = SceneObject::Create("bar", this)->AddComponent<Sprite>();
        bar->SetSpriteName("shape_box");
        bar->SetPivot(Pivot::TopRight);
        bar->SetSize(data.m_size);
        bar->SetColor(color);
        return bar;
    };
    const Color color = data.m_quadColor;
    data.m_background = addBar({color.r / 2, color.g / 2, color.b / 2, color.a});
    data.m_foreground = addBar(color);
    data.SetRate(0);
    data.m_label = SceneObject::Create("text", this)->AddComponent<Label>();
    data.m_label->SetPivot(Pivot::TopRight);
    data.m_label->SetFontSize(m_fontSize);
    data.m_label->SetColor(data.m_textColor);
}

void ProfileManager::Arrange() {
    std::erase_if(m_profileDataList, [](const auto& data) { return !data; });
    std::ranges::stable_sort(m_profileDataList, {}, [](const auto& data) { return data->m_priority; });
    float y = 0;
    for (const Ref<ProfileData>& data : m_profileDataList) {
        data->m_background->SetLocalPositionY(y);
        data->m_foreground->SetLocalPositionY(y);
        data->m_label->SetLocalPositionY(y - data->m_fontOffsetY);
        y -= data->m_size.y + m_space;
    }
}

} // namespace kelm
