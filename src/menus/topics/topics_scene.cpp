/*
 * Shows the idols with their topics in rows of icons and opens an owned topic in a viewer that
 * pages through the others. The scene measures the longest row, sorts the idols and fills the
 * list; each cell then creates its icons once and refills them when it is redrawn. A press passes
 * from icon to cell to list to scene, which starts the viewer and redraws when that calls back.
 * Sort settings and the row length are shared by the whole file, and the row length must be known
 * before the first cell is drawn.
 */
#include "doors/topics_scene.h"
#include "core/names/common_atlas.h"

#include "content/bundles/asset_bundle_accesor.h"
#include "content/bundles/cachable_texture_loader.h"
#include "core/list_helpers.h"
#include "doors/album_scene.h"
#include "master/charas/chara.h"
#include "master/player/topic.h"
#include "menu_kit/player_top/footer_ui.h"
#include "menu_kit/slide_menu_scene.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/check_box.h"
#include "ui/buttons/sort_buttons.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/sort_dialog.h"
#include "ui/images/loaded_image.h"
#include "ui/lists/simple_scroll.h"
#include "ui/popups/topic_view.h"
#include "ui/slides/slide_ui.h"
#include "ui/text/label_ext.h"
#include "userdata/album/story_data.h"
#include "userdata/cards/chara_data.h"
#include "userdata/managers/mng_topic_data.h"

#include <fmt/format.h>

namespace kelm {

namespace topics {
namespace {
/// The direction outlasts a visit; the filters are emptied at each.
TopicSortData sortData;
// The largest number of table rows that one idol has, and so the number of icons in a cell. It is
// 0 until the scene has first loaded.
int topicMax = 0;

// Null when the player does not have the topic; callers use that as the test for ownership.
Ptr<TopicData> OwnedTopic(u32 topicId) {
    return FirstOrDefault(MngTopicData::List(),
                          [topicId](const Ptr<TopicData>& t) { return t->TopicId() == topicId; });
}
} // namespace
} // namespace topics

// Resets type and direction only. The filters are left alone here, as the scene empties them when
// it loads.
KELM_SCREEN_CALL(TopicsDoor::resetSortData, [] {
    topics::sortData.SetSortType({});
    topics::sortData.SetIsDesc(false);
});
KELM_SCREEN_CALL(TopicsDoor::topicMax, [] { return topics::topicMax; });

namespace topics {

/// One topic of an idol's row: its picture when the player has it, an empty frame otherwise.
class TopicIconUI : public CachableBehaviour {
public:
    Action<> mReleased;

    void SetDisp(const Ptr<TopicMst>& topic) {
        // Set before the picture is requested, because the check passed to `Show` compares against
        // it.
        m_data = topic;
        const Ptr<TopicData> owned = OwnedTopic(topic->TopicId());
        m_emptyUI->SetActive(!owned);
        m_baseButtonUI->SetActive(bool(owned));
        m_newIconUI->SetActive(owned && owned->IsNew());
        const string path = topic->TexturePath();
        // An icon is reused for other topics, so a picture may arrive after the icon has moved on.
        // The check compares the requested path with that of the topic now shown, so that a late
        // picture can be told from the current one.
        m_imageUI->Show(m_loader, path,
                        Weak(this, [this, path] { return m_data && m_data->TexturePath() == path; }));
    }
    void SetDisp(const Ptr<TopicData>& topic) { SetDisp(topic->Mst()); }

private:
    void OnCreate() override {
        // The loader is looked up among the parents, so an icon whose layout gives none must be
        // created below the scene's loader.
        if (!m_loader) m_loader = GetComponentInParent<CachableTextureLoader>();
        m_baseButtonUI->mReleased = Weak(this, [this] { mReleased(); });
    }

    Ref<SceneObject> m_emptyUI, m_newIconUI;
    Ref<UIButtonEvent> m_baseButtonUI;
    Ref<UILoadedImage> m_imageUI;
    /// The scene's, unless the layout gives another.
    OptionalRef<CachableTextureLoader> m_loader;
    KELM_FIELDS(m_emptyUI, m_newIconUI, m_baseButtonUI, m_imageUI, m_loader)

    /// The topic shown.
    Ptr<TopicMst> m_data;
};
KELM_COMPONENT(TopicIconUI)

/// An idol and the row of her topics.
class TopicItemUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<CharaData>> {
public:
    Action<Ptr<TopicMst>> mReleased;

    void SetDisp(const Ptr<CharaData>& chara) override {
        m_data = chara;
        UpdateDisp();
    }

    void UpdateDisp() override {
        if (!m_data) return;
        // The icons are created on the first drawing, when `topicMax` is already known.
        Init();
        const u32 id = m_data->CharaId();
        // The image id is padded to three digits for the sprite name: 7 becomes 007.
        m_charaIconUI->SetSpriteName(CommonAtlas::get_icon_unitcos(ZeroFill(m_data->CharaImageId(), 3)));
        // The idol's badge shows while at least one of her owned topics is new, and it is worked
        // out afresh at each redraw.
        m_newIconUI->SetActive(Any(MngTopicData::List(), [id](const Ptr<TopicData>& t) {
            return t->CharaId() == id && t->IsNew();
        }));
        m_nameLabelUI->SetText(m_data->FullName());
        const PtrList<TopicMst> topics = TopicTable::FindAllAtCharaId(id);
        // Runs over the icons, not the topics, so that those left over from an idol with a longer
        // row are hidden. With 5 icons and 3 topics, the last two are switched off.
        for (int i = 0; i < m_topicIconUIList.Count(); ++i) {
            const Ref<TopicIconUI>& icon = m_topicIconUIList[i];
            const Ptr<TopicMst> topic = ElementAtOrDefault(topics, i);
            // A row whose topic id is 0 is no topic.
            const bool isShown = topic && topic->TopicId() != 0;
            icon->SetActive(isShown);
            if (!isShown) continue;
            icon->SetDisp(topic);
            // Bound again at each redraw, since a reused cell gives the same icon another topic.
            icon->mReleased = Weak(this, [this, topic] { mReleased(topic); });
        }
    }

private:
    void Init() {
        // `UpdateDisp` calls this each time; without the guard a further set of icons would be
        // added at every redraw.
        if (m_isInit) return;
        m_isInit = true;
        // The template itself stays hidden and only its copies are shown, which is why each copy
        // is switched on explicitly.
        m_topicIconUI->SetActive(false);
        for (int i = 0; i < topicMax; ++i) {
            const Ref<TopicIconUI> icon = Instantiate(m_topicIconUI, m_topicParentUI);
            icon->SetActive(true);
            m_topicIconUIList.push_back(icon);
        }
    }

    Ref<Sprite> m_charaIconUI;
    Ref<SceneObject> m_newIconUI;
    Ref<Label> m_nameLabelUI;
    Ref<SceneNode> m_topicParentUI;
    Ref<TopicIconUI> m_topicIconUI;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_charaIconUI, m_newIconUI, m_nameLabelUI, m_topicParentUI,
                     m_topicIconUI)

    Ptr<CharaData> m_data;
    bool m_isInit = false;
    List<Ref<TopicIconUI>> m_topicIconUIList;
};
KELM_COMPONENT(TopicItemUI)

/// The multi-line scroll that the idol list runs on.
class TopicScrollUI : public MultilineScrollUI<TopicItemUI> {};

class TopicListUI : public UISimpleScrollBase<TopicItemUI, Ptr<CharaData>, TopicScrollUI> {
public:
    Action<Ptr<TopicMst>> mReleased;

private:
    void OnInitializedItem(const Ref<TopicItemUI>& cell, int, const Ptr<CharaData>&) override {
        // The topic comes with the event, so the handler needs nothing from the idol of the cell
        // and is the same for all cells.
        cell->mReleased = Weak(this, [this](const Ptr<TopicMst>& topic) { mReleased(topic); });
    }
    void OnDestroy() override { mReleased = {}; }
};
KELM_COMPONENT(TopicListUI)

/// The filter by unit and by whether a topic is new.
class TopicSortDialogUI : public SortDialogFrame {
public:
    class UnitFilterButtonUIList : public SimpleCheckBoxUIList<TOPIC_UNIT_FILTER_FLAG> {};
    class NewFilterButtonUIList : public SimpleCheckBoxUIList<TOPIC_NEW_FILTER_FLAG> {};

    /// Calls back once the dialog has closed, and only if the player has changed the filter.
    void Open(const TopicSortData& data, Action<TopicSortData> onCompleted) {
        m_uiDialog->Open();
        // The boxes start from the settings in use, which is also what `IsChanged` is measured
        // against in `Decide`.
        m_units.InitSelectedList(*data.UnitFilterList);
        m_news.InitSelectedList(*data.NewFilterList);
        // The settings are captured by value, because the dialog is decided after this method has
        // returned.
        OpenFrame(Weak(this, [=, this] { Decide(data, onCompleted); }), Weak(this, [this](bool isAllClear) {
                      m_units.SetIsAllClear(isAllClear);
                      m_news.SetIsAllClear(isAllClear);
                  }));
    }

private:
    void Decide(const TopicSortData& given, const Action<TopicSortData>& onCompleted) {
        // Without a change the dialog just closes, which spares the scene from sorting and
        // rebuilding its list.
        if (!m_units.IsChanged() && !m_news.IsChanged()) return m_uiDialog->Close();
        TopicSortData data;
        data.UnitFilterList = m_units.SelectedList().ToList();
        data.NewFilterList = m_news.SelectedList().ToList();
        data.SetSortType({});
        // The dialog does not offer the direction, so it is carried over from the given settings;
        // otherwise deciding a filter would lose it.
        data.SetIsDesc(given.IsDesc());
        m_uiDialog->Close([data, onCompleted] { onCompleted(data); });
    }

    UnitFilterButtonUIList m_units;
    NewFilterButtonUIList m_news;
    KELM_MORE_FIELDS(SortDialogFrame, m_units, m_news)
};
KELM_COMPONENT(TopicSortDialogUI)

class TopicsScene : public SlideMenuSceneBase {
    // The shared filter and `topicMax` are set before `UpdateList` creates cells that depend on
    // them. The viewer is built before `RegisterEvent` binds the press that uses it, and sorting
    // comes before the list is filled.
    void DoLoadContent(Action<> onCompleted) override {
        m_onBack = TopicsDoor::door.Take().m_onBack;
        m_slideUI->ReadySlideIn();
        m_slideUI->PlaySlideIn(true);
        sortData.ResetFilter();
        // Starts again from 0, so that a value left by an earlier visit cannot keep the rows too
        // long. Idols with 3, 5 and 4 rows give 5.
        topicMax = 0;
        for (const Ptr<TopicMst>& topic : TopicTable::List())
            topicMax =
                std::max(topicMax, static_cast<int>(TopicTable::FindAllAtCharaId(topic->CharaId()).size()));
        // The idols come from the master table, so one whose topics the player has not collected
        // still enters the list before filtering.
        for (const Ptr<CharaMst>& chara : CharaTable::SelectableList())
            m_charaList.push_back(New<CharaData>(*chara));
        m_topicList = &MngTopicData::List();
        m_viewTask.emplace(m_topicViewUI);
        RegisterEvent();
        SortList();
        UpdateList();
        UpdateDisp();
        onCompleted();
    }

    void RegisterEvent() {
        BindBackButton();
        m_sortButtonUI->mReleased = Weak(this, [this] {
            m_sortDialogUI->Open(sortData, Weak(this, [this](const TopicSortData& decided) {
                                     // The filter may change which idols are listed, so the cells
                                     // are rebuilt, and then the count and buttons are redrawn.
                                     sortData = decided;
                                     SortList();
                                     UpdateList();
                                     UpdateDisp();
                                 }));
        });
        m_ascButtonUI->mReleased = Weak(this, [this] {
            // Only the order changes here, so the list is given the reordered idols without being
            // created anew.
            sortData.Reverse();
            SortList();
            m_topicListUI->ResetPosition(m_charaSortedList);
            UpdateDisp();
        });
        m_topicListUI->mReleased = Weak(this, [this](const Ptr<TopicMst>& topic) {
            // The paging list is built at the press and so matches the filter and order on screen.
            // The redraw afterwards brings the badges up to date with what the manager then holds.
            m_viewTask->Play(topic, PagingList(), Weak(this, [this] { UpdateDisp(); }));
        });
    }

    /// The owned topics of the idols listed, idol by idol, in the order that the player collected them.
    PtrList<TopicMst> PagingList() const {
        PtrList<TopicMst> list;
        // The outer loop sets the order. With idols B, A listed and A1, B1, A2 collected in that
        // order, the result is B1, A1, A2.
        for (const Ptr<CharaData>& chara : m_charaSortedList)
            for (const Ptr<TopicData>& topic : *m_topicList)
                if (topic->CharaId() == chara->CharaId()) list.push_back(topic->Mst());
        return list;
    }

    void SortList() {
        // Works from the full `m_charaList`, so idols removed by an earlier filter can come back.
        m_charaSortedList = CharaDataExt::SortAtData(m_charaList, sortData);
        m_emptyLabelUI->SetActive(m_charaSortedList.empty());
    }

    void UpdateList() { m_topicListUI->ClearAndCreate(m_charaSortedList); }

    void UpdateDisp() {
        m_topicCountLabelUI->SetText(SYSTEM_TEXT_ID::COMMON_SLASH, MngTopicData::List().size(),
                                     TopicTable::List().size());
        m_topicListUI->UpdateDisp();
        m_sortButtonUI->SetDisp(sortData);
        m_ascButtonUI->SetDisp(sortData);
        FooterUIExt::OnChangedAlbumDataIfNotNull(m_footerUI);
    }

    void OnBackByDefault() override { AlbumDoor::Load(); }

    void DoOnDestroy() override {
        TopicsDoor::door.Release();
        m_onBack = {};
        // The loader gives up its textures before the bundles of the topic group are unloaded.
        m_loader->Dispose();
        AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::TOPIC);
    }

    Ref<Label> m_topicCountLabelUI;
    Ref<SortButtonUI> m_sortButtonUI;
    Ref<AscButtonUI> m_ascButtonUI;
    Ref<TopicListUI> m_topicListUI;
    Ref<TopicViewUI> m_topicViewUI;
    Ref<TopicSortDialogUI> m_sortDialogUI;
    Ref<SceneObject> m_emptyLabelUI;
    Ref<FooterUI> m_footerUI;
    Ref<CachableTextureLoader> m_loader;
    KELM_MORE_FIELDS(SlideMenuSceneBase, m_topicCountLabelUI, m_sortButtonUI, m_ascButtonUI, m_topicListUI,
                     m_topicViewUI, m_sortDialogUI, m_emptyLabelUI, m_footerUI, m_loader)

    PtrList<CharaData> m_charaList, m_charaSortedList;
    /// The manager's list itself, which lives for the run, so that a topic collected meanwhile is in it.
    const PtrList<TopicData>* m_topicList = &MngTopicData::List();
    // Empty until `DoLoadContent` builds it around `m_topicViewUI`. The press handler dereferences
    // it unchecked, so it must be filled before that handler is bound.
    optional<ViewTask> m_viewTask;
};
KELM_COMPONENT(TopicsScene)

} // namespace topics
} // namespace kelm
