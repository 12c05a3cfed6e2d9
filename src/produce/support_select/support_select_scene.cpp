#include "doors/support_select_scene.h"

#include "app/scene_loader.h"
#include "core/kelm_tester.h"
#include "doors/deck_confirm_scene.h"
#include "doors/episode_select_scene.h"
#include "model3d/background/three_d_background_scene.h"
#include "produce/course_menu/course_menu_scene.h"
#include "produce/support_select/support_item_ui.h"
#include "ui/buttons/button_lock.h"
#include "ui/buttons/sort_buttons.h"
#include "ui/dialogs/list_sort_dialogs.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/lists/simple_scroll.h"
#include "ui/popups/card_detail.h"
#include "ui/slides/slide_ui.h"
#include "ui/text/label_ext.h"
#include "ui/tutorial/tutorial_message.h"
#include "userdata/social/support_user_data.h"

namespace kelm::support_select {

namespace {

/// Key and direction are kept for the whole run, the filters for one visit.
SupportUserSortData sortData;

} // namespace

class SupportListUI : public UISimpleScrollBase<SupportItemUI, Ptr<SupportUserData>> {
public:
    /// Given to every row, those made later too.
    void SetIsTutorial(bool isTutorial) {
        m_isTutorial = isTutorial;
        ForEach([isTutorial](const Ref<SupportItemUI>& row) { row->SetIsTutorial(isTutorial); });
    }

private:
    void OnInitializedItem(const Ref<SupportItemUI>& row, int, const Ptr<SupportUserData>&) override {
        row->SetIsTutorial(m_isTutorial);
    }

    bool m_isTutorial = false;
};
KELM_COMPONENT(SupportListUI)

class SupportSelectScene : public CourseMenuScene {
    void DoLoadContent(Action<> onCompleted) override {
        m_data = SupportSelectDoor::door.Take();
        ThreeDBackgroundScene::Disable();
        sortData.ResetFilter();
        m_infoLabelUI->SetText(SYSTEM_TEXT_ID::SUPPORT_SELECT_INFO);
        m_warningLabelUI->SetText(SYSTEM_TEXT_ID::SUPPORT_SELECT_WARNING);
        RegisterEvent();
        m_supportListUI->SetIsTutorial(IsTutorial());
        UpdateList();

        const Action<> loadEpisodes = [] { EpisodeSelectDoor::door.LoadByType(); };
        Open(m_data.m_produceType, m_data.m_onBack ? m_data.m_onBack : loadEpisodes,
             Weak(this, &SupportSelectScene::OnSlidIn));
        onCompleted();
    }

    void RegisterEvent() {
        SetLocked(m_sortButtonUI, IsTutorial());
        m_sortButtonUI->mReleased = Weak(this, [this] {
            m_sortDialogUI->Open(sortData, Weak(this, [this](SupportUserSortData decided) {
                                     sortData = std::move(decided);
                                     UpdateList();
                                 }));
        });
        SetLocked(m_ascButtonUI, IsTutorial());
        m_ascButtonUI->mReleased = Weak(this, [this] {
            sortData.Reverse();
            UpdateList();
        });
        m_supportListUI->mInitializedItem =
            Weak(this, [this](Ref<SupportItemUI> cell, int, Ptr<SupportUserData> user) {
                Action<Ptr<CardData>> onCard;
                if (!IsTutorial()) onCard = Weak(this, &SupportSelectScene::OpenCardDetail);
                cell->SetEvents(Weak(this, [this, user] { Choose(user); }), onCard);
            });
    }

    void UpdateList() {
        PtrList<SupportUserData> users = SortAtData(m_data.m_supportUserList, sortData);
        users.push_back(New<SupportUserData>());
        m_supportListUI->ClearAndCreate(std::move(users));
        m_sortButtonUI->SetDisp(sortData);
        m_ascButtonUI->SetDisp(sortData);
    }

    void OnSlidIn() {
        const Ptr<SupportUserData> first = ElementAtOrDefault(m_data.m_supportUserList, 0);
        if (KelmTester::IsProduce()) MoveToDeckConfirmScene(first);
        if (!IsTutorial()) return;
        TutorialMessageTask task;
        using enum TUTORIAL_TEXT_ID;
        for (const auto id : {SUPPORT_SELECT_101, SUPPORT_SELECT_102, SUPPORT_SELECT_103}) task.Add(id);
        task.Play(Weak(this, [this, first] {
            Highlight(m_tutorialHighlightTargetObj, 3);
            if (KelmTester::IsTutorial()) MoveToDeckConfirmScene(first);
        }));
    }

    void OpenCardDetail(Ptr<CardData> card) {
        const auto supporters = FindAll(m_supportListUI->Items(), &SupportUserData::IsValid);
        CardDetailUI::OpenFromCardData(card, Select(supporters, &SupportUserData::CardData), this);
    }

    void Choose(const Ptr<SupportUserData>& user) {
        if (IsValid(user)) return MoveToDeckConfirmScene(user);
        OpenOkCancel(DIALOG_TEXT_ID::COURSE_SELECT_NON_SUPPORTER,
                     Weak(this, [this, user] { MoveToDeckConfirmScene(user); }));
    }

    void MoveToDeckConfirmScene(const Ptr<SupportUserData>& user) {
        const Action<> onBack = Weak(this, [this] { m_slideUI->PlaySlideIn(); });
        const DeckConfirmSceneData data{m_data.m_produceType, m_data.m_questData, user, onBack};
        DoPreMove([data, shown = ShowOrHide()] { DeckConfirmDoor::LoadAdditive(shown, data); });
    }

    Ref<Label> m_infoLabelUI, m_warningLabelUI;
    Ref<SortButtonUI> m_sortButtonUI;
    Ref<AscButtonUI> m_ascButtonUI;
    Ref<SupportListUI> m_supportListUI;
    Ref<SupportUserSortDialogUI> m_sortDialogUI;
    /// What the tutorial lights up over the dimming: the list, each of whose rows shows a tap icon.
    Ref<SceneNode> m_tutorialHighlightTargetObj;
    SupportSelectSceneData m_data;
    KELM_MORE_FIELDS(CourseMenuScene, m_infoLabelUI, m_warningLabelUI, m_sortButtonUI, m_ascButtonUI,
                     m_supportListUI, m_sortDialogUI, m_tutorialHighlightTargetObj)
};
KELM_COMPONENT(SupportSelectScene)

} // namespace kelm::support_select

KELM_SCREEN_CALL(kelm::SupportSelectDoor::resetSortData, [] { kelm::support_select::sortData.Reset(); });
