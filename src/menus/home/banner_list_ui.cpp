/*
 * Shows the home banners as an endless carousel that moves on by itself. Three recycled items
 * stand for any number of banners: the wrapping container asks ShowItem to bind an item to an
 * index, and the centring widget reports the item in the middle, which lights the matching dot.
 * SetDisp sets all this up, and OnUpdate then scrolls on a timer unless a tutorial runs, the user
 * is dragging or there is nothing to scroll.
 */
#include "menus/home/banner_list_ui.h"

#include "content/bundles/loader.h"
#include "core/scene/template_copies.h"
#include "master/texts/system_text.h"
#include "platform/render/texture.h"
#include "platform/scene/time.h"
#include "platform/widgets/center_on_child.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/wrap_content.h"
#include "ui/buttons/button_event.h"

namespace kelm::home {

// One recycled picture; it remembers the ID of its current banner so that the list can find the
// dot for the centred item.
class BannerItemUI : public CachableBehaviour {
public:
    /// The tap on its button.
    Action<>& mReleased() { return m_baseUI->mReleased; }
    u32 BannerId() const { return m_bannerId; }
    void SetColliderEnabled(bool enabled) { m_baseUI->SetColliderEnabled(enabled); }

    void SetDisp(const BannerData& data) {
        m_bannerId = data.BannerId();
        // Set before the load starts, as the callback compares against it. If the item moves from
        // banner A to B while A is loading, A's path no longer equals m_path and the late texture
        // is dropped.
        m_path = FormatWith(SYSTEM_TEXT_ID::BANNER_HOME_PATH, data.BannerSpriteName());
        // Clears the previous banner's picture, which would otherwise show under the new ID until
        // the load ends.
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
    u32 m_bannerId = 0;
    string m_path;

    KELM_FIELDS(m_baseUI, m_imageUI, m_loadingIconUI)
};
KELM_COMPONENT(BannerItemUI)

/// The page dots, one a banner.
class BannerCircleUI : public CachableBehaviour {
public:
    void Init(const List<u32>& idList) {
        if (idList.empty()) return;
        const List<Ref<Sprite>> dots = KelmUtils::CreateChildren(m_uiGrid, m_originalCircle, idList.Count());
        // Ids are unique within a list; one that came twice would keep its first dot.
        for (int i = 0; i < idList.Count(); ++i) m_list.emplace(idList[i], dots[i]);
        // The original served only as the template for the copies and is not a dot itself.
        m_originalCircle->SetActive(false);
        m_uiGrid->Reposition();
        SetDisp(idList[0]);
    }

    void SetDisp(u32 bannerId) {
        if (m_list.empty()) return;
        // All dots go off before one goes on, so an ID that isn't in the map leaves none lit.
        for (const auto& [id, dot] : m_list) dot->SetSpriteNameAndSnap(ICON_OFF);
        if (const auto dot = m_list.find(bannerId); dot != m_list.end())
            dot->second->SetSpriteNameAndSnap(ICON_ON);
    }

    static constexpr string_view ICON_ON = "icon_on";
    static constexpr string_view ICON_OFF = "icon_off";

private:
    Ref<Grid> m_uiGrid;
    Ref<Sprite> m_originalCircle;
    std::map<u32, Ref<Sprite>> m_list;

    KELM_FIELDS(m_uiGrid, m_originalCircle)
};
KELM_COMPONENT(BannerCircleUI)

KELM_COMPONENT(BannerListUI)

void BannerListUI::Init() {
    // exchange returns the old flag, so the body runs on the first call only.
    if (std::exchange(m_isInit, true)) return;
    constexpr int ITEM_COUNT = 3;
    m_bannerItemUIList = KelmUtils::CreateChildren(m_wrapContentUI, m_bannerItemUIOriginal, ITEM_COUNT);
    // Names run from 0001 to 0003; the zero padding keeps the order by name equal to the order by
    // number.
    for (int i = 0; i < ITEM_COUNT; ++i) m_bannerItemUIList[i]->SetName(fmt::format("{:04}", i + 1));
    m_wrapContentUI->SortByName();
    // Invisible until SetDisp has banners to show.
    SetAlpha(0);
}

void BannerListUI::SetDisp(bool isTutorial, PtrList<BannerData> list) {
    m_isTutorial = isTutorial;
    Init();
    if (list.empty()) {
        m_bannerCircleUI->SetActive(false);
        return SetActive(false);
    }
    SetAlpha(1);
    // Filled before ShowItem is attached, because ShowItem divides by the list's size.
    m_list = std::move(list);
    List<u32> ids;
    for (const Ptr<BannerData>& banner : m_list) ids.push_back(banner->BannerId());
    m_bannerCircleUI->Init(ids);
    m_wrapContentUI->onInitializeItem = Weak(this, &BannerListUI::ShowItem);
    m_wrapContentUI->SortByName();
    // A single banner needs no scrolling. Returning here leaves m_isCreated false, so OnUpdate
    // does nothing either.
    if (m_list.size() == 1) {
        m_scrollViewUI->SetEnabled(false);
        return SetEnabled(false);
    }

    m_scrollViewUI->OnDragStarted += Weak(this, [this] { m_isDragging = true; });
    m_centerOnChildUI->onCenter = Weak(this, [this](const Ref<SceneObject>& item) {
        m_bannerCircleUI->SetDisp(item->GetComponent<BannerItemUI>()->BannerId());
    });
    // Cleared when the centring has finished, not when the finger lifts, so the timer stays paused
    // while the list settles.
    m_centerOnChildUI->onFinished = Weak(this, [this] { m_isDragging = false; });
    m_centerOnChildUI->CenterOnImmediate(0);
    // Lights the first dot directly instead of relying on onCenter for the initial position.
    if (const Ref<SceneObject> centred = m_centerOnChildUI->CenteredObject())
        m_bannerCircleUI->SetDisp(centred->GetComponent<BannerItemUI>()->BannerId());
    m_isCreated = true;
}

void BannerListUI::ShowItem(const Ref<SceneObject>& object, int /*slot*/, int index) {
    const int count = m_list.Count();
    // Maps any index, negative ones too, onto the list. With 4 banners, index 5 gives 1; index -1
    // gives -1 % 4 = -1, plus 4 is 3, the last banner.
    const Ptr<BannerData>& banner = m_list[(index % count + count) % count];
    const Ref<BannerItemUI> item = object->GetComponent<BannerItemUI>();
    item->mReleased() = Weak(this, [this, banner] { mReleased(banner); });
    item->SetDisp(*banner);
}

void BannerListUI::OnUpdate() {
    if (m_isTutorial || !m_isCreated || m_isDragging) return;
    // Unscaled time, so a changed game speed doesn't alter the pace.
    m_timer += Time::UnscaledDeltaTime();
    if (m_timer < m_scrollInterval) return;
    // The next banner is the item nearest to the right of the centred one, at least a unit on.
    const Ref<SceneObject> centred = m_centerOnChildUI->CenteredObject();
    // With items at 0, 300 and 600 and the first one centred, the target is 1: 0 is passed over,
    // 300 is taken, and 600 is rejected as farther away.
    const float target = centred ? std::trunc(centred->LocalPosition().x + 1) : 1;
    optional<int> next;
    float least = 0;
    for (int i = 0; i < m_bannerItemUIList.Count(); ++i) {
        const float x = std::trunc(m_bannerItemUIList[i]->LocalPosition().x);
        if (x <= target || (next && x >= least)) continue;
        next = i;
        least = x;
    }
    // The timer is not reset here, so the search is repeated on the next frame until an item lies
    // to the right.
    if (!next) return;
    m_timer = 0;
    m_centerOnChildUI->CenterOn(m_bannerItemUIList[*next]->GetSceneObject());
}

void BannerListUI::SetColliderEnabled(bool enabled) {
    m_scrollViewUI->SetEnabled(enabled);
    for (const Ref<BannerItemUI>& item : m_bannerItemUIList) item->SetColliderEnabled(enabled);
}

void BannerListUI::SetAlpha(float alpha) {
    m_panelUI->SetAlpha(alpha);
    m_baseUI->SetAlpha(alpha);
}

} // namespace kelm::home
