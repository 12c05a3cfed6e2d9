#include "doors/episode_select_scene.h"

#include "app/scene_loader.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "core/kelm_tester.h"
#include "core/random_utils.h"
#include "doors/chapter_select_scene.h"
#include "doors/support_select_scene.h"
#include "model3d/background/three_d_background_scene.h"
#include "platform/scene/routine.h"
#include "produce/course_menu/chapter_info_ui.h"
#include "produce/course_menu/course_menu_scene.h"
#include "produce/episode_select/available_item_ui.h"
#include "produce/episode_select/course_detail_ui.h"
#include "produce/episode_select/story_list_ui.h"
#include "produce/missions/challenge_mission_detail_ui.h"
#include "ui/buttons/button_lock.h"
#include "ui/buttons/sort_buttons.h"
#include "ui/buttons/tab_button.h"
#include "ui/dialogs/ok_dialog.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/managers/mng_quest_data.h"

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
    void DoLoadContent(Action<> onCompleted) override {
        const bool hasData = EpisodeSelectDoor::door.HasData();
        m_data = EpisodeSelectDoor::door.Take();
        if (!hasData) m_data.m_selectedQuestId = m_dummySelectedQuestId;
        m_episodeList = ToEpisodeList(m_data.m_questList, m_data.m_sortData->IsDesc());
        ThreeDBackgroundScene::SetType(m_backgroundType, false);
        m_chapterInfoUI->SetDisp(m_data.m_heading);
        RegisterEvent();
        SetLockedAll(m_tabButtonUIList, IsTutorial());
        ShowFirstList();

        const Action<> loadChapters = [] { ChapterSelectDoor::door.Load({}); };
        Open(m_data.m_produceType, m_data.m_onBack ? m_data.m_onBack : loadChapters,
             Weak(this, &EpisodeSelectScene::OnSlidIn));
        onCompleted();
    }

    void DoOnDestroy() override {
        AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::MUSIC_JACKET);
    }

    void RegisterEvent() {
        const Action<QUEST_DIFFICULT_TYPE> selectTab = Weak(this, [this](QUEST_DIFFICULT_TYPE type) {
            if (type != m_selectedTabType) SelectTab(type);
        });
        m_tabButtonUIList.SetReleased(selectTab);
        m_ascButtonUI->mReleased = Weak(this, [this] {
            m_data.m_sortData->Reverse();
            CreateStoryList();
        });
        m_storyListUI->mReleased = Weak(this, [this](Ptr<QuestData> quest) {
            EndGuide();
            m_courseDetailUI->Open(IsTutorial(), m_selectedTabType,
                                   New<EpisodeData>(quest->EpisodeId(), m_data.m_questList), m_episodeList);
        });
        m_courseDetailUI->mOpened = Weak(this, [this] { Guide(m_courseDetailUI->DecideButton()); });
        m_courseDetailUI->mReleasedTabButtonUI = selectTab;
        m_courseDetailUI->mReleasedDetailButtonUI =
            Weak(this, [this](Ptr<QuestData> quest) { m_missionDetailUI->Open(quest); });
        m_courseDetailUI->mReleasedItemButtonUI =
            Weak(this, [this](Ptr<QuestData> quest) { m_availableItemUI->Open(*quest); });
        m_courseDetailUI->mReleasedDecideButtonUI = Weak(this, &EpisodeSelectScene::Decide);
    }

    /// The easy episodes, then the quest that the opener asked for, if any.
    void ShowFirstList() {
        SelectTab(QUEST_DIFFICULT_TYPE::EASY);
        ForcsSelectedQuestData(m_data.m_selectedQuestId);
    }

    /// Opens the tab of the quest and scrolls it into view, a row at a time from the next frame.
    void ForcsSelectedQuestData(u32 selectedQuestId) {
        if (selectedQuestId == 0) return;
        const Ptr<QuestData> selected = FindAtId(MngQuestData::List(), selectedQuestId);
        if (!selected) return;
        const auto isOfChapter = [&](const Ptr<QuestData>& quest) {
            return quest->ChapterId() == selected->ChapterId();
        };
        if (!Any(m_data.m_questList, isOfChapter)) return;
        const PtrList<QuestData> chapter =
            FindAllAtDifficultType(FindAll(m_data.m_questList, isOfChapter), selected->DifficultType());
        const int index = FindIndex(
            chapter, [&](const Ptr<QuestData>& quest) { return quest->QuestId() == selectedQuestId; });
        SelectTab(selected->DifficultType());
        StartRoutine(ScrollDown(chapter.Count() - 1 - index - m_focusIndexOffset));
    }

    Routine ScrollDown(int steps) {
        co_await Wait::NextFrame();
        for (int i = 0; i < steps; ++i) m_storyListUI->MoveRelativeYFromIndex(1);
    }

    void SelectTab(QUEST_DIFFICULT_TYPE type) {
        m_selectedTabType = type;
        m_tabButtonUIList.SetType(type);
        m_courseDetailUI->UpdateDisp(type);
        CreateStoryList();
    }

    void CreateStoryList() {
        PtrList<QuestData> quests =
            SortAtData(FindAllAtDifficultType(m_data.m_questList, m_selectedTabType), *m_data.m_sortData);
        std::ranges::reverse(quests);
        m_emptyLabelUI->SetActive(quests.empty());
        m_storyListUI->SetProduceType(m_data.m_produceType);
        m_storyListUI->ClearAndCreate(std::move(quests));
        if (IsTutorial()) m_storyListUI->SetIsEnable(false);
        m_ascButtonUI->SetDisp(*m_data.m_sortData);
    }

    void OnSlidIn() {
        if (!m_storyListUI->Items().empty()) Guide(m_storyListUI->ItemList()[0]);
        if (KelmTester::IsProduce()) {
            Decide(ElementAtRandom(m_data.m_questList));
        } else if (KelmTester::IsTutorial()) {
            Decide(m_data.m_questList.at(0));
        }
    }

    void Decide(Ptr<QuestData> quest) {
        // Stamina that is only short for now can be restored on the last screen.
        if (std::max(MngPlayerData::Stamina(), MngPlayerData::StaminaMax()) < quest->UseStamina())
            return OpenOk(DIALOG_TEXT_ID::COURSE_SELECT_LACK_STAMINA_MAX);

        const Action<> onBack = [type = m_backgroundType] { ThreeDBackgroundScene::SetType(type, false); };
        SupportSelectDoor::LoadAdditive(ShowOrHide(),
                                        {m_data.m_produceType, quest, m_data.m_supportUserList, onBack});
    }

    Ref<ChapterInfoUI> m_chapterInfoUI;
    UITabButtonList<QUEST_DIFFICULT_TYPE> m_tabButtonUIList;
    Ref<AscButtonUI> m_ascButtonUI;
    Ref<StoryListUI> m_storyListUI;
    Ref<SceneObject> m_emptyLabelUI;
    Ref<CourseDetailUI> m_courseDetailUI;
    Ref<ChallengeMissionDetailUI> m_missionDetailUI;
    Ref<AvailableItemUI> m_availableItemUI;
    /// How many rows stay above a quest that is brought into view.
    int m_focusIndexOffset = 2;
    ThreeDBackgroundType m_backgroundType = ThreeDBackgroundType::COURSE_SELECT;
    /// The quest brought into view when the scene is started on its own.
    u32 m_dummySelectedQuestId = 0;

    EpisodeSelectSceneData m_data;
    QUEST_DIFFICULT_TYPE m_selectedTabType = QUEST_DIFFICULT_TYPE::EASY;
    /// The detail dialog's pages, in the order at opening.
    PtrList<EpisodeData> m_episodeList;
    KELM_MORE_FIELDS(CourseMenuScene, m_chapterInfoUI, m_tabButtonUIList, m_ascButtonUI, m_storyListUI,
                     m_emptyLabelUI, m_courseDetailUI, m_missionDetailUI, m_availableItemUI,
                     m_focusIndexOffset, m_backgroundType, m_dummySelectedQuestId)
};
KELM_COMPONENT(EpisodeSelectScene)

} // namespace kelm::episode_select
