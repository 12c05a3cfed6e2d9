/*
 * Holds the behaviour shared by pages that pick a live and a guidance. Loading obtains the list of
 * lives, preselects one, binds the buttons and draws the labels. After that a choice goes from a
 * selection dialog into a selectable value, whose change callback redraws the page. Going back
 * slides the page out before anything else is shown.
 */
#include "multiplay/coop_room_create/live_choice_page.h"
#include "doors/matching_top_scene.h"

#include "app/scene_loader.h"
#include "core/task.h"
#include "master/texts/enum_string.h"
#include "ui/buttons/button_event.h"
#include "ui/slides/slide_ui.h"
#include "ui/text/label_ext.h"

namespace kelm::coop_room_create {

void LiveChoicePage::LoadChoices(const optional<CoopRoomLiveSceneData>& data, Action<> onCompleted) {
    SingleTask task;
    if (data) {
        m_liveList = data->m_list;
    } else {
        task.Add(Weak(this, [this](Action<> next) {
            FetchCoopRoomLives(Weak(this, [this, next](const CoopRoomLiveSceneData& fetched) {
                m_liveList = fetched.m_list;
                next();
            }));
        }));
    }
    // `data` is captured by value, as this may run after a fetch, when the caller's reference can
    // no longer be relied on.
    task.Play(Weak(this, [this, data, onCompleted] {
        m_slideUI->PlaySlideIn(true);
        m_onBack = data ? data->m_onBack : Action<>{};
        // The list must be filled by now. Preselection raises no change callback, so the explicit
        // `UpdateDisp` below makes the first drawing.
        PreselectLive(m_selectedLiveData, m_liveList, data ? data->m_selectedLiveId : 0);
        RegisterEvent();
        UpdateDisp();
        onCompleted();
    }));
}

void LiveChoicePage::RegisterEvent() {
    m_selectedLiveData.mChanged = Weak(this, &LiveChoicePage::UpdateDisp);
    m_selectedRoomGuidanceType.mChanged = Weak(this, &LiveChoicePage::UpdateDisp);
    m_backButtonUI->mReleased = Weak(this, [this] { OnReleasedBackButtonUI(); });
    m_liveButtonUI->mReleased = Weak(this, [this] {
        m_liveSelectUI->Open(m_liveList, Weak(this, [this](const Ptr<CoopLiveData>& live) {
                                 m_selectedLiveData.SetValue(live);
                             }));
    });
    m_guidanceButtonUI->mReleased = Weak(this, [this] {
        m_guidanceSelectUI->Open(
            m_selectedRoomGuidanceType.Value(),
            Weak(this, [this](ROOM_GUIDANCE_TYPE type) { m_selectedRoomGuidanceType.SetValue(type); }));
    });
    RegisterActionEvent();
}

void LiveChoicePage::UpdateDisp() {
    m_titleLabelUI->SetText(TitleText());
    const Ptr<CoopLiveData>& live = m_selectedLiveData.Value();
    m_liveNameLabelUI->SetText(live ? live->LiveName() : "");
    m_musicNameLabelUI->SetText(live ? live->MusicName() : "");
    m_guidanceNameLabelUI->SetText(ToText(m_selectedRoomGuidanceType.Value()));
}

void LiveChoicePage::DoOnDestroy() {
    // The return action and the change callbacks were supplied from outside or point back at this
    // page, so they are let go with it.
    m_onBack = {};
    m_selectedLiveData.Dispose();
    m_selectedRoomGuidanceType.Dispose();
}

bool LiveChoicePage::DoOnReleasedBackButtonUI() {
    // False means that the tap was not acted on. True is returned as soon as the slide out starts,
    // before the page has actually been left.
    if (m_backButtonUI->CannotTapSelf()) return false;
    DoPreMove(Weak(this, [this] {
        if (m_onBack) return m_onBack();
        MatchingTopDoor::door.LoadByType();
    }));
    return true;
}

void LiveChoicePage::DoPreMove(Action<> onCompleted) {
    m_slideUI->PlaySlideOut(std::move(onCompleted));
}

} // namespace kelm::coop_room_create
