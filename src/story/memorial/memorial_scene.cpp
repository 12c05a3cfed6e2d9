/*
 * Shows the memorials of one idol's cards in a grid, beside a list of idols, and plays the one
 * chosen. A change of idol or order follows one path: the handlers set in RegisterEvent alter the
 * selected id or the shared sortData, SortList rebuilds m_sortedList from both, and the grid is
 * drawn from that result. SortList must therefore run before UpdateList. UpdateDisp redraws what
 * is already there, which is enough after a play, when only the marks may differ.
 */
#include "doors/memorial_scene.h"
#include "doors/album_scene.h"

#include "app/fade_manager.h"
#include "app/scene_loader.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "content/bundles/card_image_loader.h"
#include "content/sound/bgm_player.h"
#include "core/list_helpers.h"
#include "core/selectable.h"
#include "core/sequence.h"
#include "master/cards/card.h"
#include "master/charas/chara.h"
#include "menu_kit/player_top/footer_ui.h"
#include "menu_kit/player_top/player_status_ui.h"
#include "menu_kit/slide_menu_scene.h"
#include "model3d/background/three_d_background_scene.h"
#include "platform/assets/assets.h"
#include "story/memorial/memorial_list.h"
#include "story/memorial/play_task.h"
#include "ui/buttons/sort_buttons.h"
#include "ui/cards/card_presentation.h"
#include "ui/dialogs/list_sort_dialogs.h"
#include "ui/idols/chara_buttons.h"
#include "ui/images/card_image.h"
#include "ui/layout/layout_helpers.h"
#include "ui/lists/simple_scroll.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_card_album_data.h"
#include "userdata/managers/mng_card_memorial_data.h"

namespace kelm {

namespace memorial {
namespace {
/// Kept for the whole run: the order chosen stays, the filter is cleared at each visit.
MemorialSortData sortData;
} // namespace
} // namespace memorial

// The filter is left alone here, as DoLoadContent resets it on entry.
KELM_SCREEN_CALL(MemorialDoor::resetSortData, [] {
    memorial::sortData.SetSortType(MemorialSortType{});
    memorial::sortData.SetIsDesc(false);
});

namespace memorial {
namespace {

bool IsNotPlayed(const CardMemorialData& memorial) {
    return memorial.IsNotPlay();
}

} // namespace

struct CharaItemUIData {
    Ptr<CharaMst> m_charaMst;
};

/// An idol, marked while a memorial of hers is unplayed.
class CharaItemUI : public MarkedCharaItemUI, public IUISimpleScrollItem<Ptr<CharaItemUIData>> {
public:
    void SetDisp(const Ptr<CharaItemUIData>& data) override {
        m_data = data;
        UpdateDisp();
    }
    void UpdateDisp() override {
        if (!m_data) return;
        const u32 id = m_data->m_charaMst->CharaId();
        // The mark is worked out again at each draw, so playing the idol's last unplayed memorial
        // clears it at the next UpdateDisp.
        Show(*m_data->m_charaMst,
             Any(MngCardMemorialData::List(), [id](const Ptr<CardMemorialData>& memorial) {
                 return memorial->CharaId() == id && IsNotPlayed(*memorial);
             }));
    }

private:
    Ptr<CharaItemUIData> m_data;
};
KELM_COMPONENT(CharaItemUI)

class CharaScrollUI : public MultilineScrollUI<CharaItemUI> {};
class CharaListUI : public UIReleasedScrollBase<CharaItemUI, Ptr<CharaItemUIData>, CharaScrollUI> {};
KELM_COMPONENT(CharaListUI)

/// A card in one form, or an empty slot (null) that fills the last row.
class CardItemUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<MemorialData>> {
public:
    Action<> mReleased;

    void SetDisp(const Ptr<MemorialData>& data) override {
        m_data = data;
        UpdateDisp();
    }
    void UpdateDisp() override {
        // Set before the return, for both cases: a cell that turns from padding into a card must
        // be shown again, and the reverse hidden.
        SetActive(bool(m_data));
        if (!m_data) return;
        const u32 id = m_data->m_cardMst->CardId();
        // Memorials are matched by card id and not by form: when both forms of card 12 are owned
        // and its memorial is unplayed, both cells carry the mark.
        m_newIconUI->SetActive(m_data->m_isExist &&
                               Any(MngCardMemorialData::List(), [id](const Ptr<CardMemorialData>& memorial) {
                                   return memorial->CardId() == id && IsNotPlayed(*memorial);
                               }));
        m_cardImageUI->SetActive(m_data->m_isExist);
        if (m_data->m_isExist) m_cardImageUI->SetDisp(m_data->m_cardMst, m_data->m_isAwaked);
        m_emptyBaseUI->SetActive(true);
    }

private:
    void OnCreateCell() override {
        // The tap comes from the picture's button, and UpdateDisp turns the picture off for a card
        // not owned, so such a cell does not raise mReleased.
        m_cardImageUI->Button()->mReleased = Weak(this, [this] { mReleased(); });
    }

    Ref<SceneObject> m_newIconUI, m_emptyBaseUI;
    Ref<UICardImage> m_cardImageUI;
    Ptr<MemorialData> m_data;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_newIconUI, m_cardImageUI, m_emptyBaseUI)
};
KELM_COMPONENT(CardItemUI)

class CardScrollUI : public MultilineScrollUI<CardItemUI> {};
class CardListUI : public UIReleasedScrollBase<CardItemUI, Ptr<MemorialData>, CardScrollUI> {};
KELM_COMPONENT(CardListUI)

class MemorialScene : public SlideMenuSceneBase {
public:
    void PlayBgm() { BgmTypeExt::Play(BgmType::HOME); }

private:
    void DoLoadContent(Action<> onCompleted) override {
        m_slideUI->ReadySlideIn();
        m_slideUI->PlaySlideIn(true);
        ThreeDBackgroundScene::Disable();
        // Ordered by id, so the first entry, which is the default choice below, is the idol with
        // the lowest id.
        for (const Ptr<CharaMst>& chara : OrderBy(CharaTable::SelectableList(), &CharaMst::CharaId))
            m_charaList.push_back(New<CharaItemUIData>(chara));

        // The record stays in the door until the scene is destroyed.
        const MemorialSceneData data = MemorialDoor::door.Pending().value_or(MemorialSceneData{});
        const Ptr<CardMst> card = data.m_selectedCardMst;
        m_onBack = data.m_onBack;
        m_playerStatusUI->SetCanMove(data.m_canMove);
        m_footerUI->SetActive(data.m_canMove);

        sortData.ResetFilter();
        m_ascButtonUI->SetDisp(sortData);
        m_cardContainerUI.Instantiate(m_cardListUI->Lines());
        const u32 first = m_charaList.empty() ? 0 : m_charaList[0]->m_charaMst->CharaId();
        // A card handed in by the door picks its idol; otherwise the first one is taken, or 0 when
        // there is none. The change callback is not needed, since the calls further down do the
        // first fill themselves.
        m_selectedCharaId.SetValueWithoutCallback(card ? card->CharaId() : first);
        m_charaListUI->ClearAndCreate(m_charaList);
        ScrollToSelectedChara();
        onCompleted();

        // m_sortedList is still empty at this point, so the card opens without the paging list
        // that a tap in the grid passes.
        if (card) m_cardCheckUI->Open(GetSceneObject(), card);
        FadeManager::FadeIn();
        PlayBgm();
        RegisterEvent();
        SortList();
        UpdateList();
        UpdateTitleDisp();
        UpdateDisp();
    }

    /// Brings the selected idol to the top of her list, hidden until the list has settled.
    void ScrollToSelectedChara() {
        const u32 id = m_selectedCharaId.Value();
        const int index = FindIndex(m_charaList, [id](const Ptr<CharaItemUIData>& chara) {
            return chara->m_charaMst->CharaId() == id;
        });
        m_charaListUI->ShowAfterStepping(index);
    }

    void RegisterEvent() {
        BindBackButton();
        // sortData is overwritten only when the dialog reports a decision. The filter may then
        // differ, so the grid is created anew and the empty label checked again.
        m_sortButtonUI->mReleased = Weak(this, [this] {
            m_sortDialogUI->Open(sortData, Weak(this, [this](const Ptr<MemorialSortData>& decided) {
                                     sortData.Set(*decided);
                                     SortList();
                                     UpdateList();
                                     UpdateDisp();
                                 }));
        });
        m_ascButtonUI->mReleased = Weak(this, [this] {
            sortData.Reverse();
            SortList();
            m_cardListUI->ResetPosition(m_sortedList);
            UpdateDisp();
        });
        m_charaListUI->mReleased = Weak(this, [this](const Ptr<CharaItemUIData>& chara) {
            // Tapping the idol already selected raises no change, so her pictures are not released
            // and loaded again.
            m_selectedCharaId.SetValueIfNotEqual(chara->m_charaMst->CharaId());
        });
        m_selectedCharaId.mChanged = Weak(this, [this] {
            ReleaseCardImages();
            SortList();
            UpdateList();
            UpdateTitleDisp();
            UpdateDisp();
        });
        m_cardListUI->mReleased = Weak(this, [this](const Ptr<MemorialData>& entry) {
            // A null entry is a padding slot. The paging list is made at the tap, so it follows
            // the filter and order on screen.
            if (entry)
                m_cardCheckUI->Open(GetSceneObject(), entry->m_cardMst, CreatePagingList(m_sortedList));
        });
        m_cardCheckUI->mReleased = Weak(this, [this](const Ptr<CardMemorialData>& memorial) {
            // The first two callbacks hide this scene when the adventure starts and bring it back,
            // music first, when it ends. The third runs after the memorial has been marked as
            // played, so its redraw can drop the new marks.
            m_playTask.Play(memorial, Weak(this, [this] { SetActive(false); }),
                            Weak(this,
                                 [this] {
                                     PlayBgm();
                                     SetActive(true);
                                 }),
                            Weak(this, [this] { UpdateDisp(); }));
        });
    }

    /// The last idol's pictures are let go before the next one's load.
    static void ReleaseCardImages() {
        // The sweep for unused assets comes last, as it can free only what the two calls before it
        // have let go.
        CardImageLoader::Clear();
        AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::CARD);
        Assets::UnloadUnused();
    }

    void SortList() {
        // The padding uses the same column count as the row built in DoLoadContent: with 5
        // columns, 12 entries get 3 empty slots.
        m_sortedList = CreateMemorialList(m_selectedCharaId.Value(), sortData, m_cardListUI->Lines());
    }

    void UpdateList() {
        m_cardListUI->ClearAndCreate(m_sortedList);
        // The list is padded to one row at least, so it has entries even when no card passes the
        // filter; only a non-null one counts.
        m_emptyLabelUI->SetActive(
            !Any(m_sortedList, [](const Ptr<MemorialData>& entry) { return bool(entry); }));
    }

    void UpdateTitleDisp() {
        const u32 id = m_selectedCharaId.Value();
        const Ptr<CharaItemUIData> chara =
            FirstOrDefault(m_charaList, [id](const auto& each) { return each->m_charaMst->CharaId() == id; });
        // With no idols the selected id is 0 and nothing matches, which leaves the title blank.
        m_titleLabelUI->SetText(chara ? chara->m_charaMst->FullName() : string());
    }

    // Redraws the cells in place; a new m_sortedList has to reach the grid through UpdateList or
    // ResetPosition first.
    void UpdateDisp() {
        m_charaListUI->UpdateDisp();
        m_cardListUI->UpdateDisp();
        m_cardCheckUI->UpdateDisp();
        m_ascButtonUI->SetDisp(sortData);
        m_sortButtonUI->SetDisp(sortData);
        FooterUI::OnChangedAlbumDataAll();
    }

    void OnBackByDefault() override { AlbumDoor::Load(); }

    void DoOnDestroy() override {
        MemorialDoor::door.Release();
        m_onBack = {};
        m_selectedCharaId.Dispose();
    }

    Ref<SimplePlayerStatusUI> m_playerStatusUI;
    Ref<FooterUI> m_footerUI;
    Ref<SortButtonUI> m_sortButtonUI;
    Ref<AscButtonUI> m_ascButtonUI;
    Ref<CharaListUI> m_charaListUI;
    Ref<Label> m_titleLabelUI;
    Ref<CardListUI> m_cardListUI;
    /// The row of the card grid, filled with a copy of its cell for each column.
    ContainerUI m_cardContainerUI;
    Ref<SceneObject> m_emptyLabelUI;
    Ref<CardCheckUI> m_cardCheckUI;
    Ref<MemorialSortDialogUI> m_sortDialogUI;

    Selectable<u32> m_selectedCharaId;
    PtrList<CharaItemUIData> m_charaList;
    PtrList<MemorialData> m_sortedList;
    PlayTask m_playTask;
    KELM_MORE_FIELDS(SlideMenuSceneBase, m_playerStatusUI, m_footerUI, m_sortButtonUI, m_ascButtonUI,
                     m_charaListUI, m_titleLabelUI, m_cardListUI, m_cardContainerUI, m_emptyLabelUI,
                     m_cardCheckUI, m_sortDialogUI)
};
KELM_COMPONENT(MemorialScene)

} // namespace memorial
} // namespace kelm
