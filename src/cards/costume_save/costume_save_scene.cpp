/*
 * Shows an idol's costume sets as a fixed run of numbered slots and lets the player save, load,
 * rename or delete one. The scene takes its settings from the door, gets the sets from there or
 * from the server, and hands the list one set per slot. A press goes from a row's button to the
 * row's action, then to the list's action, which adds the set, and so to the scene, which runs a
 * task or opens the name dialog. Slots, rows and tasks share the set objects, so after a rename or
 * a delete the list only has to redraw.
 */
#include "doors/costume_save_scene.h"
#include "doors/costume_edit_scene.h"

#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "app/services/device_helpers.h"
#include "cards/costume_save/costume_save_tasks.h"
#include "cards/costume_save/costume_sets.h"
#include "cards/name_dialog.h"
#include "core/list_helpers.h"
#include "core/names/common_atlas.h"
#include "core/sequence.h"
#include "core/strings.h"
#include "core/task.h"
#include "master/player/const.h"
#include "master/texts/bool_string.h"
#include "master/texts/dialog_text.h"
#include "master/texts/system_text.h"
#include "net/server_errors.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/text_input.h"
#include "protocol/messages/costume.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/icons/costume_icon.h"
#include "ui/lists/simple_scroll.h"
#include "ui/popups/costume_detail.h"
#include "ui/text/label_ext.h"
#include "userdata/cards/card_data.h"
#include "userdata/cards/costume_set_data.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/requests/card_requests.h"

namespace kelm::costume_save {

/// One set: its name, its four parts and what they add. The base of the mode stands for an empty slot; what
/// only a stored set has lies on the valid base and goes with it.
class CostumeSetItemUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<CostumeSetData>> {
public:
    Action<> mReleasedDeleteButonUI, mReleasedChangeNameButonUI, mReleasedSaveButtonUI, mReleasedLoadButtonUI;

    /// Gathers the parts' icons, frames and marks in body, head, face, back order, once.
    void Init() {
        if (m_isInit) return;
        m_isInit = true;
        // `UpdateDisp` walks these three lists and the set's costume list with one index, so all
        // four must keep the same order and these three the same length.
        m_costumeIconList = {m_costumeBodyIconUI, m_costumeHeadIconUI, m_costumeFaceIconUI,
                             m_costumeBackIconUI};
        m_emptyList = {m_emptyBodyUI, m_emptyHeadUI, m_emptyFaceUI, m_emptyBackUI};
        m_hiddenList = {m_hiddenBodyUI, m_hiddenHeadUI, m_hiddenFaceUI, m_hiddenBackUI};
    }
    // An empty slot can be saved into but not loaded from, so the load button also needs a valid
    // set. The null test lets this be called before the row has been given its data.
    void SetIsLoad(bool isLoad) {
        m_isLoad = isLoad;
        m_saveButtonUI->SetActive(!m_isLoad);
        m_loadButtonUI->SetActive(m_isLoad && m_data && m_data->IsValid());
    }
    void SetDisp(const Ptr<CostumeSetData>& data) override {
        Init();
        m_data = data;
        UpdateDisp();
    }
    // Redraws from the set the row already holds, so it also serves after a rename or a delete has
    // changed that set in place.
    void UpdateDisp() override {
        if (!m_data) return;
        const bool isValid = m_data->IsValid();
        m_validBaseUI->SetActive(isValid);
        m_invalidBaseUI->SetActive(!isValid);
        m_validBaseUI->SetSpriteName(m_isLoad ? CommonAtlas::base_cosload : CommonAtlas::base_cossave);
        m_invalidBaseUI->SetSpriteName(m_isLoad ? CommonAtlas::base_cosload_off
                                                : CommonAtlas::base_cossave_off);
        // The old handlers go first: an empty slot returns early below, and a place without a part
        // skips the step that sets a new one, so either would otherwise keep the handler of the
        // costume shown before.
        for (const Ref<UICostumeIcon>& icon : m_costumeIconList) icon->mReleasedOrHold({});
        // Run again here because the set may have become invalid since the last redraw, and the
        // load button depends on that.
        SetIsLoad(m_isLoad);
        if (!isValid) return;

        m_nameLabelUI->SetText(m_data->SetName());
        // The detail popup gets only real parts: null entries and those with id 0 are left out.
        const PtrList<CostumeData> parts =
            Where(NotNull(m_data->CostumeList()),
                  [](const Ptr<CostumeData>& costume) { return costume->Id() != 0; });
        for (size_t i = 0; i < m_costumeIconList.size(); ++i) {
            // The index runs over the set's full list, not over `parts`, so a gap does not shift
            // what follows. With a body, no head and a face, `parts` holds two entries, yet the
            // face still lands on icon 2. A list shorter than four gives null here and shows the
            // empty mark.
            const Ptr<CostumeData> costume = ElementAtOrDefault(m_data->CostumeList(), int(i));
            const bool isPart = costume && costume->Id() != 0;
            m_costumeIconList[i]->SetActive(isPart);
            m_emptyList[i]->SetActive(!isPart);
            // The hidden mark needs a part that is worn but switched off in the set; an empty
            // place shows only its empty mark.
            m_hiddenList[i]->SetActive(isPart && !m_data->IsDisp(costume->CostumeType()));
            if (!isPart) continue;
            m_costumeIconList[i]->SetDisp(costume);
            // The handler holds the costume and the list themselves, so it does not depend on what
            // the row shows later.
            m_costumeIconList[i]->mReleasedOrHold(
                [costume, parts] { CostumeDetailUI::Open(costume, parts); });
        }
        m_vocalLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_PERCENT, m_data->TotalVocalPercent());
        m_danceLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_PERCENT, m_data->TotalDancePercent());
        m_styleLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_PERCENT, m_data->TotalStylePercent());
    }

private:
    // The buttons are wired once to handlers that read the row's actions at the moment of the
    // press, so the list can give the row new actions without touching its buttons.
    void OnCreateCell() override {
        m_deleteButtonUI->mReleased = Weak(this, [this] { mReleasedDeleteButonUI(); });
        m_changeNameButtonUI->mReleased = Weak(this, [this] { mReleasedChangeNameButonUI(); });
        m_saveButtonUI->mReleased = Weak(this, [this] { mReleasedSaveButtonUI(); });
        m_loadButtonUI->mReleased = Weak(this, [this] { mReleasedLoadButtonUI(); });
    }

    Ref<UIButtonEvent> m_deleteButtonUI, m_changeNameButtonUI, m_saveButtonUI, m_loadButtonUI;
    Ref<Sprite> m_validBaseUI, m_invalidBaseUI;
    Ref<Label> m_nameLabelUI;
    Ref<UICostumeIcon> m_costumeBodyIconUI, m_costumeHeadIconUI, m_costumeFaceIconUI, m_costumeBackIconUI;
    Ref<SceneNode> m_emptyBodyUI, m_emptyHeadUI, m_emptyFaceUI, m_emptyBackUI;
    Ref<SceneNode> m_hiddenBodyUI, m_hiddenHeadUI, m_hiddenFaceUI, m_hiddenBackUI;
    Ref<Label> m_vocalLabelUI, m_danceLabelUI, m_styleLabelUI;
    // Null until the first `SetDisp`; `UpdateDisp` does nothing before then.
    Ptr<CostumeSetData> m_data;
    bool m_isLoad = false;
    List<Ref<UICostumeIcon>> m_costumeIconList;
    List<Ref<SceneNode>> m_emptyList, m_hiddenList;
    bool m_isInit = false;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_deleteButtonUI, m_changeNameButtonUI, m_saveButtonUI,
                     m_loadButtonUI, m_validBaseUI, m_invalidBaseUI, m_nameLabelUI, m_costumeBodyIconUI,
                     m_costumeHeadIconUI, m_costumeFaceIconUI, m_costumeBackIconUI, m_emptyBodyUI,
                     m_emptyHeadUI, m_emptyFaceUI, m_emptyBackUI, m_hiddenBodyUI, m_hiddenHeadUI,
                     m_hiddenFaceUI, m_hiddenBackUI, m_vocalLabelUI, m_danceLabelUI, m_styleLabelUI)
};
KELM_COMPONENT(CostumeSetItemUI)

/// The scroll that the set list runs on.
class CostumeSetScrollUI : public MultilineScrollUI<CostumeSetItemUI> {};

class CostumeSetListUI
    : public UISimpleScrollBase<CostumeSetItemUI, Ptr<CostumeSetData>, CostumeSetScrollUI> {
public:
    Action<Ptr<CostumeSetData>> mReleasedDeleteButonUI, mReleasedChangeNameButonUI, mReleasedSaveButtonUI,
        mReleasedLoadButtonUI;

    // Must be set before the rows are created, since each row takes the mode over when it is
    // initialised.
    void SetIsLoad(bool isLoad) { m_isLoad = isLoad; }

protected:
    // Binds the row's four actions to the set it now stands for. They are replaced at each
    // initialisation, so a row given another set no longer acts on the earlier one.
    void OnInitializedItem(const Ref<CostumeSetItemUI>& row, int, const Ptr<CostumeSetData>& set) override {
        row->SetIsLoad(m_isLoad);
        row->mReleasedDeleteButonUI = Weak(this, [this, set] { mReleasedDeleteButonUI(set); });
        row->mReleasedChangeNameButonUI = Weak(this, [this, set] { mReleasedChangeNameButonUI(set); });
        row->mReleasedSaveButtonUI = Weak(this, [this, set] { mReleasedSaveButtonUI(set); });
        row->mReleasedLoadButtonUI = Weak(this, [this, set] { mReleasedLoadButtonUI(set); });
    }
    void OnDestroy() override {
        mReleasedDeleteButonUI = mReleasedChangeNameButonUI = mReleasedSaveButtonUI =
            mReleasedLoadButtonUI = {};
    }

private:
    bool m_isLoad = false;
};
KELM_COMPONENT(CostumeSetListUI)

/// Renames a set on the server, then in the slot. A refused name goes to the player-error dialog and the
/// chain stops.
class SetCostumeSetNameTask {
public:
    // The chain is built on the first run only and reads its values from the shared fields, so
    // these are filled in before each run. The steps hold the fields by shared pointer, which
    // keeps them alive until a late reply has been handled.
    void Play(const Ptr<CostumeSetData>& data, const string& setName, Action<> onCompleted) {
        m_fields->m_data = data;
        m_fields->m_setName = setName;
        if (!m_task) {
            const auto f = m_fields;
            m_task.emplace();
            m_task->Add([f](Action<> next) {
                Protocol::send_set_costume_set_name(
                    f->m_data->CharaId(), f->m_data->SetNum(), f->m_setName,
                    [f, next] {
                        // Reached only through the server's success callback, so a refused name
                        // leaves the slot's own name as it was.
                        f->m_data->SetSetName(f->m_setName);
                        next();
                    },
                    ServerErrors::OnPlayerError);
            });
        }
        m_task->Play(std::move(onCompleted));
    }

private:
    struct Fields {
        Ptr<CostumeSetData> m_data;
        string m_setName;
    };
    std::shared_ptr<Fields> m_fields = std::make_shared<Fields>();
    optional<SingleTaskReusable> m_task;
};

/// Renames a set. The completion is told as the name is decided; a refused name leaves the dialog open on it.
class CostumeSetNameUI : public cards::NameDialogUI {
public:
    // Opens the dialog on the set's current name, with the length limit taken from the master
    // constants.
    void Open(const Ptr<CostumeSetData>& set, Action<> onCompleted) {
        NameDialogUI::Open({.name = set->SetName(),
                            .title = ToText(SYSTEM_TEXT_ID::COSTUME_SAVE_SET_NAME_TITLE),
                            .info = ToText(SYSTEM_TEXT_ID::COSTUME_SAVE_SET_NAME_INFO),
                            .maxLength = GetValue(CONST_ID::MAX_COSTUME_SET_NAME),
                            .send = Weak(this,
                                         [this, set](const string& name, const Action<>& onSent) {
                                             // `onSent` is the completion of the task's chain, so
                                             // the dialog hears of success only after the server
                                             // has accepted the name and the set carries it.
                                             m_setCostumeSetNameTask.Play(set, name, onSent);
                                         }),
                            .doneText =
                                [](const string& name) {
                                    return FormatWith(
                                        SYSTEM_TEXT_ID::COSTUME_SAVE_SET_SET_NAME_COMPLETE_MESSAGE, name);
                                },
                            .isToldAtDecide = true},
                           std::move(onCompleted));
    }

private:
    SetCostumeSetNameTask m_setCostumeSetNameTask;
};
KELM_COMPONENT(CostumeSetNameUI)

class CostumeSaveScene : public MenuSceneBase {
private:
    // Without a record in the door the scene still opens: the mode comes from `m_isLoadDummy`, the
    // card is the first one the player owns, and leaving goes to the costume edit screen.
    void DoLoadContent(Action<> onCompleted) override {
        const optional<CostumeSaveSceneData> data = CostumeSaveDoor::door.TryTake();
        m_isLoad = data ? data->m_isLoad : m_isLoadDummy;
        m_isFitting = data && data->m_isFitting;
        m_cardData = data && data->m_cardData ? data->m_cardData : ElementAtOrDefault(MngCardData::List(), 0);
        m_onBack = data ? data->m_onBack : Action<>();
        m_onDecide = data ? data->m_onDecide : Action<>();
        m_preLoadList = data ? data->m_list : std::nullopt;
        m_pageTitleUI->SetSpriteName(ToDeckSavePageTitleSpriteName(m_isLoad));
        RegisterEvent();
        // The common end of the three ways to get the sets. `onCompleted` is called in here, so
        // the scene counts as loaded only once the list is filled, which for a request means after
        // the reply.
        const Action<PtrList<CostumeSetData>> fill =
            Weak(this, [this, onCompleted](const PtrList<CostumeSetData>& sets) {
                m_list = CreateSlots(sets, m_costumeSetCount);
                // The mode goes in before the rows are made, as they read it while being
                // initialised.
                m_costumeSetListUI->SetIsLoad(m_isLoad);
                m_costumeSetListUI->ClearAndCreate(m_list);
                onCompleted();
            });
        // This tests whether a list was handed over, not whether it has entries: an empty one
        // still counts as the answer and sends no request.
        if (m_preLoadList) return fill(*m_preLoadList);
        // With no card there is no idol to ask about, so all slots are shown empty.
        if (!m_cardData) return fill(PtrList<CostumeSetData>());
        Protocol::SendGetCostumeSetList(m_cardData->CharaId(), fill);
    }

    void RegisterEvent() {
        m_backButtonUI->mReleased = Weak(this, [this] { OnReleasedBackButtonUI(); });
        m_costumeSetListUI->mReleasedDeleteButonUI = Weak(this, &CostumeSaveScene::Delete);
        m_costumeSetListUI->mReleasedChangeNameButonUI = Weak(this, [this](const Ptr<CostumeSetData>& set) {
            m_costumeSetNameUI->Open(set, Weak(this, [this] { m_costumeSetListUI->UpdateDisp(); }));
        });
        // Save and load share one handler; `m_isLoad` tells them apart there, as a row shows only
        // the button of its mode.
        m_costumeSetListUI->mReleasedSaveButtonUI = Weak(this, &CostumeSaveScene::Decide);
        m_costumeSetListUI->mReleasedLoadButtonUI = Weak(this, &CostumeSaveScene::Decide);
    }

    // Saves into the slot or loads from it, then leaves through the caller's action if there is
    // one, or else to the costume edit screen. Loading an empty slot does nothing.
    void Decide(const Ptr<CostumeSetData>& set) {
        if (m_isLoad && set->IsInvalid()) return;
        const Action<> decided = Weak(this, [this] {
            // The action is copied before it is called: it may close this scene, and `DoOnDestroy`
            // empties the member, which must not destroy a function that is still running.
            if (const Action<> decide = m_onDecide) return decide();
            CostumeEditDoor::door.LoadByType();
        });
        if (!m_isLoad) return m_setTask.Play(m_isFitting, m_cardData, set, decided);
        // The server has dressed the owned card, or the idol herself; the card being dressed here follows.
        m_loadTask.Play(set->SetNum(), m_cardData, set, Weak(this, [this, set, decided] {
                            // The card is dressed before `decided` runs, so whoever takes over
                            // finds it already in the loaded set.
                            WearSet(*m_cardData, *set, m_isFitting);
                            decided();
                        }));
    }

    // The task marks the set itself as deleted, so the slot keeps its place and number and only
    // needs a redraw.
    void Delete(const Ptr<CostumeSetData>& set) {
        m_deleteTask.Play(set->SetNum(), m_cardData, set,
                          Weak(this, [this] { m_costumeSetListUI->UpdateDisp(); }));
    }

    // Returns false, and goes nowhere, while the button cannot be tapped. The action is copied
    // before the call for the same reason as in `Decide`.
    bool DoOnReleasedBackButtonUI() override {
        if (m_backButtonUI->CannotTapSelf()) return false;
        if (const Action<> back = m_onBack) {
            back();
        } else {
            CostumeEditDoor::door.LoadByType();
        }
        return true;
    }

    void DoOnDestroy() override {
        CostumeSaveDoor::door.Release();
        m_onBack = m_onDecide = {};
    }

    Ref<Sprite> m_pageTitleUI;
    Ref<UIButtonEvent> m_backButtonUI;
    Ref<CostumeSetListUI> m_costumeSetListUI;
    Ref<CostumeSetNameUI> m_costumeSetNameUI;
    // The number of slots shown, filled or not. Set numbers are `u8`, so it must not exceed 255.
    int m_costumeSetCount = 20;
    // The mode used when the scene is opened without a record.
    bool m_isLoadDummy = false;

    PtrList<CostumeSetData> m_list;
    bool m_isLoad = false, m_isFitting = false;
    Ptr<CardData> m_cardData;
    // Holds no value when the caller gave no list, in which case the sets are requested.
    optional<PtrList<CostumeSetData>> m_preLoadList;
    Action<> m_onBack, m_onDecide;
    SetTask m_setTask;
    LoadTask m_loadTask;
    DeleteTask m_deleteTask;
    KELM_FIELDS(m_pageTitleUI, m_backButtonUI, m_costumeSetListUI, m_costumeSetNameUI, m_costumeSetCount,
                m_isLoadDummy)
};
KELM_COMPONENT(CostumeSaveScene)

} // namespace kelm::costume_save
