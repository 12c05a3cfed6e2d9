#pragma once

#include "shop/gacha/gacha_group_data.h"
#include "ui/buttons/button_event.h"
#include "ui/lists/simple_scroll.h"

namespace kelm {
class Label;
class NoticeIconUI;
class UILoadedImage;
} // namespace kelm

namespace kelm::gacha {

/// One group's banner. The selected one stands out to the right, and glides there.
class GachaItemUI : public ScrollItemBehaviour {
public:
    void SetDisp(const Ptr<GachaGroupData>& data);
    void UpdateDisp();
    void SetSelectedGroupId(u32 id) { m_selectedGroupId = id; }
    void SetIsTutorial(bool isTutorial) { m_isTutorial = isTutorial; }
    /// Puts the banner where it rests for that selection at once.
    void CompleteMove(u32 selectedGroupId);
    void SetColliderEnabled(bool enabled) { m_baseUI->SetColliderEnabled(enabled); }
    const Ref<UIButtonEvent>& BaseUI() const { return m_baseUI; }

private:
    void OnUpdate() override;
    float TargetX() const;

    Ref<UIButtonEvent> m_baseUI;
    Ref<UILoadedImage> m_bannerUI;
    Ref<NoticeIconUI> m_noticeIconUI;
    Ref<SceneObject> m_tapIconUI, m_arrowIconUI, m_expireBaseUI;
    Ref<Label> m_expireLabelUI;
    float m_selectedX = 20, m_unselectedX = 0, m_speedRate = 0.25f;
    Ptr<GachaGroupData> m_data;
    u32 m_selectedGroupId = 0;
    bool m_isTutorial = false;
    float m_speed = 0;
    KELM_FIELDS(m_baseUI, m_bannerUI, m_noticeIconUI, m_tapIconUI, m_arrowIconUI, m_expireBaseUI,
                m_expireLabelUI, m_selectedX, m_unselectedX, m_speedRate)
};

class GachaListUI : public UISimpleScrollBase<GachaItemUI, Ptr<GachaGroupData>> {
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
