#pragma once

#include "core/scene/cachable_behaviour.h"
#include "userdata/social/banner_data.h"

namespace kelm {

class CenterOnChild;
class Panel;
class ScrollView;
class Widget;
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
    void SetAlpha(float alpha);

protected:
    void OnCreate() override { Init(); }
    void OnDestroy() override { mReleased = {}; }

private:
    /// Once: the three items that serve every banner.
    void Init();
    void OnUpdate() override;
    void ShowItem(const Ref<SceneObject>& object, int slot, int index);

    Ref<Panel> m_panelUI;
    Ref<Widget> m_baseUI;
    Ref<ScrollView> m_scrollViewUI;
    Ref<CenterOnChild> m_centerOnChildUI;
    Ref<WrapContent> m_wrapContentUI;
    Ref<BannerItemUI> m_bannerItemUIOriginal;
    Ref<BannerCircleUI> m_bannerCircleUI;
    float m_scrollInterval = 5;

    PtrList<BannerData> m_list;
    List<Ref<BannerItemUI>> m_bannerItemUIList;
    bool m_isInit = false;
    bool m_isCreated = false;  ///< Filled with two banners or more.
    bool m_isDragging = false; ///< Until the strip has come to rest again.
    bool m_isTutorial = false;
    float m_timer = 0;

    KELM_FIELDS(m_panelUI, m_baseUI, m_scrollViewUI, m_centerOnChildUI, m_wrapContentUI,
                m_bannerItemUIOriginal, m_bannerCircleUI, m_scrollInterval)
};

} // namespace home
} // namespace kelm
