#include "doors/episode_select_scene.h"

#include "app/fade_manager.h"
#include "app/scene_loader.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "content/bundles/cachable_texture_loader.h"
#include "core/kelm_tester.h"
#include "core/list_helpers.h"
#include "core/random_utils.h"
#include "core/selectable.h"
#include "core/strings.h"
#include "doors/chapter_select_scene.h"
#include "doors/support_select_scene.h"
#include "model3d/background/three_d_background_scene.h"
#include "platform/scene/routine.h"
#include "produce/course_menu/course_menu_scene.h"
#include "produce/episode_select/available_item_ui.h"
#include "produce/episode_select/course_detail_ui.h"
#include "produce/episode_select/story_list_ui.h"
#include "produce/missions/challenge_mission_detail_ui.h"
#include "ui/buttons/button_lock.h"
#include "ui/buttons/sort_buttons.h"
#include "ui/buttons/tab_button.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/images/loaded_image.h"
#include "ui/text/label_ext.h"
#include "ui/text/sprite_number.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/managers/mng_quest_data.h"
#include "userdata/managers/mng_tutorial_flag.h"
#include "userdata/quests/chapter_data.h"

namespace kelm::episode_select {

namespace {

PtrList<EpisodeData> ToEpisodeList(const PtrList<QuestData>& quests, bool isDesc) {
    List<u32> ids = OrderBy(
        Distinct(Select(quests, [](const Ptr<QuestData>& quest) -> u32 { return quest->EpisodeId(); })));
    if (isDesc) std::ranges::reverse(ids);
    return Select(ids, [&](u32 id) { return New<EpisodeData>(id, quests); });
}

} // namespace

class EpisodeSelectScene : public CourseMenuScene {
    /// The step of the tutorial in which the player takes a first course.
    static constexpr TUTORIAL_FLAG CURRENT_TUTORIAL_FLAG = TUTORIAL_FLAG::LESSON_PLAY;
    static bool IsTutorial() { return MngTutorialFlag::IsNotEnded(CURRENT_TUTORIAL_FLAG); }

    void DoLoadContent(Action<> onCompleted) override {
        m_slideUI->ReadySlideIn();
        const bool hasData = EpisodeSelectDoor::door.HasData();
        m_tabButtonUIList.assign(QuestDifficultTypeUtils::ListWithoutNone().size(), nullptr);
        for (const QUEST_DIFFICULT_TYPE type : QuestDifficultTypeUtils::ListWithoutNone()) {
            const Ref<UITabButton> tab =
                m_tabButtonUIParent->FindSceneObject(SnakeToUpperCamel(type))->GetComponent<UITabButton>();
            tab->mReleased = Weak(this, [this, type] { m_selectedTabType.SetValueIfNotEqual(type); });
            m_tabButtonUIList[static_cast<int>(type)] = tab;
        }
        ThreeDBackgroundScene::SetType(m_backgroundType, false);
        // Without a record the defaults of a record made empty stand: no quests, no way back.
        EpisodeSelectSceneData data = EpisodeSelectDoor::door.Take();
        const u32 focusedQuestId = hasData ? data.m_selectedQuestId : m_dummySelectedQuestId;
        m_produceType = data.m_produceType;
        m_sortData = std::move(data.m_sortData);
        m_supportUserList = std::move(data.m_supportUserList);
        m_chapterNumber = data.m_chapterNumber;
        m_chapterName = std::move(data.m_chapterName);
        m_progress = data.m_progress;
        m_isDispProgress = data.m_isDispProgress;
        m_isCompleted = data.m_isCompleted;
        m_questList = std::move(data.m_questList);
        m_onBack = std::move(data.m_onBack);
        m_episodeList = ToEpisodeList(m_questList, m_sortData->IsDesc());
        m_slideUI->PlaySlideIn(true, [] { FadeManager::FadeIn(); });
        m_slideUI->WaitCompleteSlideIn(Weak(this, &EpisodeSelectScene::OnSlidIn));
        OnChangedSelectedTabType(true);
        CreateStoryList();
        UpdateDisp();
        RegisterEvent();
        ForcsSelectedQuestData(focusedQuestId);
        onCompleted();
    }

    void DoOnDestroy() override {
        EpisodeSelectDoor::door.Release();
        m_onBack = {};
        DropOnBack();
        m_selectedTabType.Dispose();
        for (const Ref<UIMusicImage>& image : m_musicImageUIList)
            if (image) image->Dispose();
        if (m_loader) m_loader->Dispose();
        AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::MUSIC_JACKET);
    }

    void DoUnitTest() override {}

    void DoPreMove(Action<> onCompleted) override { m_slideUI->PlaySlideOut(std::move(onCompleted)); }

    void RegisterEvent() {
        // Read when the player backs out, so that a way back set meanwhile is the one taken.
        SetOnBack(Weak(this, [this] {
            if (m_onBack) return m_onBack();
            ChapterSelectDoor::door.LoadByType();
        }));
        m_ascButtonUI->mReleased = Weak(this, [this] {
            m_sortData->Reverse();
            CreateStoryList();
            m_storyListUI->ResetPosition(m_sortedList);
            UpdateDisp();
        });
        m_storyListUI->mReleased = Weak(this, &EpisodeSelectScene::OnReleasedStoryItemUI);
        m_courseDetailUI->mReleasedTabButtonUI =
            Weak(this, [this](QUEST_DIFFICULT_TYPE type) { m_selectedTabType.SetValueIfNotEqual(type); });
        m_courseDetailUI->mReleasedDetailButtonUI =
            Weak(this, [this](Ptr<QuestData> quest) { m_missionDetailUI->Open(quest); });
        m_courseDetailUI->mReleasedItemButtonUI =
            Weak(this, [this](Ptr<QuestData> quest) { m_availableItemUI->Open(quest); });
        m_courseDetailUI->mReleasedDecideButtonUI = Weak(this, &EpisodeSelectScene::OnReleasedDecideButtonUI);
        m_selectedTabType.mChanged = Weak(this, [this] { OnChangedSelectedTabType(true); });
    }

    void UpdateDisp() {
        UpdateFrameDisp(m_produceType);
        for (const Ref<UITabButton>& tab : m_tabButtonUIList) tab->SetColliderEnabled(!IsTutorial());
        // An event's episodes come with chapter number 0, and have no chapter to number.
        m_existChapterNumberBaseUI->SetActive(m_chapterNumber != 0);
        m_notExistChapterNumberBaseUI->SetActive(m_chapterNumber == 0);
        m_chapterNumberUI->SetValue(m_chapterNumber);
        if (m_progressBaseUI) m_progressBaseUI->SetActive(m_isDispProgress);
        m_progressLabelUI->SetActive(!m_isCompleted);
        m_progressLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_PERCENT, m_progress);
        m_completeIconUI->SetActive(m_isCompleted);
        for (const Ref<Label>& title : m_titleLabelUIList) title->SetText(m_chapterName);
        m_ascButtonUI->SetDisp(*m_sortData);
    }

    /// The quests of the chosen difficulty, highest id first when the order is descending.
    PtrList<QuestData> QuestsOfTab() const {
        PtrList<QuestData> quests = QuestDataExt::SortAtData(
            QuestDataExt::FindAllAtDifficultType(m_questList, m_selectedTabType.Value()), *m_sortData);
        std::ranges::reverse(quests);
        return quests;
    }

    /// Opens the tab of the quest and scrolls it into view, a row at a time from the next frame.
    void ForcsSelectedQuestData(u32 selectedQuestId) {
        if (selectedQuestId == 0) return;
        const Ptr<QuestData> selected = FindAtId(MngQuestData::List(), selectedQuestId);
        if (!selected) return;
        const Ptr<ChapterData> chapter =
            FirstOrDefault(ToChapterList(m_questList), [&](const Ptr<ChapterData>& each) {
                return each->ChapterId() == selected->ChapterId();
            });
        if (!chapter) return;
        const PtrList<QuestData> quests = chapter->GetQuestListAtDifficultType(selected->DifficultType());
        const int index = FindIndex(
            quests, [&](const Ptr<QuestData>& quest) { return quest->QuestId() == selectedQuestId; });
        const int steps = quests.Count() - 1 - index - m_focusIndexOffset;
        m_selectedTabType.SetValueWithoutCallback(selected->DifficultType());
        OnChangedSelectedTabType(false);
        CreateStoryList(Weak(this, [this, steps] { StartRoutine(ScrollDown(steps)); }));
    }

    Routine ScrollDown(int steps) {
        co_await Wait::NextFrame();
        for (int i = 0; i < steps; ++i) m_storyListUI->MoveRelativeYFromIndex(1);
    }

    void OnChangedSelectedTabType(bool isCreateScroll) {
        const QUEST_DIFFICULT_TYPE type = m_selectedTabType.Value();
        if (isCreateScroll) {
            const PtrList<QuestData> quests = QuestsOfTab();
            m_emptyLabelUI->SetActive(quests.empty());
            m_storyListUI->ClearAndCreate(quests);
        }
        m_courseDetailUI->UpdateDisp(type);
        for (const Ref<UITabButton>& tab : m_tabButtonUIList) tab->SetIsSelected(false);
        m_tabButtonUIList[static_cast<int>(type)]->SetIsSelected(true);
    }

    void CreateStoryList(const Action<>& onCompleted = {}) {
        m_sortedList = QuestsOfTab();
        m_storyListUI->SetProduceType(m_produceType);
        m_storyListUI->ClearAndCreate(m_sortedList, Weak(this, [this, onCompleted] {
                                          m_storyListUI->SetIsEnable(m_storyListUI->IsEnable() &&
                                                                     !IsTutorial());
                                          if (onCompleted) onCompleted();
                                      }));
        m_emptyLabelUI->SetActive(m_sortedList.empty());
    }

    void OnSlidIn() {
        // The first episode is lifted over the dimming with the list around it, and its own hand points at
        // it.
        if (IsTutorial()) {
            m_tutorialHighlightUI = TutorialHighlightUI::Play(m_storyListUI->ItemList()[0]);
            if (m_tutorialHighlightUI) m_tutorialHighlightUI->SetParent(m_storyListUI);
            m_episodeTapIconUI->SetActive(true);
        }
        if (KelmTester::IsProduce()) {
            OnReleasedDecideButtonUI(ElementAtRandom(m_questList));
        } else if (KelmTester::IsTutorial()) {
            OnReleasedDecideButtonUI(m_questList.at(0));
        }
    }

    void OnReleasedStoryItemUI(const Ptr<QuestData>& quest) {
        StopIfNotNull(std::exchange(m_tutorialHighlightUI, nullptr));
        m_courseDetailUI->Open(IsTutorial(), m_selectedTabType.Value(),
                               New<EpisodeData>(quest->EpisodeId(), m_questList), m_episodeList);
    }

    void OnReleasedDecideButtonUI(Ptr<QuestData> quest) {
        // Stamina that is only short for now can be restored on the last screen.
        if (std::max(MngPlayerData::Stamina(), MngPlayerData::StaminaMax()) < quest->UseStamina())
            return OpenOk(DIALOG_TEXT_ID::COURSE_SELECT_LACK_STAMINA_MAX);

        // Back: the list goes, the background comes back, and then this screen as it was.
        const Action<bool> setShown = Weak(this, [this](bool isShown) { SetActive(isShown); });
        const Action<> onBack = [setShown, type = m_backgroundType] {
            SceneTypeExt::Unload(SceneType::SupportSelectScene);
            ThreeDBackgroundScene::SetType(type, false);
            setShown(true);
        };
        SupportSelectDoor::door.OpenOver(setShown, {m_produceType, quest, m_supportUserList, onBack});
    }

    /// The chapter's number, or the mark of a heading without one.
    Ref<SceneObject> m_existChapterNumberBaseUI, m_notExistChapterNumberBaseUI;
    Ref<UISpriteNumber> m_chapterNumberUI;
    /// Each shows the chapter's name.
    List<Ref<Label>> m_titleLabelUIList;
    /// The percent, or the mark of a complete chapter in its place.
    Ref<SceneObject> m_completeIconUI;
    OptionalRef<SceneObject> m_progressBaseUI;
    Ref<Label> m_progressLabelUI;
    /// Its children "Easy", "Normal" and "Hard" are the tabs.
    Ref<SceneObject> m_tabButtonUIParent;
    /// By difficulty.
    List<Ref<UITabButton>> m_tabButtonUIList;
    Ref<AscButtonUI> m_ascButtonUI;
    Ref<StoryListUI> m_storyListUI;
    Ref<SceneObject> m_emptyLabelUI;
    Ref<CourseDetailUI> m_courseDetailUI;
    Ref<ChallengeMissionDetailUI> m_missionDetailUI;
    Ref<AvailableItemUI> m_availableItemUI;
    Ref<TutorialTapIconUI> m_episodeTapIconUI;
    /// The dimming over the first episode while the tutorial points at it.
    Ref<TutorialHighlightUI> m_tutorialHighlightUI;
    /// The screen's own cache of song jackets, let go with the jackets that it shows.
    Ref<CachableTextureLoader> m_loader;
    List<Ref<UIMusicImage>> m_musicImageUIList;
    /// How many rows stay above a quest that is brought into view.
    int m_focusIndexOffset = 2;
    ThreeDBackgroundType m_backgroundType = ThreeDBackgroundType::COURSE_SELECT;
    /// The quest brought into view when the scene is started on its own.
    u32 m_dummySelectedQuestId = 0;

    /// Copied from the opener's record when the scene opens. The sort data is the opener's own, which sees
    /// the order flipped.
    PRODUCE_TYPE m_produceType = PRODUCE_TYPE::MAIN_STORY;
    Ptr<QuestSortData> m_sortData = New<QuestSortData>();
    PtrList<SupportUserData> m_supportUserList;
    u32 m_chapterNumber = 0;
    string m_chapterName;
    int m_progress = 0;
    bool m_isDispProgress = false;
    bool m_isCompleted = false;
    PtrList<QuestData> m_questList;
    Action<> m_onBack;
    Selectable<QUEST_DIFFICULT_TYPE> m_selectedTabType{QUEST_DIFFICULT_TYPE::EASY};
    /// The quests listed now.
    PtrList<QuestData> m_sortedList;
    /// The detail dialog's pages, in the order at opening.
    PtrList<EpisodeData> m_episodeList;
    KELM_MORE_FIELDS(CourseMenuScene, m_existChapterNumberBaseUI, m_notExistChapterNumberBaseUI,
                     m_chapterNumberUI, m_titleLabelUIList, m_completeIconUI, m_progressBaseUI,
                     m_progressLabelUI, m_tabButtonUIParent, m_ascButtonUI, m_storyListUI, m_emptyLabelUI,
                     m_courseDetailUI, m_missionDetailUI, m_availableItemUI, m_episodeTapIconUI, m_loader,
                     m_musicImageUIList, m_focusIndexOffset, m_backgroundType, m_dummySelectedQuestId)
};
KELM_COMPONENT(EpisodeSelectScene)

} // namespace kelm::episode_select
