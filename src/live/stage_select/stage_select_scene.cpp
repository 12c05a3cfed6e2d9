/*
 * Runs the stage carousel: it takes the list, the starting stage and the callbacks from the door,
 * orders the stages and hands them to the carousel. The carousel reports a centred or changed
 * stage into `m_selectedStageData`, and a change of that value redraws the name. Deciding reads
 * the same value, so the label and the decision come from one place. The door's record stays in
 * place while the screen lives and is released when it is destroyed.
 */
#include "doors/stage_select_scene.h"

#include "content/bundles/asset_bundle_accesor.h"
#include "content/bundles/cachable_texture_loader.h"
#include "core/selectable.h"
#include "core/sequence.h"
#include "debug_kit/debug_panel/debug_panel_ui.h"
#include "doors/free_live_setup_scene.h"
#include "live/pickers/carousel_ui.h"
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
    // The stage is kept beside the picture so that `Data` can hand back the one shown.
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

/// The stages' carousel.
class StageListUI : public CarouselUI<StageItemUI, StageData> {
    Ref<StageItemUI>& ItemUIOriginal() override { return m_stageItemUIOriginal; }
    List<Ref<StageItemUI>>& ItemUIList() override { return m_stageItemUIList; }

    Ref<StageItemUI> m_stageItemUIOriginal;
    List<Ref<StageItemUI>> m_stageItemUIList;
    KELM_MORE_FIELDS(CarouselUI, m_stageItemUIOriginal)
};
KELM_COMPONENT(StageListUI)

class StageSelectScene : public PickerSceneBase {
    void DoLoadContent(Action<> onCompleted) override {
        SlideIn();
        // Opened by its type alone, it offers the player's stages and leaves as the free live's set-up does.
        const bool hasSceneData = StageSelectDoor::door.HasData();
        // `Pending` is dereferenced next, so an empty record must stand in the door first; its
        // empty `m_onDecide` selects the default way out.
        if (!hasSceneData) StageSelectDoor::door.Put({});
        const StageSelectSceneData& data = *StageSelectDoor::door.Pending();
        const List<Ptr<StageData>>& list = hasSceneData ? data.m_list : MngStageData::List();
        m_initStageData = data.m_selectedStageData;
        m_isIgnoreUnloadAssetBundle = data.m_isIgnoreUnloadAssetBundle;
        m_onBack = data.m_onBack;
        m_onDecide = data.m_onDecide;
        m_sourceList = ToCarouselOrder(list, m_initStageData);
        // The first stage in carousel order starts selected, or null for an empty list. No
        // callback is needed: the handler is not registered yet, and `UpdateStageName` runs below.
        m_selectedStageData.SetValueWithoutCallback(ElementAtOrDefault(m_sourceList, 0));

        // Handlers go in before the carousel is filled, so a stage it reports while filling is not
        // lost.
        RegisterEvent();
        // No filter: the carousel shows every stage offered.
        m_sortedList = m_sourceList;
        m_stageListUI->SetDisp(m_sortedList);
        UpdateStageName();
        onCompleted();
    }

    void RegisterEvent() {
        RegisterWays(Weak(this, [this] {
            if (m_onDecide)
                m_onDecide(m_selectedStageData.Value());
            else
                FreeLiveSetupDoor::Load();
        }));
        // Both carousel events share this handler. A stage reported twice, once by each, changes
        // the value once, so the name is redrawn once.
        const auto select = Weak(
            this, [this](const Ptr<StageData>& stage) { m_selectedStageData.SetValueIfNotEqual(stage); });
        m_stageListUI->mCentered = select;
        m_stageListUI->mChangeItem = select;
        m_selectedStageData.mChanged = Weak(this, &StageSelectScene::UpdateStageName);
    }

    const Action<>& OnBackAction() const override { return m_onBack; }

    void DoOnDestroy() override {
        StageSelectDoor::door.Release();
        m_onBack = {};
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

    Ref<StageListUI> m_stageListUI;
    Ref<Label> m_stageNameUI;
    /// The pictures of the stages, which the screen lets go when it closes.
    Ref<CachableTextureLoader> m_loader;
    Selectable<Ptr<StageData>> m_selectedStageData;
    /// The stages offered, in the carousel's order.
    List<Ptr<StageData>> m_sourceList;
    /// The stages the carousel shows: a copy of the source list, taken as it is filled.
    List<Ptr<StageData>> m_sortedList;
    // Used only to order the carousel; the current pick is `m_selectedStageData`.
    Ptr<StageData> m_initStageData;
    // True leaves the stage captures' bundles loaded when the screen goes.
    bool m_isIgnoreUnloadAssetBundle = false;
    Action<> m_onBack;
    // When empty, deciding loads the free live's set-up instead.
    Action<Ptr<StageData>> m_onDecide;
    OptionalRef<DebugPanelUI> m_debugPanelUI; ///< Nothing here fills it.
    KELM_MORE_FIELDS(PickerSceneBase, m_stageListUI, m_stageNameUI, m_loader, m_debugPanelUI)
};
KELM_COMPONENT(StageSelectScene)

} // namespace kelm::stage_select
