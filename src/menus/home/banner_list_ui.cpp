#include "menus/home/banner_list_ui.h"

#include "content/bundles/loader.h"
#include "core/names/common_atlas.h"
#include "core/scene/template_copies.h"
#include "master/texts/system_text.h"
#include "platform/render/texture.h"
#include "platform/scene/time.h"
#include "platform/widgets/center_on_child.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/wrap_content.h"
#include "ui/buttons/button_event.h"
#include "ui/buttons/button_lock.h"

namespace kelm::home {

class BannerItemUI : public CachableBehaviour {
public:
    const Ref<UIButtonEvent>& Button() const { return m_baseUI; }
    /// The banner's place in the list. Ids would not do for the dots, since the server may repeat one.
    int Page() const { return m_page; }

    void SetDisp(const BannerData& data, int page) {
        m_page = page;
        m_path = FormatWith(SYSTEM_TEXT_ID::BANNER_HOME_PATH, data.BannerSpriteName());
        m_imageUI->SetTexture(nullptr);
        m_loadingIconUI->SetActive(true);
        Loader::Load<Texture>(this, m_path, [this, path = m_path](const Ptr<Texture>& texture) {
            if (path != m_path) return; // Recycled meanwhile.
            m_imageUI->SetTexture(texture);
            m_loadingIconUI->SetActive(false);
        });
    }

private:
    Ref<UIButtonEvent> m_baseUI;
    Ref<Picture> m_imageUI;
    Ref<SceneObject> m_loadingIconUI;
    int m_page = 0;
    string m_path;

    KELM_FIELDS(m_baseUI, m_imageUI, m_loadingIconUI)
};
KELM_COMPONENT(BannerItemUI)

/// The page dots.
class BannerCircleUI : public CachableBehaviour {
public:
    void Init(int count) {
        m_list = KelmUtils::CreateChildren(m_uiGrid, m_originalCircle, count);
        m_uiGrid->Reposition();
        SetDisp(0);
    }

    void SetDisp(int page) {
        for (int i = 0; i < m_list.Count(); ++i)
            m_list[i]->SetSpriteNameAndSnap(i == page ? CommonAtlas::icon_on : CommonAtlas::icon_off);
    }

private:
    Ref<Grid> m_uiGrid;
    Ref<Sprite> m_originalCircle;
    List<Ref<Sprite>> m_list;

    KELM_FIELDS(m_uiGrid, m_originalCircle)
};
KELM_COMPONENT(BannerCircleUI)

KELM_COMPONENT(BannerListUI)

void BannerListUI::OnCreate() {
    constexpr int ITEM_COUNT = 3;
    m_bannerItemUIList = KelmUtils::CreateChildren(m_wrapContentUI, m_bannerItemUIOriginal, ITEM_COUNT);
    for (int i = 0; i < ITEM_COUNT; ++i) m_bannerItemUIList[i]->SetName(fmt::format("{:04}", i + 1));
    SetAlpha(0);
}

void BannerListUI::SetDisp(bool isTutorial, PtrList<BannerData> list) {
    if (list.empty()) return SetActive(false);
    SetAlpha(1);
    m_list = std::move(list);
    m_bannerCircleUI->Init(m_list.Count());
    m_wrapContentUI->onInitializeItem = Weak(this, &BannerListUI::ShowItem);
    m_wrapContentUI->SortByName();
    m_centerOnChildUI->CenterOnImmediate(0);
    if (m_list.size() == 1) return m_scrollViewUI->SetEnabled(false);

    m_scrollViewUI->OnDragStarted += Weak(this, [this] { m_isDragging = true; });
    m_centerOnChildUI->onFinished = Weak(this, [this] { m_isDragging = false; });
    m_centerOnChildUI->onCenter = Weak(this, [this](const Ref<SceneObject>& item) {
        m_bannerCircleUI->SetDisp(item->GetComponent<BannerItemUI>()->Page());
    });
    m_turnsByItself = !isTutorial;
}

void BannerListUI::ShowItem(const Ref<SceneObject>& object, int /*slot*/, int index) {
    const int page = (index % m_list.Count() + m_list.Count()) % m_list.Count();
    const Ref<BannerItemUI> item = object->GetComponent<BannerItemUI>();
    item->Button()->mReleased = Weak(this, [this, banner = m_list[page]] { mReleased(banner); });
    item->SetDisp(*m_list[page], page);
}

void BannerListUI::OnUpdate() {
    if (!m_turnsByItself || m_isDragging) return;
    m_timer += Time::UnscaledDeltaTime();
    if (m_timer < m_scrollInterval) return;
    m_timer = 0;
    m_centerOnChildUI->Step(1);
}

void BannerListUI::SetColliderEnabled(bool enabled) {
    m_scrollViewUI->SetEnabled(enabled);
    for (const Ref<BannerItemUI>& item : m_bannerItemUIList) item->Button()->SetColliderEnabled(enabled);
}

void BannerListUI::SetLocked(bool isLocked) {
    m_scrollViewUI->SetEnabled(!isLocked);
    for (const Ref<BannerItemUI>& item : m_bannerItemUIList) kelm::SetLocked(item->Button(), isLocked);
}

void BannerListUI::SetAlpha(float alpha) {
    GetComponent<Widget>()->SetAlpha(alpha);
}

} // namespace kelm::home
