#include "doors/stage_select_scene.h"

#include "content/bundles/asset_bundle_accesor.h"
#include "core/selectable.h"
#include "debug_kit/debug_panel/debug_panel_ui.h"
#include "live/pickers/picker_scene_base.h"
#include "platform/widgets/center_on_child.h"
#include "platform/widgets/label.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/wrap_content.h"
#include "ui/images/loaded_image.h"
#include "userdata/managers/mng_stage_data.h"

namespace kelm::stage_select {

class StageItemUI : public CarouselItemUI {
public:
    void SetDisp(const Ptr<StageData>& stage) { m_imageUI->SetDisp(stage); }

private:
    void SetColor(const Color& color) override { m_imageUI->SetColor(color); }

    Ref<UIStageImage> m_imageUI;
    KELM_MORE_FIELDS(CarouselItemUI, m_imageUI)
};
KELM_COMPONENT(StageItemUI)

/// The stages' carousel. It lets go of its listeners when it goes.
class StageListUI : public CarouselUI {
    void OnDestroy() override {
        mCentered = {};
        mChangeItem = {};
        CarouselUI::OnDestroy();
    }
};
KELM_COMPONENT(StageListUI)

class StageSelectScene : public PickerSceneBase {
    void DoLoadContent(Action<> onCompleted) override {
        SlideIn();
        const StageSelectSceneData data =
            StageSelectDoor::door.TakeOr([] { return StageSelectSceneData{.m_list = MngStageData::List()}; });
        m_isIgnoreUnloadAssetBundle = data.m_isIgnoreUnloadAssetBundle;
        m_stages = ToCarouselOrder(data.m_list, data.m_selectedStageData);
        m_selectedStageData.SetValueWithoutCallback(m_stages.empty() ? nullptr : m_stages[0]);

        Action<> onDecide;
        if (data.m_onDecide)
            onDecide = Weak(this, [this, decide = data.m_onDecide] { decide(m_selectedStageData.Value()); });
        SetWays(std::move(onDecide), data.m_onBack);
        const auto select =
            Weak(this, [this](int index) { m_selectedStageData.SetValueIfNotEqual(m_stages[index]); });
        m_carouselUI->mCentered = select;
        m_carouselUI->mChangeItem = select;
        m_selectedStageData.mChanged = Weak(this, &StageSelectScene::UpdateStageName);
        m_carouselUI->SetDisp(m_stages.Count(), Weak(this, [this](CarouselItemUI& item) {
                                  item.GetComponent<StageItemUI>()->SetDisp(m_stages[item.Index]);
                              }));
        UpdateStageName();
        onCompleted();
    }

    void DoOnDestroy() override {
        StageSelectDoor::door.Release();
        m_selectedStageData.Dispose();
        if (!m_isIgnoreUnloadAssetBundle)
            AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::STAGE_CAPTURE);
    }

    void UpdateStageName() {
        const Ptr<StageData>& stage = m_selectedStageData.Value();
        m_stageNameUI->SetText(stage ? stage->StageName() : "");
    }

    Ref<Label> m_stageNameUI;
    List<Ptr<StageData>> m_stages;
    Selectable<Ptr<StageData>> m_selectedStageData;
    bool m_isIgnoreUnloadAssetBundle = false;
    OptionalRef<DebugPanelUI> m_debugPanelUI; ///< Nothing here fills it.
    KELM_MORE_FIELDS(PickerSceneBase, m_stageNameUI, m_debugPanelUI)
};
KELM_COMPONENT(StageSelectScene)

} // namespace kelm::stage_select

namespace kelm {} // namespace kelm
