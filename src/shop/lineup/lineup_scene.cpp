/*
 * Loads the goods of the shop line-up, shows them as sorted rows and leads a press on a row to its
 * reward detail or to a purchase. The goods come from the door or, failing that, from a fetch;
 * SortList then derives the shown list, UpdateList rebuilds the rows and UpdateDisp only redraws
 * them. Rows report presses to the list, which passes them to the scene with the goods they stand
 * for. A finished purchase changes the shared goods and currency, so it ends in UpdateDisp.
 * Leaving slides the page out and records the line-up version before moving on.
 */
#include "doors/lineup_scene.h"

#include "app/scene_base.h"
#include "core/sequence.h"
#include "core/task.h"
#include "doors/shop_scene.h"
#include "master/texts/enum_string.h"
#include "model3d/background/three_d_background_scene.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "shop/lineup/buy_dialogs.h"
#include "ui/buttons/button_event.h"
#include "ui/buttons/sort_buttons.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/list_sort_dialogs.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/icons/reward_icon.h"
#include "ui/layout/page_header.h"
#include "ui/lists/simple_scroll.h"
#include "ui/slides/slide_ui.h"
#include "ui/text/label_color.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_costume_data.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_home_version_data.h"

namespace kelm {

namespace lineup {

// One row of the list. SetDisp binds it to its goods, after which UpdateDisp can be run alone,
// since it reads the count, limit and owned currency afresh each time.
class GoodsItemUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<ShopGoodsData>> {
public:
    void SetDisp(const Ptr<ShopGoodsData>& data) override {
        m_data = data;
        UpdateDisp();
    }

    void UpdateDisp() override {
        // A redraw of the whole list may reach a row that has not been given its goods yet.
        if (!m_data) return;
        using enum SYSTEM_TEXT_ID;
        const ShopGoodsData& goods = *m_data;
        m_rewardIconUI->SetDisp(goods.RewardData());
        m_currencyIconUI->SetSpriteName(ToSmallIconSpriteName(goods.ConsumeType()));
        m_priceLabelUI->SetText(goods.Price());
        // Judged for a single purchase, and an exact match is enough: with a price of 300, owning
        // 300 shows black and 299 shows red.
        const bool isAffordable = MngCurrencyData::GetAmount(goods.ConsumeType()) >= goods.Price();
        SetColorType(m_priceLabelUI, isAffordable ? UI_LABEL_COLOR_TYPE::BLACK : UI_LABEL_COLOR_TYPE::RED);
        m_nameLabelUI->SetText(goods.GoodsName());
        // Both labels are set on every redraw, so a row given other goods does not keep the label
        // of the goods it showed before.
        m_unlimitLabelUI->SetActive(goods.IsInfinite());
        m_buyCountUI->SetActive(!goods.IsInfinite());
        if (goods.IsInfinite()) {
            m_unlimitLabelUI->SetText(LINEUP_WARNING_UNLIMIT);
        } else {
            m_buyCountUI->SetText(LINEUP_BUY_COUNT, goods.BuyCount(), goods.BuyLimit());
            SetColorType(m_buyCountUI,
                         goods.IsLimit() ? UI_LABEL_COLOR_TYPE::RED : UI_LABEL_COLOR_TYPE::BLACK);
        }
        m_expireBaseUI->SetActive(goods.IsBuyExpire());
        if (goods.IsBuyExpire())
            m_expireLabelUI->SetText(LINEUP_EXPIRE_FORMAT,
                                     goods.BuyExpireTime().ToString(ToText(LINEUP_EXPIRE_DATETIME_FORMAT)));
    }

    const Ref<UIButtonEvent>& DetailButtonUI() const { return m_detailButtonUI; }
    const Ref<UIButtonEvent>& BuyButtonUI() const { return m_buyButtonUI; }

private:
    Ref<UIRewardIcon> m_rewardIconUI;
    Ref<Label> m_nameLabelUI, m_priceLabelUI, m_buyCountUI, m_unlimitLabelUI, m_expireLabelUI;
    Ref<Sprite> m_currencyIconUI;
    Ref<SceneObject> m_expireBaseUI;
    Ref<UIButtonEvent> m_detailButtonUI, m_buyButtonUI;
    Ptr<ShopGoodsData> m_data;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_rewardIconUI, m_nameLabelUI, m_currencyIconUI, m_priceLabelUI,
                     m_buyCountUI, m_unlimitLabelUI, m_expireBaseUI, m_expireLabelUI, m_detailButtonUI,
                     m_buyButtonUI)
};

/// The multi-line scroll view under the goods list.
class PresentScrollUI : public MultilineScrollUI<GoodsItemUI> {};

/// Raises the row's detail and buy buttons with its goods.
class GoodsListUI : public UISimpleScrollBase<GoodsItemUI, Ptr<ShopGoodsData>, PresentScrollUI> {
public:
    Action<Ptr<ShopGoodsData>> mReleasedDetailButtonUI, mReleasedBuyButtonUI;

protected:
    void OnInitializedItem(const Ref<GoodsItemUI>& cell, int, const Ptr<ShopGoodsData>& goods) override {
        // The goods are captured by value, so a press reports what the row was initialised with.
        // The handlers are looked up only when pressed, which lets the scene set them before or
        // after the rows are made.
        cell->DetailButtonUI()->mReleased = Weak(this, [this, goods] { mReleasedDetailButtonUI(goods); });
        cell->BuyButtonUI()->mReleased = Weak(this, [this, goods] { mReleasedBuyButtonUI(goods); });
    }
    void OnDestroy() override {
        mReleasedDetailButtonUI = {};
        mReleasedBuyButtonUI = {};
    }
};

// Keeps two lists: `m_list` holds the goods as received and stays untouched, while `m_sortedList`
// is what the rows show. Whoever changes `m_sortData` must call SortList before handing the rows
// their list again.
class LineupScene : public MenuSceneBase {
    // MaxBuyCountOf takes this global as its default argument, which is read at each call, so
    // calls made from here on use this scene's setting.
    void DoAwake() override { MaxBuyCount = m_maxBuyCount; }

    void DoLoadContent(Action<> onCompleted) override {
        m_slideUI->ReadySlideIn();
        m_slideUI->PlaySlideIn(true);
        ThreeDBackgroundScene::Disable();
        m_sceneData = LineupDoor::door.TryTake();
        if (m_sceneData) m_onBack = m_sceneData->m_onBack;
        // The sort data is static, so this has to come before the first SortList or the filters of
        // the last visit would still apply.
        m_sortData.ResetFilter();
        m_ascButtonUI->SetActive(true);
        m_ascButtonUI->SetDisp(m_sortData);
        SingleTask task;
        task.Add(Weak(this, [this](Action<> next) {
            if (m_sceneData) {
                m_list = m_sceneData->m_list;
                return next();
            }
            // Only the list is kept from a fetch. `m_sceneData` stays empty, so UpdateList scrolls
            // to no goods, and `m_onBack` is not set from it.
            LineupDoor::Fetch(Weak(this, [this, next](const LineupSceneData& data) {
                m_list = data.m_list;
                next();
            }));
        }));
        // The buttons are wired only once the list is in, so no press can sort or buy from a list
        // that is still loading.
        task.Play(Weak(this, [this, onCompleted] {
            m_backButtonUI->mReleased(Weak(this, [this] { DoOnReleasedBackButtonUI(); }));
            m_goodsListUI->mReleasedDetailButtonUI = Weak(this, &LineupScene::OnReleasedDetailButtonUI);
            m_goodsListUI->mReleasedBuyButtonUI = Weak(this, &LineupScene::OnReleasedBuyButtonUI);
            // Judged on the list as received, not the sorted one, so a filter that leaves no rows
            // does not lock the reader out of the sort dialog.
            m_sortButtonUI->SetGrayOut(m_list.empty());
            m_ascButtonUI->SetGrayOut(m_list.empty());
            m_sortButtonUI->mReleased = Weak(this, [this] {
                m_sortDialogUI->Open(m_sortData, Weak(this, [this](const Ptr<ShopGoodsSortData>& decided) {
                                         m_sortData = *decided;
                                         SortList();
                                         UpdateList();
                                         UpdateDisp();
                                     }));
            });
            m_ascButtonUI->mReleased = Weak(this, [this] {
                m_sortData.Reverse();
                SortList();
                // The same rows are laid out anew from the top in the reversed order; SortList
                // must have replaced the sorted list first.
                m_goodsListUI->ResetPosition(m_sortedList);
                UpdateDisp();
            });
            SortList();
            UpdateList();
            UpdateDisp();
            onCompleted();
        }));
    }

    bool DoOnReleasedBackButtonUI() override {
        if (m_backButtonUI->CannotTapSelf()) return false;
        // The callback is copied into the closure, so it can still be called if the scene goes
        // away during the move. Without one, the shop is loaded afresh.
        DoPreMove([onBack = m_onBack] { onBack ? onBack() : ShopDoor::Load(); });
        return true;
    }

    void DoPreMove(Action<> onCompleted) override {
        SingleTask task;
        task.Add(Weak(this, [this](Action<> next) { m_slideUI->PlaySlideOut(next); }));
        // Runs after the slide and before the move, so a shop that is waiting below rereads its
        // new-goods icon with the version already updated. It touches nothing of the scene and
        // needs no weak guard.
        task.Add([](Action<> next) { MngHomeVersionData::UpdateItemLineupVersion(next); });
        task.Play(std::move(onCompleted));
    }

    void DoOnDestroy() override {
        m_sceneData.reset();
        LineupDoor::door.Release();
    }

    // Starts from the full list each time, so loosening a filter brings back the goods it had
    // hidden.
    void SortList() { m_sortedList = SortAtData(m_list, m_sortData); }

    /// Back to no filter, the first sort type and its first direction.
    static void ResetSortData() { m_sortData = {}; }

    /// Kept for the run: the sort type and order survive leaving the line-up, the filters do not.
    static inline ShopGoodsSortData m_sortData;

    void UpdateList() {
        m_emptyLabelUI->SetActive(m_sortedList.empty());
        m_goodsListUI->ClearAndCreate(
            m_sortedList, Weak(this, [this] {
                if (!m_sceneData) return;
                const int index =
                    FindIndex(m_sortedList, [id = m_sceneData->m_goodsId](const Ptr<ShopGoodsData>& goods) {
                        return goods->GoodsId() == id;
                    });
                // Index 0 is already at the top, and goods that a filter has hidden are not found,
                // so neither case moves the list.
                if (index > 0) m_goodsListUI->MoveRelativeYFromIndex(index);
            }));
    }

    // Redraws in place without sorting or rebuilding, so a row whose goods have just reached their
    // limit keeps its position.
    void UpdateDisp() {
        m_battleMedalCountUI->SetText(SYSTEM_TEXT_ID::COMMON_SHEET, MngCurrencyData::BattleMedal());
        m_goodsListUI->UpdateDisp();
        m_sortButtonUI->SetDisp(m_sortData);
        m_ascButtonUI->SetDisp(m_sortData);
    }

    void OnReleasedDetailButtonUI(const Ptr<ShopGoodsData>& goods) {
        RewardDataExt::OpenRewardDetailUI(goods);
    }

    // Checks the purchase limit, then the room for the reward, then the currency; the first that
    // fails is the one told, and the count dialog does not open.
    void OnReleasedBuyButtonUI(const Ptr<ShopGoodsData>& goods) {
        using enum SYSTEM_TEXT_ID;
        const Ptr<RewardData>& reward = goods->RewardData();
        const int space = GetFreeSpace(reward->RewardType(), reward->RewardId());
        if (goods->IsLimit()) return OkDialogUI::OpenWithoutTitle(ToText(LINEUP_WARNING_BUY_LIMIT));
        // A zero amount is tested first because it would divide by zero. The quotient is how many
        // whole rewards fit: room 25 for a reward of 10 gives 2, room 9 gives 0 and is refused.
        // The cast keeps the division signed, so negative room is refused too.
        if (reward->Amount() == 0 || space / static_cast<int>(reward->Amount()) <= 0)
            return OkDialogUI::OpenWithoutTitle(ToText(LINEUP_WARNING_HAVE_LIMIT));
        // Only the price of one is checked here, as the count has not been chosen yet.
        if (MngCurrencyData::GetAmount(goods->ConsumeType()) < goods->Price())
            return OkDialogUI::OpenWithoutTitle(
                FormatWith(LINEUP_WARNING_LACK_CURRENCY, ToText(goods->ConsumeType())));
        m_buySettingUI->Open(goods,
                             Weak(this,
                                  [this] {
                                      // The message and the redraw wait until the new costume
                                      // display has finished.
                                      MngCostumeData::OpenNewCostumeUI(Weak(this, [this] {
                                          InfoBarUI::Open(SYSTEM_TEXT_ID::LINEUP_BUY_COMPLETE_MESSAGE);
                                          UpdateDisp();
                                      }));
                                  }),
                             {});
    }

    Ref<UIPageBackButton> m_backButtonUI;
    Ref<Label> m_battleMedalCountUI, m_emptyLabelUI;
    Ref<GoodsListUI> m_goodsListUI;
    Ref<BuySettingUI> m_buySettingUI;
    Ref<SlideUIBase> m_slideUI;
    Ref<SortButtonUI> m_sortButtonUI;
    Ref<AscButtonUI> m_ascButtonUI;
    Ref<ShopGoodsSortDialogUI> m_sortDialogUI;
    u32 m_maxBuyCount = 99;
    KELM_FIELDS(m_backButtonUI, m_battleMedalCountUI, m_goodsListUI, m_emptyLabelUI, m_buySettingUI,
                m_slideUI, m_maxBuyCount, m_sortButtonUI, m_ascButtonUI, m_sortDialogUI)

    /// What the caller handed over; none when the scene was loaded by its type alone.
    optional<LineupSceneData> m_sceneData;
    PtrList<ShopGoodsData> m_list, m_sortedList;
    Action<> m_onBack;
};

KELM_COMPONENT(GoodsItemUI)
KELM_COMPONENT(GoodsListUI)
KELM_COMPONENT(LineupScene)

} // namespace lineup
} // namespace kelm
