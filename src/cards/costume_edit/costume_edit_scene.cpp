#include "doors/costume_edit_scene.h"

#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "app/system/local_system_scene.h"
#include "cards/costume_edit/costume_choice.h"
#include "cards/costume_edit/costume_sort_dialog.h"
#include "cards/costume_edit/setting_task.h"
#include "cards/costume_edit/total_info.h"
#include "cards/costume_edit/touch_manager.h"
#include "cards/costume_edit/visible_button.h"
#include "cards/costume_edit/zoom_ui.h"
#include "content/sound/se_player.h"
#include "content/sound/voice_player.h"
#include "core/kelm_tester.h"
#include "core/random_utils.h"
#include "core/scene/template_copies.h"
#include "core/selectable.h"
#include "core/sequence.h"
#include "core/task.h"
#include "doors/costume_save_scene.h"
#include "doors/deck_edit_scene.h"
#include "doors/idol_scene.h"
#include "doors/vr_communication_start.h"
#include "master/cards/card.h"
#include "master/cards/initial.h"
#include "master/texts/enum_string.h"
#include "master/texts/system_text.h"
#include "menu_kit/player_top/footer_ui.h"
#include "menu_kit/player_top/player_status_ui.h"
#include "model3d/background/three_d_background_scene.h"
#include "model3d/idol/gaze.h"
#include "model3d/idol/idol_model_ext.h"
#include "platform/assets/assets.h"
#include "platform/input/input.h"
#include "platform/render/particle_system.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/label.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"
#include "protocol/messages/card.h"
#include "ui/buttons/button_event.h"
#include "ui/buttons/sort_buttons.h"
#include "ui/buttons/tab_button_list.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/icons/costume_icon.h"
#include "ui/lists/simple_scroll.h"
#include "ui/popups/costume_detail.h"
#include "ui/popups/skill_details.h"
#include "ui/slides/slide_ui.h"
#include "ui/text/label_ext.h"
#include "userdata/managers/mng_card_data.h"
#include "userdata/managers/mng_chara_data.h"
#include "userdata/managers/mng_costume_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_lesson_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/requests/card_requests.h"

namespace kelm {

namespace costume_edit {
namespace {
/// Of the costume list, for the whole run; its filters are dropped at each load, its direction kept.
CostumeSortData sortData;
} // namespace
} // namespace costume_edit

KELM_SCREEN_CALL(CostumeEditDoor::loadAdditiveByFavoriteCharaData,
                 [](const Ref<SceneNode>& caller, const Ptr<CharaData>& chara, Action<> onBack) {
                     const Ptr<CardData> card = costume_edit::CreateFittingCard(*chara);
                     if (!card) return;
                     CostumeEditDoor::LoadAdditive(
                         true, true, COSTUME_TYPE::BODY,
                         Weak(caller, [caller](bool isActive) { caller->SetActive(isActive); }), card,
                         std::move(onBack));
                 });

namespace costume_edit {

/// A costume of the list, or the item that takes an accessory off (null). The row's button takes taps; the
/// button over the icon takes taps and long presses.
class CostumeItemUI : public ScrollItemBehaviour, public IUISimpleScrollItem<Ptr<CostumeData>> {
public:
    void mReleasedBaseUI(Action<> action) { m_baseUI->mReleased = std::move(action); }
    void mReleasedCostumeIconUI(Action<> action) { m_moveBaseUI->mReleased = std::move(action); }
    void mHoldCostumeIconUI(Action<> action) { m_moveBaseUI->mHold = std::move(action); }

    /// The chosen parts, which the list shares; the row draws with them at its next `UpdateDisp`.
    void SetSelectedCostumeList(const PtrList<CostumeData>* list) { m_selectedCostumeList = list; }
    void SetDisp(const Ptr<CostumeData>& data) override {
        m_data = data;
        UpdateDisp();
    }
    /// The item that takes a part off (null, or a costume of id 0) shows its panel, no icon, never the chosen
    /// frame, and takes no long press.
    void UpdateDisp() override {
        const bool isValid = IsValid(m_data);
        m_costumeIconUI->SetActive(isValid);
        m_removeBaseUI->SetActive(!isValid);
        m_moveBaseUI->SetIsLongPressIndicator(isValid);
        if (!isValid) return m_selectBaseUI->SetActive(false);
        m_costumeIconUI->SetDisp(m_data);
        const u32 id = m_data->Id();
        m_selectBaseUI->SetActive(m_selectedCostumeList &&
                                  Any(*m_selectedCostumeList, [&](const Ptr<CostumeData>& chosen) {
                                      return IsValid(chosen) && chosen->Id() == id;
                                  }));
    }

private:
    Ref<UIButtonEvent> m_baseUI, m_moveBaseUI;
    Ref<SceneNode> m_removeBaseUI, m_selectBaseUI;
    Ref<UICostumeIconWithExp> m_costumeIconUI;
    Ptr<CostumeData> m_data;
    const PtrList<CostumeData>* m_selectedCostumeList = nullptr;
    KELM_MORE_FIELDS(ScrollItemBehaviour, m_baseUI, m_moveBaseUI, m_removeBaseUI, m_selectBaseUI,
                     m_costumeIconUI)
};
KELM_COMPONENT(CostumeItemUI)

/// The scroll that the costume list runs on.
class CostumeScrollUI : public MultilineScrollUI<CostumeItemUI> {};

class CostumeListUI : public UISimpleScrollBase<CostumeItemUI, Ptr<CostumeData>, CostumeScrollUI> {
public:
    Action<Ptr<CostumeData>> mReleased, mHold;

    /// For the rows there are and those bound later; they draw with it when they are next drawn.
    void SetSelectedCostumeList(PtrList<CostumeData> list) { m_selectedCostumeList = std::move(list); }

protected:
    void OnInitializedItem(const Ref<CostumeItemUI>& cell, int, const Ptr<CostumeData>& data) override {
        cell->SetSelectedCostumeList(&m_selectedCostumeList);
        const Action<> release = Weak(this, [this, data] { mReleased(data); });
        cell->mReleasedBaseUI(release);
        cell->mReleasedCostumeIconUI(release);
        cell->mHoldCostumeIconUI(Weak(this, [this, data] { mHold(data); }));
    }
    void OnDestroy() override { mReleased = mHold = {}; }

private:
    PtrList<CostumeData> m_selectedCostumeList;
};
KELM_COMPONENT(CostumeListUI)

/// The sparkle where a part has just been put on.
class ChangeEffectPlayer : public CachableBehaviour {
public:
    /// Starts its systems afresh at `position`, in the world. The sparkle runs its course on its own and
    /// nothing waits for it, so `onCompleted` is never called.
    void Play(const Vec3& position, [[maybe_unused]] const Action<>& onCompleted) {
        Init();
        SetPosition(position);
        for (const Ref<ParticleSystem>& system : m_particleSystemList) {
            system->Stop();
            system->Clear();
            system->Play();
        }
    }

private:
    void Init() {
        if (std::exchange(m_isInit, true)) return;
        for (const Ref<ParticleSystem>& system : m_particleSystemList) system->Stop();
    }

    List<Ref<ParticleSystem>> m_particleSystemList;
    bool m_isInit = false;
    KELM_FIELDS(m_particleSystemList)
};
KELM_COMPONENT(ChangeEffectPlayer)

class CostumeEditScene : public MenuSceneBase {
public:
    KELM_NESTED_ENUM(State, TOP, ZOOM);
    /// One tab per costume kind.
    using UITabButtonList = kelm::UITabButtonList<COSTUME_TYPE>;

    /// From the start of the leave until the idol's model is gone: the frame counts the game as busy.
    static bool IsFinishing() { return m_isFinishing; }
    /// For the return to the title.
    static void Clear() { m_isFinishing = false; }

private:
    void DoAwake() override { ThreeDBackgroundScene::SetRootActive(false); }

    void DoLoadContent(Action<> onCompleted) override {
        m_skipButtonUI->SetActive(false);
        FadeManager::FadeIn();
        for (const Ref<SlideUIBase>& slide : {m_leftSlideUI, m_rightSlideUI}) {
            slide->ReadySlideIn();
            slide->PlaySlideIn(true);
        }
        sortData.ResetFilter();
        ThreeDBackgroundScene::SetRootActive(false);
        // The camera follows the touches that miss the widgets, of this screen and of the game's frame.
        LocalSystemScene::SetTouchGestureActive(true);
        LocalSystemScene::AddUICamera(m_canvasUI->GetCamera());
        m_touchManager->SetTouchGesture(LocalSystemScene::GetTouchGesture());
        m_baseUIList = {m_topBaseUI, m_zoomBaseUI};
        // The record stays in the door while the scene lives; opened by its type alone, the scene takes its
        // mode from the layout and a default record stands in.
        const bool hasData = CostumeEditDoor::door.HasData();
        const bool canMove = hasData ? CostumeEditDoor::door.Pending()->m_canMove : true;
        m_isFitting = hasData ? CostumeEditDoor::door.Pending()->m_isFitting : m_dummyIsFitting;
        if (!hasData) CostumeEditDoor::door.Put({});
        const CostumeEditSceneData& data = *CostumeEditDoor::door.Pending();
        m_prevCardData = data.m_cardData;
        const Ptr<CardData> source = data.m_cardData ? data.m_cardData : MngDeckData::CenterCardData();
        m_cardData = New<CardData>(source->Data());
        m_onBack = data.m_onBack;
        m_onUpdate = data.m_onUpdate;
        m_onSend = data.m_onSend ? data.m_onSend : [](const Action<>& next) { next(); };
        m_fittingTitleUI->SetActive(m_isFitting);
        m_defaultTitleUI->SetActive(!m_isFitting);
        m_vrButtonUI->SetActive(canMove);
        m_playerStatusUI->SetCanMove(canMove);
        m_footerUI->SetActive(canMove);
        m_vrCommunicationStartTask.emplace(m_vrModeSelectUI, m_vrReadyUI);
        m_list = OrderBy(FindAllAtCharaId(MngCostumeData::List(), m_cardData->CharaId()), &CostumeData::Id);
        m_selectedTabType.SetValueWithoutCallback(data.m_tabType);

        OnChangedSelectedState();
        OnChangedSelectedTabType();
        RegisterEvent();
        UpdateList();
        UpdateDisp();
        UpdateVisibleButtonUIDisp();
        RecreateIdolModel(m_cardData, Weak(this, [this, onCompleted] {
                              onCompleted();
                              m_isInitialized = true;
                          }));
    }

    void RegisterEvent() {
        m_backButtonUI->mReleased = Weak(this, [this] { OnReleasedBackButtonUI(); });
        m_tabButtonUIList.mCanRelease = Weak(this, [this] { return CanRelease(); });
        m_tabButtonUIList.mReleased() =
            Weak(this, [this](COSTUME_TYPE type) { m_selectedTabType.SetValueIfNotEqual(type); });
        m_selectedTabType.mChanged = Weak(this, [this] {
            OnChangedSelectedTabType();
            UpdateList();
            UpdateDisp();
        });
        m_costumeListUI->mReleased = Weak(this, &CostumeEditScene::OnReleasedCostumeIconUI);
        m_costumeListUI->mHold = Weak(this, [this](const Ptr<CostumeData>& costume) {
            CostumeDetailUI::OpenIfNotNull(costume, ToList(NotNull(m_dispLst)));
        });
        m_defaultButtonUI->mReleased = Weak(this, [this] {
            if (CanRelease())
                OpenOkCancel(DIALOG_TEXT_ID::COSTUME_EDIT_DEFAULT_SETTING_CHECK,
                             Weak(this, &CostumeEditScene::RestoreDefault));
        });
        m_decideButtonUI->mReleased = Weak(this, &CostumeEditScene::OnDecide);
        m_fittingDecideButtonUI->mReleased = Weak(this, &CostumeEditScene::OnFittingDecide);
        m_saveSetButtonUI->mReleased = Weak(this, [this] { MoveToCostumeSaveScene(false); });
        m_loadSetButtonUI->mReleased = Weak(this, [this] { MoveToCostumeSaveScene(true); });
        m_sortButtonUI->mReleased = Weak(this, [this] {
            m_sortDialogUI->Open(sortData, Weak(this, [this](const CostumeSortData& decided) {
                                     sortData.Set(decided);
                                     UpdateList();
                                     UpdateDisp();
                                 }));
        });
        m_zoomButtonUI->mReleased = Weak(this, [this] { m_selectedState.SetValueIfNotEqual(State::ZOOM); });
        m_vrButtonUI->mReleased = Weak(this, &CostumeEditScene::StartVrCommunication);
        m_zoomUI->SetReleasedBackButtonUI(
            Weak(this, [this] { m_selectedState.SetValueIfNotEqual(State::TOP); }));
        m_zoomUI->mReleasedCameraResetButtonUI = Weak(this, [this] { m_touchManager->ResetTranmsform(); });
        m_zoomUI->mReleasedTargetButtonUI = Weak(this, &CostumeEditScene::FollowBone);
        m_zoomUI->mReleasedThreeDOnlyButtonUI = Weak(this, [this] { m_isThreeDOnly.SetValue(true); });
        m_selectedState.mChanged = Weak(this, &CostumeEditScene::OnChangedSelectedState);
        for (const Ref<VisibleButtonUI>& button : m_visibleButtonUIList)
            button->mReleased = Weak(this, &CostumeEditScene::OnReleasedVisibleButtonUI);
        m_totalInfoUI->mReleasedOrHoldSkillIconUI(
            [](const Ptr<SkillMst>& skill) { SkillDetailUI::Open(skill, false); });
        m_isThreeDOnly.mChanged = Weak(this, &CostumeEditScene::OnChangedThreeDOnly);

        m_touchManager->mDoubleTap = Weak(this, [this] {
            if (!m_backButtonUI->CannotTapSelf()) m_isThreeDOnly.SetValue(!m_isThreeDOnly.Value());
        });
    }

    /// The wheel pinches, except over a list, which it scrolls. An automatic costume run taps an entry of the
    /// list at random each frame. Taken from all that she owns, a tap would put a part on as the kind of the
    /// tab shown (a dress as the back's accessory, say) and so write a wrong part into the card.
    void DoUpdate() override {
        if (!KelmTester::IsNotCostumeEdit() && m_isInitialized && !m_dispLst.empty())
            OnReleasedCostumeIconUI(ElementAtRandom(m_dispLst));
        const float notches = Input::WheelDelta();
        if (notches == 0 || UIDialog::IsOpenAny() || !m_isInitialized) return;
        if (const optional<Vec2> hover = Input::HoverPosition())
            if (const Ref<SceneObject> hit = Pointer::HitTest(*hover);
                hit && hit->GetComponentInParent<ScrollView>())
                return;
        m_touchManager->Pinch(notches * m_wheelPixels);
    }

    /// The camera centres on that bone of the idol, hidden or not, and follows it; `SizeOf`, or a bone that
    /// her rig lacks, follows nothing.
    void FollowBone(IdolBone::Type bone) {
        const Ref<IdolModel> idol = Idol();
        m_touchManager->SetTarget(bone != IdolBone::Type::SizeOf && idol
                                      ? Ref<SceneNode>(idol->GetBone(bone, true))
                                      : Ref<SceneNode>());
    }

    /// After each change or build of the model the camera's rig follows the model as it is now, from where
    /// it stands.
    void SetTargetPositionToSelf(const Ref<IdolModel>& idol) {
        m_trackingManager->SetTarget(idol ? idol->GetTransform() : Ref<Transform>());
        m_trackingManager->SetTargetPositionToSelf();
    }

    Ref<IdolModel> Idol() const { return m_creator ? m_creator->GetIdolModel() : Ref<IdolModel>(); }

    /// With only the idol on screen, a hint says how to bring the widgets back: in the full-screen view on
    /// its own bar, which stays on screen and lies sideways with the view. Either runs its course.
    void OnChangedThreeDOnly() {
        const bool isThreeDOnly = m_isThreeDOnly.Value();
        m_baseUIList[static_cast<size_t>(m_selectedState.Value())]->SetActive(!isThreeDOnly);
        SeTypeExt::Play(isThreeDOnly ? SeType::DECISION_01 : SeType::CANCEL_01);
        if (!isThreeDOnly) return;
        if (m_selectedState.Value() == State::ZOOM)
            m_zoomUI->OpenInfoBarUI(SYSTEM_TEXT_ID::HOME_DOUBLE_TAP_MESSAGE);
        else
            OpenInfoBarUI(SYSTEM_TEXT_ID::HOME_DOUBLE_TAP_MESSAGE);
    }

    /// Only while she stands finished: once her model has gone as the screen is left there is nothing to
    /// dress.
    bool CanRelease() const { return !m_isCreating && m_creator && m_totalInfoUI->IsNotCreating(); }

    void OnChangedSelectedState() {
        const State state = m_selectedState.Value();
        for (size_t index = 0; index < m_baseUIList.size(); ++index)
            m_baseUIList[index]->SetActive(index == static_cast<size_t>(state));
        m_touchManager->SetIsPortrait(state == State::ZOOM);
    }

    void OnChangedSelectedTabType() {
        m_tabButtonUIList.SetType(m_selectedTabType.Value());
        ResetSelected();
    }

    /// The chosen parts become what the card wears: body, head, face and back.
    void ResetSelected() { m_selectedCostumeList = m_cardData->CostumeList(); }

    void UpdateList() {
        m_dispLst = CostumeListFor(m_list, m_selectedTabType.Value(), sortData);
        m_costumeListUI->SetSelectedCostumeList(m_selectedCostumeList);
        m_costumeListUI->ClearAndCreate(m_dispLst);
    }

    void UpdateDisp() {
        const COSTUME_TYPE type = m_selectedTabType.Value();
        m_sortButtonUI->SetDisp(sortData);
        m_manualLabelUI->SetText(SYSTEM_TEXT_ID::COSTUME_EDIT_CAMERA_MANUAL);
        const Ptr<CostumeData> worn = m_cardData->GetCostumeData(type);
        const bool isWorn = worn && worn->Id() != 0;
        m_equippedIconUI->SetActive(isWorn);
        m_equippedBalloonUI->SetActive(isWorn);
        m_unsetBaseUI->SetActive(!isWorn);
        if (isWorn) {
            m_equippedIconUI->SetDisp(worn);
            m_equippedIconUI->mReleasedOrHold([worn] { CostumeDetailUI::Open(worn); });
            m_equippedNameUI->SetText(worn->CostumeName());
        } else {
            m_unsetIconUI->SetSpriteName(ToIconSpriteName(type));
        }
        m_costumeListUI->SetSelectedCostumeList(m_selectedCostumeList);
        m_costumeListUI->UpdateDisp();
        m_totalInfoUI->SetDisp(*m_cardData, m_selectedCostumeList);
        // The idol herself keeps no display flags: only a card can hide an accessory.
        m_uniqueBaseUI->SetActive(!m_isFitting);
        m_visibleBaseUI->SetActive(!m_isFitting);
        m_fittingBaseUI->SetActive(m_isFitting);
    }

    void UpdateVisibleButtonUIDisp() {
        for (const Ref<VisibleButtonUI>& button : m_visibleButtonUIList)
            button->SetDisp(m_cardData->IsVisibleCostume(button->CostumeType()));
    }

    /// Shows or hides one accessory on the card and on the model; the model keeps a part it does not wear.
    /// While she is being built anew there is no model yet: the build applies the card's flags when done.
    void OnReleasedVisibleButtonUI(COSTUME_TYPE type) {
        m_cardData->ToggleIsVisibleCostume(type);
        if (m_creator) IdolModelCreatorExt::SetVisiblityOfAccessory(*m_creator, type, *m_cardData);
        UpdateVisibleButtonUIDisp();
    }

    void OnReleasedCostumeIconUI(const Ptr<CostumeData>& costume) {
        if (!CanRelease()) return;
        const COSTUME_TYPE type = m_selectedTabType.Value();
        const u32 id = costume ? costume->Id() : 0;
        if (!m_cardData->IsSameCostume(type, id)) {
            m_cardData->SetCostume(type, id);
            m_isCreating = true;
            IdolModelCreatorExt::ChangeCostumeAtCostumeData(*m_creator, type, costume,
                                                            Weak(this, [this, type] {
                                                                m_isCreating = false;
                                                                OnModelChanged(type);
                                                            }));
        }
        m_selectedCostumeList.at(static_cast<size_t>(type) - 1) =
            id == 0 ? nullptr : FindAtCharaIdAndCostumeId(m_list, m_cardData->CharaId(), id);
        UpdateDisp();
    }

    /// What the card wears by its own row.
    void RestoreDefault() {
        ApplyDefaultCostumes(*m_cardData, *m_cardData->InitialMst());
        m_isCreating = true;
        IdolModelCreatorExt::ChangeCostumeAtCardData(*m_creator, m_cardData, Weak(this, [this] {
            m_isCreating = false;
            OnModelChanged();
            OnChangedSelectedTabType();
            UpdateList();
            UpdateDisp();
            OpenInfoBarUI(SYSTEM_TEXT_ID::COSTUME_EDIT_COMPLETE_DEFAULT_SETTING);
        }));
    }

    /// After a part has been put on or taken off: the sparkle at the bone of the part that `changed` names,
    /// if any, and then the assets that the old parts leave unused go.
    void OnModelChanged(optional<COSTUME_TYPE> changed = std::nullopt) {
        const Ref<IdolModel> idol = Idol();
        SetTargetPositionToSelf(idol);
        // Where the part sits, before her eyes and the hidden accessories move anything.
        const optional<Vec3> bonePosition =
            changed ? optional(IdolModelExt::GetBonePosition(*idol, *changed, true)) : std::nullopt;
        SetupIdolModel(*idol);
        SetVisiblityOfAccessorys();
        if (bonePosition) {
            SeTypeExt::Play(SeType::EQUIP_SET);
            m_changeEffectUI->Play(*bonePosition, {});
        }
        Assets::UnloadUnused();
    }

    /// Each accessory shown or hidden as the card says.
    void SetVisiblityOfAccessorys() {
        for (const COSTUME_TYPE part : {COSTUME_TYPE::HEAD, COSTUME_TYPE::FACE, COSTUME_TYPE::BACK})
            IdolModelCreatorExt::SetVisiblityOfAccessory(*m_creator, part, *m_cardData);
    }

    /// Her motions at the menus' pace whatever the game's time, and her eyes on the camera at once.
    void SetupIdolModel(IdolModel& idol) {
        idol.SetIsIgnoreTimeScale(true);
        SetupGazeController(idol);
    }

    void SetupGazeController(IdolModel& idol) {
        if (const Ptr<GazeController>& gaze = idol.GazeController()) {
            gaze->SetTarget(m_gazeObject);
            gaze->SetLerpRate(1);
            gaze->SetGaze(true);
        }
    }

    /// Builds her anew for `card`, which becomes the working card: the model manager that there is goes, and
    /// a new one is made from the template. Every accessory is put on, and the hidden ones hidden after, so
    /// that a switch can show one again.
    void RecreateIdolModel(const Ptr<CardData>& card, Action<> onCompleted) {
        m_isRecreate = true;
        m_isCreating = true;
        m_cardData = card;
        SingleTaskWithLog task;
        if (const Ref<IdolModelManager> old = m_idolModelMng)
            task.Add("IdolModelManager を破棄", Weak(this, [this, old](Action<> next) {
                         old->Dispose(Weak(this, [this] { m_idolModelMng = nullptr; }), next);
                     }));
        task.Add("IdolModelManager を作成", Weak(this, &CostumeEditScene::CreateIdolModelManager));
        task.Play("IdolModelManagerを再作成", std::move(onCompleted));
    }

    void CreateIdolModelManager(Action<> next) {
        m_idolModelMng = KelmUtils::CreateChild(m_threeDRoot, m_idolModelMngTemplate);
        m_idolModelMng->SetActive(true);
        const Action<Ref<IdolModel>> onBuilt = Weak(this, [this](const Ref<IdolModel>& idol) {
            SetTargetPositionToSelf(idol);
            idol->SetIsIgnoreTimeScale(true);
            idol->SetLocalPositionX(0);
            idol->ResetSpringBones();
            SetupGazeController(*idol);
        });
        IdolModelManagerExt::CreateForMenuScene(*m_idolModelMng, *m_cardData, false,
                                                Weak(this,
                                                     [this, next] {
                                                         m_isCreating = false;
                                                         m_creator = m_idolModelMng->GetCreator();
                                                         SetVisiblityOfAccessorys();
                                                         m_isRecreate = false;
                                                         next();
                                                     }),
                                                onBuilt);
    }

    /// The idol's sets, fetched first. Saving keeps what she wears now; loading dresses the card, which the
    /// model then follows.
    void MoveToCostumeSaveScene(bool isLoad) {
        if (MngLessonData::IsSuspend()) return OpenOk(DIALOG_TEXT_ID::COSTUME_EDIT_SUSPEND);
        Protocol::SendGetCostumeSetList(
            m_cardData->CharaId(), Weak(this, [this, isLoad](PtrList<CostumeSetData> sets) {
                // The sets cover this screen, which stays shown beneath them.
                CostumeSaveDoor::LoadAdditive(
                    {isLoad, m_isFitting, m_cardData, std::move(sets),
                     [] { SceneTypeExt::Unload(SceneType::CostumeSaveScene); }, Weak(this, [this] {
                         m_onSend(Weak(this, &CostumeEditScene::OnDecideInCostumeSaveScene));
                     })});
            }));
    }

    /// The card as the sets left it becomes the baseline, and she is built anew in it.
    void OnDecideInCostumeSaveScene() {
        SceneTypeExt::Unload(SceneType::CostumeSaveScene);
        const Ptr<CardData> source = m_isFitting ? m_cardData : MngCardData::Find(m_cardData->UniqId());
        m_prevCardData = source;
        RecreateIdolModel(New<CardData>(source->Data()), [] {});
        if (m_onUpdate) m_onUpdate(m_cardData);
        ResetSelected();
        UpdateList();
        UpdateDisp();
        UpdateVisibleButtonUIDisp();
    }

    /// The card's dressing waits for a course that is suspended.
    void OnDecide() {
        if (MngLessonData::IsSuspend()) return OpenOk(DIALOG_TEXT_ID::COSTUME_EDIT_SUSPEND);
        m_settingTask.Play(m_cardData, Weak(this, &CostumeEditScene::OnDecided));
    }

    /// What the idol herself wears does not wait for a course.
    void OnFittingDecide() {
        m_charaCostumeSettingTask.Play(m_cardData, Weak(this, &CostumeEditScene::OnDecided));
    }

    /// The favourite idol stands in the menus' 3D background, which is built anew once her own clothes
    /// change.
    void RecreateBackgroundIfFavourite() const {
        if (m_isFitting && m_cardData->CharaId() == MngPlayerData::FavoriteCharaId())
            ThreeDBackgroundScene::Recreate();
    }

    /// She thanks the player and changes with a motion on the way out.
    void OnDecided() {
        m_backButtonUI->SetColliderEnabled(false);
        m_isPlayMotion = true;
        RecreateBackgroundIfFavourite();
        m_changeVoicePlayer =
            VoiceGroupTypeExt::PlayAtRandom(VoiceGroupType::CHANGECOS, m_cardData->CharaId());
        if (m_onUpdate) m_onUpdate(m_cardData);
        m_onSend(Weak(this, [this] { Leave([] { IdolDoor::door.LoadByType(); }); }));
    }

    /// She talks to the player in VR, in the outfit being tried; the scene and her model are hidden
    /// meanwhile, and the menu background that the VR scene brings back on leaving is hidden again.
    void StartVrCommunication() {
        m_vrCommunicationStartTask->Play(GetSceneObject(), m_cardData, nullptr,
                                         Weak(this,
                                              [this](bool isActive) {
                                                  m_threeDRoot->SetActive(isActive);
                                                  GetSceneObject()->SetActive(isActive);
                                              }),
                                         [] { ThreeDBackgroundScene::SetRootActive(false); });
    }

    /// Through `DoPreMove`, then the caller's way back, or `fallback` when it gave none.
    void Leave(Action<> fallback) {
        DoPreMove(Weak(this, [this, fallback] {
            const Action<> back = std::exchange(m_onBack, {});
            back ? back() : fallback();
        }));
    }

    /// Every way out, by back, a decision or the header and footer. After a decision she changes with a
    /// motion, which the skip button ends; then the model and its bundles go. The game counts as busy from
    /// the start until the model is gone; the skip button sits over the busy sheet.
    void DoPreMove(Action<> onCompleted) override {
        m_isFinishing = true;
        SingleTaskWithLog task;
        if (m_isPlayMotion)
            // The skip and the motion's end share the step's `next`, which ends it at the first call only.
            task.Add("着替えモーション再生", Weak(this, [this](Action<> next) {
                         m_skipButtonUI->SetActive(true);
                         m_skipButtonUI->mReleased = next;
                         const Ref<IdolModel> idol = Idol();
                         if (idol->GazeController()) idol->GazeController()->SetGaze(false);
                         m_creator->PlayDressUpMotion(next);
                     }));
        task.Add("スキップボタン非表示", Weak(this, [this](Action<> next) {
                     if (m_changeVoicePlayer) std::exchange(m_changeVoicePlayer, std::nullopt)->Stop();
                     m_skipButtonUI->mReleased = {};
                     m_skipButtonUI->SetActive(false);
                     next();
                 }));
        task.Add("アセットバンドル開放",
                 Weak(this, [this](Action<> next) { m_idolModelMng->UnloadAssetBundle(next); }));
        task.Add("削除", Weak(this, [this](Action<> next) {
                     m_idolModelMng->DestroySceneObject();
                     m_idolModelMng = nullptr;
                     next();
                     m_isFinishing = false;
                 }));
        m_leftSlideUI->PlaySlideOut();
        m_rightSlideUI->PlaySlideOut(
            [task, onCompleted]() mutable { task.Play("IdolModelManager を削除", onCompleted); });
    }

    bool IsChanged() const { return m_prevCardData && !m_prevCardData->IsSameCostumeAll(*m_cardData); }

    /// Without a way back from the caller, back leads to the unit's edit. The back key leaves from the
    /// close-up view too; only the view's own back button returns to the top.
    bool DoOnReleasedBackButtonUI() override {
        if (m_backButtonUI->CannotTapSelf()) return false;
        const Action<> leave = Weak(this, [this] {
            m_backButtonUI->SetColliderEnabled(false);
            Leave([] { DeckEditDoor::door.Load({}); });
        });
        if (!IsChanged()) {
            leave();
            return true;
        }
        OpenOkCancel(DIALOG_TEXT_ID::COSTUME_EDIT_BACK_CHECK, leave);
        return false;
    }

    void DoOnDestroy() override {
        CostumeEditDoor::door.Release();
        m_onBack = {};
        m_onUpdate = {};
        m_onSend = {};
        m_selectedTabType.Dispose();
        m_selectedState.Dispose();
        m_isThreeDOnly.Dispose();
        LocalSystemScene::RemoveUICamera(m_canvasUI->GetCamera());
        LocalSystemScene::SetTouchGestureActive(false);
        ThreeDBackgroundScene::SetRootActive(true);
    }

    Ref<UIButtonEvent> m_backButtonUI, m_skipButtonUI;
    /// The list's side and the buttons' side of the top panel.
    Ref<SlideUIBase> m_leftSlideUI, m_rightSlideUI;
    Ref<SceneNode> m_defaultTitleUI, m_fittingTitleUI;
    UITabButtonList m_tabButtonUIList;
    Ref<CostumeListUI> m_costumeListUI;
    Ref<UICostumeIconWithExp> m_equippedIconUI;
    /// The worn costume's name under its caption, shown with the icon.
    Ref<SceneNode> m_equippedBalloonUI;
    Ref<Label> m_equippedNameUI;
    Ref<SceneNode> m_unsetBaseUI;
    Ref<Sprite> m_unsetIconUI;
    Ref<Label> m_manualLabelUI;
    Ref<UIButtonEvent> m_defaultButtonUI, m_decideButtonUI, m_fittingDecideButtonUI, m_zoomButtonUI;
    /// The panels of a card's dressing and of the idol's own: one is shown, by the mode.
    Ref<SceneNode> m_uniqueBaseUI, m_fittingBaseUI;
    Ref<ZoomUI> m_zoomUI;
    Ref<UIButtonEvent> m_saveSetButtonUI, m_loadSetButtonUI, m_vrButtonUI;
    /// The VR start's two dialogs.
    Ref<SceneNode> m_vrModeSelectUI, m_vrReadyUI;
    Ref<SceneNode> m_uiRootUI, m_topBaseUI, m_zoomBaseUI;
    /// The panel of each `State`, by its value.
    List<Ref<SceneNode>> m_baseUIList;
    Ref<TotalInfoUI> m_totalInfoUI;
    Ref<SortButtonUI> m_sortButtonUI;
    /// The way to other menus, shown only when the caller lets the player leave through it.
    Ref<SimplePlayerStatusUI> m_playerStatusUI;
    Ref<FooterUI> m_footerUI;
    Ref<CostumeSortDialogUI> m_sortDialogUI;
    /// The accessory display switches, and the panel that holds them.
    List<Ref<VisibleButtonUI>> m_visibleButtonUIList;
    Ref<SceneNode> m_visibleBaseUI;
    Ref<ChangeEffectPlayer> m_changeEffectUI;
    /// What her eyes follow.
    Ref<Transform> m_gazeObject;
    /// Carries the camera's rig after the model.
    Ref<TrackingManager> m_trackingManager;
    /// Where her model stands, and the model manager that each build copies there.
    Ref<SceneNode> m_threeDRoot;
    Ref<IdolModelManager> m_idolModelMngTemplate;
    Ref<TouchManager> m_touchManager;
    Ref<Canvas> m_canvasUI;
    bool m_dummyIsFitting = false;
    /// How far the fingers of a pinch move for one notch of the wheel, in pixels.
    float m_wheelPixels = 20;

    Ptr<CardData> m_cardData, m_prevCardData;
    PtrList<CostumeData> m_list, m_dispLst, m_selectedCostumeList;
    Selectable<COSTUME_TYPE> m_selectedTabType{COSTUME_TYPE::BODY};
    Selectable<State> m_selectedState{State::TOP};
    Selectable<bool> m_isThreeDOnly{false};
    bool m_isFitting = false, m_isCreating = false, m_isInitialized = false;
    /// While the whole model is being built anew.
    bool m_isRecreate = false;
    /// After a decision she changes with a motion when the scene is left.
    bool m_isPlayMotion = false;
    optional<SoundController> m_changeVoicePlayer;
    Ref<IdolModelManager> m_idolModelMng;
    Ref<IdolModelCreator> m_creator;
    Action<> m_onBack;
    Action<Ptr<CardData>> m_onUpdate;
    Action<Action<>> m_onSend;
    SettingTask m_settingTask;
    CharaCostumeSettingTask m_charaCostumeSettingTask;
    optional<VrCommunicationStart> m_vrCommunicationStartTask;
    static inline bool m_isFinishing = false;
    KELM_FIELDS(m_backButtonUI, m_skipButtonUI, m_leftSlideUI, m_rightSlideUI, m_defaultTitleUI,
                m_fittingTitleUI, m_tabButtonUIList, m_costumeListUI, m_equippedIconUI, m_equippedBalloonUI,
                m_equippedNameUI, m_unsetBaseUI, m_unsetIconUI, m_manualLabelUI, m_defaultButtonUI,
                m_decideButtonUI, m_fittingDecideButtonUI, m_uniqueBaseUI, m_fittingBaseUI, m_zoomButtonUI,
                m_zoomUI, m_uiRootUI, m_topBaseUI, m_zoomBaseUI, m_changeEffectUI, m_gazeObject,
                m_trackingManager, m_threeDRoot, m_idolModelMngTemplate, m_touchManager, m_canvasUI,
                m_dummyIsFitting, m_wheelPixels, m_saveSetButtonUI, m_loadSetButtonUI, m_vrButtonUI,
                m_vrModeSelectUI, m_vrReadyUI, m_totalInfoUI, m_visibleButtonUIList, m_visibleBaseUI,
                m_sortButtonUI, m_sortDialogUI, m_playerStatusUI, m_footerUI)
};
KELM_COMPONENT(CostumeEditScene)

} // namespace costume_edit

KELM_SCENE_STATE(CostumeEditScene, .clear = costume_edit::CostumeEditScene::Clear,
                 .isLoading = costume_edit::CostumeEditScene::IsFinishing);
} // namespace kelm
