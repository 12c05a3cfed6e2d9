#include "doors/live_vs_scene.h"

#include "app/frame/fade_manager.h"
#include "app/frame/scene_base.h"
#include "app/frame/scene_loader.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "content/bundles/loader.h"
#include "content/sound/se_player.h"
#include "core/kelm_tester.h"
#include "core/random_utils.h"
#include "core/task.h"
#include "live/kit/versus/master_skill_ticker_ui.h"
#include "live/kit/versus/side_slide_ui.h"
#include "platform/render/texture.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "ui/buttons/button_event.h"
#include "ui/effects/animation_players.h"
#include "ui/idols/idol_face_ui.h"
#include "userdata/cards/master_skill_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/quests/rival_data.h"

namespace kelm {

namespace {

/// For a scene that is started on its own.
LiveVsSceneData StandByData() {
    const RivalUnitData rival(RivalUnitTable::First());
    const auto cards = MngDeckData::MainDeckData()->CardList();
    PtrList<MasterSkillData> skills;
    for (const auto& card : cards) {
        if (!card) continue;
        const u32 skillId = ElementAtRandom(MasterSkillTable::List())->MasterSkillId;
        skills.push_back(New<MasterSkillData>(MasterSkillDataP{skillId, card->CharaId(), 1}));
    }
    return {.masterSkills = skills,
            .mine{MngPlayerData::Name(), {cards.begin(), cards.end()}},
            .rival{rival.RivalUnitName(), {rival.CharaList().begin(), rival.CharaList().end()}}};
}

} // namespace

void LiveVsScene::LoadWithFade(LiveVsSceneData data) {
    FadeManager::FadeOut([data] { Load(data); });
}

namespace versus {

class UnitInfoUI : public Component {
public:
    /// Calls back when the large picture is there.
    void SetDisp(const LiveVsSceneData::Side& side, Action<> onCompleted) {
        m_nameLabelUI->SetText(side.name);
        // A small unit fills the faces from the end.
        const int missing = m_faces.Count() - side.cards.Count();
        for (int i = 0; i < m_faces.Count(); ++i) {
            const Ptr<ICardData> card = ElementAtOrDefault(side.cards, i - missing);
            m_faces[i]->SetActive(bool(card));
            if (card) m_faces[i]->SetDisp(card->CharaId());
        }
        ShowRecord(side.record);

        const Ptr<ICardData> centre = side.centre ? side.centre : ElementAtOrDefault(side.cards, 0);
        if (!centre) return onCompleted();
        Loader::Load<Texture>(
            this, fmt::format("Textures/Character/Live/live_idol_face_{:03}.png", centre->CharaId()),
            Weak(this, [this, onCompleted](const Ptr<Texture>& texture) {
                m_imageUI->SetTexture(texture);
                onCompleted();
            }));
    }

private:
    void ShowRecord(const Ptr<MultiBattleData>& record) {
        m_battleInfoUI->SetActive(bool(record));
        if (!record) return;
        m_battleMultiWinUI->SetText(record->Win());
        m_battleRankUI->SetText(record->Rank());
        m_battlePointUI->SetText(record->Point());
    }

    Ref<Picture> m_imageUI;
    Ref<Label> m_nameLabelUI;
    List<Ref<IdolFaceUI>> m_faces;
    Ref<SceneObject> m_battleInfoUI;
    Ref<Label> m_battleMultiWinUI, m_battleRankUI, m_battlePointUI;
    KELM_FIELDS(m_imageUI, m_nameLabelUI, m_faces, m_battleInfoUI, m_battleMultiWinUI, m_battleRankUI,
                m_battlePointUI)
};
KELM_COMPONENT(UnitInfoUI)

/// A touch hurries each stage along: it ends the slide-in, begins the slide-out, ends the slide-out.
class VersusScene : public MenuSceneBase {
    enum class State { SLIDE_IN, IDLE, SLIDE_OUT, END };

    void DoLoadContent(Action<> onCompleted) override {
        m_data = kelm::LiveVsScene::door.TakeOr(StandByData);
        m_masterSkillListUI->SetDisp(m_data.masterSkills);
        m_vsIconUI->SetActive(false);
        for (const auto& side : m_sides) side->ReadySlideIn();

        MultiTask pictures;
        pictures.Add(Weak(this, [this](Action<> next) { m_myUnitInfoUI->SetDisp(m_data.mine, next); }));
        pictures.Add(Weak(this, [this](Action<> next) { m_rivalUnitInfoUI->SetDisp(m_data.rival, next); }));
        pictures.Play(Weak(this, [this, onCompleted] {
            onCompleted();
            FadeManager::FadeIn();
            SeTypeExt::Play(SeType::LIVE_VS_LOGO);
            m_startAnime->Play(Weak(this, &VersusScene::PlaySlideIn));
        }));
    }

    void DoOnDestroy() override {
        AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::CHARACTER_LIVE_FACE);
    }

    void PlaySlideIn() {
        m_screenTouchUI->mReleased = Weak(this, &VersusScene::OnTouch);
        SeTypeExt::PlayDelay(SeType::LIVE_VS, m_liveVsSeDelay);
        MultiTask::Play(
            m_sides, [](const auto& side, Action<> next) { side->PlaySlideIn(next); },
            Weak(this, &VersusScene::OnSlidIn));
    }

    void OnSlidIn() {
        m_state = State::IDLE;
        m_vsIconUI->SetActive(true);
        m_masterSkillListUI->Play();
        if (m_data.duration) CallWaitForSeconds(*m_data.duration, Weak(this, &VersusScene::FadeOutAndEnd));
        if (KelmTester::IsProduce()) PlaySlideOut();
    }

    void OnTouch() {
        if (m_state == State::IDLE) return m_data.isFadeOut ? FadeOutAndEnd() : PlaySlideOut();
        const bool isLeaving = m_state == State::SLIDE_OUT;
        for (const auto& side : m_sides) side->Complete();
        if (isLeaving) End();
    }

    void PlaySlideOut() {
        m_state = State::SLIDE_OUT;
        m_vsIconUI->SetActive(false);
        MultiTask task;
        task.Add(Weak(m_masterSkillListUI, &ActiveMasterSkillListUI::PlayEnd));
        for (const auto& side : m_sides) task.Add(Weak(side, &SideSlideUI::PlaySlideOut));
        task.Play(Weak(this, &VersusScene::End));
    }

    void FadeOutAndEnd() { FadeManager::FadeOut(Weak(this, &VersusScene::End)); }

    void End() {
        m_state = State::END;
        m_data.onCompleted.Take()();
    }

    Ref<UnitInfoUI> m_myUnitInfoUI, m_rivalUnitInfoUI;
    List<Ref<SideSlideUI>> m_sides;
    Ref<SceneObject> m_vsIconUI; ///< With its spark, which plays when it is shown.
    Ref<UIButtonEvent> m_screenTouchUI;
    Ref<AnimeEventHandler> m_startAnime;
    Ref<ActiveMasterSkillListUI> m_masterSkillListUI;
    float m_liveVsSeDelay = 0.35f;
    LiveVsSceneData m_data;
    State m_state = State::SLIDE_IN;
    KELM_FIELDS(m_myUnitInfoUI, m_rivalUnitInfoUI, m_sides, m_vsIconUI, m_screenTouchUI, m_startAnime,
                m_masterSkillListUI, m_liveVsSeDelay)
};
KELM_COMPONENT(VersusScene)

} // namespace versus
} // namespace kelm
