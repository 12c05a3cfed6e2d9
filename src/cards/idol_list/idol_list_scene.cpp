/*
 * Shows the idols as one page per unit in a pager that goes round, either for browsing or for
 * choosing a favourite. The scene takes its mode from the door's data, builds the unit list from
 * it and hands that list down to the pages and their slots. A tap travels the other way, as a
 * character id passed from slot to page to list to scene, which opens the profile over itself. The
 * unit list is kept because the profile's own list is made from it. Callbacks are bound before the
 * list is shown, and the panel stays transparent until the pager has settled.
 */
#include "doors/idol_list_scene.h"

#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "cards/idol_detail/select_task.h"
#include "cards/idol_list/unit_list.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "content/bundles/cachable_texture_loader.h"
#include "content/sound/bgm_player.h"
#include "core/kelm_tester.h"
#include "core/list_helpers.h"
#include "core/scene/mathf_utils.h"
#include "core/scene/template_copies.h"
#include "debug_kit/debug_panel/debug_panel_ui.h"
#include "doors/idol_detail_scene.h"
#include "doors/idol_scene.h"
#include "master/texts/enum_string.h"
#include "master/texts/system_text.h"
#include "platform/widgets/center_on_child.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/widget.h"
#include "platform/widgets/wrap_content.h"
#include "ui/buttons/button_event.h"
#include "ui/buttons/gray_out.h"
#include "ui/cards/card_presentation.h"
#include "ui/dialogs/dialog.h"
#include "ui/icons/card_icon.h"
#include "ui/idols/unit_logo_ui.h"
#include "ui/images/chara_image.h"
#include "ui/text/label_ext.h"
#include "ui/tutorial/tutorial_message.h"
#include "userdata/managers/mng_chara_data.h"

namespace kelm::idol_list {

/// An idol's picture, position and name; the name opens her profile unless she is still to come.
class CharaImageButtonUI : public CachableBehaviour {
public:
    void SetReleased(Action<> onReleased) { m_nameButtonUI->mReleased = std::move(onReleased); }

    void SetDisp(const CharaItemUIData& data) {
        const CharaMst& mst = *data.m_charaMst;
        // One flag grays the picture, the position icon and the name button together, so an idol
        // who isn't released yet looks the same throughout her slot.
        const bool isGray = mst.IsNotRelease();
        m_imageUI.SetDisp(data.m_charaMst);
        m_imageUI.SetGrayOut(isGray);
        m_positonIconlUI->SetSpriteNameAndSnap(ToOnIconSpriteName(mst.PositionType()));
        m_nameLabelUI->SetText(mst.FullName());
        kelm::SetGrayOut(m_positonIconlUI, isGray);
        m_nameButtonUI->SetGrayOut(isGray);
    }

private:
    CharaImageUI m_imageUI;
    Ref<Sprite> m_positonIconlUI;
    Ref<Label> m_nameLabelUI;
    Ref<UIButtonEvent> m_nameButtonUI;
    KELM_FIELDS(m_imageUI, m_positonIconlUI, m_nameLabelUI, m_nameButtonUI)
};
KELM_COMPONENT(CharaImageButtonUI)

/// One unit's page: its logo and a slot for each of its idols.
class CharaItemUI : public CachableBehaviour {
public:
    // Gets the character id of the tapped slot. The slots call it without a check, so the owner
    // has to set it before a tap can come.
    Action<u32> mReleased;

    void SetDisp(const UnitItemData& data) {
        // Every listed unit has an idol in the pool: the logo is that of her unit.
        m_unitLogoUI->SetLargeSize(data.m_list[0].m_charaMst->UnitId());
        // Slots are fixed and idols vary: with five slots and three idols, slots 0 to 2 are filled
        // and the other two are hidden. A hidden slot is skipped before its data is read, which
        // would lie past the end of the list.
        for (int k = 0; k < m_imageButtonUIList.Count(); ++k) {
            const Ref<CharaImageButtonUI>& slot = m_imageButtonUIList[k];
            slot->SetActive(k < data.m_list.Count());
            if (k >= data.m_list.Count()) continue;
            // The id is copied out because the callback outlives `data`. `mReleased` itself is
            // looked up at the tap, so the list may set it after this call.
            const u32 id = data.m_list[k].m_charaMst->CharaId();
            slot->SetReleased(Weak(this, [this, id] { mReleased(id); }));
            slot->SetDisp(data.m_list[k]);
        }
    }

private:
    // Dropping the callback on destruction lets go of whatever it captured.
    void OnDestroy() override { mReleased = {}; }

    List<Ref<CharaImageButtonUI>> m_imageButtonUIList;
    Ref<UnitLogoUI> m_unitLogoUI;
    KELM_FIELDS(m_imageButtonUIList, m_unitLogoUI)
};
KELM_COMPONENT(CharaItemUI)

/// The unit pages, which go round. The layout holds a page for every unit there may be; those beyond the
/// units leave the pager.
class CharaListUI : public CachableBehaviour {
public:
    Action<u32> mReleased;

    void SetDisp(List<UnitItemData> list) {
        // Kept after the display is set, since the arrows wrap around by the number of units and
        // not by the number of pages in the layout.
        m_list = std::move(list);
        for (int k = 0; k < m_charaItemUIList.Count(); ++k) {
            const Ref<CharaItemUI>& page = m_charaItemUIList[k];
            if (k >= m_list.Count()) {
                page->SetActive(false);
                // Hiding alone would leave the page under the pager's parent; moving it to the
                // list's own object takes it out of the pages to be arranged. With four units and
                // six pages, this happens to pages 4 and 5.
                page->GetSceneObject()->SetParent(GetSceneObject());
                continue;
            }
            page->SetActive(true);
            page->SetDisp(m_list[k]);
            page->mReleased = Weak(this, [this](u32 id) { mReleased(id); });
        }
        // The pager is arranged at the end of the frame, after the pages have been switched and
        // moved. It is first recentred, then sorted, then set to the first page, and one frame
        // later the panel becomes visible, so the rearranging isn't seen.
        CallWaitForEndOfFrame(Weak(this, [this] {
            m_centerOnChildUI->Recenter();
            m_wrapContentUI->SortByName();
            CenterOn();
            CallWaitForEndOfFrame(Weak(this, [this] { m_panelUI->SetAlpha(1); }));
        }));
    }

    /// At once on the first page, telling nobody.
    void CenterOn() { m_centerOnChildUI->CenterOnImmediateWithoutCallback(0); }

    void AddItemCenterOn(int step) {
        const Ref<SceneObject> centered = m_centerOnChildUI->CenteredObject();
        // The pager knows only scene objects, so the current page is found by comparing them;
        // while nothing is centred, no page matches.
        const int current = FindIndex(m_charaItemUIList, [&](const Ref<CharaItemUI>& page) {
            return centered && page->GetSceneObject() == centered;
        });
        // Wrapping joins the two ends. With five units, a step of 1 from page 4 gives 5 and wraps
        // to 0, and a step of -1 from page 0 wraps to 4. The surplus pages lie behind the units in
        // the layout's list, so the arrows don't reach them.
        const int index = MathfUtils::Wrap(current + step, 0, m_list.Count());
        m_centerOnChildUI->CenterOn(m_charaItemUIList[index]->GetSceneObject());
    }

private:
    void OnCreate() override {
        // The panel starts transparent, and SetDisp shows it once the pages are in place.
        m_panelUI->SetAlpha(0);
        if (std::exchange(m_isInit, true)) return;
        m_rightArrowUI->mReleased = Weak(this, [this] { AddItemCenterOn(1); });
        m_leftArrowUI->mReleased = Weak(this, [this] { AddItemCenterOn(-1); });
    }
    void OnDestroy() override { mReleased = {}; }

    Ref<Widget> m_panelUI;
    Ref<CenterOnChild> m_centerOnChildUI;
    Ref<WrapContent> m_wrapContentUI;
    Ref<UIButtonEvent> m_leftArrowUI, m_rightArrowUI;
    List<Ref<CharaItemUI>> m_charaItemUIList;
    List<UnitItemData> m_list;
    bool m_isInit = false;
    KELM_FIELDS(m_panelUI, m_centerOnChildUI, m_wrapContentUI, m_leftArrowUI, m_rightArrowUI,
                m_charaItemUIList)
};
KELM_COMPONENT(CharaListUI)

class IdolListScene : public MenuSceneBase {
private:
    void DoLoadContent(Action<> onCompleted) override {
        const optional<IdolListSceneData> data = IdolListDoor::door.TryTake();
        // Without data from the door, the mode comes from the scene's own field, so the scene can
        // also start by itself.
        m_isSelectFavorite = data ? data->m_isSelectFavorite : m_dummyIsSelectFavorite;

        m_backButtonUI->mReleased = Weak(this, [this] { OnReleasedBackButtonUI(); });
        m_charaListUI->mReleased = Weak(this, &IdolListScene::OpenDetail);
        m_randomSelectButtonUI->mReleased = Weak(this, [this] { m_selectTask.PlayAtRandom(); });

        // Must come before any call of OpenDetail, which builds the profile's list from it; in the
        // tutorial that call follows further down in this method.
        m_unitList = CreateUnitList(m_isSelectFavorite);
        m_charaListUI->SetDisp(m_unitList);

        m_titleLabelUI->SetText(SYSTEM_TEXT_ID::IDOL_LIST_FAVORITE_SELECT_TITLE);
        m_defaultBaseUI->SetActive(!m_isSelectFavorite);
        m_selectFavoriteBaseUI->SetActive(m_isSelectFavorite);

        // Loading is reported as complete before the music, the tutorial's profile and the
        // messages start.
        onCompleted();
        BgmTypeExt::Play(BgmType::HOME);

        // The tutorial waits for no tap and opens the profile of the table's first idol, so the
        // table mustn't be empty.
        if (KelmTester::IsTutorial()) OpenDetail(CharaTable::List()[0]->CharaId());
        // These messages belong to choosing a favourite, and come on entering the list in that
        // mode.
        if (m_isSelectFavorite) {
            TutorialMessageTask task;
            for (const TUTORIAL_TEXT_ID id :
                 {TUTORIAL_TEXT_ID::CHARA_SELECT_101, TUTORIAL_TEXT_ID::CHARA_SELECT_102,
                  TUTORIAL_TEXT_ID::CHARA_SELECT_103})
                task.Add(id);
            task.Play();
        }
    }

    /// The profile comes over the list, which hides once it is in; back shows the list before it unloads the
    /// profile.
    void OpenDetail(u32 charaId) {
        const Ref<SceneObject> list = GetSceneObject();
        IdolDetailDoor::door.OpenOver(
            list, {m_isSelectFavorite, CreateDetailList(m_unitList, m_isSelectFavorite), charaId, [list] {
                       // The callback runs later, from the profile, so it holds its own reference
                       // and checks that the list still exists; the profile is unloaded in either
                       // case.
                       if (list) list->SetActive(true);
                       SceneTypeExt::Unload(SceneType::IdolDetailScene);
                   }});
    }

    bool DoOnReleasedBackButtonUI() override {
        // While a favourite is being chosen, back does nothing, so this list can't be left that
        // way without a choice. The result is true only when the load of the idol scene has been
        // asked for.
        if (m_backButtonUI->CannotTapSelf() || m_isSelectFavorite) return false;
        IdolDoor::Load(IdolDoor::BackFromCards());
        return true;
    }

    void DoOnDestroy() override {
        IdolListDoor::door.Release();
        // The loader lets go of its textures before the bundle group is unloaded.
        m_loader->Dispose();
        AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::CHARACTER_SIMPLE);
    }

    Ref<SceneObject> m_defaultBaseUI, m_selectFavoriteBaseUI;
    Ref<UIButtonEvent> m_backButtonUI;
    Ref<Label> m_titleLabelUI;
    Ref<CharaListUI> m_charaListUI;
    Ref<UIButtonEvent> m_randomSelectButtonUI;
    // Only the random button starts it here; tapping a name goes through the profile instead.
    idol_detail::SelectTask m_selectTask;
    bool m_dummyIsSelectFavorite = false;
    // Set once at loading; it decides the unit list, which base is shown, whether back works and
    // what the profile is told.
    bool m_isSelectFavorite = false;
    List<UnitItemData> m_unitList;
    /// The idols' pictures, which the list lets go when it closes.
    Ref<CachableTextureLoader> m_loader;
    OptionalRef<DebugPanelUI> m_debugPanelUI; ///< Nothing here fills it.
    KELM_FIELDS(m_defaultBaseUI, m_selectFavoriteBaseUI, m_backButtonUI, m_titleLabelUI, m_charaListUI,
                m_randomSelectButtonUI, m_selectTask, m_dummyIsSelectFavorite, m_loader, m_debugPanelUI)
};
KELM_COMPONENT(IdolListScene)

} // namespace kelm::idol_list
