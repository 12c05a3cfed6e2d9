/*
 * Lists the tips by release level, greys out those above the player's level and opens a chosen one
 * in a paged popup. The scene loads and sorts the tips, then hands them to the list, which gives
 * each cell a handler bound to its own tip. A press travels from the cell through the list to the
 * scene, which passes the popup the tip and the unlocked tips to page through. Lock state is read
 * from the player's level at the time of drawing or pressing, not stored.
 */
#include "doors/tips_list_scene.h"

#include "content/bundles/asset_bundle_accesor.h"
#include "content/bundles/cachable_texture_loader.h"
#include "core/sequence.h"
#include "doors/sub_menu_scene.h"
#include "master/texts/tips.h"
#include "menu_kit/slide_menu_scene.h"
#include "ui/images/loaded_image.h"
#include "ui/layout/layout_helpers.h"
#include "ui/lists/simple_scroll.h"
#include "ui/loading/tips_dialog.h"
#include "ui/popups/popup.h"
#include "ui/slides/slide_ui.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm::tips_list {

namespace {

bool IsLocked(const TipsMst& tip) {
    // Reaching the release level is enough: a tip of level 10 is locked at level 9 and open at
    // level 10.
    return MngPlayerData::Level() < tip.ReleaseLevel();
}

} // namespace

class TipsItemUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<TipsMst>> {
public:
    Action<> mReleased;

    void SetDisp(const Ptr<TipsMst>& tip) override {
        m_data = tip;
        UpdateDisp();
    }
    void UpdateDisp() override {
        // A redraw may reach a cell that has been given no tip yet.
        if (!m_data) return;
        const bool isLocked = IsLocked(*m_data);
        m_baseUI->SetGrayOut(isLocked);
        m_nameLabelUI->SetText(m_data->Title());
        m_lockBaseUI->SetActive(isLocked);
        if (isLocked)
            m_lockMessageLabelUI->SetText(SYSTEM_TEXT_ID::TIPS_LIST_RELEASE_LEVEL_WARNING,
                                          m_data->ReleaseLevel());
    }

private:
    void OnCreateCell() override {
        // The lambda reads `mReleased` when the press comes, so the list can replace the handler
        // when the cell takes another tip.
        m_baseUI->mReleased = Weak(this, [this] { mReleased(); });
    }

    Ref<UIButtonEvent> m_baseUI;
    Ref<Label> m_nameLabelUI, m_lockMessageLabelUI;
    Ref<SceneObject> m_lockBaseUI;
    Ptr<TipsMst> m_data;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_baseUI, m_nameLabelUI, m_lockMessageLabelUI, m_lockBaseUI)
};
KELM_COMPONENT(TipsItemUI)

/// The multi-line scroll that the tips list runs on.
class TipsScrollUI : public MultilineScrollUI<TipsItemUI> {};

class TipsListUI : public UISimpleScrollBase<TipsItemUI, Ptr<TipsMst>, TipsScrollUI> {
public:
    Action<Ptr<TipsMst>> mReleased;

private:
    void OnInitializedItem(const Ref<TipsItemUI>& cell, int, const Ptr<TipsMst>& tip) override {
        cell->mReleased = Weak(this, [this, tip] { mReleased(tip); });
    }
    void OnDestroy() override { mReleased = {}; }
};
KELM_COMPONENT(TipsListUI)

/// Pages through the tips that are open, round the ends.
class TipsDetailUI : public PagedPopup {
public:
    void Open(const Ptr<TipsMst>& tip, PtrList<TipsMst> list) {
        m_list = std::move(list);
        Show();
        // The page count and `m_list` are set before the first tip is drawn, and `Paging` relies
        // on both `m_list` and `m_data`.
        SetPageCount(m_list.size());
        SetDisp(tip);
    }

private:
    void Paging(int offset) override {
        // The current tip is found again by its id, so no page index has to be kept in step with
        // the list.
        SetDisp(Neighbour(m_list, offset,
                          [id = m_data->TipsId()](const auto& tip) { return tip->TipsId() == id; }));
    }

    void SetDisp(const Ptr<TipsMst>& tip) {
        m_data = tip;
        m_textTipsUI->SetActive(tip->IsTextOnly());
        m_imageTipsUI->SetActive(tip->IsWithImage());
        if (tip->IsTextOnly()) {
            m_textTipsUI->SetDisp(*tip);
        } else {
            m_imageTipsUI->SetDisp(*tip);
        }
    }

    Ref<TextTipsUI> m_textTipsUI;
    Ref<ImageTipsUI> m_imageTipsUI;
    Ptr<TipsMst> m_data;
    PtrList<TipsMst> m_list;
    KELM_MORE_FIELDS(PagedPopup, m_textTipsUI, m_imageTipsUI)
};
KELM_COMPONENT(TipsDetailUI)

class TipsListScene : public SlideMenuSceneBase {
    void DoLoadContent(Action<> onCompleted) override {
        m_onBack = TipsListDoor::door.Take().m_onBack;
        m_slideUI->ReadySlideIn();
        m_slideUI->PlaySlideIn(true);
        m_list = TipsTable::List();
        // The tip id breaks ties within a level: (level 5, id 7) comes before (level 5, id 9), and
        // both before (level 10, id 1).
        SortBy(m_list, [](const Ptr<TipsMst>& tip) { return std::pair(tip->ReleaseLevel(), tip->TipsId()); });
        m_emptyLabelUI->SetActive(m_list.empty());

        BindBackButton();
        m_tipsListUI->mReleased = Weak(this, [this](const Ptr<TipsMst>& tip) {
            // The unlocked tips are gathered at the press and keep the sorted order, so paging
            // follows the list on screen and skips locked entries.
            m_tipsDetailUI->Open(tip, FindAll(m_list, [](const auto& each) { return !IsLocked(*each); }));
        });
        m_tipsListUI->ClearAndCreate(m_list);
        m_tipsListUI->UpdateDisp();
        onCompleted();
    }

    void OnBackByDefault() override { SubMenuDoor::SendAndLoad(); }

    void DoOnDestroy() override {
        TipsListDoor::door.Release();
        m_onBack = {};
        // The loader lets go of its textures before the bundles of the tips group are unloaded.
        m_loader->Dispose();
        AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::TIPS);
    }

    Ref<TipsListUI> m_tipsListUI;
    Ref<Label> m_emptyLabelUI;
    Ref<TipsDetailUI> m_tipsDetailUI;
    /// The pictures of the image tips.
    Ref<CachableTextureLoader> m_loader;
    PtrList<TipsMst> m_list;
    KELM_MORE_FIELDS(SlideMenuSceneBase, m_tipsListUI, m_emptyLabelUI, m_tipsDetailUI, m_loader)
};
KELM_COMPONENT(TipsListScene)

} // namespace kelm::tips_list
