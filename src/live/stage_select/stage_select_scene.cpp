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
    void SetDisp(const Ptr<StageData>& stage) {
        m_data = stage;
        m_imageUI->SetDisp(stage);
    }
    const Ptr<StageData>& Data() const { return m_data; }

private:
    void SetColor(const Color& color) override { m_imageUI->SetColor(color); }

    Ref<UIStageImage> m_imageUI;
    Ptr<StageData> m_data;
    KELM_MORE_FIELDS(CarouselItemUI, m_imageUI)
};
KELM_COMPONENT(StageItemUI)

/// The stages' carousel, which tells the stages themselves. It lets go of its listeners when it goes.
class StageListUI : public CarouselUI {
public:
    /// The stage on which it is going to rest.
    Action<Ptr<StageData>> mCentered;
    /// Every frame: the stage whose picture is the largest.
    Action<Ptr<StageData>> mChangeItem;

    void SetDisp(List<Ptr<StageData>> list) {
        m_list = std::move(list);
        CarouselUI::mCentered = Weak(this, [this](int index) { mCentered(m_list[index]); });
        CarouselUI::mChangeItem = Weak(this, [this](int index) { mChangeItem(m_list[index]); });
        CarouselUI::SetDisp(m_list.Count(), Weak(this, [this](CarouselItemUI& item) {
                                const Ptr<StageData>& stage = m_list[item.Index];
                                if (stage) item.GetComponent<StageItemUI>()->SetDisp(stage);
                                return bool(stage);
                            }));
    }

private:
    void OnDestroy() override {
        mCentered = {};
        mChangeItem = {};
        CarouselUI::OnDestroy();
    }

    /// The stages shown, in the carousel's order.
    List<Ptr<StageData>> m_list;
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
        const Ref<StageListUI> stages = m_carouselUI.As<StageListUI>();
        const auto select = Weak(
            this, [this](const Ptr<StageData>& stage) { m_selectedStageData.SetValueIfNotEqual(stage); });
        stages->mCentered = select;
        stages->mChangeItem = select;
        m_selectedStageData.mChanged = Weak(this, &StageSelectScene::UpdateStageName);
        // No filter: the carousel shows every stage offered.
        m_sortedList = m_sourceList;
        stages->SetDisp(m_sortedList);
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
