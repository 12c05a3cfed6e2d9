/*
 * Shows idol profiles one at a time, either for browsing or for choosing the favourite, with a
 * separate pager for each mode. Loading takes the idols and the mode from the door, turns the list
 * so that the requested idol leads, binds both pagers and fills the one in use. The pager reports
 * the idol who comes to the middle to `OnCentered`, which keeps her in `m_charaData` and, while a
 * favourite is chosen, schedules her introduction. Turning the page or leaving it stops the
 * introduction that is playing.
 */
#include "doors/idol_detail_scene.h"

#include "content/bundles/cachable_texture_loader.h"
#include "debug_kit/debug_panel/debug_panel_ui.h"
#include "doors/costume_edit_scene.h"
#include "doors/idol_list_scene.h"
#include "doors/idol_story_scene.h"

#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "cards/idol_detail/chara_info_ui.h"
#include "cards/idol_detail/select_task.h"
#include "cards/idol_detail/skill_dialogs.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "content/sound/voice_player.h"
#include "core/kelm_tester.h"
#include "core/list_helpers.h"
#include "core/sequence.h"
#include "master/cards/card.h"
#include "master/texts/system_text.h"
#include "model3d/background/three_d_background_scene.h"
#include "platform/widgets/label.h"
#include "ui/buttons/button_event.h"
#include "ui/cards/card_presentation.h"
#include "ui/dialogs/dialog.h"
#include "ui/icons/card_icon.h"
#include "ui/popups/card_detail.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_chara_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm::idol_detail {

class IdolDetailScene : public MenuSceneBase {
private:
    void DoLoadContent(Action<> onCompleted) override {
        optional<IdolDetailSceneData> data = IdolDetailDoor::door.TryTake();
        m_isSelectFavorite = data ? data->m_isSelectFavorite : m_dummyIsSelectFavorite;
        // Started on its own: the player's idols, and an empty record in the door until the scene goes.
        if (!data) IdolDetailDoor::door.Put({});
        const PtrList<CharaData> source = data ? data->m_charaList : MngCharaData::List();
        const u32 charaId = data ? data->m_charaId : 0;
        m_charaList = RotateToChara(source, charaId);
        m_currentCharaInfoUIList = m_isSelectFavorite ? m_selectCharaInfoUIList : m_detailCharaInfoUIList;
        // `RotateToChara` has put the requested idol first if she is in the list, which must hold
        // at least one idol. This is set before the pager is filled because `OnCentered` compares
        // against it.
        m_charaData = m_charaList[0];
        // A caller that gave no way back is replaced by the idol list.
        m_onBack = data && data->m_onBack ? data->m_onBack : [] { IdolListDoor::door.LoadByType(); };

        // Must come before `SetDisp`: a page copies its button callbacks when it is filled, so any
        // bound later would not reach it.
        RegisterEvent();
        UpdateDisp();
        m_currentCharaInfoUIList->SetDisp(m_charaList);
        onCompleted();

        if (KelmTester::IsTutorial()) {
            // The automatic run chooses the requested idol, or the player's present favourite if
            // she is not in the list.
            const Ptr<CharaData> chara = FirstOrDefault(
                source, [id = charaId](const Ptr<CharaData>& each) { return each->Id() == id; });
            m_selectTask.Play(chara ? chara : MngPlayerData::FavoriteCharaData());
        }
        if (m_isSelectFavorite)
            CallWaitForEndOfFrame(Weak(this, [this] {
                // Until this is set, `OnCentered` starts no voice. Centring during the load
                // therefore stays silent, and the first idol is introduced here instead.
                m_isCreated = true;
                VoicePlayer::PlayCharaIntroduce(m_charaData->Id());
            }));
    }

    void UpdateDisp() {
        for (const Ref<SceneNode>& each : m_detailBaseUIList) each->SetActive(!m_isSelectFavorite);
        for (const Ref<SceneNode>& each : m_selectBaseUIList) each->SetActive(m_isSelectFavorite);
        m_titleLabelUI->SetText(SYSTEM_TEXT_ID::IDOL_DETAIL_FAVORITE_SELECT_TITLE);
    }

    void RegisterEvent() {
        for (const Ref<UIButtonEvent>& back : m_backButtonUIList)
            back->mReleased = Weak(this, [this] { OnReleasedBackButtonUI(); });
        m_randomSelectButtonUI->mReleased = Weak(this, [this] {
            VoicePlayer::StopCharaIntroduce();
            m_selectTask.PlayAtRandom();
        });
        m_leftArrowUI->mReleased = Weak(this, [this] { Page(-1); });
        m_rightArrowUI->mReleased = Weak(this, [this] { Page(1); });

        // Shared by both pagers. The stop comes first so that a second press starts the
        // introduction over instead of laying one upon another.
        const auto voice = Weak(this, [](const Ptr<CharaData>& chara) {
            VoicePlayer::StopCharaIntroduce();
            VoicePlayer::PlayCharaIntroduce(chara->Id());
        });
        const auto centered = Weak(this, &IdolDetailScene::OnCentered);
        CharaInfoUIList& detail = *m_detailCharaInfoUIList;
        detail.mReleasedVoiceButtonUI = voice;
        detail.mReleasedCharaStoryButtonUI = Weak(this, [this](const Ptr<CharaData>& chara) {
            // `chara` is copied into the inner callback, which may wait for the background to
            // change before it runs.
            DoPreMove(Weak(
                this, [this, chara] { IdolStoryDoor::LoadAdditive(GetSceneObject(), chara->CharaMst()); }));
        });
        detail.mReleasedCostumeButtonUI = Weak(this, [this](const Ptr<CharaData>& chara) {
            DoPreMove(Weak(this, [this, chara] {
                CostumeEditDoor::LoadAdditiveByFavoriteCharaData(GetSceneObject(), chara);
            }));
        });
        detail.mReleasedAbilityButtonUI =
            Weak(this, [this](const Ptr<CharaData>& chara) { m_abilityDialogUI->Open(chara); });
        detail.mReleasedMasterSkillButtonUI =
            Weak(this, [this](const Ptr<CharaData>& chara) { m_masterSkillDialogUI->Open(chara); });
        detail.mCentered = centered;

        CharaInfoUIList& select = *m_selectCharaInfoUIList;
        select.mReleasedVoiceButtonUI = voice;
        select.mReleasedCardDetailButtonUI = Weak(this, &IdolDetailScene::OpenFirstCard);
        // Stops the voice before the task takes over, as the random choice does.
        select.mReleasedSelectFavoriteButtonUI = Weak(this, [this](const Ptr<CharaData>& chara) {
            VoicePlayer::StopCharaIntroduce();
            m_selectTask.Play(chara);
        });
        select.mCentered = centered;
    }

    void Page(int step) {
        VoicePlayer::StopCharaIntroduce();
        // `m_charaData` is not touched here; it changes when the pager reports the new idol
        // through `OnCentered`.
        m_currentCharaInfoUIList->AddItemCenterOn(step);
    }

    void OnCentered(const Ptr<CharaData>& chara) {
        // Read before `m_charaData` is overwritten, or the comparison below would find the same
        // idol each time.
        const u32 previous = m_charaData->Id();
        m_charaData = chara;
        VoicePlayer::StopCharaIntroduce();
        // The voice has already been stopped by now, so it falls silent even when the same idol is
        // centred again or the page is only being browsed.
        if (!m_isCreated || chara->Id() == previous || !m_isSelectFavorite) return;
        CallWaitForSeconds(m_voiceDelay, Weak(this, [this, chara] {
                               // Drops the introduction of an idol who was merely passed. If B is
                               // centred and C follows 0.3 seconds later, B's timer finds C in
                               // `m_charaData` and stays silent, and C speaks 0.5 seconds after
                               // she was centred.
                               if (m_charaData == chara) VoicePlayer::PlayCharaIntroduce(chara->Id());
                           }));
    }

    void OpenFirstCard(const Ptr<CharaData>& chara) {
        const Ptr<CardMst> card = FirstCardPreview(chara->Id());
        // An idol without a first card leaves the page as it is, with her voice still playing.
        if (!card) return;
        VoicePlayer::StopCharaIntroduce();
        // The card is made here from its master id and is not looked up among the player's own.
        CardDetailUI::OpenFromRewardCard(New<CardData>(card->CardId()), false, GetSceneObject());
    }

    void DoPreMove(Action<> onCompleted) override {
        VoicePlayer::StopCharaIntroduce();
        // Goes on at once when the background can stay; otherwise `onCompleted` is passed on with
        // the change of background.
        if (!ThreeDBackgroundScene::IsNeedRecreate()) return onCompleted();
        ThreeDBackgroundScene::SetType(ThreeDBackgroundType::HOME, true, std::move(onCompleted));
    }

    void DoUnitTest() override {}

    bool DoOnReleasedBackButtonUI() override {
        const bool cannotTap =
            Any(m_backButtonUIList, [](const Ref<UIButtonEvent>& back) { return back->CannotTapSelf(); });
        // One blocked back button refuses the press for all of them, and a running selection
        // refuses it too, so the scene is not left halfway through a choice.
        if (cannotTap || m_selectTask.IsPlaying()) return false;
        // Captures a copy of the way back, which still works if `DoOnDestroy` has emptied the
        // member by then.
        DoPreMove([back = m_onBack] { back(); });
        return true;
    }

    void DoOnDestroy() override {
        // Ends the record that the load took from the door or put there itself.
        IdolDetailDoor::door.Release();
        m_onBack = {};
        m_loader->Dispose();
        using enum AssetBundleUnloadGroup;
        for (const AssetBundleUnloadGroup group : {ENGINE_ANIMATION_TUTORIAL, CHARACTER_NAME, PREFIRST})
            AssetBundleUnloadGroupExt::UnloadAll(group);
    }

    // Shown in opposite modes: the first while browsing, the second while choosing the favourite.
    List<Ref<SceneNode>> m_detailBaseUIList, m_selectBaseUIList;
    List<Ref<UIButtonEvent>> m_backButtonUIList;
    Ref<Label> m_titleLabelUI;
    Ref<CharaInfoUIList> m_detailCharaInfoUIList, m_selectCharaInfoUIList;
    Ref<UIButtonEvent> m_randomSelectButtonUI, m_leftArrowUI, m_rightArrowUI;
    Ref<AbilityDialogUI> m_abilityDialogUI;
    Ref<MasterSkillDialogUI> m_masterSkillDialogUI;
    // Back is refused while this plays.
    SelectTask m_selectTask;
    /// The idols' pictures, which the scene lets go when it closes.
    Ref<CachableTextureLoader> m_loader;
    /// Seconds before a newly centred idol introduces herself, while the favourite is chosen.
    float m_voiceDelay = 0.5f;
    // The mode used when the scene starts without a record in its door.
    bool m_dummyIsSelectFavorite = false;

    // The idol in the middle, or the first of the list until the pager has reported one.
    Ptr<CharaData> m_charaData;
    PtrList<CharaData> m_charaList;
    // Whichever of the two pagers suits the mode; only this one is filled and turned by the
    // arrows.
    Ref<CharaInfoUIList> m_currentCharaInfoUIList;
    bool m_isSelectFavorite = false;
    Action<> m_onBack;
    /// The first frame after the load has passed.
    bool m_isCreated = false;
    OptionalRef<DebugPanelUI> m_debugPanelUI; ///< Nothing here fills it.
    /// The same presentation and first-cards dialog as `m_selectTask`'s, which plays them.
    SelectEffectTask m_selectEffectTask;
    Ref<InitCardUI> m_initCardUI;
    KELM_FIELDS(m_detailBaseUIList, m_selectBaseUIList, m_backButtonUIList, m_titleLabelUI,
                m_detailCharaInfoUIList, m_selectCharaInfoUIList, m_randomSelectButtonUI, m_leftArrowUI,
                m_rightArrowUI, m_abilityDialogUI, m_masterSkillDialogUI, m_selectTask, m_loader,
                m_voiceDelay, m_dummyIsSelectFavorite, m_debugPanelUI, m_selectEffectTask, m_initCardUI)
};
KELM_COMPONENT(IdolDetailScene)

} // namespace kelm::idol_detail
