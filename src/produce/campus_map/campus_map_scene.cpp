/*
 * Runs the campus map screen: it brings the data in, lists the areas and opens the one tapped over
 * itself. Loading goes through Send, and only its callback takes the area list, wires the buttons,
 * draws and reports completion. UpdateDisp draws from that stored list and reads the two
 * currencies afresh from their manager. The way back is kept in m_onBack, which stays empty unless
 * a record was waiting in the door.
 */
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
#include "platform/widgets/widget.h"
#include "produce/campus_map/area_icon_ui.h"
#include "ui/buttons/button_event.h"
#include "ui/layout/page_header.h"
#include "ui/text/label_ext.h"
#include "ui/tutorial/simple_tutorial.h"
#include "userdata/managers/mng_campus_event_data.h"
#include "userdata/managers/mng_currency_data.h"

namespace kelm {

namespace campus_map {

class CampusMapScene : public MenuSceneBase {
    void DoLoadContent(Action<> onCompleted) override {
        FooterUI::SetIsSelected(FooterType::CAMPUS);
        m_areaList.clear();
        ThreeDBackgroundScene::Disable();
        FadeManager::FadeIn();
        // The screen fades in before the data is there, so the home music covers the wait and the
        // callback below switches to the campus music.
        BgmTypeExt::Play(BgmType::HOME);
        SingleTask{Weak(this, &CampusMapScene::Send)}.Play(Weak(this, [this, onCompleted] {
            m_simpleTutorialUI->SendAndOpen(TUTORIAL_FLAG::CAMPUS_DETAIL);
            m_areaList = MngCampusEventData::List();
            BgmTypeExt::Play(BgmType::CAMPUS);
            m_backButtonUI->mReleased(Weak(this, [this] { OnReleasedBackButtonUI(); }));
            // The help button is an optional reference, so a layout without one still loads.
            if (m_helpButtonUI)
                m_helpButtonUI->mReleased = Weak(this, [this] { m_simpleTutorialUI->OpenIgnoreCheck(); });
            m_areaIconUIList->mReleased = Weak(this, &CampusMapScene::OnReleasedAreaIconUI);
            UpdateDisp();
            onCompleted();
        }));
    }

    void Send(Action<> next) {
        // A waiting record is taken out of the door and spares the fetch. It gives only the way
        // back; the areas come from MngCampusEventData on both paths.
        if (auto data = CampusMapDoor::door.TryTake()) {
            m_onBack = std::move(data->m_onBack);
            return next();
        }
        CampusMapDoor::Fetch([next](const CampusMapSceneData&) { next(); });
    }

    void OnReleasedAreaIconUI(const Ptr<CampusAreaData>& area) {
        // UpdateDisp goes along as the callback, so the currencies can be redrawn without loading
        // this screen again.
        CampusDoor::LoadResourceAndLoadAdditive(this, area, Weak(this, &CampusMapScene::UpdateDisp));
    }

    void UpdateDisp() {
        m_areaIconUIList->SetDisp(m_areaList);
        m_battleMedalLabelUI->SetText(std::to_string(MngCurrencyData::BattleMedal()));
        m_friendPointLabelUI->SetText(std::to_string(MngCurrencyData::Friend()));
    }

    void DoUnitTest() override {}

    void DoPreMove(Action<> onCompleted) override { onCompleted(); }

    bool DoOnReleasedBackButtonUI() override {
        if (m_backButtonUI->CannotTapSelf()) return false;
        // With no way back on record, as after a fetch in Send, the player goes to the home
        // screen.
        DoPreMove(Weak(this, [this] { m_onBack ? m_onBack() : HomeDoor::SendAndLoad(); }));
        return true;
    }

    void DoOnDestroy() override {
        CampusMapDoor::door.Release();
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
