#include "doors/idol_sphere_scene.h"

#include "app/scene_base.h"
#include "cards/idol_sphere/panel_detail_ui.h"
#include "cards/idol_sphere/sphere_board_ui.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "content/sound/se_player.h"
#include "content/sound/voice_player.h"
#include "core/kelm_tester.h"
#include "core/task.h"
#include "doors/idol_scene.h"
#include "master/cards/card.h"
#include "master/texts/system_text.h"
#include "platform/widgets/label.h"
#include "platform/widgets/sprite.h"
#include "ui/buttons/button_event.h"
#include "ui/buttons/button_lock.h"
#include "ui/dialogs/info_bar.h"
#include "ui/dialogs/ok_dialog.h"
#include "ui/effects/animation_players.h"
#include "ui/effects/awake_effect.h"
#include "ui/images/card_image.h"
#include "ui/layout/page_header.h"
#include "ui/popups/card_detail.h"
#include "ui/text/label_ext.h"
#include "ui/tutorial/tutorial_highlight_ui.h"
#include "ui/tutorial/tutorial_message.h"
#include "userdata/cards/card_data.h"
#include "userdata/items/currency_data.h"
#include "userdata/managers/mng_costume_data.h"
#include "userdata/managers/mng_currency_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_panel_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/managers/mng_tutorial_flag.h"

namespace kelm::idol_sphere {

/// One opening of a panel: the checks, the request, the animation or the awakening, and the message. The
/// chain is built on the first release and played again for each one after it.
class PanelReleaseTask {
public:
    Ref<AwakeEffect> m_awakeEffect;
    Ref<AnimePlayer> m_releaseAnim;
    /// The panel's face inside the release animation.
    Ref<PanelUI> m_releasePanelUI;
    /// Seconds from the start of the release animation to its sound.
    float m_releasePanelSeDelay = 0;

    /// Sets up this release and plays the chain; its steps go with `owner`. `onSended` runs once the server
    /// has opened the panel, with the chain's next step; `onUpdate` when the card's look must be shown anew.
    void Play(const Object* owner, bool isTutorial, Ptr<CardData> card, Ptr<SpherePanelMst> panel,
              bool canReach, bool isAwake, Action<Action<>> onSended, Action<> onUpdate,
              Action<> onCompleted) {
        m_isTutorial = isTutorial;
        m_card = std::move(card);
        m_panel = std::move(panel);
        m_canReach = canReach;
        m_isAwake = isAwake;
        m_onSended = std::move(onSended);
        m_onUpdate = std::move(onUpdate);
        m_isPositionMax =
            m_panel->PanelType() == PANEL_TYPE::POSITION_LEVEL_UP && m_card->IsBestPositionLevelMax();
        m_oldCard = nullptr;
        if (!m_task) Build(owner);
        m_task->Play(std::move(onCompleted));
    }

private:
    void Build(const Object* owner) {
        m_task.emplace();
        m_task->Add(Weak(owner, [this](Action<> next) {
            // The automatic tutorial run releases what it is shown.
            if (KelmTester::IsTutorial()) return next();
            if (!m_canReach) return InfoBarUI::Open(SYSTEM_TEXT_ID::IDOL_SPHERE_NOT_RELEASED_PREVIOUS_PANEL);
            for (const ReleaseCondition& condition : IdolSphereTask::CalcConditionList(*m_panel, *m_card))
                if (!condition.IsMeet) return InfoBarUI::Open(condition.NotMeetText);
            OpenOkCancel2(m_isPositionMax ? DIALOG_TEXT_ID::IDOL_SPHERE_RELEASE_CHECK_POSITION_LEVEL_MAX
                                          : DIALOG_TEXT_ID::IDOL_SPHERE_RELEASE_CHECK,
                          next);
        }));
        m_task->Add(Weak(owner, [this, owner](Action<> next) {
            m_oldCard = New<CardData>(*m_card);
            MngPanelData::SendPanelRelease(
                static_cast<i64>(m_card->UniqId()), m_panel->PanelId(), Weak(owner, [this, next] {
                    if (const Action<Action<>> sended = std::exchange(m_onSended, {})) return sended(next);
                    next();
                }));
        }));
        m_task->Add([](Action<> next) {
            MngTutorialFlag::ClearTutorialFlagIfOffline(TUTORIAL_FLAG::IDOL_SPHERE_PLAY);
            next();
        });
        m_task->Add(Weak(owner, [this](Action<> next) {
            VoicePlayer::Stop();
            if (m_isAwake) return m_awakeEffect->Play(m_card, m_onUpdate, next);
            m_onUpdate();
            m_releasePanelUI->SetDisp(m_card, *m_panel);
            const auto isEnded = New<bool>(false);
            const auto sound = New<SoundController>();
            SeTypeExt::PlayDelayIf(
                SeType::RELEASE_PANEL, m_releasePanelSeDelay, [isEnded] { return !*isEnded; },
                [sound](SoundController playing) { *sound = std::move(playing); });
            m_releaseAnim->Play([isEnded, sound, next] {
                *isEnded = true;
                sound->Stop();
                next();
            });
        }));
        m_task->Add([](Action<> next) { MngCostumeData::OpenNewCostumeUI(next); });
        m_task->Add(Weak(owner, [this](Action<> next) {
            const string message = ReleaseCompleteMessage(*m_panel, *m_card, *m_oldCard, m_isPositionMax);
            if (!m_isTutorial) (m_isAwake ? m_awakeningVoice : m_openVoice).Play(m_card->CharaId());
            InfoBarUI::Open(message);
            next();
        }));
    }

    bool m_isTutorial = false;
    Ptr<CardData> m_card;
    /// The card as it was just before the request, for the completion message.
    Ptr<CardData> m_oldCard;
    Ptr<SpherePanelMst> m_panel;
    /// Whether the panel's place on the board can be reached from the opened panels.
    bool m_canReach = false;
    bool m_isAwake = false;
    /// A position panel on a card whose best position is already at its top level.
    bool m_isPositionMax = false;
    Action<Action<>> m_onSended;
    Action<> m_onUpdate;
    optional<SingleTaskReusable> m_task;
    RandomCharaVoicePlayer m_openVoice{VoiceGroupType::SPHEREOPEN};
    RandomCharaVoicePlayer m_awakeningVoice{VoiceGroupType::AWAKENING};

    KELM_FIELDS(m_awakeEffect, m_releaseAnim, m_releasePanelUI, m_releasePanelSeDelay)
};

/// One card's board, with the player's coins and stars and the card itself above it.
class IdolSphereScene : public MenuSceneBase {
public:
    /// Where the tutorial stands: the player leaves only once the server has opened a panel.
    enum class TutorialState { RELEASE_BEFORE = 0, RELEASE_AFTER = 1 };

private:
    void DoLoadContent(Action<> onCompleted) override {
        // The record stays in the door until the scene is destroyed; started by its type alone, the scene
        // leaves an empty one there.
        if (!IdolSphereDoor::door.HasData()) IdolSphereDoor::door.Put({});
        IdolSphereSceneData data = *IdolSphereDoor::door.Pending();
        m_card = data.m_targetCardData ? data.m_targetCardData : MngDeckData::CenterCardData();
        m_onBack = std::move(data.m_onBack);
        m_onChange = std::move(data.m_onChange);
        m_isTutorial = MngTutorialFlag::IsNotEnded(TUTORIAL_FLAG::IDOL_SPHERE_PLAY);
        m_backButtonUI->mReleased(Weak(this, [this] { OnReleasedBackButtonUI(); }));
        m_cardDetailButtonUI->mReleased =
            Weak(this, [this] { CardDetailUI::OpenFromCardData2(m_card, {}, this, false, true); });
        m_sphereBoardUI->mReleasedPanelUI = Weak(this, &IdolSphereScene::OnReleasedPanelUI);
        UpdateDisp();
        m_sphereBoardUI->Init(m_isTutorial, m_card->CardMst()->SphereId(), m_card);
        if (m_isTutorial)
            PlayTutorial(TUTORIAL_TEXT_ID::IDOL_SPHERE_101, Weak(this, [this] {
                             if (const Ref<SpherePanelUI> target = m_sphereBoardUI->TutorialTargetPanelUI()) {
                                 m_highlightUI =
                                     TutorialHighlightUI::Play(target->PanelBody(), TUTORIAL_DEPTH);
                                 m_highlightUI->GetSceneObject()->SetParent(GetSceneObject());
                             }
                             if (KelmTester::IsTutorial()) OpenFirstPanel();
                         }));
        onCompleted();
    }

    void DoUnitTest() override {}

    /// The automatic tutorial run's tap: the first panel of the card's board, in the table's order.
    void OpenFirstPanel() {
        const SpherePanelTable::Rows rows =
            SpherePanelTable::FindAllAtSphereId(m_card->CardMst()->SphereId());
        if (!rows.empty()) OnReleasedPanelUI(rows[0]->PanelId());
    }

    /// Three messages from `first` on, then `onClosed`; they run on their own while the scene takes taps.
    static void PlayTutorial(TUTORIAL_TEXT_ID first, Action<> onClosed) {
        TutorialMessageTask task;
        for (int i = 0; i < 3; ++i) task.Add(static_cast<TUTORIAL_TEXT_ID>(static_cast<int>(first) + i));
        task.Play(std::move(onClosed));
    }

    void StopHighlight() {
        if (m_highlightUI) m_highlightUI->Stop();
    }

    bool DoOnReleasedBackButtonUI() override {
        if (m_backButtonUI->CannotTapSelf()) return false;
        VoicePlayer::Stop();
        DoPreMove(Weak(this, [this] {
            if (const Action<> back = m_onBack) return back();
            IdolDoor::door.LoadByType();
        }));
        return true;
    }

    void DoOnDestroy() override {
        IdolSphereDoor::door.Release();
        m_onBack = m_onChange = {};
        AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::ENGINE_ANIMATION_IDOL_SPHERE);
        AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::CHARACTER_AWAKE);
    }

    void UpdateDisp() {
        SetLocked(m_backButtonUI->GetComponent<UIButtonEvent>(),
                  m_isTutorial && m_tutorialState == TutorialState::RELEASE_BEFORE);
        SetLocked(m_cardDetailButtonUI, m_isTutorial);
        m_coinLabelUI->SetText(MngCurrencyData::Free());
        const Ptr<StarData> stars = MngPlayerData::StarData();
        m_vocalStarLabelUI->SetText(stars->VocalStar());
        m_danceStarLabelUI->SetText(stars->DanceStar());
        m_styleStarLabelUI->SetText(stars->StyleStar());
        m_nameLabelUI->SetText(m_card->CardName());
        m_cardImageUI->SetDispRimless(m_card, Weak(this, [this] {
                                          m_cardImageUI->SetUvRectX(
                                              m_card->Mst()->GetImageOffsetFloat(m_card->IsAwaked()));
                                      }));
    }

    void OnReleasedPanelUI(u32 panelId) {
        const Ptr<SpherePanelMst> row = SpherePanelExtensions::FindAtPanelIdAndSphereId(
            SpherePanelTable::List(), panelId, m_card->CardMst()->SphereId());
        m_panelDetailUI->mReleasedReleaseButtonUI = Weak(this, &IdolSphereScene::OnReleasedReleaseButtonUI);
        m_panelDetailUI->mReleasedArrowButtonUI = Weak(this, [this](const Ptr<SpherePanelMst>& row) {
            if (const Ref<SpherePanelUI> cell = m_sphereBoardUI->FindAtPanelId(row->PanelId()))
                m_sphereBoardUI->FocusBySelectedPanelUI(cell);
        });
        m_panelDetailUI->Open(m_isTutorial, m_card, panelId, Weak(this, [this, row] {
                                  if (KelmTester::IsTutorial() && row) OnReleasedReleaseButtonUI(row);
                              }));
        StopHighlight();
    }

    /// `row` is what the detail shows: none for a panel id that the card's sphere does not have.
    void OnReleasedReleaseButtonUI(const Ptr<SpherePanelMst>& row) {
        if (!row) return;
        const Ref<SpherePanelUI> cell = m_sphereBoardUI->FindAtPanelId(row->PanelId());
        const bool isAwake = m_isForceAwake || row->PanelType() == PANEL_TYPE::AWAKE;
        const Action<Action<>> onSended = Weak(this, [this, cell, isAwake](Action<> next) {
            if (cell && !isAwake) cell->GetSceneObject()->SetActive(false);
            m_tutorialState = TutorialState::RELEASE_AFTER;
            m_sphereBoardUI->UpdateDisp(*m_card);
            m_panelDetailUI->Close(next);
            if (m_onChange) m_onChange();
        });
        m_panelReleaseTask.Play(this, m_isTutorial, m_card, row,
                                m_sphereBoardUI->CanReleasePanelById(row->PanelId()), isAwake, onSended,
                                Weak(this, &IdolSphereScene::UpdateDisp), Keep(this, [this, cell, isAwake] {
                                    if (cell) {
                                        if (!isAwake) cell->GetSceneObject()->SetActive(true);
                                        cell->PlayReleaseEffect();
                                    }
                                    if (m_isTutorial)
                                        PlayTutorial(TUTORIAL_TEXT_ID::IDOL_SPHERE_201, Weak(this, [this] {
                                                         m_highlightUI = TutorialHighlightUI::Play(
                                                             m_backButtonUI->GetParent(), TUTORIAL_DEPTH);
                                                         m_backButtonTapIconUI->SetActive(true);
                                                         if (KelmTester::IsTutorial())
                                                             DoOnReleasedBackButtonUI();
                                                     }));
                                }));
    }

    Ref<UIPageBackButton> m_backButtonUI;
    Ref<TutorialTapIconUI> m_backButtonTapIconUI;
    Ref<SphereBoardUI> m_sphereBoardUI;
    Ref<Label> m_coinLabelUI, m_vocalStarLabelUI, m_danceStarLabelUI, m_styleStarLabelUI, m_nameLabelUI;
    Ref<UICardImage> m_cardImageUI;
    Ref<UIButtonEvent> m_cardDetailButtonUI;
    Ref<PanelDetailUI> m_panelDetailUI;
    PanelReleaseTask m_panelReleaseTask;
    /// Plays the awakening for every panel; for looking at it.
    bool m_isForceAwake = false;

    Ptr<CardData> m_card;
    Action<> m_onBack, m_onChange;
    bool m_isTutorial = false;
    TutorialState m_tutorialState = TutorialState::RELEASE_BEFORE;
    Ref<TutorialHighlightUI> m_highlightUI;
    static constexpr int TUTORIAL_DEPTH = 13;

    KELM_FIELDS(m_backButtonUI, m_backButtonTapIconUI, m_sphereBoardUI, m_coinLabelUI, m_vocalStarLabelUI,
                m_danceStarLabelUI, m_styleStarLabelUI, m_nameLabelUI, m_cardImageUI, m_cardDetailButtonUI,
                m_panelDetailUI, m_panelReleaseTask, m_isForceAwake)
};
KELM_COMPONENT(IdolSphereScene)

} // namespace kelm::idol_sphere
