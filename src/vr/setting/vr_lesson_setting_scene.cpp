/*
 * Holds the helpers that the VR setting scenes share and the common flow of the two lesson setting
 * scenes. A lesson scene first calls TakeData, then RegisterBaseEvent, then UpdateDisp, since the
 * events and the drawing work on the card that TakeData sets. OK runs the start chain, which ends
 * in the derived MoveToLesson; ShowOrHide and OnBackFromLesson then cover the time under the
 * lesson and the return.
 */
#include "vr/setting/vr_lesson_setting_scene.h"

#include "app/fade_manager.h"
#include "content/sound/bgm_player.h"
#include "core/scene/frame_wait_utils.h"
#include "core/sequence.h"
#include "doors/album_scene.h"
#include "doors/costume_edit_scene.h"
#include "master/vr/vr.h"
#include "ui/buttons/button_event.h"
#include "ui/icons/card_icon.h"
#include "ui/icons/costume_icon.h"
#include "ui/layout/page_header.h"
#include "ui/popups/card_detail.h"
#include "ui/popups/costume_detail.h"
#include "ui/slides/slide_ui.h"
#include "ui/text/label_ext.h"
#include "userdata/cards/card_data.h"
#include "userdata/cards/costume_data.h"
#include "userdata/managers/mng_item_data.h"
#include "userdata/managers/mng_mission_data.h"
#include "vr/start/start_dialogs.h"
#include "vr/start/vr_ready_ui.h"

namespace kelm::vr {

void OpenCostumeEdit(const Ptr<CardData>& card, Action<bool> setActive, Action<> onBack, Action<> refresh) {
    if (!card) return;
    // The edited card that the callback receives is ignored, as the caller's refresh redraws from
    // the card it already holds.
    CostumeEditDoor::LoadAdditive(true, false, COSTUME_TYPE::BODY, std::move(setActive), card,
                                  std::move(onBack), [refresh](const Ptr<CardData>&) { refresh(); });
}

void PlayEntry(SlideUIBase& slideUI) {
    slideUI.ReadySlideIn();
    slideUI.PlaySlideIn(true);
    FadeManager::FadeIn(0.15f);
}

VrSettingSceneData TakeSettingData(SceneDoor<VrSettingSceneData>& door) {
    // An empty record is put in first so that there is always one to read below. The caller gets a
    // copy and may move things out of it.
    if (!door.HasData()) door.Put({});
    return *door.Pending();
}

void ShowCostumeSlots(const Ptr<CardData>& card, const List<Ref<UICostumeIcon>>& icons,
                      const List<Ref<SceneObject>>& bases) {
    // Without a card both lists are empty, so the loop still runs and turns the slots to their
    // bare state.
    const PtrList<CostumeData> costumes = card ? card->CostumeList() : PtrList<CostumeData>();
    const PtrList<CostumeData> valid = card ? card->ValidCostumeList() : PtrList<CostumeData>();
    for (size_t i = 0; i < icons.size(); ++i) {
        const Ptr<CostumeData> costume = ElementAtOrDefault(costumes, static_cast<int>(i));
        const bool isValid = IsValid(costume);
        icons[i]->SetActive(isValid);
        // Icon and base are opposites: if only costume 1 is invalid, icons 0, 2 and 3 are shown
        // and base 1. The bound check allows for more icons than bases.
        if (i < bases.size()) bases[i]->SetActive(!isValid);
        if (!isValid) continue;
        icons[i]->SetDisp(costume);
        // The closure keeps the costume and the valid list as they are now, so the slots must be
        // drawn again after a costume change.
        icons[i]->mReleasedOrHold([costume, valid] { CostumeDetailUI::Open(costume, valid); });
    }
}

void VrLessonSettingSceneBase::TakeData(SceneDoor<VrSettingSceneData>& door, Func<Ptr<CardData>()> fallback) {
    // Kept for DoOnDestroy, which releases this same door.
    m_door = &door;
    VrSettingSceneData data = TakeSettingData(door);
    m_cardData = data.m_cardData ? data.m_cardData : fallback();
    m_onBack = std::move(data.m_onBack);
}

void VrLessonSettingSceneBase::RegisterBaseEvent(bool isRefreshOnCardChange) {
    m_backButtonUI->mReleased(Weak(this, [this] { OnReleasedBackButtonUI(); }));
    m_cardIconUI->mReleasedOrHold = Weak(this, [this, isRefreshOnCardChange](const Ptr<CardData>& card) {
        if (!card) return;
        CardDetailUI::OpenFromCardData(
            card, {}, this,
            isRefreshOnCardChange ? Weak(this, &VrLessonSettingSceneBase::UpdateDisp) : Action<>());
    });
    m_okButtonUI->mReleased = Weak(this, [this] {
        // The character and mode are read at the tap. MoveToLesson is virtual, so the chain ends
        // in the derived scene's version.
        m_startTask.Play(m_cardData->CharaId(), Mode(), Weak(this, &VrLessonSettingSceneBase::MoveToLesson));
    });
}

void VrLessonSettingSceneBase::UpdateDisp() {
    m_cardIconUI->SetDisp(m_cardData);
    // The cost depends on the mode and is shown with a minus; the count beside it is read afresh
    // on each redraw.
    m_useTicketUI->SetText(SYSTEM_TEXT_ID::COMMON_MINUS, GetUseTicket(Mode()));
    m_haveTicketUI->SetText(MngItemData::HaveVrTicketCount());
}

Action<bool> VrLessonSettingSceneBase::ShowOrHide() {
    return Weak(this, [this](bool isShown) {
        // The dialogs are closed only on hiding, before the scene goes inactive; on showing there
        // is nothing to close.
        if (!isShown) m_startTask.Close();
        SetActive(isShown);
    });
}

void VrLessonSettingSceneBase::OnBackFromLesson() {
    // Redrawn before the fade so that the new ticket count is in place when the picture appears.
    UpdateDisp();
    FadeManager::FadeIn(0.15f, Weak(this, [this] {
                            CallWaitForEndOfFrame([] {
                                // Undoes the switch-off made by the start chain's request step. It
                                // waits for the fade and then for the end of a frame, and captures
                                // nothing of the scene.
                                MngMissionData::SetIsEnable(true);
                                BgmTypeExt::Play(BgmType::HOME);
                            });
                        }));
}

void VrLessonSettingSceneBase::DoPreMove(Action<> onCompleted) {
    m_slideUI->PlaySlideOut(std::move(onCompleted));
}

bool VrLessonSettingSceneBase::DoOnReleasedBackButtonUI() {
    if (m_backButtonUI->CannotTapSelf()) return false;
    PreMove(Weak(this, [this] {
        if (m_onBack)
            m_onBack();
        else
            AlbumDoor::door.LoadByType();
    }));
    return true;
}

void VrLessonSettingSceneBase::DoOnDestroy() {
    // The pointer is null if TakeData never ran.
    if (m_door) m_door->Release();
    m_onBack = {};
}

} // namespace kelm::vr
