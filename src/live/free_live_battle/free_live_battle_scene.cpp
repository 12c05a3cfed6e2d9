/*
 * Runs a free battle between the player's main deck and a stored opponent that the computer plays.
 * CreateSceneData reads the door, builds both sides of the match, and prepares one data set for
 * the stage and one for the versus screen; the later hooks load that screen and the pictures, and
 * set the control type. At the end OnEnded turns both sides into a result for the caller's
 * callback, or goes to the produce scene if there is none. The scene shares the player and voltage
 * objects with the screen and disposes them in OnRelease, so the result has to be read before
 * that.
 */
#include "doors/free_live_battle_scene.h"

#include "app/scene_loader.h"
#include "core/task.h"
#include "doors/free_live_battle_ui_scene.h"
#include "doors/produce_scene.h"
#include "live/free_live_battle/free_live_battle_utils.h"
#include "live_kit/frame/live_scene_base.h"
#include "live_kit/hud/idol_pictures.h"
#include "live_kit/hud/voltage_break_cut_in_ui.h"
#include "live_kit/stage/live_three_d_scene.h"
#include "live_kit/versus/versus_ui_scene_base.h"
#include "live_rules/live_match.h"
#include "live_rules/live_utils.h"
#include "master/live/live_const.h"
#include "userdata/cards/card_data.h"
#include "userdata/cards/master_skill_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_player_data.h"

namespace kelm::free_live_battle {
namespace {

// Fixed ids that tell the two sides of the match apart; neither is read from an account.
constexpr u64 MY_USER_ID = 1000, RIVAL_USER_ID = 2000;
// Goes into both units alike, so condition gives neither side an edge.
constexpr u32 CONDITION_VALUE = 500;

/// The stage shows the player's unit only, and plays its appeals.
LiveThreeDSceneData StageData(const FreeLiveBattleSceneData& data, const MainDeckData& deck) {
    // One appeal for each card in the deck, plus the centre's special one: ten cards with a centre
    // give 10 + 1 = 11 entries. NotNull below drops those that a card doesn't have.
    PtrList<LiveAppealMst> appeals;
    for (const Ptr<CardData>& card : deck.AllCardListWithoutNull()) appeals.push_back(card->LiveAppealMst());
    if (const Ptr<CardData> centre = deck.Center()) appeals.push_back(centre->SpecialAppealMst());
    return LiveThreeDSceneData(
        POSITION_TYPE::CENTER, deck.CardList(), ToList(NotNull(appeals)), data.m_musicId, data.m_stageId,
        MngLiveSettingData::DataOrDefault().IsSoundEffect(), false,
        LiveThreeDSceneUtils::CreateIdolModelParam, LiveThreeDSceneUtils::ConvertIdolModelParam);
}

} // namespace

class FreeLiveBattleScene : public LiveSceneBase {
    LiveThreeDSceneData CreateSceneData() override {
        // Read, not taken: the data stay in the door until the scene is gone.
        const optional<FreeLiveBattleSceneData>& data = FreeLiveBattleDoor::SceneData();
        // Copied out of the door, so OnUnsubscribe can empty the callbacks here while the door
        // keeps its own data.
        m_data = data ? *data : DummyData();
        m_liveControlType = m_data.m_liveControlType;
        m_isEnableAutoPlay = m_data.m_isEnableAutoPlay;
        // Has to come before the sides are made, because the player's InitialAp is read from these
        // constants. OnUnsubscribe clears them again.
        LiveConstIdExt::Load(LiveConstType::FREE_BATTLE, nullptr);
        m_liveSettingMst = LiveSettingTable::First();
        // A caller hands a song of the table; without it the live cannot run, and the error dialog stops it.
        m_music = FindMusic(m_data.m_musicId);
        InstallClock(m_music);

        const MainDeckData& deck = *MngDeckData::MainDeckData();
        // Kept for the end of the live, where OnEnded puts it into the result.
        m_deckCardList = deck.AllCardList();
        // Both sides go through the same steps, with the same condition and the same parameter
        // rate, so the units differ only by their cards.
        const auto unit = [](const LineUp& main, const LineUp& under) {
            const Ptr<UnitInfo> unit = LiveDataCreator::CreateUnitData(main, under, nullptr, CONDITION_VALUE);
            unit->Setup(LiveUtils::AplayBaseParamRate);
            return unit;
        };
        // The sides differ in what is set: only the player gets an InitialAp from the constants,
        // and only the rival is marked IsCom. Fields left out here keep the defaults of their
        // type.
        const LiveMatch::Sides sides = LiveMatch::CreateSides(LiveSetup{
            .Music = m_music,
            .Setting = m_liveSettingMst,
            .Seed = NewLiveSeed(),
            .IsFixedMusic = false,
            .Mine = {.Unit = unit(deck.CardList(), deck.UnderCardList()),
                     .UserId = MY_USER_ID,
                     .UserName = MngPlayerData::Name(),
                     .InitialAp = LiveConstIdExt::InitApValue(),
                     .MasterSkills = m_data.m_activeMasterSkillList},
            .Rival = {.Unit = unit(FreeLiveBattleUtils::ToBattleCardData(m_data.m_battleMainCardList),
                                   FreeLiveBattleUtils::ToBattleCardData(m_data.m_battleUnderCardList)),
                      .UserId = RIVAL_USER_ID,
                      .UserName = m_data.m_battleUserName,
                      .IsCom = true,
                      .MasterSkills = m_data.m_battleActiveMasterSkillList}});
        // The same objects go to the screen below, so what happens in the match there is what
        // OnEnded reads here.
        m_myPlayerData = sides.Mine;
        m_rivalPlayerData = sides.Rival;
        m_myVoltageData = m_myPlayerData->VoltageData();
        m_rivalVoltageData = m_rivalPlayerData->VoltageData();
        m_uiSceneData.emplace(m_data.m_musicId, m_myPlayerData, m_rivalPlayerData,
                              MngLiveSettingData::DataOrDefault().IsUseEffect());
        // Takes the player's deck only; the opponent's cards never reach the stage data.
        m_threeDSceneData = StageData(m_data, deck);
        return *m_threeDSceneData;
    }

    void LoadUIScene(Action<> onCompleted) override {
        FreeLiveBattleUIDoor::LoadAdditive(*m_uiSceneData, std::move(onCompleted));
    }
    LiveUISceneBase* KindUIScene() const override { return FreeLiveBattleUIDoor::Instance(); }

    /// The control type switches the player's automatic play off, so hers is set after it.
    void OnSetup() override {
        // The cast holds because the screen of this scene is FreeLiveBattleUIScene, which derives
        // from VersusUISceneBase.
        static_cast<VersusUISceneBase&>(*UIScene()).SetLiveControlType(m_liveControlType);
        m_myPlayerData->SetEnableAutoPlay(m_isEnableAutoPlay);
    }

    /// One after another: the cards of both sides (main, under, supporter), then the two main idols' faces,
    /// then their break cut-ins.
    void LoadResouces(Action<> onLoaded) override {
        List<Ptr<ICardData>> cards;
        List<std::pair<string, Step>> pictures;
        List<u32> idols;
        // The player's side comes first in both lists. A side without a supporter adds no card for
        // it, and a side without a main idol adds no picture steps.
        for (const Ptr<LivePlayerData>& side : {m_myPlayerData, m_rivalPlayerData}) {
            for (const auto& card : side->UnitInfo()->AllCardDataList()) cards.push_back(card->CardData());
            if (const auto& supporter = side->UnitInfo()->SupporterCard())
                cards.push_back(supporter->CardData());
            if (const optional<u32> idol = LiveIdolPictures::MainIdolOf(*side)) idols.push_back(*idol);
        }
        // Two loops rather than one keep the order by kind: idols A and B give face A, face B,
        // cut-in A, cut-in B. Each step captures its id by value, as it may run after the loop has
        // ended.
        for (const u32 idol : idols)
            pictures.emplace_back("LiveIdolFaceUI.LoadAll",
                                  [idol](Action<> next) { LiveIdolFaceUI::LoadAll(idol, next); });
        for (const u32 idol : idols)
            pictures.emplace_back("VoltageBreakCutInUI.LoadAll",
                                  [idol](Action<> next) { VoltageBreakCutInUI::LoadAll(idol, next); });
        LoadCardImages(cards, std::move(onLoaded), std::move(pictures));
    }

    bool IsAutoTest() const override { return false; }

    // With no send step in the frame, this class has no OnSend of its own; the outcome leaves
    // through OnEnded.
    FrameRules Rules() const override {
        return {.hasSendStep = false, .hasDebugEventStep = false, .endOrder = EndOrder::CALLER_NEXT_MENU};
    }

    void OnEnded(bool isFinish, Action<>) override {
        const Action<> toProduce = [] { ProduceDoor::door.Load({}); };
        // Giving up makes no result: the retire callback gets an empty action, and without a
        // callback the produce scene opens.
        if (!isFinish) return m_data.m_onRetire ? m_data.m_onRetire({}) : toProduce();
        // Reads the live player objects, so it has to run before OnRelease disposes them.
        const LiveResultData live = LiveMatch::ResultOf(*m_myPlayerData, *m_rivalPlayerData);
        const FreeLiveBattleResultData result{
            live.m_myScoreData,      live.m_rivalScoreData, live.m_myVoltageData,
            live.m_rivalVoltageData, live.m_gaugeBreak,     live.m_appealCount,
            live.m_spAppealCount,    live.m_counterCount,   m_deckCardList};
        // A scene started from DummyData has no callbacks and therefore takes the way to the
        // produce scene.
        m_data.m_onFinish ? m_data.m_onFinish(result) : toProduce();
    }

    /// Before the frame lets go of the call chart and the live clock.
    void OnUnsubscribe() override {
        // Emptying the callbacks lets go of whatever they captured, so this scene no longer keeps
        // it alive.
        m_onApplicationPause = {};
        m_data.m_onFinish = {};
        m_data.m_onRetire = {};
        LiveConstIdExt::Clear();
    }

    void OnRelease() override {
        // The pointers are still null if the scene is released before CreateSceneData has made the
        // sides. Each voltage goes before the player that it was taken from.
        for (const Ptr<VoltageData>& voltage : {m_myVoltageData, m_rivalVoltageData})
            if (voltage) voltage->Dispose();
        for (const Ptr<LivePlayerData>& side : {m_myPlayerData, m_rivalPlayerData})
            if (side) side->Dispose();
    }

    void OnClearSceneData() override { FreeLiveBattleDoor::door.Release(); }
    void OnDuringCleanup(bool value) override { FreeLiveBattleDoor::isDuringCleanup = value; }

    /// For a scene that is started directly: the main deck against a copy of itself, with no master skills.
    FreeLiveBattleSceneData DummyData() const {
        // The deck's cards stand on the opponent's side as plain CardData; CreateSceneData
        // converts them like those of a stored opponent. The two empty lists are the master
        // skills, and the callbacks are left unset.
        const MainDeckData& deck = *MngDeckData::MainDeckData();
        return {m_dummyMusicId,
                m_dummyStageId,
                m_dummyBattleUserName,
                deck.CardList(),
                deck.UnderCardList(),
                {},
                {},
                m_dummyControlType,
                m_dummyIsEnableAutoPlay};
    }

    // The scene layout may name others.
    u32 m_dummyMusicId = 100100000;
    u32 m_dummyStageId = 111000100;
    string m_dummyBattleUserName = "Dummy";
    // Used only by DummyData; a caller's data bring their own control type.
    LiveControlType m_dummyControlType = LiveControlType::SEMI_AUTO;
    bool m_dummyIsEnableAutoPlay = false;

    // This scene's own copy of the door's data, whose callbacks are emptied in OnUnsubscribe.
    FreeLiveBattleSceneData m_data;
    /// The first row of the live settings.
    Ptr<LiveSettingMst> m_liveSettingMst;
    Ptr<MusicMst> m_music;
    // Null until CreateSceneData; shared with the screen, and disposed here in OnRelease.
    Ptr<LivePlayerData> m_myPlayerData, m_rivalPlayerData;
    Ptr<VoltageData> m_myVoltageData, m_rivalVoltageData;
    /// Taken from the scene data as the live is set up.
    LiveControlType m_liveControlType = LiveControlType::MANUAL;
    bool m_isEnableAutoPlay = false;
    /// Made with the sides; the stage and the screen are loaded with them later.
    optional<LiveThreeDSceneData> m_threeDSceneData;
    // Empty until CreateSceneData fills it. LoadUIScene dereferences it without a check, so it
    // must not run earlier.
    optional<FreeLiveBattleUISceneData> m_uiSceneData;
    // The player's whole deck as it stood when the live was set up, so the result shows the cards
    // that were used.
    PtrList<CardData> m_deckCardList;
    KELM_MORE_FIELDS(LiveSceneBase, m_dummyMusicId, m_dummyStageId, m_dummyBattleUserName, m_dummyControlType,
                     m_dummyIsEnableAutoPlay)
};
KELM_COMPONENT(FreeLiveBattleScene)

} // namespace kelm::free_live_battle

namespace kelm {

// Resets the state that outlives a scene object: the data held at the battle's door and at its
// screen's door.
KELM_SCENE_STATE(
    FreeLiveBattleScene, .clear = [] {
        FreeLiveBattleDoor::Clear();
        FreeLiveBattleUIDoor::door.Clear();
    });

} // namespace kelm
