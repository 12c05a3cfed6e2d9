/*
 * Runs the scene that lists expeditions: it obtains the list, applies the sort data and opens the
 * detail dialog for the one tapped. m_list keeps what was received, while SortList derives
 * m_sortedList from it, which feeds both the scroll list and the paging in the detail. After a
 * change to m_sortData, SortList must therefore run before the list on screen is refreshed.
 * Deciding in the detail loads the edit scene on top and hands it the m_onExecute that came in
 * through the door.
 */
#include "app/scene_base.h"
#include "doors/expedition_scene.h"
#include "master/texts/enum_string.h"
#include "menu_kit/slide_menu_scene.h"
#include "menus/expedition_list/expedition_detail_ui.h"
#include "model3d/background/three_d_background_scene.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/sort_buttons.h"
#include "ui/dialogs/sort_dialog.h"
#include "ui/lists/simple_scroll.h"
#include "ui/slides/slide_ui.h"
#include "userdata/quests/expedition_data.h"

namespace kelm {

namespace expedition_list {

/// One expedition on offer: its name, difficulty, time and parameter.
class ExpeditionItemUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<ExpeditionMst>> {
public:
    void Initialize(Action<> onReleased) { m_baseUI->mReleased = std::move(onReleased); }
    void SetDisp(const Ptr<ExpeditionMst>& expedition) override {
        // Kept so that UpdateDisp can draw the cell again without being handed its expedition.
        m_data = expedition;
        m_nameLabelUI->SetText(expedition->ExpeditionName());
        m_difficultyLabelUI->SetText(EnumName(expedition->ExpeditionRank()));
        m_needTimeLabelUI->SetText(expedition->ExpeditionTime());
        m_paramIconUI->SetSpriteName(ToIconSpriteName(expedition->ParamType()));
    }
    /// A cell that has never shown an expedition stays as it is.
    void UpdateDisp() override {
        if (m_data) SetDisp(m_data);
    }

private:
    Ref<UIButtonEvent> m_baseUI;
    Ref<Label> m_nameLabelUI, m_difficultyLabelUI, m_needTimeLabelUI;
    Ref<Sprite> m_paramIconUI;
    Ptr<ExpeditionMst> m_data;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_baseUI, m_nameLabelUI, m_difficultyLabelUI, m_needTimeLabelUI,
                     m_paramIconUI)
};

class ExpeditionScrollUI : public MultilineScrollUI<ExpeditionItemUI> {};

class ExpeditionListUI : public UISimpleScrollBase<ExpeditionItemUI, Ptr<ExpeditionMst>, ExpeditionScrollUI> {
public:
    Action<Ptr<ExpeditionMst>> mReleased;

protected:
    void OnInitializedItem(const Ref<ExpeditionItemUI>& cell, int, const Ptr<ExpeditionMst>& data) override {
        // The expedition is captured by value, so a tap reports the one this cell was initialised
        // with. mReleased is looked up at the tap, so a handler assigned after the cells were made
        // is still the one called.
        cell->Initialize(Weak(this, [this, data] { mReleased(data); }));
    }
    void OnDestroy() override { mReleased = {}; }
};

/// Expeditions have no sort key: the dialog offers the filter by parameter, and the direction has a button
/// of its own.
class ExpeditionFilterButtonUIList : public SimpleCheckBoxUIList<EXPEDITION_FILTER_FLAG> {};
class ExpeditionSortButtonUIList : public SimpleToggleButtonUIList<ExpeditionSortType> {};
class ExpeditionSortDialogUI
    : public SortDialogUIBase<ExpeditionSortData, EXPEDITION_FILTER_FLAG, ExpeditionSortType,
                              ExpeditionFilterButtonUIList, ExpeditionSortButtonUIList> {
protected:
    Ptr<ExpeditionSortData> OnDecided(const List<EXPEDITION_FILTER_FLAG>& filterList,
                                      ExpeditionSortType sortType, bool isDesc) override {
        // The choice comes back as a new object and the scene's own data is left alone until its
        // callback copies the values over.
        return New<ExpeditionSortData>(filterList, sortType, isDesc);
    }
};

KELM_COMPONENT(ExpeditionItemUI)
KELM_COMPONENT(ExpeditionSortDialogUI)
KELM_COMPONENT(ExpeditionListUI)

class ExpeditionListScene : public SlideMenuSceneBase {
    /// The direction is kept for the whole run, the filter for one visit.
    static inline ExpeditionSortData m_sortData{{}, {}, true};

    void DoLoadContent(Action<> onCompleted) override {
        m_slideUI->ReadySlideIn();
        // m_sortData is static and outlives the scene, so without this reset the filter of the
        // last visit would still apply.
        m_sortData.ResetFilter();
        // The direction is already known, so its button can be drawn before the list has arrived.
        m_ascButtonUI->SetDisp(m_sortData);
        ThreeDBackgroundScene::Disable();
        SingleTask task;
        task.Add("list", Weak(this, &ExpeditionListScene::FetchList));
        // This callback waits for FetchList to call next, so m_list is filled before SortList
        // reads it, and the buttons have no handlers from RegisterEvents until then.
        task.Play("ExpeditionListScene.DoLoadContent", Weak(this, [this, onCompleted] {
                      m_slideUI->PlaySlideIn(true);
                      RegisterEvents();
                      SortList();
                      UpdateList();
                      UpdateDisp();
                      onCompleted();
                  }));
    }

    void OnBackByDefault() override { ExpeditionDoor::Load({}); }

    void DoOnDestroy() override {
        ExpeditionListDoor::door.Release();
        // Clearing the callbacks lets go of whatever they captured, which would otherwise live as
        // long as this object.
        m_onBack = {};
        m_onExecute = {};
    }

    // Data waiting at the door comes first and brings the back and execute callbacks along with
    // its list. Without it the list is fetched, and that path sets neither callback. Both paths
    // must call next, or loading would not go on.
    void FetchList(Action<> next) {
        if (auto data = ExpeditionListDoor::door.TryTake()) {
            m_list = std::move(data->m_list);
            m_onBack = std::move(data->m_onBack);
            m_onExecute = std::move(data->m_onExecute);
            return next();
        }
        ExpeditionListDoor::Fetch(Weak(this, [this, next](const ExpeditionListSceneData& data) {
            // The fetched data is a const reference, so the list is copied here, where the door's
            // own data could be moved from.
            m_list = data.m_list;
            next();
        }));
    }

    void RegisterEvents() {
        BindBackButton();
        m_sortButtonUI->mReleased = Weak(this, [this] {
            m_sortDialogUI->Open(m_sortData, Weak(this, [this](const Ptr<ExpeditionSortData>& decided) {
                                     // Copied into the static object, so the direction decided
                                     // here is still in force on the next visit, whereas the
                                     // filter lasts until the next DoLoadContent.
                                     m_sortData.Set(*decided);
                                     SortList();
                                     UpdateList();
                                     UpdateDisp();
                                 }));
        });
        m_ascButtonUI->mReleased = Weak(this, [this] {
            m_sortData.Reverse();
            SortList();
            // Turning the order round does not change which expeditions are listed, so the empty
            // label needs no update and UpdateList is not called.
            m_expeditionListUI->ResetPosition(m_sortedList);
            UpdateDisp();
        });
        m_expeditionListUI->mReleased = Weak(this, [this](Ptr<ExpeditionMst> tapped) {
            // The detail pages through m_sortedList, so its arrows follow the order on screen. The
            // expedition decided on, `shown`, can thus be another than `tapped`, and it is the one
            // to edit.
            m_detailUI->Open(tapped, m_sortedList, Weak(this, [this](Ptr<ExpeditionMst> shown) {
                                 ExpeditionEditDoor::LoadAdditive(GetRoot(), shown, {}, m_onExecute);
                             }));
        });
    }

    // Starts from the full m_list each time, not from the last result, so rows hidden by one
    // filter come back when it is lifted.
    void SortList() { m_sortedList = SortAtData(m_list, m_sortData); }

    void UpdateList() {
        m_expeditionListUI->ClearAndCreate(m_sortedList);
        // The label appears both when no expedition was received and when the filter leaves none.
        m_emptyLabelUI->SetActive(m_sortedList.empty());
    }

    void UpdateDisp() {
        m_infoLabelUI->SetText(ToText(SYSTEM_TEXT_ID::EXPEDITION_LIST_INFO));
        m_ascButtonUI->SetDisp(m_sortData);
        m_sortButtonUI->SetDisp(m_sortData);
    }

    Ref<Label> m_infoLabelUI;
    Ref<ExpeditionListUI> m_expeditionListUI;
    Ref<ExpeditionDetailUI> m_detailUI;
    Ref<SceneObject> m_emptyLabelUI;
    Ref<ExpeditionSortDialogUI> m_sortDialogUI;
    Ref<SortButtonUI> m_sortButtonUI;
    Ref<AscButtonUI> m_ascButtonUI;
    PtrList<ExpeditionMst> m_list, m_sortedList;
    // This scene does not call it; it is only passed on to the edit scene.
    Action<> m_onExecute;
    KELM_MORE_FIELDS(SlideMenuSceneBase, m_infoLabelUI, m_expeditionListUI, m_detailUI, m_emptyLabelUI,
                     m_sortDialogUI, m_sortButtonUI, m_ascButtonUI)
};

KELM_COMPONENT(ExpeditionListScene)

} // namespace expedition_list
} // namespace kelm
