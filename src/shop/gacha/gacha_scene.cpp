/*
 * Runs the screen where the player picks a gacha group and draws from it. Loading takes the data
 * left in the door, or fetches it, then registers the buttons, builds the group list and draws the
 * screen, in that order. The selected group is the state the rest hangs on: a banner tap changes
 * it, its change runs UpdateDisp, and the button handlers read it at the moment of the press. A
 * finished draw comes back through a completion that redraws, so that balances and prices are
 * current, and a time-limited draw first takes its group off the list.
 */
#include "doors/gacha_scene.h"

#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "app/web/web_view_dialog_ui.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "content/bundles/cachable_texture_loader.h"
#include "content/sound/bgm_player.h"
#include "core/kelm_tester.h"
#include "core/kelm_utils.h"
#include "core/selectable.h"
#include "core/sequence.h"
#include "core/strings.h"
#include "doors/home_scene.h"
#include "menu_kit/player_top/footer_ui.h"
#include "menu_kit/player_top/player_status_ui.h"
#include "model3d/background/three_d_background_scene.h"
#include "platform/render/texture.h"
#include "protocol/messages/gacha.h"
#include "shop/gacha/draw_tasks.h"
#include "shop/gacha/gacha_list_ui.h"
#include "shop/gacha/info_panels.h"
#include "ui/buttons/button_lock.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/images/loaded_image.h"
#include "ui/layout/page_header.h"
#include "ui/slides/slide_ui.h"
#include "ui/tutorial/tutorial_highlight_ui.h"
#include "ui/tutorial/tutorial_message.h"
#include "userdata/managers/mng_home_version_data.h"
#include "userdata/managers/mng_tutorial_flag.h"
#include "userdata/requests/shop_requests.h"

namespace kelm {

namespace gacha {

/// The tutorial's draw is the premium single; until it is made only that button and the draw's own dialogs
/// take taps, and after it the footer's home button.
class GachaScene : public MenuSceneBase {
    void DoAwake() override {
        FooterUI::SetIsSelected(FooterType::GACHA);
        // Listens from the start, before the load, and until DoOnDestroy removes it, so that rows
        // which arrive during a draw reach the history without another fetch.
        Protocol::recv_gacha_history_insert_r.Add(Weak(this, &GachaScene::OnRecvGachaHistoryInsertR));
        // A plain change of the selection redraws the whole scene. Code that goes on to call
        // UpdateDisp itself sets the value without this callback, or the scene would be drawn
        // twice.
        m_selectedGachaData.mChanged = Weak(this, &GachaScene::UpdateDisp);
    }

    void DoLoadContent(Action<> onCompleted) override {
        m_slideUI->ReadySlideIn();
        m_slideUI->PlaySlideIn(true);
        ThreeDBackgroundScene::Disable();
        // Read once, before anything is built: the group list, the locks and the draw tasks work
        // from this copy, so the scene stays in its tutorial form until it is left, even after the
        // draw has been made.
        m_isTutorial = MngTutorialFlag::IsNotEnded(TUTORIAL_FLAG::GACHA_PLAY);
        PlayBgm();

        SingleTask task;
        task.Add(Weak(this, [this](Action<> next) {
            // Data handed over by the opener spares the fetch. It also brings what the fetch
            // branch does not set: the way back and the group to select first. Without it m_onBack
            // stays empty and the id stays 0.
            if (optional<GachaSceneData> data = GachaDoor::door.TryTake()) {
                m_list = std::move(data->m_list);
                m_historyList.insert(m_historyList.end(), data->m_historyList.begin(),
                                     data->m_historyList.end());
                m_onBack = std::move(data->m_onBack);
                m_selectedGachaGroupId = data->m_selectedGachaGroupId;
                return next();
            }
            GachaDoor::Fetch(Weak(this, [this, next](const GachaSceneData& data) {
                m_list = data.m_list;
                m_historyList = data.m_historyList;
                next();
            }));
        }));
        // Runs once the data is in. RegisterEvent copies m_onBack into the back button's handler,
        // so it has to follow the step that fills it; UpdateList chooses the group that UpdateDisp
        // then draws.
        task.Play(Weak(this, [this, onCompleted] {
            FadeManager::FadeIn();
            RegisterEvent();
            UpdateList();
            UpdateDisp();
            // Puts the banners at their resting places at once; otherwise the selected one would
            // be seen gliding out while the screen opens. There is no selection when no group
            // could be built.
            if (const Ptr<GachaGroupData>& selected = Selected())
                m_gachaListUI->CompleteMove(selected->GachaGroupId);
            if (KelmTester::IsMainMenu()) m_footerUI->OnReleasedUIAtRandom();
            // The messages and the highlight wait for the slide-in to end, while onCompleted below
            // does not: the load counts as finished as soon as the screen is drawn.
            if (m_isTutorial) m_slideUI->WaitCompleteSlideIn(Weak(this, &GachaScene::PlayTutorial));
            onCompleted();
        }));
    }

    void PlayBgm() { BgmTypeExt::Play(BgmType::GACHA_MENU); }

    // The back action that does not come from the on-screen button. It answers false, and does
    // nothing, while that button cannot be tapped. With no way back given by the opener it leads
    // to the home scene.
    bool DoOnReleasedBackButtonUI() override {
        if (m_backButtonUI->CannotTapSelf()) return false;
        // The action is copied into the handler because DoOnDestroy empties the member, and the
        // handler runs only after the slide-out and the version update.
        DoPreMove([onBack = m_onBack] { onBack ? onBack() : HomeDoor::SendAndLoad(); });
        return true;
    }

    // Every step must call its next, or the move never happens: first the slide-out, then the
    // update of the gacha version, then onCompleted. The door is cleared ahead of them, so data
    // that onCompleted puts there for a new opening is kept.
    void DoPreMove(Action<> onCompleted) override {
        GachaDoor::door.Clear();
        SingleTask task;
        task.Add(Weak(this, [this](Action<> next) { m_slideUI->PlaySlideOut(next); }));
        task.Add([](Action<> next) { MngHomeVersionData::UpdateGachaVersion(next); });
        task.Play(std::move(onCompleted));
    }

    // Undoes DoAwake and lets go of the textures. The banner and the loader are disposed of before
    // the bundle groups that are unloaded last; the checks allow for a scene whose references were
    // not filled.
    void DoOnDestroy() override {
        m_onBack = {};
        Protocol::recv_gacha_history_insert_r.Remove(this);
        if (m_gachaBannerUI) m_gachaBannerUI->Dispose();
        if (m_loader) m_loader->Dispose();
        m_selectedGachaData.Dispose();
        for (const auto group :
             {AssetBundleUnloadGroup::BANNER, AssetBundleUnloadGroup::ENGINE_ANIMATION_GACHA})
            AssetBundleUnloadGroupExt::UnloadAll(group);
    }

    // Called once per load. The handlers look up the selected group when pressed, so they serve
    // whichever group is chosen later and need no new registration when the selection changes.
    void RegisterEvent() {
        // Has no fallback to the home scene, as UpdateDisp shows this button only when m_onBack is
        // set.
        m_backButtonUI->mReleased(Weak(this, [this] { DoPreMove([onBack = m_onBack] { onBack(); }); }));
        m_gachaListUI->mReleased = Weak(this, [this](const Ptr<GachaGroupData>& group) {
            // A tap on the banner that is already selected is no change, so nothing is redrawn.
            m_selectedGachaData.SetValueIfNotEqual(group);
        });
        m_helpButtonUI->mReleased = Weak(this, [this] {
            if (const Ptr<GachaGroupData>& selected = Selected())
                WebViewDialogUI::OpenGacha(selected->HelpUrl);
        });
        // Passes the list as it stands at the press, with the rows received since the load.
        m_historyButtonUI->mReleased = Weak(this, [this] { m_gachaHistoryUI->Open(m_historyList); });
        m_rateButtonUI->mReleased = Weak(this, &GachaScene::OnReleasedRateButton);

        NormalGachaInfoUI& normal = *m_normalGachaInfoUI;
        normal.mReleasedFreeButtonUI(Weak(this, [this] {
            if (const Ptr<GachaData> gacha = Selected(&GachaGroupData::FreeGachaData))
                m_runNormalGachaOnceTask.Play(GetSceneObject(), gacha, Redraw());
        }));
        normal.mReleasedSingleButtonUI(Weak(this, [this] {
            if (const Ptr<GachaData> gacha = Selected(&GachaGroupData::NormalGachaData))
                m_runNormalGachaTask.Play(GetSceneObject(), gacha, false, 1, Redraw());
        }));
        normal.mReleasedMultiButtonUI(Weak(this, [this] {
            if (const Ptr<GachaData> gacha = Selected(&GachaGroupData::NormalGachaData))
                m_runNormalGachaTask.Play(GetSceneObject(), gacha, true,
                                          static_cast<u8>(gacha->RealDischargeNum()), Redraw());
        }));

        PremiumGachaInfoUI& premium = *m_premiumGachaInfoUI;
        // canPay was worked out when the panel was last drawn. This draw takes paid gems only,
        // hence the true for the dialog about those; the single and multi buttons below pass
        // false, since both kinds of gems count for them.
        premium.mReleasedLimitButtonUI = Weak(this, [this](bool canPay) {
            if (!canPay) return OpenBillingLackUI(true);
            if (const Ptr<GachaData> gacha = Selected(&GachaGroupData::PremiumSingleGachaData))
                m_runPremiumGachaOnceTask.Play(GetSceneObject(), gacha, Redraw());
        });
        premium.mReleasedSingleTicketButtonUI(Weak(this, [this] {
            if (const Ptr<GachaData> gacha = Selected(&GachaGroupData::SingleTicketGachaData))
                m_runPremiumGachaTicketTask.Play(GetSceneObject(), gacha, 1, false, Redraw());
        }));
        premium.mReleasedSingleButtonUI = Weak(this, &GachaScene::OnReleasedPremiumGachaSingleButtonUI);
        // The 1 is the same as for the single ticket: one ticket pays for the whole multi draw,
        // and the flag after it tells the two apart.
        premium.mReleasedMultiTicketButtonUI(Weak(this, [this] {
            if (const Ptr<GachaData> gacha = Selected(&GachaGroupData::MultiTicketGachaData))
                m_runPremiumGachaTicketTask.Play(GetSceneObject(), gacha, 1, true, Redraw());
        }));
        premium.mReleasedMultiButtonUI = Weak(this, [this](bool canPay) {
            if (!canPay) return OpenBillingLackUI(false);
            if (const Ptr<GachaData> gacha = Selected(&GachaGroupData::PremiumMultiGachaData))
                m_runPremiumGachaTask.Play(GetSceneObject(), gacha, 10, m_isTutorial, Redraw());
        });

        m_eventGachaInfoUI->mReleasedSingleButtonUI(Weak(this, [this] {
            if (const Ptr<GachaData> gacha = Selected(&GachaGroupData::EventGachaData))
                m_runEventGachaTask.Play(GetSceneObject(), gacha, 1, Redraw());
        }));
        // The number of draws is worked out at the press, not taken from the label that the panel
        // shows.
        m_eventGachaInfoUI->mReleasedMultiButtonUI(Weak(this, [this] {
            if (const Ptr<GachaData> gacha = Selected(&GachaGroupData::EventGachaData))
                m_runEventGachaTask.Play(GetSceneObject(), gacha, static_cast<u8>(EventDrawCount(*gacha)),
                                         Redraw());
        }));
        m_expireGachaInfoUI->mReleasedMultiButtonUI = Weak(this, [this](bool canPay) {
            if (!canPay) return OpenBillingLackUI(true);
            // The group is held for the completion, which must take off the list the one that was
            // drawn from, whatever is selected by then.
            const Ptr<GachaGroupData> group = Selected();
            if (!group || !group->ExpireGachaData) return;
            m_runExpireGachaTask.Play(GetSceneObject(), group->ExpireGachaData,
                                      group->ExpireGachaData->DischargeNum(),
                                      Weak(this, [this, group] { OnCompletedRunExpireGachaTask(group); }));
        });
    }

    const Ptr<GachaGroupData>& Selected() const { return m_selectedGachaData.Value(); }

    /// That gacha of the selected group; null without a selection or that gacha, and the press is ignored.
    Ptr<GachaData> Selected(const Ptr<GachaData> GachaGroupData::*gacha) const {
        // The pointer to member lets the handlers share one check for a missing selection. For
        // example, with an event group selected, asking for a gacha that the group lacks gives
        // null and the handler starts no task.
        const Ptr<GachaGroupData>& selected = Selected();
        return selected ? (*selected).*gacha : nullptr;
    }

    /// The completion of a draw: its costs and the once-a-day draws it used show anew.
    Action<> Redraw() { return Weak(this, &GachaScene::OnCompleted); }

    void OnCompleted() { UpdateDisp(); }

    // Also called by the automatic tutorial run, which passes true for canPay. The tap icon and
    // the highlight go away before the task starts, so that they do not lie over the draw.
    void OnReleasedPremiumGachaSingleButtonUI(bool canPay) {
        if (!canPay) return OpenBillingLackUI(false);
        m_runButtonTapIconUI->SetActive(false);
        if (m_tutorialHighlightUI) m_tutorialHighlightUI->Stop();
        const Ptr<GachaData> gacha = Selected(&GachaGroupData::PremiumSingleGachaData);
        if (!gacha) return;
        m_runPremiumGachaTask.Play(GetSceneObject(), gacha, 1, m_isTutorial, Weak(this, [this] {
                                       // Set outside the tutorial as well, where it has no effect,
                                       // because UpdateDisp reads it only together with
                                       // m_isTutorial. In the tutorial it opens the home button
                                       // and moves the tap icon there.
                                       m_tutorialState = 1;
                                       UpdateDisp();
                                   }));
    }

    // Shows the rates of the selected group. A group with a second, special lineup first asks
    // which one is meant; the others go straight to the rates.
    void OnReleasedRateButton() {
        if (!Selected()) return;
        const GachaGroupData& group = *Selected();
        // A group without a master row falls back to an empty one instead of being dereferenced as
        // null.
        const u32 normal = OrEmpty(group.Mst).LineupId();
        // 0 means no special lineup. At most one of the two cases below can fill it, since one
        // needs IsExpire to be false and the other needs it to be true.
        u32 special = 0;
        if (group.IsPremium && !group.IsExpire && group.MultiMst)
            special = group.MultiMst->SrDecisionLineupId();
        if (group.IsExpire && group.ExpireGachaData)
            special = group.ExpireGachaData->Mst()->SrDecisionLineupId();
        // For example, normal 40 and special 0 loads 40 at once; with special 41 the dialog opens,
        // and NORMAL loads 40 while another choice loads 41.
        if (special == 0) return m_getRateTask.Play(normal);
        m_gachaRateTopUI->Open(Weak(this, [this, normal, special](GACHA_RATE_TYPE type) {
            m_getRateTask.Play(type == GACHA_RATE_TYPE::NORMAL ? normal : special);
        }));
    }

    void OnCompletedRunExpireGachaTask(const Ptr<GachaGroupData>& group) {
        // A drawn time-limited group is spent. From groups 5, 8 and 9, a draw on 8 leaves 5 and 9
        // with 5 selected; if 8 was the only one, the list is empty and the selection null.
        std::erase_if(m_gachaGroupList,
                      [&](const auto& each) { return each->GachaGroupId == group->GachaGroupId; });
        m_selectedGachaData.SetValueWithoutCallback(m_gachaGroupList.empty() ? nullptr
                                                                             : m_gachaGroupList.front());
        // The cells are made anew because the list has lost an entry. The UpdateDisp that follows
        // gives them the new selected id.
        m_gachaListUI->ClearAndCreate(m_gachaGroupList);
        UpdateDisp();
    }

    /// Says that the gems, or the paid ones, are short; closing it leaves the scene as it was. It leads
    /// nowhere, since no screen sells gems.
    void OpenBillingLackUI(bool isPaidOnly) {
        OpenOk(isPaidOnly ? DIALOG_TEXT_ID::GACHA_BILLING_LACK_PAID : DIALOG_TEXT_ID::GACHA_BILLING_LACK);
    }

    void OnRecvGachaHistoryInsertR(const RecvGachaHistoryInsertR& insert) {
        // Appended at the end to keep the order of arrival. An open history is not refreshed from
        // here.
        for (const GachaHistoryDataP& row : insert.gacha_history_list)
            m_historyList.push_back(New<GachaHistoryData>(row));
    }

    // Builds the groups from the loaded data and settles the first selection. It is run by the
    // load only; later removals work on m_gachaGroupList directly and leave m_list as it was.
    void UpdateList() {
        m_gachaGroupList = GachaGroupData::Build(m_list, m_isTutorial);
        // With nothing to draw from, the main part is hidden and the selection stays null, which
        // the other methods have to allow for.
        if (m_gachaGroupList.empty()) {
            m_gachaListUI->Clear();
            m_baseUI->SetActive(false);
            return;
        }
        // Looks for the group that the opener asked for. With groups 3, 7 and 9, id 7 selects 7,
        // while an id that is not among them, such as 12 for a group that has ended, selects 3.
        Ptr<GachaGroupData> selected =
            kelm::Find(m_gachaGroupList, [id = m_selectedGachaGroupId](const Ptr<GachaGroupData>& group) {
                return group->GachaGroupId == id;
            });
        if (!selected) selected = m_gachaGroupList.front();
        m_selectedGachaData.SetValueWithoutCallback(selected);
        // The id and the tutorial flag go in before the cells are created: the list copies both
        // into each cell as it is set up, and places the banner by that id.
        m_gachaListUI->SetSelectedGroupId(selected->GachaGroupId);
        m_gachaListUI->SetIsTutorial(m_isTutorial);
        // The scroll to the selected banner is left to the callback, because it needs the rows to
        // be in place.
        m_gachaListUI->ClearAndCreate(m_gachaGroupList, Weak(this, [this] {
                                          m_gachaListUI->MoveRelativeYFromIndex(
                                              IndexOf(m_gachaGroupList, Selected()));
                                      }));
    }

    void UpdateDisp() {
        // Both are false outside the tutorial. Within it, state 0 locks the home button and state
        // 1 opens it and points at it.
        const bool isRunAfter = m_isTutorial && m_tutorialState == 1;
        const bool isHomeLocked = m_isTutorial && m_tutorialState == 0;
        m_playerStatusUI->SetButtonGrayOut(m_isTutorial);
        m_footerUI->SetButtonGrayOutAll(m_isTutorial);
        // Has to follow the call for the whole footer, which would grey the home button again.
        // After the tutorial's draw this leaves home as the one footer button not greyed.
        m_footerUI->SetButtonGrayOut(FooterType::HOME, isHomeLocked);
        // The banners keep their look: the tutorial draws from the selected group, whose banner must read
        // as the draw that the player is about to make, and greying the list would dim it with the rest.
        m_gachaListUI->SetColliderEnabled(!m_isTutorial);
        SetLocked(m_historyButtonUI, m_isTutorial);
        SetLocked(m_rateButtonUI, m_isTutorial);
        m_homeButtonTapIconUI->SetActive(isRunAfter);
        m_backButtonUI->SetActive(static_cast<bool>(m_onBack));
        SetLocked(m_backButtonUI->GetComponent<UIButtonEvent>(), m_isTutorial);

        // After the last time-limited draw there is none, and the panel last drawn stays.
        if (!Selected()) return;
        const GachaGroupData& group = *Selected();
        // The id is captured so that the check compares the banner asked for with the selection of
        // that moment: one that arrives after the player has moved on to another group does not
        // pass it.
        m_gachaBannerUI->Show(m_loader, group.BannerSpriteNameL, Weak(this, [this, id = group.GachaGroupId] {
                                  return Selected() && Selected()->GachaGroupId == id;
                              }));

        // A premium group has two panels, told apart by IsExpire, so no more than one of the four
        // is active. The activity is set first because the SetDisp calls below go by it.
        const bool isPremium = group.GachaType == GACHA_TYPE::PREMIUM;
        m_normalGachaInfoUI->SetActive(group.GachaType == GACHA_TYPE::NORMAL);
        m_premiumGachaInfoUI->SetActive(isPremium && !group.IsExpire);
        m_eventGachaInfoUI->SetActive(group.GachaType == GACHA_TYPE::EVENT);
        m_expireGachaInfoUI->SetActive(isPremium && group.IsExpire);
        if (m_normalGachaInfoUI->IsActiveSelf()) m_normalGachaInfoUI->SetDisp(group);
        if (m_premiumGachaInfoUI->IsActiveSelf())
            m_premiumGachaInfoUI->SetDisp(group, m_isTutorial, isRunAfter);
        if (m_eventGachaInfoUI->IsActiveSelf()) m_eventGachaInfoUI->SetDisp(group);
        if (m_expireGachaInfoUI->IsActiveSelf()) m_expireGachaInfoUI->SetDisp(group);

        // The cells only store the id here; their marks change in UpdateDisp, so the order of
        // these two matters.
        m_gachaListUI->SetSelectedGroupId(group.GachaGroupId);
        m_gachaListUI->UpdateDisp();
        m_helpButtonUI->SetActive(!IsNullOrWhiteSpace(group.HelpUrl));
    }

    // Shows the three messages in turn and then points at the single draw button, whose press
    // continues in OnReleasedPremiumGachaSingleButtonUI.
    void PlayTutorial() {
        TutorialMessageTask task;
        for (const auto id :
             {TUTORIAL_TEXT_ID::GACHA_101, TUTORIAL_TEXT_ID::GACHA_102, TUTORIAL_TEXT_ID::GACHA_103})
            task.Add(id);
        task.AddCallback(Weak(this, [this] {
            m_tutorialHighlightUI = TutorialHighlightUI::Play(m_runButtonObj, 3);
            m_runButtonTapIconUI->SetActive(true);
            if (KelmTester::IsTutorial()) OnReleasedPremiumGachaSingleButtonUI(true);
        }));
        task.Play();
    }

    Ref<SimplePlayerStatusUI> m_playerStatusUI;
    Ref<FooterUI> m_footerUI;
    Ref<UIPageBackButton> m_backButtonUI;
    Ref<SceneObject> m_baseUI;
    Ref<TutorialTapIconUI> m_runButtonTapIconUI, m_homeButtonTapIconUI;
    Ref<SceneObject> m_runButtonObj;
    Ref<UIButtonEvent> m_helpButtonUI, m_historyButtonUI, m_rateButtonUI;
    Ref<GachaHistoryUI> m_gachaHistoryUI;
    Ref<GachaRateTopUI> m_gachaRateTopUI;
    Ref<UILoadedImage> m_gachaBannerUI;
    Ref<GachaListUI> m_gachaListUI;
    Ref<NormalGachaInfoUI> m_normalGachaInfoUI;
    Ref<PremiumGachaInfoUI> m_premiumGachaInfoUI;
    Ref<EventGachaInfoUI> m_eventGachaInfoUI;
    Ref<ExpireGachaInfoUI> m_expireGachaInfoUI;
    RunNormalGachaTask m_runNormalGachaTask;
    RunNormalGachaOnceTask m_runNormalGachaOnceTask;
    RunPremiumGachaTask m_runPremiumGachaTask;
    RunPremiumGachaOnceTask m_runPremiumGachaOnceTask;
    RunPremiumGachaTicketTask m_runPremiumGachaTicketTask;
    RunEventGachaTask m_runEventGachaTask;
    RunExpireGachaTask m_runExpireGachaTask;
    Ref<SlideUIBase> m_slideUI;
    Ref<CachableTextureLoader> m_loader;
    GetRateTask m_getRateTask;
    KELM_FIELDS(m_playerStatusUI, m_footerUI, m_backButtonUI, m_baseUI, m_runButtonTapIconUI,
                m_homeButtonTapIconUI, m_runButtonObj, m_helpButtonUI, m_historyButtonUI, m_rateButtonUI,
                m_gachaHistoryUI, m_gachaRateTopUI, m_gachaBannerUI, m_gachaListUI, m_normalGachaInfoUI,
                m_premiumGachaInfoUI, m_eventGachaInfoUI, m_expireGachaInfoUI, m_runNormalGachaTask,
                m_runNormalGachaOnceTask, m_runPremiumGachaTask, m_runPremiumGachaOnceTask,
                m_runPremiumGachaTicketTask, m_runEventGachaTask, m_runExpireGachaTask, m_slideUI, m_loader,
                m_getRateTask)

    PtrList<GachaData> m_list;
    /// In the order of arrival.
    PtrList<GachaHistoryData> m_historyList;
    // Where the back button leads. Empty when the opener gave none, and then the button is hidden.
    Action<> m_onBack;
    /// The group to select first, from the opening data; 0 for the first group.
    u32 m_selectedGachaGroupId = 0;
    // The groups on show, in list order. The selection is one of these, or null when the list is
    // empty.
    List<Ptr<GachaGroupData>> m_gachaGroupList;
    /// Its change draws the scene anew.
    Selectable<Ptr<GachaGroupData>> m_selectedGachaData;
    bool m_isTutorial = false;
    // 0 until a premium single draw has completed, then 1 for the rest of the scene's life.
    int m_tutorialState = 0;
    // Empty until PlayTutorial has shown its messages, hence the check before it is stopped.
    Ref<TutorialHighlightUI> m_tutorialHighlightUI;
};

KELM_COMPONENT(GachaScene)

} // namespace gacha
} // namespace kelm
