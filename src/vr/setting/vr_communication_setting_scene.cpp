/*
 * Loads a card-and-costume screen, binds its buttons and keeps it redrawn from one shared card.
 * The card and the way back come out of the door's record as the content loads, and UpdateDisp
 * draws from that card then and after each change made in the card popup or the costume edit.
 * Costume edit and Back go through PreMove, so the panels slide out first, while OK goes straight
 * to the start task. The callbacks are bound weakly to the scene, and its destruction releases the
 * door's record and the way back.
 */
#include "app/scene_base.h"
#include "core/list_helpers.h"
#include "debug_kit/debug_panel/debug_panel_ui.h"
#include "doors/album_scene.h"
#include "doors/vr_setting_scenes.h"
#include "platform/widgets/label.h"
#include "ui/buttons/button_event.h"
#include "ui/icons/card_icon.h"
#include "ui/icons/costume_icon.h"
#include "ui/layout/page_header.h"
#include "ui/popups/card_detail.h"
#include "ui/slides/slide_ui.h"
#include "ui/text/label_ext.h"
#include "userdata/cards/card_data.h"
#include "userdata/managers/mng_card_data.h"
#include "vr/setting/vr_lesson_setting_scene.h"
#include "vr/start/start_dialogs.h"
#include "vr/start/vr_communication_start_task.h"
#include "vr/start/vr_ready_ui.h"

namespace kelm::vr {

/// The card for a VR communication; OK starts it with one of her released lines, picked at random.
class VrCommunicationSettingScene : public MenuSceneBase {
protected:
    void DoLoadContent(Action<> onCompleted) override {
        PlayEntry(*m_slideUI);
        m_iconUIList = m_costumeIconUIParent->GetComponentsInChildren<UICostumeIcon>(true);
        // The order is the rule here: ShowCostumeSlots pairs costume i, icon i and base i. If
        // costume 2 is valid, icon 2 is shown and the face base, at index 2, is hidden; a
        // reordered list would hide the wrong base.
        m_baseUIList = {m_bodyCostumeBaseUI, m_headCostumeBaseUI, m_faceCostumeBaseUI, m_backCostumeBaseUI};
        VrCommunicationSettingSceneData data = TakeSettingData(VrCommunicationSettingDoor::door);
        // A card handed over by the opener wins; otherwise the first card of the player's list is
        // used, since the predicate accepts whatever comes first.
        m_cardData = data.m_cardData ? data.m_cardData
                                     : FirstOrDefault(MngCardData::List(), [](const auto&) { return true; });
        // The data is a copy of the door's record, so moving the callback out empties only the
        // copy.
        m_onBack = std::move(data.m_onBack);
        m_backButtonUI->mReleased(Weak(this, [this] { OnReleasedBackButtonUI(); }));
        m_cardIconUI->mReleasedOrHold = Weak(this, [this](const Ptr<CardData>& card) {
            // The popup gets UpdateDisp as its callback, so a change made there shows up here
            // without a reload.
            if (card) CardDetailUI::OpenFromCardData(card, {}, this, Weak(this, [this] { UpdateDisp(); }));
        });
        m_selectCostumeButtonUI->mReleased = Weak(this, [this] {
            PreMove(Weak(this, [this] {
                // The edit works on the same card object that this scene holds, so refreshing
                // needs no card passed back. The three callbacks hide or show the scene, slide its
                // panels back in and redraw it.
                OpenCostumeEdit(m_cardData, Weak(this, [this](bool isActive) { SetActive(isActive); }),
                                Weak(this, [this] { m_slideUI->PlaySlideIn(false); }),
                                Weak(this, [this] { UpdateDisp(); }));
            }));
        });
        m_okButtonUI->mReleased = Weak(this, [this] { PlayVrCommunicationStartTask(nullptr); });
        UpdateDisp();
        onCompleted();
    }

    /// Starts a talk with the card; with no row, the task picks one of her character's at random.
    void PlayVrCommunicationStartTask(const Ptr<VrCommunicationSceneMst>& mst) {
        // The task lives inside this scene and drives its visibility through the weak callback.
        m_vrCommunicationStartTask.Play(this, m_cardData, mst,
                                        Weak(this, [this](bool isActive) { SetActive(isActive); }));
    }

    void UpdateDisp() {
        ShowCostumeSlots(m_cardData, m_iconUIList, m_baseUIList);
        m_cardIconUI->SetDisp(m_cardData);
        m_infoLabelUI->SetText(SYSTEM_TEXT_ID::VR_COMMUNICATION_SETTING_INFO);
    }

    bool DoOnReleasedBackButtonUI() override {
        // False tells the caller that this press led to no move; true, below, that the way back
        // has begun.
        if (m_backButtonUI->CannotTapSelf()) return false;
        PreMove(Weak(this, [this] {
            // The opener's callback decides where Back leads; the album is the default when none
            // was given.
            if (m_onBack)
                m_onBack();
            else
                AlbumDoor::door.LoadByType();
        }));
        return true;
    }

    /// The panels slide out before the scene moves on.
    void DoPreMove(Action<> onCompleted) override { m_slideUI->PlaySlideOut(std::move(onCompleted)); }

    void DoOnDestroy() override {
        // TakeSettingData puts an empty record only when the door has none, so a record left
        // behind would reach the next opening that puts none of its own.
        VrCommunicationSettingDoor::door.Release();
        m_onBack = {};
    }

private:
    Ref<UIPageBackButton> m_backButtonUI;
    Ref<UICardIcon> m_cardIconUI;
    Ref<Label> m_infoLabelUI;
    Ref<SceneObject> m_costumeIconUIParent;
    Ref<SceneObject> m_bodyCostumeBaseUI, m_headCostumeBaseUI, m_faceCostumeBaseUI, m_backCostumeBaseUI;
    Ref<UIButtonEvent> m_selectCostumeButtonUI, m_okButtonUI;
    Ref<SlideUIBase> m_slideUI;
    Ref<VrModeSelectUI> m_vrModeSelectUI;
    Ref<VrReadyUI> m_vrReadyUI;
    OptionalRef<DebugPanelUI> m_debugPanelUI; ///< Nothing here fills it.
    KELM_MORE_FIELDS(MenuSceneBase, m_backButtonUI, m_cardIconUI, m_infoLabelUI, m_costumeIconUIParent,
                     m_bodyCostumeBaseUI, m_headCostumeBaseUI, m_faceCostumeBaseUI, m_backCostumeBaseUI,
                     m_selectCostumeButtonUI, m_okButtonUI, m_vrCommunicationStartTask, m_slideUI,
                     m_vrModeSelectUI, m_vrReadyUI, m_debugPanelUI)

private:
    /// Holds its own references to the two dialogs, set in the layout.
    VrCommunicationStartTask m_vrCommunicationStartTask;
    Ptr<CardData> m_cardData;
    Action<> m_onBack;
    // Index i here and in m_baseUIList stands for the same slot.
    List<Ref<UICostumeIcon>> m_iconUIList;
    List<Ref<SceneObject>> m_baseUIList;
};

KELM_COMPONENT(VrCommunicationSettingScene)

} // namespace kelm::vr
