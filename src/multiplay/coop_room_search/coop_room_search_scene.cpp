/*
 * Lets the player search for co-op rooms by live, play style and owner name, and hands the rooms
 * found to the list page. The live and style choices come from the base page; this one adds the
 * name box and the search button. A tap on search runs the search task, whose answer opens the
 * list over this page. The page is then hidden, not unloaded, so coming back slides it in again.
 */
#include "doors/coop_room_search_scene.h"

#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "doors/coop_room_select_scene.h"
#include "master/player/const.h"
#include "multiplay/coop_room_create/live_choice_page.h"
#include "multiplay/coop_room_search/coop_search_task.h"
#include "multiplay/coop_room_search/search_wait_ui.h"
#include "platform/widgets/text_input.h"
#include "ui/buttons/button_event.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/slides/slide_ui.h"
#include "userdata/requests/lobby_requests.h"

namespace kelm {

namespace coop_room_search {

class CoopRoomSearchScene : public coop_room_create::LiveChoicePage {
    void DoLoadContent(Action<> onCompleted) override {
        m_slideUI->ReadySlideIn();
        m_ownerNameInputUI->SetCharacterLimit(GetValue(CONST_ID::MAX_PLAYER_NAME));
        // The data stay in the door while the page lives.
        LoadChoices(CoopRoomSearchDoor::door.Pending(), std::move(onCompleted));
    }

    void RegisterActionEvent() override {
        m_searchButtonUI->mReleased = Weak(this, &CoopRoomSearchScene::OnReleasedSearch);
    }

    void DoOnDestroy() override {
        CoopRoomSearchDoor::door.Release();
        LiveChoicePage::DoOnDestroy();
    }

    SYSTEM_TEXT_ID TitleText() const override { return SYSTEM_TEXT_ID::COOP_ROOM_SEARCH_TITLE; }

    void OnReleasedSearch() {
        const Ptr<CoopLiveData>& live = SelectedLive();
        // A search needs a live, and none is preselected when none is on offer, so this stops with
        // a dialog before the task starts.
        if (!live) return OkDialogUI::OpenWithoutTitle(SYSTEM_TEXT_ID::MULTI_PLAY_LIVE_NOT_SELECT);
        m_searchTask->Play(live->LiveId(), SelectedGuidance(), m_ownerNameInputUI->Value(),
                           Weak(this, &CoopRoomSearchScene::MoveToRoomList));
    }

    void MoveToRoomList(const PtrList<RoomSummaryData>& rooms) {
        // Once the list is in, the wait dialog goes and this page hides under it.
        const Action<bool> setShown = Weak(this, [this](bool isShown) {
            // The task ends with the wait dialog still up, so it covers the page until the list
            // calls this with false.
            if (!isShown) m_searchWaitUI->Close();
            SetActive(isShown);
        });
        CoopRoomSelectDoor::LoadAdditive(setShown, {rooms, Weak(this, [this] { m_slideUI->PlaySlideIn(); })});
    }

    Ref<UIButtonEvent> m_searchButtonUI;
    Ref<TextInput> m_ownerNameInputUI;
    Ref<SearchWaitUI> m_searchWaitUI;
    Ref<matching_top::CoopSearchTask> m_searchTask;
    KELM_MORE_FIELDS(LiveChoicePage, m_searchButtonUI, m_ownerNameInputUI, m_searchWaitUI, m_searchTask)
};
KELM_COMPONENT(CoopRoomSearchScene)

} // namespace coop_room_search
} // namespace kelm
