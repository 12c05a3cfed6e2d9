#include "debug/profiler/profile_manager.h"

#include "core/sequence.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"

#include <limits>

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

void ProfileData::SetText(string_view text) {
    if (m_label) m_label->SetText(text);
}

Ref<Sprite> ProfileData::CreateUITexture(const Ref<SceneNode>& anchor) {
    const Ref<Sprite> box = SceneObject::Create("bar", anchor)->AddComponent<Sprite>();
    box->SetSpriteName("shape_box");
    box->SetPivot(Pivot::TopRight);
    box->SetSize({1, 1});
    return box;
}

void ProfileData::CreateUI(const Ref<SceneNode>& anchor) {
    // Made back to front: the back plate, the bar, the label.
    m_background = CreateUITexture(anchor);
    m_background->SetColor({m_quadColor.r / 2, m_quadColor.g / 2, m_quadColor.b / 2, m_quadColor.a});
    m_foreground = CreateUITexture(anchor);
    m_foreground->SetColor(m_quadColor);
    m_label = SceneObject::Create("text", anchor)->AddComponent<Label>();
    m_label->SetPivot(Pivot::TopRight);
    m_label->SetColor(m_textColor);
    ApplyText();
}

void ProfileData::SetFontSize(int fontSize) {
    m_label->SetFontSize(fontSize);
}

void ProfileData::SetTransfrom(const Vec3& pos) {
    m_label->SetLocalPosition(pos + Vec3{0, -m_fontOffsetY, 0});
    for (const Ref<Sprite>& box : {m_background, m_foreground}) {
        box->SetLocalPosition(pos);
        box->SetLocalScale({m_size.x, m_size.y, 0});
    }
    Update();
}

void ProfileData::Update() {
    m_foreground->SetLocalScale({m_size.x * m_rate, m_size.y, 0});
}

KELM_COMPONENT(ProfileManager)

void ProfileManager::OnCreate() {
    instance = this;
    SetUpdateOrder(std::numeric_limits<int>::max());
}

Ref<ProfileManager> ProfileManager::GetInstance() {
    return instance;
}

void ProfileManager::EntryProfileData(const Ref<ProfileData>& data) {
    if (instance) instance->_EntryProfileData(data);
}

void ProfileManager::_EntryProfileData(const Ref<ProfileData>& data) {
    m_profileDataList.push_back(data);
    std::ranges::stable_sort(m_profileDataList, {},
                             [](const auto& row) { return row ? row->m_priority : 0; });
    data->CreateUI(this);
    data->SetFontSize(m_fonSize);
    Arrange();
}

Ref<ProfileData> ProfileManager::FindProfileData(string_view name) {
    if (!instance) return nullptr;
    return kelm::Find(instance->m_profileDataList,
                      [&](const auto& data) { return data && data->Name() == name; });
}

void ProfileManager::Arrange() {
    Vec3 pos{0, 0, 0};
    for (const Ref<ProfileData>& data : m_profileDataList) {
        if (!data) continue;
        data->SetTransfrom(pos);
        pos.y -= data->m_size.y + m_space;
    }
}

void ProfileManager::OnLateUpdate() {
    for (const Ref<ProfileData>& data : m_profileDataList)
        if (data) data->Update();
}

} // namespace kelm
