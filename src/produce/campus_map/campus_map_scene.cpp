#include "doors/campus_map_scene.h"

#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "content/sound/bgm_player.h"
#include "core/list_helpers.h"
#include "core/task.h"
#include "doors/campus_scene.h"
#include "doors/home_scene.h"
#include "menu_kit/player_top/footer_ui.h"
#include "model3d/background/three_d_background_scene.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "ui/buttons/button_event.h"
#include "ui/buttons/gray_out.h"
#include "ui/text/label_ext.h"
#include "ui/tutorial/simple_tutorial.h"
#include "userdata/managers/mng_campus_event_data.h"
#include "userdata/managers/mng_currency_data.h"

#include <fmt/format.h>

namespace kelm {

void CampusMapDoor::SendAndLoad() {
    door.SendAndLoad(MngCampusEventData::SendCampusEventCheck, [] { return CampusMapSceneData{}; });
}

namespace campus_map {

/// The button of one area on the map: its name, the faces of who waits there, and its marks.
class AreaIconUI : public CachableBehaviour {
public:
    Action<Ptr<CampusAreaData>> mReleased;

    /// A button whose area is not listed keeps its look.
    void SetDisp(const PtrList<CampusAreaData>& areas) {
        const Ptr<CampusAreaData> area = FirstOrDefault(areas, [this](const Ptr<CampusAreaData>& each) {
            return each->CampusAreaId() == m_campusAreaId;
        });
        if (area) SetDisp(area);
    }

    void SetDisp(const Ptr<CampusAreaData>& area) {
        m_buttonUI->mReleased = Weak(this, [this, area] { mReleased(area); });
        SetActive(!area->IsHide());
        if (area->IsHide()) return;
        m_grayOutBaseUI->SetGrayOutInChildren(area->IsClose());
        m_keyIconUI->SetActive(area->IsClose());
        m_buttonUI->GetComponent<Sprite>()->SetSpriteName(area->AreaMst()->ButtonSpriteName);
        m_nameLabelUI->SetText(area->AreaMst()->AreaName);
        const CampusEventMst& event = *area->EventMst();
        m_noticeIconUI->SetActive(event.IsExistChara() && area->IsNotViewed());

        const List<Ptr<CharaMst>> idols = area->CharaMstList();
        for (size_t k = 0; k < m_charaIconUIList.size(); ++k) {
            const bool isShown = k < idols.size() && idols[k];
            m_charaIconUIList[k]->SetActive(isShown);
            if (isShown) m_charaIconUIList[k]->SetSpriteName(fmt::format("chara_{:03}", idols[k]->CharaId));
        }
        m_charaIconBaseUI->SetActive(event.IsExistChara());
        m_charaIconGridUI->Reposition();
        if (!m_charaBalloonWidthList.empty()) {
            const size_t count = std::clamp<size_t>(idols.size(), 1, m_charaBalloonWidthList.size());
            m_charaBalloonUI->SetSize(static_cast<float>(m_charaBalloonWidthList[count - 1]),
                                      m_charaBalloonUI->Size().y);
        }
    }

    u32 CampusAreaId() const { return m_campusAreaId; }

private:
    void OnCreate() override {
        for (const Ref<SceneObject>& child : m_charaIconGridUI->GetChildren(true))
            if (const Ref<Sprite> sprite = child->GetComponent<Sprite>()) m_charaIconUIList.push_back(sprite);
    }
    void OnDestroy() override { mReleased = {}; }

    u32 m_campusAreaId = 0;
    Ref<UIButtonEvent> m_buttonUI;
    Ref<Label> m_nameLabelUI;
    Ref<UIGrayOut> m_grayOutBaseUI;
    Ref<SceneObject> m_keyIconUI, m_noticeIconUI;
    Ref<Widget> m_charaBalloonUI;
    Ref<SceneObject> m_charaIconBaseUI;
    Ref<Grid> m_charaIconGridUI;
    List<i32> m_charaBalloonWidthList;
    KELM_FIELDS(m_campusAreaId, m_buttonUI, m_nameLabelUI, m_grayOutBaseUI, m_keyIconUI, m_noticeIconUI,
                m_charaBalloonUI, m_charaIconBaseUI, m_charaIconGridUI, m_charaBalloonWidthList)

    List<Ref<Sprite>> m_charaIconUIList;
};
KELM_COMPONENT(AreaIconUI)

class AreaIconUIList : public CachableBehaviour {
public:
    Action<Ptr<CampusAreaData>> mReleased;

    void SetDisp(const PtrList<CampusAreaData>& areas) {
        for (const Ref<AreaIconUI>& icon : m_areaIconUIList) {
            icon->mReleased = Weak(this, [this](const Ptr<CampusAreaData>& area) { mReleased(area); });
            icon->SetDisp(areas);
        }
    }

private:
    void OnCreate() override { m_areaIconUIList = GetComponentsInChildren<AreaIconUI>(true); }

    List<Ref<AreaIconUI>> m_areaIconUIList;
};
KELM_COMPONENT(AreaIconUIList)

class CampusMapScene : public MenuSceneBase {
    void DoLoadContent(Action<> onCompleted) override {
        FooterUI::SetIsSelected(FooterType::CAMPUS);
        m_areaList.clear();
        ThreeDBackgroundScene::Disable();
        FadeManager::FadeIn();
        BgmTypeExt::Play(BgmType::HOME);
        SingleTask{Weak(this, &CampusMapScene::Send)}.Play(Weak(this, [this, onCompleted] {
            m_simpleTutorialUI->SendAndOpen(TUTORIAL_FLAG::CAMPUS_DETAIL);
            m_areaList = MngCampusEventData::List();
            BgmTypeExt::Play(BgmType::CAMPUS);
            m_backButtonUI->mReleased = Weak(this, [this] { OnReleasedBackButtonUI(); });
            if (m_helpButtonUI)
                m_helpButtonUI->mReleased = Weak(this, [this] { m_simpleTutorialUI->OpenIgnoreCheck(); });
            m_areaIconUIList->mReleased = Weak(this, &CampusMapScene::OnReleasedAreaIconUI);
            UpdateDisp();
            onCompleted();
        }));
    }

    void Send(Action<> next) {
        if (auto data = CampusMapDoor::door.TryTake()) {
            m_onBack = std::move(data->m_onBack);
            return next();
        }
        MngCampusEventData::SendCampusEventCheck(next);
    }

    void OnReleasedAreaIconUI(const Ptr<CampusAreaData>& area) {
        CampusDoor::LoadResourceAndLoadAdditive(this, area, Weak(this, [this] {
                                                    m_areaList = MngCampusEventData::List();
                                                    UpdateDisp();
                                                }));
    }

    void UpdateDisp() {
        m_areaIconUIList->SetDisp(m_areaList);
        m_battleMedalLabelUI->SetText(std::to_string(MngCurrencyData::BattleMedal()));
        m_friendPointLabelUI->SetText(std::to_string(MngCurrencyData::Friend()));
    }

    void DoPreMove(Action<> onCompleted) override { onCompleted(); }

    bool DoOnReleasedBackButtonUI() override {
        if (m_backButtonUI->CannotTapSelf()) return false;
        DoPreMove(Weak(this, [this] { m_onBack ? m_onBack() : HomeDoor::SendAndLoad(); }));
        return true;
    }

    void DoOnDestroy() override {
        CampusMapDoor::door.Clear();
        m_onBack = {};
        AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::CAMPUS_MAP);
    }

    Ref<UIPageBackButton> m_backButtonUI;
    OptionalRef<UIButtonEvent> m_helpButtonUI;
    Ref<AreaIconUIList> m_areaIconUIList;
    Ref<Label> m_battleMedalLabelUI, m_friendPointLabelUI;
    Ref<SimpleTutorialUI> m_simpleTutorialUI;
    KELM_FIELDS(m_backButtonUI, m_helpButtonUI, m_areaIconUIList, m_battleMedalLabelUI, m_friendPointLabelUI,
                m_simpleTutorialUI)

    PtrList<CampusAreaData> m_areaList;
    Action<> m_onBack;
};
KELM_COMPONENT(CampusMapScene)

} // namespace campus_map
} // namespace kelm
