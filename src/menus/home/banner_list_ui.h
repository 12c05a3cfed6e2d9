#pragma once

#include "core/scene/cachable_behaviour.h"
#include "userdata/social/banner_data.h"

namespace kelm {

class CenterOnChild;
class ScrollView;
class WrapContent;

namespace home {

class BannerCircleUI;
class BannerItemUI;

/// An endless strip of banners that turns by itself and can be dragged. Three items serve any number of them.
/// In a layout, `<BannerList/>` of Layouts/Menus/banners.xml.
class BannerListUI : public CachableBehaviour {
public:
    Action<Ptr<BannerData>> mReleased;

    /// Once. In the tutorial the strip stands still.
    void SetDisp(bool isTutorial, PtrList<BannerData> list);
    void SetColliderEnabled(bool enabled);
    /// Neither scrolls nor takes taps, and shows greyed out.
    void SetLocked(bool isLocked);
    void SetAlpha(float alpha);

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    void ShowItem(const Ref<SceneObject>& object, int slot, int index);

    Ref<ScrollView> m_scrollViewUI;
    Ref<CenterOnChild> m_centerOnChildUI;
    Ref<WrapContent> m_wrapContentUI;
    Ref<BannerItemUI> m_bannerItemUIOriginal;
    Ref<BannerCircleUI> m_bannerCircleUI;
    float m_scrollInterval = 5;

    PtrList<BannerData> m_list;
    List<Ref<BannerItemUI>> m_bannerItemUIList;
    bool m_turnsByItself = false;
    bool m_isDragging = false; ///< Until the strip has come to rest again.
    float m_timer = 0;

    KELM_FIELDS(m_scrollViewUI, m_centerOnChildUI, m_wrapContentUI, m_bannerItemUIOriginal, m_bannerCircleUI,
                m_scrollInterval)
};

} // namespace home
} // namespace kelm
