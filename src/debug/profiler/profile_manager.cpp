/*
 * Builds and lays out a column of labelled bars on the screen. A row entered through the static
 * call goes to the current manager, which sorts it in by priority, makes its widgets and places
 * the whole column again. From then on profiler and manager work on one shared row: text reaches
 * the label when the profiler calls `ApplyText`, while a changed rate reaches the bar in the
 * manager's late update.
 */
#include "debug/profiler/profile_manager.h"

#include "core/scene/template_copies.h"

#include "platform/render/texture.h"
#include "platform/widgets/label.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/picture.h"

#include <array>
#include <limits>

namespace kelm {

namespace {

Ref<ProfileManager> instance;

} // namespace

ProfileData::ProfileData(string name, int priority, const Color& quadColor, const Color& textColor)
    : m_name(std::move(name)), m_priority(priority), m_quadColor(quadColor), m_textColor(textColor) {}

void ProfileData::ApplyText() {
    // Without a label the text stays in `m_sb`, and `CreateUI` shows it later.
    if (m_label) m_label->SetText(m_sb);
}

Ref<Picture> ProfileData::CreateUITexture(const Ref<SceneNode>& uiRoot, const Ref<SceneNode>& anchor,
                                          const Ptr<Texture>& tex) {
    const Ref<Picture> box = SceneObject::Create("bar", uiRoot)->AddComponent<Picture>();
    // With the pivot at the top right, scaling moves the left edge and leaves the right one in
    // place.
    box->SetPivot(Pivot::TopRight);
    box->SetTexture(tex);
    // At 1 by 1 the local scale is the size itself: a scale of 160 by 14 draws 160 by 14.
    box->SetSize({1, 1});
    box->SetParent(anchor, false);
    return box;
}

void ProfileData::CreateUI(const Ref<SceneNode>& uiRoot, const Ref<SceneNode>& anchor, const Ref<Label>& font,
                           const Ptr<Texture>& tex) {
    // A copy of the font's label, which brings its look.
    m_label = KelmUtils::CreateChild(uiRoot, font);
    m_label->GetSceneObject()->SetName("text");
    m_label->GetSceneObject()->SetActive(true);
    m_label->SetText("");
    m_label->SetPivot(Pivot::TopRight);
    m_label->SetParent(anchor, false);
    m_label->SetColor(m_textColor);
    m_label->SetDepth(2);
    m_foreground = CreateUITexture(uiRoot, anchor, tex);
    m_foreground->SetColor(m_quadColor);
    m_foreground->SetDepth(1);
    m_background = CreateUITexture(uiRoot, anchor, tex);
    // Half the bar's brightness at the same alpha: (1, 0.5, 0, 1) becomes (0.5, 0.25, 0, 1).
    m_background->SetColor({m_quadColor.r * 0.5f, m_quadColor.g * 0.5f, m_quadColor.b * 0.5f, m_quadColor.a});
    m_background->SetDepth(0);
    ApplyText();
}

void ProfileData::SetFontSize(int fontSize) {
    // Uses the label unchecked, so `CreateUI` must have run before.
    m_label->SetFontSize(static_cast<float>(fontSize));
}

void ProfileData::SetTransfrom(const Vec3& pos) {
    m_label->SetLocalPosition(pos + Vec3{0, -m_fontOffsetY, 0});
    for (const Ref<Picture>& box : {m_foreground, m_background}) {
        box->SetLocalPosition(pos);
        // Both boxes get the full size here; the next `Update` shortens the foreground to its
        // rate.
        box->SetLocalScale({m_size.x, m_size.y, 0});
    }
}

void ProfileData::Update() {
    // The overlay's widgets go with it; a row outlives them in its profiler.
    if (m_foreground) m_foreground->SetLocalScale({m_size.x * m_rate, m_size.y, 0});
}

KELM_COMPONENT(ProfileManager)

void ProfileManager::OnCreate() {
    // A later manager takes this place and receives the rows entered from then on; earlier rows
    // stay in the list of the one they were entered in.
    instance = this;
    SetUpdateOrder(std::numeric_limits<int>::max());
    m_texture = New<Texture>(2, 2);
    // Four bytes for each of 2 by 2 pixels, 16 in all.
    const std::array<u8, 2 * 2 * 4> white = [] {
        std::array<u8, 2 * 2 * 4> pixels{};
        pixels.fill(255);
        return pixels;
    }();
    m_texture->SetPixels(white);
}

void ProfileManager::OnDestroy() {
    m_texture = nullptr;
}

Ref<ProfileManager> ProfileManager::GetInstance() {
    return instance;
}

void ProfileManager::EntryProfileData(const ProfileRow& data) {
    if (instance) instance->_EntryProfileData(data);
}

void ProfileManager::_EntryProfileData(const ProfileRow& data) {
    m_profileDataList.push_back(data);
    // Being stable, the sort keeps rows of equal priority in order of entry: 10 and 20 followed by
    // another 10 puts the new row second.
    std::ranges::stable_sort(m_profileDataList, {}, [](const ProfileRow& row) { return row->m_priority; });
    data->CreateUI(m_uiRoot, m_anchor, m_fontLabel, m_texture);
    data->SetFontSize(m_fonSize);
    Vec3 pos{0, 0, 0};
    // The new row may land in the middle, so every row is placed again. With heights of 14 and a
    // space of 1 they start at 0, -15 and -30.
    for (const ProfileRow& row : m_profileDataList) {
        row->SetTransfrom(pos);
        pos.y -= row->m_size.y + m_space;
    }
}

optional<ProfileRow> ProfileManager::FindProfileData(string_view name) {
    if (!instance) return std::nullopt;
    return instance->_FindProfileData(name);
}

optional<ProfileRow> ProfileManager::_FindProfileData(string_view name) const {
    const auto row = std::ranges::find(m_profileDataList, name,
                                       [](const ProfileRow& each) -> const string& { return each->m_name; });
    if (row == m_profileDataList.end()) return std::nullopt;
    return *row;
}

void ProfileManager::OnLateUpdate() {
    for (const ProfileRow& row : m_profileDataList) row->Update();
}

} // namespace kelm
