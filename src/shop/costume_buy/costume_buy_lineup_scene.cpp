/*
 * Shows one character's costume offers, lets the player sort, filter and inspect them, and starts
 * purchases. The scene takes its character, offers and way back from `CostumeBuyLineupDoor`.
 * `m_list` keeps the offers as received, and `m_sortedList` is rebuilt from it whenever the sort
 * state changes. After such a change the sorted list must be made first, then handed to the list
 * widget, and `UpdateDisp` comes last, since it reads the result.
 */
#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "core/format.h"
#include "core/names/common_atlas.h"
#include "core/task.h"
#include "doors/costume_buy_scene.h"
#include "master/charas/chara.h"
#include "model3d/background/three_d_background_scene.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "shop/costume_buy/buy_task.h"
#include "shop/costume_buy/costume_list_ui.h"
#include "shop/costume_buy/costume_sort_dialog.h"
#include "ui/buttons/button_event.h"
#include "ui/buttons/sort_buttons.h"
#include "ui/layout/page_header.h"
#include "ui/popups/costume_detail.h"
#include "ui/slides/slide_ui.h"
#include "ui/text/label_ext.h"
#include "userdata/cards/costume_data.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_home_version_data.h"

namespace kelm::costume_buy {

namespace {

/// Kept for the run: the sort type and order survive leaving the line-up, the filters do not.
ShopCostumeSortData& SortState() {
    static ShopCostumeSortData state;
    return state;
}

} // namespace

// Leaving goes through `DoPreMove`, whether the way back is the one handed in or the costume
// shop's own door.
class CostumeBuyLineupScene : public MenuSceneBase {
    void DoLoadContent(Action<> onCompleted) override {
        m_slideUI->ReadySlideIn();
        m_slideUI->PlaySlideIn(true);
        ThreeDBackgroundScene::Disable();
        SortState().ResetFilter();
        m_ascButtonUI->SetDisp(SortState());
        // The record stays in the door until this scene is destroyed.
        const optional<CostumeBuyLineupSceneData>& pending = CostumeBuyLineupDoor::door.Pending();
        // Works on a copy, so the moves below leave the door's record whole. Opened without a
        // record, the scene shows the first character of the table, an empty list and grayed-out
        // sort buttons.
        CostumeBuyLineupSceneData data = pending ? *pending : CostumeBuyLineupSceneData{};
        m_charaMst = data.m_charaMst ? data.m_charaMst : CharaTable::First();
        m_list = std::move(data.m_list);
        m_onBack = std::move(data.m_onBack);
        m_buyTask.emplace(m_buyCheckUI);
        // Judged by the full list, not the sorted one: filters that hide all the offers leave the
        // button usable, so the player can loosen them again.
        m_sortButtonUI->SetGrayOut(m_list.empty());
        m_ascButtonUI->SetGrayOut(m_list.empty());
        m_sortButtonUI->mReleased = Weak(this, [this] {
            m_sortDialogUI->Open(SortState(), Weak(this, [this](const ShopCostumeSortData& decided) {
                                     SortState().Set(decided);
                                     SortList();
                                     UpdateList();
                                     UpdateDisp();
                                 }));
        });
        m_backButtonUI->mReleased(Weak(this, [this] { DoOnReleasedBackButtonUI(); }));
        m_ascButtonUI->mReleased = Weak(this, &CostumeBuyLineupScene::OnReleasedAscButtonUI);
        // `UpdateDisp` is what the purchase calls once it has gone through, which renews the medal
        // count and the list's display without sorting again or rebuilding the list.
        m_costumeListUI->mReleasedBuyButtonUI = Weak(this, [this](const Ptr<ShopCostumeData>& offer) {
            m_buyTask->Play(offer, Weak(this, &CostumeBuyLineupScene::UpdateDisp));
        });
        m_costumeListUI->mReleasedOrHoldCostumeIconUI = m_costumeListUI->mReleasedDetailButtonUI =
            Weak(this, &CostumeBuyLineupScene::OpenDetail);
        SortList();
        UpdateList();
        UpdateDisp();
        onCompleted();
    }

    // Returns whether leaving has begun; while the button cannot be tapped nothing happens.
    bool DoOnReleasedBackButtonUI() override {
        if (m_backButtonUI->CannotTapSelf()) return false;
        // The callback is captured by value, so it does not depend on this scene still being there
        // when the slide and the version update are done.
        DoPreMove([onBack = m_onBack] {
            if (onBack) return onBack();
            CostumeBuyDoor::door.LoadByType();
        });
        return true;
    }

    // Slides the page out, then updates the line-up version, and only then runs `onCompleted`. The
    // second step does not touch the scene and so needs no `Weak`.
    void DoPreMove(Action<> onCompleted) override {
        SingleTask task;
        task.Add(Weak(this, [this](Action<> next) { m_slideUI->PlaySlideOut(next); }));
        task.Add([](Action<> next) { MngHomeVersionData::UpdateCostumeLineupVersion(next); });
        task.Play(std::move(onCompleted));
    }

    // From here on the door no longer holds the record, and with it the callback of the scene that
    // opened this one.
    void DoOnDestroy() override { CostumeBuyLineupDoor::door.Release(); }

    // Starts from `m_list` each time, not from the last result, so offers that an earlier filter
    // left out can return.
    void SortList() { m_sortedList = SortAtData(m_list, SortState()); }

    void UpdateList() { m_costumeListUI->ClearAndCreate(m_sortedList); }

    void UpdateDisp() {
        // The sprite name takes the id with at least three digits: 7 becomes 007.
        m_charaIconUI->SetSpriteName(CommonAtlas::get_producer_title_chara(ZeroFill(m_charaMst->Id(), 3)));
        m_charaNameUI->SetText(m_charaMst->FullName());
        m_battleMedalCountUI->SetText(SYSTEM_TEXT_ID::COMMON_SHEET, MngCurrencyData::BattleMedal());
        m_sortButtonUI->SetDisp(SortState());
        m_ascButtonUI->SetDisp(SortState());
        m_costumeListUI->UpdateDisp();
        // Follows the sorted list, so the label also appears when there are offers but the filters
        // let none through.
        m_emptyLabelUI->SetActive(m_sortedList.empty());
    }

    /// Pages through the offers as they are listed, each as a costume not yet owned; an unknown one is left
    /// out.
    void OpenDetail(const Ptr<ShopCostumeData>& offer) {
        PtrList<CostumeData> pages;
        for (const Ptr<ShopCostumeData>& each : m_sortedList)
            if (each->CostumeMst()) pages.push_back(CreateCostumeData(*each->CostumeMst()));
        // The tapped offer's costume tells the popup where to start among the pages, which keep
        // the order on screen.
        CostumeDetailUI::Open(offer->CostumeMst(), pages);
    }

    // Hands the reordered offers to `ResetPosition` where the sort dialog's path uses
    // `UpdateList`. The list must be sorted before that call.
    void OnReleasedAscButtonUI() {
        SortState().Reverse();
        SortList();
        m_costumeListUI->ResetPosition(m_sortedList);
        UpdateDisp();
    }

    Ref<UIPageBackButton> m_backButtonUI;
    Ref<Sprite> m_charaIconUI;
    Ref<Label> m_charaNameUI, m_battleMedalCountUI, m_emptyLabelUI;
    Ref<SortButtonUI> m_sortButtonUI;
    Ref<AscButtonUI> m_ascButtonUI;
    Ref<ShopCostumeListUI> m_costumeListUI;
    Ref<BuyCheckUI> m_buyCheckUI;
    Ref<SlideUIBase> m_slideUI;
    Ref<ShopCostumeSortDialogUI> m_sortDialogUI;
    KELM_FIELDS(m_backButtonUI, m_charaIconUI, m_charaNameUI, m_battleMedalCountUI, m_emptyLabelUI,
                m_sortButtonUI, m_ascButtonUI, m_costumeListUI, m_buyCheckUI, m_slideUI, m_sortDialogUI)

    Ptr<CharaMst> m_charaMst;
    // All offers of the character as received, and those on display in their current order.
    PtrList<ShopCostumeData> m_list, m_sortedList;
    Action<> m_onBack;
    // Empty until `DoLoadContent`, because a `BuyTask` cannot be made without its dialog.
    optional<BuyTask> m_buyTask;
};

KELM_COMPONENT(CostumeBuyLineupScene)

} // namespace kelm::costume_buy
