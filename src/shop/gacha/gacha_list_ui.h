#pragma once

#include "shop/gacha/gacha_group_data.h"
#include "ui/buttons/button_event.h"
#include "ui/lists/simple_scroll.h"

namespace kelm {
class CachableTextureLoader;
class Label;
class NoticeIconUI;
class Picture;
class UILoadingIcon;
} // namespace kelm

namespace kelm::gacha {

/// One group's banner. The selected one stands out to the right, and glides there as the system scene's
/// `SelectIconAnimData` says.
class GachaItemUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<GachaGroupData>> {
public:
    void SetDisp(const Ptr<GachaGroupData>& data) override;
    void UpdateDisp() override;
    void SetSelectedGroupId(u32 selectedGroupId) { m_selectedGroupId = selectedGroupId; }
    void SetIsTutorial(bool isTutorial) { m_isTutorial = isTutorial; }
    /// Puts the banner where it rests for that selection at once.
    void CompleteMove(u32 selectedGroupId);
    void SetColliderEnabled(bool enabled) { m_baseUI->SetColliderEnabled(enabled); }
    /// The button's tap.
    void mReleased(Action<> released) { m_baseUI->mReleased = std::move(released); }

private:
    /// The list hands a cell its group before it places it.
    friend class GachaListUI;

    void OnCreateCell() override;
    void OnUpdate() override;

    Ref<UIButtonEvent> m_baseUI;
    Ref<Picture> m_bannerUI;
    OptionalRef<UILoadingIcon> m_loadingIconUI;
    Ref<NoticeIconUI> m_noticeIconUI;
    Ref<SceneObject> m_tapIconUI, m_arrowIconUI, m_expireBaseUI;
    Ref<Label> m_expireLabelUI;
    /// The screen's texture cache, the nearest above unless the layout names one.
    OptionalRef<CachableTextureLoader> m_loader;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_baseUI, m_bannerUI, m_loadingIconUI, m_noticeIconUI, m_tapIconUI,
                     m_arrowIconUI, m_expireBaseUI, m_expireLabelUI, m_loader)

    Ptr<GachaGroupData> m_data;
    u32 m_selectedGroupId = 0;
    bool m_isTutorial = false;
    /// The last sideways step, in design units.
    float m_speed = 0;
};

/// The multi-line scroll that the group list runs on.
class GachaScrollUI : public MultilineScrollUI<GachaItemUI> {};

class GachaListUI : public UISimpleScrollBase<GachaItemUI, Ptr<GachaGroupData>, GachaScrollUI> {
public:
    Action<Ptr<GachaGroupData>> mReleased;

    void SetSelectedGroupId(u32 id);
    void SetIsTutorial(bool isTutorial);
    void SetColliderEnabled(bool enabled);
    void CompleteMove(u32 selectedGroupId);

private:
    void OnInitializedItem(const Ref<GachaItemUI>& cell, int index, const Ptr<GachaGroupData>& data) override;
    void OnDestroy() override { mReleased = {}; }

    u32 m_selectedGroupId = 0;
    bool m_isTutorial = false, m_colliderEnabled = true;
};

} // namespace kelm::gacha
