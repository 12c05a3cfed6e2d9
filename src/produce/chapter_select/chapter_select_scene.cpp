#include "doors/chapter_select_scene.h"

#include "app/fade_manager.h"
#include "app/scene_loader.h"
#include "content/sound/bgm_player.h"
#include "core/kelm_tester.h"
#include "core/random_utils.h"
#include "core/task.h"
#include "doors/episode_select_scene.h"
#include "doors/produce_scene.h"
#include "model3d/background/three_d_background_scene.h"
#include "platform/widgets/label.h"
#include "produce/course_menu/course_menu_scene.h"
#include "ui/buttons/sort_buttons.h"
#include "ui/lists/simple_scroll.h"
#include "ui/slides/slide_ui.h"
#include "ui/text/label_ext.h"
#include "ui/text/sprite_number.h"
#include "userdata/managers/mng_quest_data.h"
#include "userdata/quests/chapter_data.h"
#include "userdata/requests/social_requests.h"

namespace kelm::chapter_select {

class ChapterItemUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<ChapterData>> {
public:
    /// Assigning one makes it the released callback of the cell's button.
    class ReleasedSetter {
    public:
        explicit ReleasedSetter(ChapterItemUI& owner) : m_owner(owner) {}
        ReleasedSetter(const ReleasedSetter&) = delete;
        void operator=(Action<> released) { m_owner.m_baseUI->mReleased = std::move(released); }

    private:
        ChapterItemUI& m_owner;
    };
    ReleasedSetter mReleased{*this};

    void SetDisp(const Ptr<ChapterData>& chapter) override {
        m_data = chapter;
        UpdateDisp();
    }
    void UpdateDisp() override {
        if (!m_data) return;
        const QuestStatus status = m_data->Status();
        m_newIconUI->SetActive(status == QuestStatus::NEW);
        m_clearIconUI->SetActive(status == QuestStatus::CLEAR);
        m_completeIconUI->SetActive(status == QuestStatus::COMPLETE);
        m_numberLabelUI->SetValue(m_data->ChapterNumber());
        m_nameLabelUI->SetText(m_data->Name());
        // A complete chapter shows its full mark in place of the percentage.
        m_progressLabelUI->SetActive(!m_data->IsComplete());
        if (!m_data->IsComplete())
            m_progressLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_PERCENT, m_data->Progress());
        m_maxProgressIconUI->SetActive(m_data->IsComplete());
    }

private:
    Ref<UIButtonEvent> m_baseUI;
    /// In digit sprites.
    Ref<UISpriteNumber> m_numberLabelUI;
    Ref<SceneObject> m_newIconUI, m_clearIconUI, m_completeIconUI;
    Ref<Label> m_nameLabelUI, m_progressLabelUI;
    Ref<SceneObject> m_maxProgressIconUI;
    Ptr<ChapterData> m_data;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_baseUI, m_numberLabelUI, m_newIconUI, m_clearIconUI,
                     m_completeIconUI, m_nameLabelUI, m_progressLabelUI, m_maxProgressIconUI)
};
KELM_COMPONENT(ChapterItemUI)

/// The multi-line scroll that the chapter cells run on.
class ChapterScrollUI : public MultilineScrollUI<ChapterItemUI> {};

/// Raises `mReleased` with the record of the cell that was tapped.
class ChapterListUI : public UIReleasedScrollBase<ChapterItemUI, Ptr<ChapterData>, ChapterScrollUI> {};
KELM_COMPONENT(ChapterListUI)

class ChapterSelectScene : public CourseMenuScene {
public:
    /// Back to the default order. The scene itself keeps the player's order for the whole run.
    static void ResetSortData() { m_sortData->Reset(); }

private:
    /// The record that opened the scene leaves the door with it; one that a caller has left since, for the
    /// next screen, stays.
    void DoOnDestroy() override { ChapterSelectDoor::door.Release(); }
    /// The guide stays until the next screen is in (`ShowOrHide`).
    void DoPreMove(Action<> onCompleted) override { m_slideUI->PlaySlideOut(std::move(onCompleted)); }
    void DoUnitTest() override {}

    void DoLoadContent(Action<> onCompleted) override {
        const bool hasRecord = ChapterSelectDoor::door.Pending().has_value();
        m_data = ChapterSelectDoor::door.Pending().value_or(ChapterSelectSceneData{});
        m_slideUI->ReadySlideIn();
        m_sortData->ResetFilter();

        SingleTask task;
        task.Add([type = m_backgroundType, isForceMove = m_data.m_isForceMove](Action<> next) {
            ThreeDBackgroundScene::SetTypeOr(type, isForceMove, next);
        });
        task.Add([](Action<> next) { ThreeDBackgroundScene::SetStageActive(true, next); });
        if (hasRecord) {
            task.Add(Weak(this, [this](Action<> next) {
                m_supportUserList = m_data.m_supportUserList;
                next();
            }));
        } else {
            task.Add(Weak(this, &ChapterSelectScene::SendGetSupportList));
        }
        task.Play(Weak(this, [this, onCompleted] {
            m_slideUI->PlaySlideIn(true, [] { FadeManager::FadeIn(); });
            BgmTypeExt::Play(BgmType::HOME);
            RegisterEvent();
            CreateChapterList(IsTutorial());
            UpdateDisp();
            // The list is built by now, also when the slide-in was over at once.
            m_slideUI->WaitCompleteSlideIn(Weak(this, &ChapterSelectScene::OnSlidIn));
            onCompleted();
        }));
    }

    void SendGetSupportList(Action<> next) {
        ChapterSelectDoor::Fetch(Weak(this, [this, next](const ChapterSelectSceneData& fetched) {
            m_supportUserList = fetched.m_supportUserList;
            next();
        }));
    }

    void RegisterEvent() {
        SetOnBack([] { ProduceDoor::door.Load({}); });
        m_ascButtonUI->mReleased = Weak(this, [this] {
            m_sortData->Reverse();
            UpdateChapterList();
            m_chapterListUI->ResetPosition(m_chapterList);
            UpdateDisp();
            // The new list has new cells: the tutorial points at the first of them, or the player would be
            // left under the dimming with nothing to tap.
            if (IsTutorial()) GuideFirstChapter();
        });
        m_chapterListUI->mReleased = Weak(this, &ChapterSelectScene::MoveToEpisodeSelectScene);
    }

    /// During the tutorial only its course is listed.
    void CreateChapterList(bool isTutorial) {
        m_questList = FindAll(MngQuestData::List(), [=](const Ptr<QuestData>& quest) {
            return quest->IsTutorialQuest() || (quest->IsNormalQuest() && !isTutorial);
        });
        UpdateChapterList();
    }

    /// The chapters of the quests last taken, in the shared order, from the start of the list.
    void UpdateChapterList() {
        m_chapterList = QuestDataExt::SortAtData(ToChapterList(m_questList), *m_sortData);
        m_chapterListUI->ClearAndCreate(m_chapterList,
                                        Weak(this, [this] { m_chapterListUI->SetIsEnable(!IsTutorial()); }));
    }

    /// The tutorial greys the header and the footer.
    void UpdateDisp() {
        UpdateFrameDisp();
        m_ascButtonUI->SetDisp(*m_sortData);
    }

    void OnSlidIn() {
        const PtrList<ChapterData>& chapters = m_chapterList;
        if (IsTutorial()) GuideFirstChapter();
        if (KelmTester::IsProduce()) {
            MoveToEpisodeSelectScene(ElementAtRandom(chapters));
        } else if (KelmTester::IsTutorial()) {
            MoveToEpisodeSelectScene(chapters[0]);
        }
    }

    /// The dimming, at no depth of its own, goes under the list.
    void GuideFirstChapter() {
        if (const Ref<TutorialHighlightUI>& highlight =
                Guide(m_chapterListUI->ItemList()[0], m_chapterTapIconUI))
            highlight->SetParent(m_chapterListUI);
    }

    void MoveToEpisodeSelectScene(const Ptr<ChapterData>& chapter) {
        PtrList<QuestData> quests = FindAll(m_questList, [&](const Ptr<QuestData>& quest) {
            return quest->ChapterId() == chapter->ChapterId();
        });
        std::ranges::reverse(quests);
        const EpisodeSelectSceneData data{PRODUCE_TYPE::MAIN_STORY,
                                          m_sortData,
                                          *m_supportUserList,
                                          chapter->ChapterNumber(),
                                          chapter->Name(),
                                          chapter->Progress(),
                                          true,
                                          chapter->IsComplete(),
                                          std::move(quests),
                                          0,
                                          Weak(this, [this] { m_slideUI->PlaySlideIn(); })};
        DoPreMove([data, shown = Weak(this, &ChapterSelectScene::SetShown)] {
            EpisodeSelectDoor::LoadAdditive(shown, data);
        });
    }

    /// Hidden under the episodes, the screen keeps its guide, and shows it again with the list on the way
    /// back.
    void SetShown(bool isShown) { SetActive(isShown); }

    /// The order of chapters and episodes alike, kept for the whole run.
    static inline const Ptr<QuestSortData> m_sortData = New<QuestSortData>();

    Ref<AscButtonUI> m_ascButtonUI;
    Ref<ChapterListUI> m_chapterListUI;
    /// Beside the first chapter in the tutorial.
    Ref<TutorialTapIconUI> m_chapterTapIconUI;
    ThreeDBackgroundType m_backgroundType = ThreeDBackgroundType::COURSE_SELECT;
    ChapterSelectSceneData m_data;
    /// The supporters the record brought, or else fetched at load; the request's own list.
    Ptr<PtrList<SupportUserData>> m_supportUserList = New<PtrList<SupportUserData>>();
    /// The quests that the chapters were built from.
    PtrList<QuestData> m_questList;
    /// As the list shows them.
    PtrList<ChapterData> m_chapterList;
    KELM_MORE_FIELDS(CourseMenuScene, m_ascButtonUI, m_chapterListUI, m_chapterTapIconUI, m_backgroundType)
};
KELM_COMPONENT(ChapterSelectScene)
KELM_SCREEN_CALL(ChapterSelectDoor::resetSortData, [] { ChapterSelectScene::ResetSortData(); });

} // namespace kelm::chapter_select
