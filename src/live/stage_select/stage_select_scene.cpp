#include "doors/stage_select_scene.h"

#include "content/bundles/asset_bundle_accesor.h"
#include "content/bundles/cachable_texture_loader.h"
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
        // Opened by its type alone, it offers the player's stages and leaves as the free live's set-up does.
        if (!StageSelectDoor::door.HasData())
            StageSelectDoor::door.Put(StageSelectSceneData{.m_list = MngStageData::List()});
        StageSelectSceneData data = StageSelectDoor::door.Take();
        m_initStageData = data.m_selectedStageData;
        m_isIgnoreUnloadAssetBundle = data.m_isIgnoreUnloadAssetBundle;
        m_onDecide = std::move(data.m_onDecide);
        m_sourceList = ToCarouselOrder(std::move(data.m_list), m_initStageData);
        m_selectedStageData.SetValueWithoutCallback(m_sourceList.empty() ? nullptr : m_sourceList[0]);

        Action<> onDecide;
        if (m_onDecide) onDecide = Weak(this, [this] { m_onDecide(m_selectedStageData.Value()); });
        SetWays(std::move(onDecide), std::move(data.m_onBack));
        const auto select =
            Weak(this, [this](int index) { m_selectedStageData.SetValueIfNotEqual(m_sortedList[index]); });
        m_carouselUI->mCentered = select;
        m_carouselUI->mChangeItem = select;
        m_selectedStageData.mChanged = Weak(this, &StageSelectScene::UpdateStageName);
        // No filter: the carousel shows every stage offered.
        m_sortedList = m_sourceList;
        m_carouselUI->SetDisp(m_sortedList.Count(), Weak(this, [this](CarouselItemUI& item) {
                                  const Ptr<StageData>& stage = m_sortedList[item.Index];
                                  if (stage) item.GetComponent<StageItemUI>()->SetDisp(stage);
                                  return bool(stage);
                              }));
        UpdateStageName();
        onCompleted();
    }

    void DoOnDestroy() override {
        StageSelectDoor::door.Release();
        DropBack();
        m_onDecide = {};
        m_loader->Dispose();
        m_selectedStageData.Dispose();
        if (!m_isIgnoreUnloadAssetBundle)
            AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::STAGE_CAPTURE);
    }

    void UpdateStageName() {
        const Ptr<StageData>& stage = m_selectedStageData.Value();
        m_stageNameUI->SetText(stage ? stage->StageName() : "");
    }

    Ref<Label> m_stageNameUI;
    /// The pictures of the stages, which the screen lets go when it closes.
    Ref<CachableTextureLoader> m_loader;
    Selectable<Ptr<StageData>> m_selectedStageData;
    /// The stages offered, in the carousel's order.
    List<Ptr<StageData>> m_sourceList;
    /// The stages the carousel shows: a copy of the source list, taken as it is filled.
    List<Ptr<StageData>> m_sortedList;
    Ptr<StageData> m_initStageData;
    bool m_isIgnoreUnloadAssetBundle = false;
    Action<Ptr<StageData>> m_onDecide;
    OptionalRef<DebugPanelUI> m_debugPanelUI; ///< Nothing here fills it.
    KELM_MORE_FIELDS(PickerSceneBase, m_stageNameUI, m_loader, m_debugPanelUI)
};
KELM_COMPONENT(StageSelectScene)

} // namespace kelm::stage_select
