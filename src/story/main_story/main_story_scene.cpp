/*
 * Lists the main story's chapters and the stories of the selected one, and plays what is tapped,
 * be it a story or the ending. A change of m_selectedChapterData rebuilds the story list and
 * refreshes the display, which DoLoadContent does by hand the first time. Stories go through
 * PlayTask with callbacks that hide and show the scene. The ending goes through PlayEndingTask,
 * which loads its scene on top, hides the caller's root and restores it on the way back.
 */
#include "doors/main_story_scene.h"

#include "app/fade_manager.h"
#include "content/sound/bgm_player.h"
#include "core/selectable.h"
#include "core/sequence.h"
#include "core/task.h"
#include "doors/album_scene.h"
#include "doors/ending_scene.h"
#include "master/story/ending.h"
#include "menu_kit/player_top/footer_ui.h"
#include "menu_kit/slide_menu_scene.h"
#include "story/main_story/chapter_list.h"
#include "story/main_story/play_task.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/slides/slide_ui.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_quest_data.h"
#include "userdata/managers/mng_story_data.h"

namespace kelm::main_story {

/// Asks, then plays the ending over the scene that called it, which is hidden meanwhile.
class PlayEndingTask : public Object {
public:
    // m_onBack is stored before the chain starts, because the last step calls it much later, when
    // the ending hands control back. onCompleted comes after that return.
    void Play(Action<> onBack, Action<> onCompleted = {}) {
        m_onBack = std::move(onBack);
        SingleTask task;
        task.Add("OpenCheckDialog", Weak(this, &PlayEndingTask::OpenCheckDialog));
        task.Add("FadeOut", [](Action<> next) { FadeManager::FadeOut(next); });
        task.Add("MoveToEndingScene", Weak(this, &PlayEndingTask::MoveToEndingScene));
        task.Play("PlayEndingTask", std::move(onCompleted));
    }

    // `next` is given as the OK action alone, so a cancel ends the chain here, before anything has
    // been faded or hidden.
    void OpenCheckDialog(Action<> next) { OpenOkCancel(DIALOG_TEXT_ID::SUB_MENU_PLAY_ENDING_CHECK, next); }

    void MoveToEndingScene(Action<> next) {
        EndingDoor::LoadAdditive({Weak(this,
                                       [this, next] {
                                           // EndingScene calls this at the end of its own chain,
                                           // with the screen still faded out, so the fade-in
                                           // belongs here. The ending's scene is unloaded once the
                                           // caller is active again, and `next` then lets the task
                                           // complete.
                                           m_onBack();
                                           FadeManager::FadeIn();
                                           if (m_calledSceneObject) m_calledSceneObject->SetActive(true);
                                           EndingDoor::UnloadScene();
                                           next();
                                       })},
                                 Weak(this, [this] {
                                     if (m_calledSceneObject) m_calledSceneObject->SetActive(false);
                                 }));
    }

private:
    /// Hidden while the ending plays: the scene's own root.
    Ref<SceneObject> m_calledSceneObject;
    Action<> m_onBack;

public:
    KELM_FIELDS(m_calledSceneObject)
};

class MainStoryScene : public SlideMenuSceneBase {
public:
    void PlayBgm() { BgmTypeExt::Play(BgmType::HOME); }
    // Takes the manager's list anew but leaves m_chapterList and the rows on screen as they are;
    // the next CreateStoryListUI works from it.
    void UpdateList() { m_list = MngStoryData::MainStoryList(); }

private:
    void DoLoadContent(Action<> onCompleted) override {
        // The record stays in its slot until the scene is destroyed.
        if (const optional<MainStorySceneData>& data = MainStoryDoor::door.Pending())
            m_onBack = data->m_onBack;
        m_slideUI->ReadySlideIn();
        m_slideUI->PlaySlideIn(true);
        UpdateList();
        m_chapterList = CreateChapterList(m_list);
        m_selectedChapterData.SetValueWithoutCallback(ElementAtOrDefault(m_chapterList, 0));
        // Null when the table is empty, and then no chapter gets an ending entry. It has to be set
        // before CreateStoryListUI runs.
        m_endingStgMst = ElementAtOrDefault(EndingStgTable::List(), 0);

        PlayBgm();
        m_chapterListUI->ClearAndCreate(m_chapterList);
        CreateStoryListUI(m_selectedChapterData.Value());
        RegisterEvent();
        UpdateDisp();
        onCompleted();
    }

    void CreateStoryListUI(const Ptr<ChapterItemUIData>& chapter) {
        const u32 number = chapter ? chapter->m_chapterNumber : 0;
        // Whether the ending can be played is asked at each rebuild, so a change shows when a
        // chapter is next selected.
        m_storyListUI->ClearAndCreate(
            CreateStoryList(m_list, number, m_endingStgMst, MngQuestData::CanPlayEnding()));
    }

    void RegisterEvent() {
        BindBackButton();
        m_chapterListUI->mReleased = Weak(this, [this](const Ptr<ChapterItemUIData>& data) {
            m_selectedChapterData.SetValueIfNotEqual(data);
        });
        m_selectedChapterData.mChanged = Weak(this, [this] {
            CreateStoryListUI(m_selectedChapterData.Value());
            UpdateDisp();
        });
        m_storyListUI->mReleased = Weak(this, &MainStoryScene::OnReleasedStoryItemUI);
    }

    void UpdateDisp() {
        const Ptr<ChapterItemUIData>& selected = m_selectedChapterData.Value();
        m_titleLabelUI->SetText(selected ? selected->m_name : string());
        m_emptyLabelUI->SetActive(m_chapterList.empty());
        // The cells must have the number before the UpdateDisp below, which compares it with their
        // own to choose sprite and colour.
        m_chapterListUI->SetSelectedChapterNumber(selected ? selected->m_chapterNumber : 0);
        m_chapterListUI->UpdateDisp();
        m_storyListUI->UpdateDisp();
        FooterUIExt::OnChangedAlbumDataIfNotNull(m_footerUI);
    }

    void OnReleasedStoryItemUI(const Ptr<StoryItemUIData>& data) {
        // The ending entry is made from the ending row, not from a story, so it must not reach
        // PlayTask. Its own task hides and shows the scene, which leaves just the music to bring
        // back here.
        if (data->m_isEnding) return m_playEndingTask.Play(Weak(this, [this] { PlayBgm(); }));
        m_playTask.Play(data->m_storyData, Weak(this, [this] { SetActive(false); }),
                        Weak(this,
                             [this] {
                                 PlayBgm();
                                 SetActive(true);
                             }),
                        Weak(this, [this] { UpdateDisp(); }));
    }

    void OnBackByDefault() override { AlbumDoor::Load(); }

    void DoOnDestroy() override {
        MainStoryDoor::door.Release();
        m_onBack = {};
        m_selectedChapterData.Dispose();
    }

    Ref<FooterUI> m_footerUI;
    Ref<ChapterListUI> m_chapterListUI;
    Ref<Label> m_titleLabelUI;
    Ref<StoryListUI> m_storyListUI;
    Ref<SceneObject> m_emptyLabelUI;

    PtrList<StoryData> m_list;
    PtrList<ChapterItemUIData> m_chapterList;
    Selectable<Ptr<ChapterItemUIData>> m_selectedChapterData;
    Ptr<EndingStgMst> m_endingStgMst;
    PlayTask m_playTask;
    PlayEndingTask m_playEndingTask;
    // m_playEndingTask is listed too, because it has a scene reference of its own that no code
    // here assigns.
    KELM_MORE_FIELDS(SlideMenuSceneBase, m_footerUI, m_chapterListUI, m_titleLabelUI, m_storyListUI,
                     m_emptyLabelUI, m_playEndingTask)
};
KELM_COMPONENT(MainStoryScene)

} // namespace kelm::main_story
