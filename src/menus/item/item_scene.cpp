/*
 * Shows the player's items as a scrolling list with buttons for what can be done with each.
 * SortList gathers and orders the items, UpdateList builds cells from them, and UpdateDisp
 * refreshes those cells in place. A cell's buttons raise events on ItemListUI, which ItemScene
 * binds in RegisterEvent to the detail popup, to Use, or to another page that returns through
 * ComeBack. Use sends a pack through UsePackItemTask and other items through the check dialog and
 * UseTask; both tasks send the same item request.
 */
#include "doors/item_scene.h"

#include "core/enums/param_type.h"
#include "core/task.h"
#include "doors/album_scene.h"
#include "doors/growth_scenes.h"
#include "doors/idol_sphere_scene.h"
#include "doors/sub_menu_scene.h"
#include "master/player/const.h"
#include "master/texts/enum_string.h"
#include "menu_kit/slide_menu_scene.h"
#include "menu_kit/stamina/use_check_ui.h"
#include "net/server_errors.h"
#include "protocol/messages/item.h"
#include "ui/buttons/gray_out.h"
#include "ui/buttons/sort_buttons.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/list_sort_dialogs.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/icons/item_icon.h"
#include "ui/lists/simple_scroll.h"
#include "ui/popups/item_detail.h"
#include "ui/slides/slide_ui.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_item_buff_quest_data.h"
#include "userdata/managers/mng_item_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm {

namespace item {

/// The limit that keeps an item from being used now, if any.
optional<FormattableDialogTextData> UseLimit(const ItemData& item) {
    switch (item.EffectType()) {
    case ITEM_EFFECT_TYPE::QUEST_BUFF:
        // The block goes by buff id: an item whose QuestBuffId is already in the list is refused,
        // while one with a different id passes.
        if (Any(MngItemBuffQuestData::List(), [&](const Ptr<ItemBuffQuestData>& buff) {
                return buff->QuestBuffId() == item.QuestBuffId();
            }))
            return FormattableDialogTextData(GetMst(DIALOG_TEXT_ID::ITEM_LIMIT_QUEST_BUFF));
        break;
    case ITEM_EFFECT_TYPE::STAMINA_RECOVERY:
        if (MngPlayerData::IsStaminaMax())
            return FormattableDialogTextData(GetMst(DIALOG_TEXT_ID::ITEM_LIMIT_STAMINA));
        break;
    case ITEM_EFFECT_TYPE::ADD_STAR:
        // The limit is asked for the item's own parameter type, so one full type does not block
        // items of another, and the message names the type that is full.
        if (MngPlayerData::StarData()->IsLimit(item.ParamType()))
            return FormatMessage(DIALOG_TEXT_ID::ITEM_LIMIT_STAR, kelm::ToText(item.ParamType()));
        break;
    default: break;
    }
    return std::nullopt;
}

/// What the steps of an item's chain read: the item of the latest run.
struct UsedItem {
    Ptr<ItemData> item;
};

/// Uses one of an item, unless a limit stands in the way, which is said in a dialog and ends the run. The
/// steps are made on the first run and played again for each item.
class UseTask {
public:
    void Play(const Ptr<ItemData>& item, Action<> onCompleted) {
        // Set before the chain plays, because the steps hold the shared UsedItem and not an item.
        // They are built once, so capturing the item itself would make a second run test and send
        // the item of the first.
        m_data->item = item;
        if (!m_task) {
            const Ptr<UsedItem> data = m_data;
            m_task.emplace();
            m_task->Add("limit", [data](Action<> next) {
                // Returning without next ends the run here: nothing is sent and onCompleted is not
                // called. The limit is worked out on each run, just before the request, since
                // stamina, stars and buffs change between uses.
                if (const optional<FormattableDialogTextData> limit = UseLimit(*data->item))
                    return OpenOk(*limit);
                next();
            });
            m_task->Add("send", [data](Action<> next) {
                Protocol::send_item_use(data->item->ItemUniqId(), next, ServerErrors::OnItemError);
            });
        }
        m_task->Play(std::move(onCompleted));
    }

private:
    Ptr<UsedItem> m_data = New<UsedItem>();
    optional<SingleTaskReusable> m_task;
    KELM_FIELDS()
};

/// Opens a pack once the player has agreed, and says what it was. Made like `UseTask`.
class UsePackItemTask {
public:
    void Play(const Ptr<ItemData>& item, Action<> onCompleted) {
        m_data->item = item;
        if (!m_task) {
            const Ptr<UsedItem> data = m_data;
            m_task.emplace();
            // The dialog gets next as its callback, so the request in the following step waits for
            // the player's answer.
            m_task->Add("ask", [](Action<> next) { OpenOkCancel(DIALOG_TEXT_ID::ITEM_USE_PACK_ITEM, next); });
            m_task->Add("send", [data](Action<> next) {
                Protocol::send_item_use(data->item->ItemUniqId(), next, ServerErrors::OnItemError);
            });
            m_task->Add("complete", [data](Action<> next) {
                // Opens the bar and goes on at once, so the caller's onCompleted does not wait for
                // the message to disappear.
                InfoBarUI::Open(
                    FormatWith(SYSTEM_TEXT_ID::ITEM_USE_PACK_ITEM_COMPLETE_MESSAGE, data->item->ItemName()));
                next();
            });
        }
        m_task->Play(std::move(onCompleted));
    }

private:
    Ptr<UsedItem> m_data = New<UsedItem>();
    optional<SingleTaskReusable> m_task;
};

/// One item of the list, with the buttons of what can be done with it.
class ItemElementUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<ItemData>> {
public:
    void SetDisp(const Ptr<ItemData>& item) override {
        m_data = item;
        UpdateDisp();
    }

    // Reads the amount and the flags from the held item anew, so the same method fills a new cell
    // and refreshes it after a use. A cell that has not been given an item is left as it is.
    void UpdateDisp() override {
        if (!m_data) return;
        const ItemData& item = *m_data;
        m_itemIconUI->SetDisp(m_data);
        m_nameLabelUI->SetText(item.ItemName());
        m_haveCountUI->SetText(item.Amount());
        m_maxCountUI->SetText(SYSTEM_TEXT_ID::ITEM_MAX_AMOUNT, GetValue(CONST_ID::MAX_STACK));
        m_grayoutBaseUI->SetGrayOutInChildren(item.IsRemoved());
        // Graying and hiding say different things: an item that cannot be used now keeps a grayed
        // use button, while a fabric has no use button and shows the button for its kind of fabric
        // instead.
        m_useButtonUI->SetGrayOut(item.IsRemoved() || item.CannotUse());
        m_useButtonUI->SetActive(item.IsNotFabric());
        m_mixButtonUI->SetActive(item.IsMixFabric());
        m_trainingButtonUI->SetActive(item.IsTrainingFabric());
        m_talentMixButtonUI->SetActive(item.IsTalentMixFabric());
        m_idolSphereButtonUI->SetActive(item.IsFabricIdolSphere());
        m_albumButtonUI->SetActive(item.IsVrTicket());
    }

    Ref<UIButtonEvent> m_detailButtonUI, m_useButtonUI, m_mixButtonUI, m_trainingButtonUI,
        m_talentMixButtonUI, m_idolSphereButtonUI, m_albumButtonUI;
    Ref<UIItemIcon> m_itemIconUI;

private:
    Ref<UIGrayOut> m_grayoutBaseUI;
    Ref<Label> m_nameLabelUI, m_haveCountUI, m_maxCountUI;
    Ptr<ItemData> m_data;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_grayoutBaseUI, m_itemIconUI, m_nameLabelUI, m_haveCountUI,
                     m_maxCountUI, m_detailButtonUI, m_useButtonUI, m_mixButtonUI, m_trainingButtonUI,
                     m_talentMixButtonUI, m_idolSphereButtonUI, m_albumButtonUI)
};
KELM_COMPONENT(ItemElementUI)

/// The scroll view of the item cells.
class ItemScrollUI : public MultilineScrollUI<ItemElementUI> {};

/// The list, which raises an event with the cell's item for each of its buttons.
class ItemListUI : public UISimpleScrollBase<ItemElementUI, Ptr<ItemData>, ItemScrollUI> {
public:
    Action<Ptr<ItemData>> mReleasedOrHoldItemIconUI, mReleasedUseButtonUI, mReleasedDetailButtonUI,
        mReleasedMixButtonUI, mReleasedTrainingButtonUI, mReleasedTalentMixButtonUI,
        mReleasedIdolSphereButtonUI, mReleasedAlbumButtonUI;

private:
    void OnInitializedItem(const Ref<ItemElementUI>& cell, int, const Ptr<ItemData>& item) override {
        // Takes a pointer to the event member and not the event's value, so the handler is looked
        // up at the press. A handler bound or replaced after the cell was made is therefore the
        // one that runs. The item is captured by value and stays tied to this cell's buttons.
        const auto raise = [this, item](Action<Ptr<ItemData>> ItemListUI::*event) {
            return Weak(this, [this, item, event] { (this->*event)(item); });
        };
        cell->m_itemIconUI->mReleasedOrHold(raise(&ItemListUI::mReleasedOrHoldItemIconUI));
        // Assigning replaces what the button raised before, so a cell initialised again for
        // another item does not raise the old item too.
        cell->m_detailButtonUI->mReleased = raise(&ItemListUI::mReleasedDetailButtonUI);
        cell->m_useButtonUI->mReleased = raise(&ItemListUI::mReleasedUseButtonUI);
        cell->m_mixButtonUI->mReleased = raise(&ItemListUI::mReleasedMixButtonUI);
        cell->m_trainingButtonUI->mReleased = raise(&ItemListUI::mReleasedTrainingButtonUI);
        cell->m_talentMixButtonUI->mReleased = raise(&ItemListUI::mReleasedTalentMixButtonUI);
        cell->m_idolSphereButtonUI->mReleased = raise(&ItemListUI::mReleasedIdolSphereButtonUI);
        cell->m_albumButtonUI->mReleased = raise(&ItemListUI::mReleasedAlbumButtonUI);
    }
    void OnDestroy() override {
        // Drops the scene's handlers together with whatever they capture.
        mReleasedOrHoldItemIconUI = mReleasedUseButtonUI = mReleasedDetailButtonUI = mReleasedMixButtonUI =
            mReleasedTrainingButtonUI = mReleasedTalentMixButtonUI = mReleasedIdolSphereButtonUI =
                mReleasedAlbumButtonUI = {};
    }
};
KELM_COMPONENT(ItemListUI)

class ItemScene : public SlideMenuSceneBase {
public:
    /// The order outlasts a visit; the filter is emptied at each.
    static inline ItemSortData m_sortData;

private:
    void DoLoadContent(Action<> onCompleted) override {
        m_onBack = ItemDoor::door.Take().m_onBack;
        m_slideUI->ReadySlideIn();
        m_slideUI->PlaySlideIn(true);
        // Must come before SortList, which passes m_sortData on; otherwise the first list would be
        // made with the filter of the last visit.
        m_sortData.ResetFilter();
        m_ascButtonUI->SetDisp(m_sortData);
        RegisterEvent();
        SortList();
        UpdateList();
        UpdateDisp();
        // Goes by m_list, which holds the items before m_sortData is applied, so the buttons are
        // grayed when there is nothing to sort at all. This is set on loading and not by later
        // sorts.
        m_sortButtonUI->SetGrayOut(m_list.empty());
        m_ascButtonUI->SetGrayOut(m_list.empty());
        onCompleted();
    }

    void RegisterEvent() {
        BindBackButton();
        m_sortButtonUI->mReleased = Weak(this, [this] {
            // The dialog reports a decided copy, and the shared sort data changes only in this
            // callback. The list is then sorted, rebuilt and refreshed in that order, as each step
            // uses the result of the one before.
            m_sortDialogUI->Open(m_sortData, Weak(this, [this](const Ptr<ItemSortData>& decided) {
                                     m_sortData = *decided;
                                     SortList();
                                     UpdateList();
                                     UpdateDisp();
                                 }));
        });
        m_ascButtonUI->mReleased = Weak(this, [this] {
            m_sortData.Reverse();
            // SortList also gathers the items anew, so one removed since the last sort drops out
            // of the reversed list.
            SortList();
            m_itemListUI->ResetPosition(m_sortedList);
            UpdateDisp();
        });
        // Shared by the icon and the detail button. The popup receives the list in its sorted
        // order, and its callback refreshes the cells, because amounts may have changed while it
        // was open.
        const auto detail = Weak(this, [this](const Ptr<ItemData>& item) {
            ItemDetailUI::OpenFromItemData(item, ToMstList(m_sortedList),
                                           Weak(this, [this] { UpdateDisp(); }));
        });
        m_itemListUI->mReleasedOrHoldItemIconUI = detail;
        m_itemListUI->mReleasedDetailButtonUI = detail;
        // Refreshes the cells after a use without sorting again, so an item that was used up keeps
        // its place, grayed, and the list does not jump under the player's finger.
        m_itemListUI->mReleasedUseButtonUI = Weak(
            this, [this](const Ptr<ItemData>& item) { Use(item, Weak(this, [this] { UpdateDisp(); })); });
        // The pressed item is not passed on: the mix page opens on its item tab, whichever cell
        // was pressed. The training and talent mix handlers below work alike.
        m_itemListUI->mReleasedMixButtonUI = Weak(this, [this](const Ptr<ItemData>&) {
            DoPreMove(Weak(this, [this] {
                m_moveToMixSceneTask.Play(GetRoot(), MixTabType::ITEM, Weak(this, &ItemScene::ComeBack));
            }));
        });
        m_itemListUI->mReleasedTrainingButtonUI = Weak(this, [this](const Ptr<ItemData>&) {
            DoPreMove(Weak(this, [this] {
                m_moveToTrainingSceneTask.Play(GetRoot(), TrainingTabType::ITEM,
                                               Weak(this, &ItemScene::ComeBack));
            }));
        });
        m_itemListUI->mReleasedTalentMixButtonUI = Weak(this, [this](const Ptr<ItemData>&) {
            DoPreMove(Weak(this, [this] {
                m_moveToTalentMixSceneTask.Play(GetRoot(), TalentMixTabType::ITEM,
                                                Weak(this, &ItemScene::ComeBack));
            }));
        });
        m_itemListUI->mReleasedIdolSphereButtonUI = Weak(this, [this](const Ptr<ItemData>&) {
            DoPreMove(Weak(this, [this] {
                m_moveToIdolSphereSceneTask.Play(GetRoot(), false, Weak(this, &ItemScene::ComeBack));
            }));
        });
        m_itemListUI->mReleasedAlbumButtonUI = Weak(this, [this](const Ptr<ItemData>&) {
            DoPreMove(Weak(this, [this] {
                // Loads the album on top of this scene, which stays alive underneath, so ComeBack
                // can refresh it and slide it in again.
                AlbumDoor::LoadAdditive(GetSceneObject(),
                                        {AlbumTabType::VR, Weak(this, &ItemScene::ComeBack)});
            }));
        });
    }

    /// Back from a page over this one; an item spent there shows as gone.
    void ComeBack() {
        UpdateDisp();
        m_slideUI->PlaySlideIn(false);
    }

    void Use(const Ptr<ItemData>& item, Action<> onCompleted) {
        // A pack skips the check dialog, since its task has a confirmation step of its own and
        // names the pack in its message.
        if (item->ItemType() == ITEM_TYPE::PACK) return m_usePackItemTask.Play(item, std::move(onCompleted));
        // Chosen before the request and captured as an id, so the closing message does not depend
        // on the item's state after the use.
        const SYSTEM_TEXT_ID message = item->IsStaminaRecoveryFix() || item->IsStaminaRecoveryRate()
                                           ? SYSTEM_TEXT_ID::ITEM_USE_STAMINA_RECOVERY_COMPLETE_MESSAGE
                                           : SYSTEM_TEXT_ID::ITEM_USE_COMPLETE_MESSAGE;
        // Replaced at each opening, so the yes button acts on the item shown now and not on one
        // from an earlier opening. It is set before Open so that it is ready when the dialog
        // appears.
        m_useCheckUI->mReleasedYesButtonUI = Weak(this, [this, item, message, onCompleted] {
            // Runs once the request has succeeded. The bar waits for the dialog to close, while
            // onCompleted refreshes the list straight away. When a limit ends the task early, this
            // callback does not run, so it does not close the check dialog.
            m_useTask.Play(item, Weak(this, [this, message, onCompleted] {
                               m_useCheckUI->Close([message] { InfoBarUI::Open(ToText(message)); });
                               onCompleted();
                           }));
        });
        m_useCheckUI->Open(item);
    }

    void SortList() {
        // Removed items are left out here, at gathering, whereas UpdateDisp merely grays them.
        // That is why a used-up item disappears at the next sort and not at the moment of use.
        m_list = FindAll(MngItemData::List(), [](const Ptr<ItemData>& item) { return !item->IsRemoved(); });
        m_sortedList = SortAtData(m_list, m_sortData);
    }

    void UpdateList() {
        // Builds from m_sortedList, so SortList has to run first. The empty label follows the same
        // list and therefore also appears when a filter leaves nothing to show.
        m_itemListUI->ClearAndCreate(m_sortedList);
        m_emptyLabelUI->SetActive(m_sortedList.empty());
    }

    // Makes no new cells and does not change the order; it brings texts, buttons and the existing
    // cells up to date, which makes it fit as the callback after a use or a return.
    void UpdateDisp() {
        m_infoLabelUI->SetText(SYSTEM_TEXT_ID::ITEM_OVERVIEW);
        m_sortButtonUI->SetDisp(m_sortData);
        m_ascButtonUI->SetDisp(m_sortData);
        m_itemListUI->UpdateDisp();
    }

    void OnBackByDefault() override { SubMenuDoor::SendAndLoad(); }

    void DoOnDestroy() override {
        ItemDoor::door.Release();
        // Lets go of the callback taken from the door on loading, and of what it captures.
        m_onBack = {};
    }

    Ref<Label> m_infoLabelUI;
    Ref<SortButtonUI> m_sortButtonUI;
    Ref<AscButtonUI> m_ascButtonUI;
    Ref<ItemListUI> m_itemListUI;
    Ref<ItemSortDialogUI> m_sortDialogUI;
    Ref<SceneObject> m_emptyLabelUI;
    Ref<UseCheckUI> m_useCheckUI;

    PtrList<ItemData> m_list, m_sortedList;
    UseTask m_useTask;
    UsePackItemTask m_usePackItemTask;
    MoveToMixSceneTask m_moveToMixSceneTask;
    MoveToTrainingSceneTask m_moveToTrainingSceneTask;
    MoveToTalentMixSceneTask m_moveToTalentMixSceneTask;
    MoveToIdolSphereSceneTask m_moveToIdolSphereSceneTask;
    KELM_MORE_FIELDS(SlideMenuSceneBase, m_infoLabelUI, m_sortButtonUI, m_ascButtonUI, m_itemListUI,
                     m_sortDialogUI, m_emptyLabelUI, m_useCheckUI, m_useTask)
};
KELM_COMPONENT(ItemScene)

} // namespace item

// Assigns fresh sort data, which drops the order as well as the filter. It goes through the door
// so that callers need not know ItemScene.
KELM_SCREEN_CALL(ItemDoor::resetSortData, [] { item::ItemScene::m_sortData = {}; });
} // namespace kelm
