/*
 * Shows the selectable idols and the stories of the selected one, and plays a story when it is
 * tapped. m_selectedCharaMst ties the two lists together: a tap on an idol sets it, and its change
 * callback rebuilds the story list and refreshes the labels and marks. DoLoadContent does the same
 * by hand for the first idol, before the callbacks are registered. During a story the scene is
 * hidden, and afterwards it is shown again and refreshed in place.
 */
#include "doors/idol_story_scene.h"

#include "content/sound/bgm_player.h"
#include "core/list_helpers.h"
#include "core/selectable.h"
#include "core/sequence.h"
#include "doors/album_scene.h"
#include "master/charas/chara.h"
#include "menu_kit/player_top/footer_ui.h"
#include "menu_kit/slide_menu_scene.h"
#include "story/idol_story/idol_story_list.h"
#include "story/main_story/play_task.h"
#include "story/main_story/story_list_ui.h"
#include "ui/idols/chara_buttons.h"
#include "ui/lists/simple_scroll.h"
#include "ui/slides/slide_ui.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_story_data.h"

namespace kelm::idol_story {

using main_story::StoryItemUIData;
using main_story::StoryListUI;

/// An idol, marked while a story of hers is unread.
class CharaItemUI : public MarkedCharaItemUI, public IUISimpleScrollItem<Ptr<CharaMst>> {
public:
    void SetDisp(const Ptr<CharaMst>& chara) override {
        m_data = chara;
        UpdateDisp();
    }
    void UpdateDisp() override {
        // Asks the manager's current list each time, so the mark goes with the next UpdateDisp
        // after a story has been read. A cell that has no idol yet is left alone.
        if (m_data) Show(*m_data, IsNewIdolStory(m_data->CharaId(), MngStoryData::List()));
    }

private:
    Ptr<CharaMst> m_data;
};
KELM_COMPONENT(CharaItemUI)

/// The multi-line scroll that the idol cells run on.
class CharaScrollUI : public MultilineScrollUI<CharaItemUI> {};

class CharaListUI : public UIReleasedScrollBase<CharaItemUI, Ptr<CharaMst>, CharaScrollUI> {};
KELM_COMPONENT(CharaListUI)

class IdolStoryScene : public SlideMenuSceneBase {
public:
    void PlayBgm() { BgmTypeExt::Play(BgmType::HOME); }

private:
    void DoLoadContent(Action<> onCompleted) override {
        // The record stays in its slot until the scene is destroyed.
        const IdolStorySceneData data = IdolStoryDoor::door.Pending().value_or(IdolStorySceneData{});
        m_onBack = data.m_onBack;
        m_slideUI->ReadySlideIn();
        m_slideUI->PlaySlideIn(true);
        m_charaMstList = OrderBy(CharaTable::SelectableList(), &CharaMst::CharaId);
        m_allStoryList = &MngStoryData::List();

        // No callback is registered yet, so the first display is built by hand below. Without an
        // idol in the record the lowest id is taken: from ids 3, 1 and 2 it is 1. An empty list
        // leaves the selection null.
        m_selectedCharaMst.SetValueWithoutCallback(
            data.m_selectedCharaMst ? data.m_selectedCharaMst : ElementAtOrDefault(m_charaMstList, 0));
        m_charaListUI->ClearAndCreate(m_charaMstList);
        ScrollToSelectedChara();

        PlayBgm();
        CreateStoryListUI(m_selectedCharaMst.Value());
        RegisterEvent();
        UpdateDisp();
        onCompleted();
    }

    /// Brings the selected idol to the top of her list, hidden until the list has settled.
    void ScrollToSelectedChara() {
        const Ptr<CharaMst>& selected = m_selectedCharaMst.Value();
        const u32 id = selected ? selected->CharaId() : 0;
        // Ids are compared, not pointers, because the selected row may come from the door's record
        // and not from m_charaMstList.
        m_charaListUI->ShowAfterStepping(
            FindIndex(m_charaMstList, [id](const Ptr<CharaMst>& chara) { return chara->CharaId() == id; }));
    }

    void CreateStoryListUI(const Ptr<CharaMst>& chara) {
        // Cleared before the check, so that with no idol both the cells and the empty label go by
        // an empty list.
        m_selectedStoryList.clear();
        if (chara)
            for (Ptr<StoryData>& story : CreateIdolStoryList(chara->CharaId(), *m_allStoryList))
                m_selectedStoryList.push_back(New<StoryItemUIData>(std::move(story)));
        m_storyListUI->ClearAndCreate(m_selectedStoryList);
    }

    void RegisterEvent() {
        BindBackButton();
        // Tapping the idol who is already selected changes nothing and so does not rebuild her
        // stories.
        m_charaListUI->mReleased =
            Weak(this, [this](const Ptr<CharaMst>& chara) { m_selectedCharaMst.SetValueIfNotEqual(chara); });
        m_selectedCharaMst.mChanged = Weak(this, [this] {
            // The list has to be rebuilt before UpdateDisp, which reads m_selectedStoryList for
            // the empty label.
            CreateStoryListUI(m_selectedCharaMst.Value());
            UpdateDisp();
        });
        m_storyListUI->mReleased = Weak(this, [this](const Ptr<StoryItemUIData>& item) {
            // The first two callbacks hide the scene for the adventure and bring it back with its
            // music. UpdateDisp waits for the last one, when PlayTask has already marked the story
            // as read; the rows share that entry, so they need no rebuild.
            m_playTask.Play(item->m_storyData, Weak(this, [this] { SetActive(false); }),
                            Weak(this,
                                 [this] {
                                     PlayBgm();
                                     SetActive(true);
                                 }),
                            Weak(this, [this] { UpdateDisp(); }));
        });
    }

    void UpdateDisp() {
        const Ptr<CharaMst>& selected = m_selectedCharaMst.Value();
        m_titleLabelUI->SetText(selected ? selected->FullName() : string());
        m_emptyLabelUI->SetActive(m_selectedStoryList.empty());
        m_charaListUI->UpdateDisp();
        m_storyListUI->UpdateDisp();
        FooterUIExt::OnChangedAlbumDataIfNotNull(m_footerUI);
    }

    void OnBackByDefault() override { AlbumDoor::Load(); }

    void DoOnDestroy() override {
        IdolStoryDoor::door.Release();
        m_onBack = {};
        m_selectedCharaMst.Dispose();
    }

    Ref<FooterUI> m_footerUI;
    Ref<CharaListUI> m_charaListUI;
    Ref<Label> m_titleLabelUI;
    Ref<StoryListUI> m_storyListUI;
    Ref<SceneObject> m_emptyLabelUI;

    PtrList<CharaMst> m_charaMstList;
    /// The player's stories: the manager's own list, so that a story unlocked while the scene is open is
    /// listed.
    const PtrList<StoryData>* m_allStoryList = nullptr;
    Selectable<Ptr<CharaMst>> m_selectedCharaMst;
    PtrList<StoryItemUIData> m_selectedStoryList;
    main_story::PlayTask m_playTask;
    KELM_MORE_FIELDS(SlideMenuSceneBase, m_footerUI, m_charaListUI, m_titleLabelUI, m_storyListUI,
                     m_emptyLabelUI)
};
KELM_COMPONENT(IdolStoryScene)

} // namespace kelm::idol_story
