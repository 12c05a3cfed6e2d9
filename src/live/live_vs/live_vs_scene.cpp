/*
 * Plays the versus screen between two units. Loading copies the door's data, or stand-by data,
 * into fields, then fills in the pictures, runs the start animation and fades in before the slide
 * begins. The state selection drives which touch area is active: each change goes through
 * ApplyState. The ways out, whether touch, skip button, timer or test run, all lead to OnEnd,
 * whose flag stops a second ending.
 */
#include "doors/live_vs_scene.h"

#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "content/bundles/asset_bundle_accesor.h"
#include "content/bundles/loader.h"
#include "content/sound/se_player.h"
#include "core/kelm_tester.h"
#include "core/random_utils.h"
#include "core/selectable.h"
#include "core/task.h"
#include "live/live_vs/active_master_skill_list_ui.h"
#include "live/live_vs/slide_ui.h"
#include "live/live_vs/unit_info_ui.h"
#include "master/cards/master_skill.h"
#include "master/charas/chara.h"
#include "platform/render/texture.h"
#include "platform/scene/random.h"
#include "platform/widgets/label.h"
#include "platform/widgets/picture.h"
#include "ui/buttons/button_event.h"
#include "ui/effects/animation_players.h"
#include "ui/idols/idol_face_ui.h"
#include "userdata/cards/master_skill_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/quests/rival_data.h"

namespace kelm::versus {

namespace {

/// For a scene that is started on its own.
LiveVsSceneData StandByData() {
    const RivalUnitData rival(RivalUnitTable::First());
    const auto cards = MngDeckData::MainDeckData()->CardList();
    LiveVsSceneData data;
    data.m_myName = MngPlayerData::Name();
    data.m_myCardList.assign(cards.begin(), cards.end());
    data.m_myCenterCardData = MngDeckData::CenterCardData();
    data.m_rivalName = rival.RivalUnitName();
    data.m_rivalCardList.assign(rival.CharaList().begin(), rival.CharaList().end());
    return data;
}

/// Random skills of random idols at random levels, for stand-by data.
List<Ptr<MasterSkillData>> StandBySkills(u32 count) {
    List<Ptr<MasterSkillData>> skills;
    // Nothing can be drawn from an empty table, so the list then stays empty.
    if (MasterSkillTable::List().empty() || CharaTable::MainList().empty()) return skills;
    for (u32 i = 0; i < count; ++i) {
        const Ptr<MasterSkillMst> skill = ElementAtRandom(MasterSkillTable::List());
        const u32 charaId = ElementAtRandom(CharaTable::MainList())->CharaId();
        const auto level = static_cast<u16>(Random::Range(0, static_cast<int>(skill->MaxLevel())));
        skills.push_back(New<MasterSkillData>(MasterSkillDataP{skill->MasterSkillId(), charaId, level}));
    }
    return skills;
}

} // namespace

/// The two sides slide in and meet, their master skills scroll by, and a touch, a timer or the end of the
/// produce test run ends it. The opener's callback runs once, whichever comes first.
class LiveVsScene : public MenuSceneBase {
public:
    // SLIDE_IN and SLIDE_OUT can be skipped by a tap, IDLE waits for the touch that ends the
    // screen, and END takes no input.
    KELM_NESTED_ENUM(State, SLIDE_IN, IDLE, SLIDE_OUT, END);

    /// Ends the screen, once.
    void OnEnd() {
        // The flag is set before the callback runs, so a call made from within the callback, or a
        // timer that fires after a touch, stops here.
        if (std::exchange(m_isEnded, true)) return;
        m_onCompleted.Take()();
    }

private:
    void DoLoadContent(Action<> onCompleted) override {
        // Read, not taken: the data stay in the door until the scene is gone.
        const optional<LiveVsSceneData> given = LiveVsDoor::door.Pending();
        const LiveVsSceneData data = given ? *given : StandByData();
        // Decided by whether data were given, not by whether the list is empty: an opener that
        // passes no skills gets an empty ticker, not random ones.
        m_masterSkillIListUI->SetDisp(given ? data.m_activeMasterSkillList
                                            : StandBySkills(m_dummyMasterSkillCount));
        // Has to follow SetDisp, because it places the items that SetDisp has just made.
        m_masterSkillIListUI->Ready();
        m_myName = data.m_myName;
        m_myCardList = data.m_myCardList;
        m_myCenterCardData = data.m_myCenterCardData;
        m_myMultiBattleData = data.m_myMultiBattleData;
        m_rivalName = data.m_rivalName;
        m_rivalCardList = data.m_rivalCardList;
        m_rivalMultiBattleData = data.m_rivalMultiBattleData;
        m_isFadeOut = data.m_isFadeOut;
        m_duration = data.m_duration;
        m_onCompleted = data.m_onCompleted;

        // The handler goes in before the first SetValue, so the touch areas already fit the first
        // state.
        m_selectedState.mChanged = Weak(this, &LiveVsScene::ApplyState);
        m_selectedState.SetValue(State::SLIDE_IN);
        RegisterEvent();
        for (const auto& side : Sides()) side->SetParam(m_slideInTweenParam, m_slideOutTweenParam);
        m_myBattleInfoUI->SetDisp(m_myMultiBattleData);
        m_rivalBattleInfoUI->SetDisp(m_rivalMultiBattleData);
        for (const auto& side : Sides()) side->ReadySlideIn();
        m_vsIconUI->SetActive(false);

        // The steps run strictly in turn: the pictures of both units, the start animation to its
        // end, then the fade-in. Showing the screen earlier would reveal units without their
        // pictures. The loader's onCompleted comes as the slide starts, not when it ends.
        SingleTask task;
        task.Add("UpdateDisp", Weak(this, &LiveVsScene::UpdateDisp));
        task.Add("m_startAnime.Play", Weak(this, [this](Action<> next) {
                     SeTypeExt::Play(SeType::LIVE_VS_LOGO);
                     m_startAnime->Play(next);
                 }));
        task.Add("FadeManager.FadeIn", [](Action<> next) { FadeManager::FadeIn(next); });
        task.Play("LiveVsScene.DoLoadContent", Weak(this, [this, onCompleted] {
                      PlaySlideIn(true, {});
                      onCompleted();
                  }));
    }

    void DoOnDestroy() override {
        LiveVsDoor::door.Release();
        // Drops the opener's callback with whatever it has captured, in case the scene goes before
        // OnEnd has run.
        m_onCompleted = {};
        m_selectedState.Dispose();
        AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::CHARACTER_LIVE_FACE);
        AssetBundleUnloadGroupExt::UnloadAll(AssetBundleUnloadGroup::ENGINE_ANIMATION_LIVESETUP);
    }

    List<Ref<SlideUI>> Sides() const { return {m_leftSlideUI, m_rightSlideUI}; }

    void UpdateDisp(Action<> onCompleted) {
        // The two units load side by side, and onCompleted waits for both.
        MultiTask pictures;
        pictures.Add(Weak(this, [this](Action<> next) {
            m_myUnitInfoUI->SetDisp({m_myName, m_myCardList, m_myCenterCardData}, next);
        }));
        pictures.Add(Weak(this, [this](Action<> next) {
            // The rival's data name no centre card, so the first card takes that place; an empty
            // list gives none.
            m_rivalUnitInfoUI->SetDisp({m_rivalName, m_rivalCardList, ElementAtOrDefault(m_rivalCardList, 0)},
                                       next);
        }));
        pictures.Play(std::move(onCompleted));
    }

    // At most one touch area is active in a state, so a tap has one meaning. In END all three are
    // off.
    void ApplyState() {
        const State state = m_selectedState.Value();
        m_slideInSkipButtonUI->SetActive(state == State::SLIDE_IN);
        m_screenTouchUI->SetActive(state == State::IDLE);
        m_vsIconUI->SetActive(state == State::IDLE);
        m_slideOutSkipButtonUI->SetActive(state == State::SLIDE_OUT);
    }

    void RegisterEvent() {
        m_slideInSkipButtonUI->mReleased = Weak(this, [this] {
            // CompleteSlideIn clears the ended flag, so a late tap must not get there after the
            // end.
            if (!m_isEnded) CompleteSlideIn();
        });
        m_screenTouchUI->mReleased = Weak(this, [this] {
            if (m_isEnded) return;
            // The opener chooses the way out: a fade of the whole screen with the units left in
            // place, or the units sliding apart.
            m_isFadeOut ? FadeOutAndEnd() : PlaySlideOut(Weak(this, &LiveVsScene::OnEnd));
        });
        m_slideOutSkipButtonUI->mReleased = Weak(this, [this] {
            if (m_isEnded) return;
            // Jumps to the end of the slide and ends at once. Should the cut-short slide still
            // call its own completion, OnEnd ignores the second call.
            CompleteSlideOut();
            OnEnd();
        });
    }

    void PlaySlideIn(bool isDelay, Action<> onCompleted) {
        m_selectedState.SetValue(State::SLIDE_IN);
        m_sparkEffectUI->Stop();
        // Puts the ticker back to its start and stops it, so that Play below begins from clean
        // positions.
        m_masterSkillIListUI->Ready();
        SeTypeExt::PlayDelay(SeType::LIVE_VS, m_liveVsSeDelay);
        MultiTask sides;
        sides.Add(Weak(this, [this, isDelay](Action<> next) {
            // The left side's callback shows the VS mark while the state is still SLIDE_IN;
            // ApplyState by itself would show it only at IDLE.
            m_leftSlideUI->PlaySlideIn(isDelay, Weak(this, [this] { m_vsIconUI->SetActive(true); }), next);
        }));
        sides.Add(
            Weak(this, [this, isDelay](Action<> next) { m_rightSlideUI->PlaySlideIn(isDelay, {}, next); }));
        sides.Play(Weak(this, [this, onCompleted] {
            m_sparkEffectUI->Play();
            m_masterSkillIListUI->Play();
            // The time counts from the moment both sides are in, not from loading. Without a
            // duration no timer is set.
            if (m_duration) CallWaitForSeconds(*m_duration, Weak(this, &LiveVsScene::FadeOutAndEnd));
            if (KelmTester::IsProduce()) PlaySlideOut(Weak(this, &LiveVsScene::OnEnd));
            CompleteSlideIn();
            onCompleted();
        }));
    }

    void CompleteSlideIn() {
        // Makes the scene ready to end: from here a touch or the timer gets through OnEnd.
        m_isEnded = false;
        m_selectedState.SetValue(State::IDLE);
        // The skip button arrives here in mid-slide, so the sides have to be brought to their
        // final places.
        for (const auto& side : Sides()) side->CompleteSlideIn();
    }

    // The ticker and both sides leave together, and onCompleted waits for all three.
    void PlaySlideOut(Action<> onCompleted) {
        m_selectedState.SetValue(State::SLIDE_OUT);
        m_sparkEffectUI->Stop();
        MultiTask task;
        task.Add(Weak(m_masterSkillIListUI, &ActiveMasterSkillListUI::PlayEnd));
        task.Add(Weak(this, [this](Action<> next) { m_leftSlideUI->PlaySlideOut(next); }));
        task.Add(Weak(this, [this](Action<> next) { m_rightSlideUI->PlaySlideOut(next); }));
        task.Play(std::move(onCompleted));
    }

    void CompleteSlideOut() {
        // Set first, so that the skip button is gone before the sides jump to their end.
        m_selectedState.SetValue(State::END);
        for (const auto& side : Sides()) side->CompleteSlideOut();
    }

    // Shared by touch and timer. The opener's callback runs after the fade-out, so what it changes
    // happens behind the covered screen.
    void FadeOutAndEnd() { FadeManager::FadeOut(Weak(this, &LiveVsScene::OnEnd)); }

    string m_myName, m_rivalName;
    List<Ptr<ICardData>> m_myCardList, m_rivalCardList;
    Ptr<ICardData> m_myCenterCardData;
    /// Wins, rank and points of each side in a battle; none elsewhere.
    Ptr<MultiBattleData> m_myMultiBattleData, m_rivalMultiBattleData;
    bool m_isFadeOut = false;
    // Seconds to stay after the sides have met; empty means no timer.
    optional<float> m_duration;
    Action<> m_onCompleted;
    Selectable<State> m_selectedState;
    // Set by OnEnd and cleared by CompleteSlideIn; the buttons check it before they act.
    bool m_isEnded = false;

    Ref<UnitInfoUI> m_myUnitInfoUI, m_rivalUnitInfoUI;
    Ref<BattleInfoUI> m_myBattleInfoUI, m_rivalBattleInfoUI;
    Ref<SceneObject> m_vsIconUI;
    Ref<UIButtonEvent> m_slideInSkipButtonUI, m_slideOutSkipButtonUI, m_screenTouchUI;
    Ref<AnimeEventHandler> m_sparkEffectUI, m_startAnime;
    Ref<ActiveMasterSkillListUI> m_masterSkillIListUI;
    Ref<SlideUI> m_leftSlideUI, m_rightSlideUI;
    SlideInTweenParam m_slideInTweenParam;
    SlideOutTweenParam m_slideOutTweenParam;
    float m_liveVsSeDelay = 0.35f;
    // Used only when the door holds no data.
    u32 m_dummyMasterSkillCount = 3;
    KELM_FIELDS(m_myUnitInfoUI, m_rivalUnitInfoUI, m_myBattleInfoUI, m_rivalBattleInfoUI, m_vsIconUI,
                m_slideInSkipButtonUI, m_slideOutSkipButtonUI, m_screenTouchUI, m_sparkEffectUI, m_startAnime,
                m_masterSkillIListUI, m_leftSlideUI, m_rightSlideUI, m_slideInTweenParam,
                m_slideOutTweenParam, m_liveVsSeDelay, m_dummyMasterSkillCount)
};
KELM_COMPONENT(LiveVsScene)

} // namespace kelm::versus
