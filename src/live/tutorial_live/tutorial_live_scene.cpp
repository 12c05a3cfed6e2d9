#include "doors/tutorial_live_scene.h"

#include "app/scene_loader.h"
#include "base/log.h"
#include "core/task.h"
#include "debug_kit/debug_panel/debug_panel_ui.h"
#include "doors/live_result_scene.h"
#include "doors/produce_live_scene.h"
#include "doors/produce_scene.h"
#include "live/tutorial_live/tutorial_live_ui_scene.h"
#include "live_kit/frame/live_scene_base.h"
#include "live_kit/hud/idol_pictures.h"
#include "live_kit/stage/live_three_d_scene.h"
#include "live_kit/versus/versus_ui_scene_base.h"
#include "live_rules/live_utils.h"
#include "master/live/live_const.h"
#include "master/live/live_setting.h"
#include "master/player/const.h"
#include "userdata/cards/card_data.h"
#include "userdata/quests/rival_data.h"

namespace kelm::tutorial_live {
namespace {

constexpr u64 MY_USER_ID = 1000, RIVAL_USER_ID = 2000;

} // namespace

/// A produce live in all but its data: fixed cards and rival, no retire, nothing sent, and the guide's two
/// messages, which the screen holds the live for.
class TutorialLiveScene : public LiveSceneBase {
public:
    static constexpr bool IS_FIXED_MUSIC = true;

    static const optional<TutorialLiveSceneData>& SceneData() { return TutorialLiveDoor::SceneData(); }
    /// For the return to the title: no record, and no cleanup under way.
    static void Clear() {
        TutorialLiveDoor::door.Clear();
        LiveSceneBase::Clear();
    }

private:
    /// The table's first rival stands in for one that it lacks.
    static Ptr<RivalUnitMst> FindRivalUnit(u32 rivalUnitId) {
        if (Ptr<RivalUnitMst> row = RivalUnitTable::FindAtRivalUnitId(rivalUnitId)) return row;
        Log::Warning("TutorialLiveScene: no rival unit {}, the first one plays", rivalUnitId);
        return RivalUnitTable::First();
    }

    LiveThreeDSceneData CreateSceneData() override {
        // The data stay at the door until the scene is gone.
        const optional<TutorialLiveSceneData>& given = SceneData();
        const u32 musicId = given ? given->m_musicId : m_dummyMusicId;
        const u32 stageId = given ? given->m_stageId : m_dummyStageId;
        m_mainCardIdList = given ? ToList(given->m_mainCardIdList) : m_dummyMainCardIdList;
        m_rivalUnitId = given ? given->m_rivalUnitId : m_dummyRivalUnitId;
        m_condition = static_cast<i32>(GetValue(CONST_ID::DEFAULT_LESSON_CONDITION));
        m_liveControlType = LiveControlType::SEMI_AUTO;
        m_liveSettingMst = LiveSettingTable::First();
        // The end of the live looks for the data it was opened with.
        if (!given) {
            TutorialLiveDoor::door.Put(TutorialLiveSceneData(musicId, stageId, {}, {}));
            SceneData();
        }
        // Only a produce live lets its setting row replace live constants.
        LiveConstIdExt::Load(LiveConstType::TUTORIAL);
        m_music = FindMusic(musicId);
        InstallClock(m_music);

        m_deckCardList.clear();
        for (const u32 cardId : m_mainCardIdList) m_deckCardList.push_back(New<CardData>(cardId));
        const RivalUnitData rival(FindRivalUnit(m_rivalUnitId));
        const Ptr<UnitInfo> myUnit =
            LiveDataCreator::CreateUnitData(m_deckCardList, {}, nullptr, static_cast<u32>(m_condition));
        const Ptr<UnitInfo> rivalUnit = LiveDataCreator::CreateUnitData(
            rival.CharaList(), rival.UnderCharaList(), nullptr, static_cast<u32>(m_condition));
        for (const Ptr<UnitInfo>& unit : {myUnit, rivalUnit}) unit->Setup(LiveUtils::AplayBaseParamRate);
        const LiveMatch::Sides sides = LiveMatch::CreateSides(
            LiveSetup{.Music = m_music,
                      .Setting = m_liveSettingMst,
                      .Seed = NewLiveSeed(),
                      .IsFixedMusic = IS_FIXED_MUSIC,
                      // The sides' starting voltage buffs are cleared, not counted.
                      .IsInitialVoltageForced = false,
                      .Mine = {.Unit = myUnit,
                               .UserId = MY_USER_ID,
                               .UserName = "自分",
                               // The guide's cards come to the hand in the unit's order.
                               .IsValidShuffleAppeal = false,
                               .InitialAp = LiveConstIdExt::InitApValue()},
                      .Rival = {.Unit = rivalUnit,
                                .UserId = RIVAL_USER_ID,
                                .UserName = "相手",
                                .IsCom = true,
                                .IsForceAutoSelectTarget = true}});
        m_myPlayerData = sides.Mine;
        m_rivalPlayerData = sides.Rival;
        m_myVoltageData = m_myPlayerData->VoltageData();
        m_rivalVoltageData = m_rivalPlayerData->VoltageData();
        m_uiSceneData = {.m_musicId = musicId,
                         .m_myPlayerData = m_myPlayerData,
                         .m_rivalPlayerData = m_rivalPlayerData,
                         .m_myVoltageData = m_myVoltageData,
                         .m_rivalVoltageData = m_rivalVoltageData};

        PtrList<LiveAppealMst> appeals;
        for (const Ptr<CardData>& card : m_deckCardList) appeals.push_back(card->LiveAppealMst());
        appeals.push_back(m_deckCardList.front()->SpecialAppealMst());
        return LiveThreeDSceneData(POSITION_TYPE::CENTER, m_deckCardList, ToList(NotNull(appeals)), musicId,
                                   stageId, MngLiveSettingData::DataOrDefault().IsUseEffect(), false,
                                   LiveThreeDSceneUtils::ForceCreateIdolModelParam,
                                   LiveThreeDSceneUtils::ConvertIdolModelParam);
    }

    void LoadUIScene(Action<> onCompleted) override {
        TutorialLiveUIDoor::LoadAdditive(m_uiSceneData, std::move(onCompleted));
    }
    LiveUISceneBase* KindUIScene() const override { return TutorialLiveUIScene::Instance(); }

    /// The cards' pictures, then each main idol's faces and break pictures, mine first.
    void LoadResouces(Action<> onLoaded) override {
        LoadSidesPictures(m_myPlayerData, m_rivalPlayerData, std::move(onLoaded));
    }

    void OnSetup() override {
        static_cast<VersusUISceneBase&>(*UIScene()).SetLiveControlType(m_liveControlType);
    }

    /// A new player is never playing automatically.
    bool IsAutoTest() const override { return false; }

    /// The guide holds the live, and the player is not to leave it: no back key, no retire and no skip.
    FrameRules Rules() const override {
        return {.isBackKeyPause = false,
                .isTapEffectOffFirst = true,
                .isRetireConnected = false,
                .hasSendStep = false,
                .endOrder = EndOrder::CALLER_NEXT_MENU};
    }

    void OnEnded(bool isFinish, Action<> onEnded) override {
        // A copy: the callbacks unload the scene, which empties the door.
        const TutorialLiveSceneData data = *SceneData();
        if (isFinish) {
            LiveResultData result = LiveMatch::ResultOf(*m_myPlayerData, *m_rivalPlayerData);
            result.m_produceLiveSceneData = New<ProduceLiveSceneData>(data.ToProduceLiveData());
            result.m_cardList = m_deckCardList;
            return data.m_onFinish ? data.m_onFinish(result) : LiveResultDoor::door.LoadByType();
        }
        data.m_onRetire ? data.m_onRetire(onEnded) : ProduceDoor::door.Load({});
    }

    void OnUnsubscribe() override { LiveConstIdExt::Clear(); }
    void OnClearSceneData() override { TutorialLiveDoor::door.Release(); }
    void OnRelease() override {
        for (const Ptr<VoltageData>& voltage : {m_myVoltageData, m_rivalVoltageData})
            if (voltage) voltage->Dispose();
        for (const Ptr<LivePlayerData>& player : {m_myPlayerData, m_rivalPlayerData})
            if (player) player->Dispose();
    }

    u32 m_dummyMusicId = 100100000;
    u32 m_dummyStageId = 111000100;
    List<u32> m_dummyMainCardIdList = ToList(TutorialLiveSceneData::MAIN_CARD_IDS);
    u32 m_dummyRivalUnitId = TutorialLiveSceneData::RIVAL_UNIT_ID;

    Ptr<MusicMst> m_music;
    List<u32> m_mainCardIdList;
    u32 m_rivalUnitId = 0;
    i32 m_condition = 0;
    LiveControlType m_liveControlType = LiveControlType::MANUAL;
    Ptr<LiveSettingMst> m_liveSettingMst;
    Ptr<LivePlayerData> m_myPlayerData, m_rivalPlayerData;
    Ptr<VoltageData> m_myVoltageData, m_rivalVoltageData;
    TutorialLiveUISceneData m_uiSceneData;
    PtrList<CardData> m_deckCardList;
    OptionalRef<DebugPanelUI> m_debugPanelUI; ///< Nothing here fills it.
    KELM_MORE_FIELDS(LiveSceneBase, m_dummyMusicId, m_dummyStageId, m_debugPanelUI)
};
KELM_COMPONENT(TutorialLiveScene)

} // namespace kelm::tutorial_live

namespace kelm {

KELM_SCENE_STATE(
    TutorialLiveScene, .clear = [] {
        tutorial_live::TutorialLiveScene::Clear();
        tutorial_live::TutorialLiveUIDoor::door.Clear();
    });

} // namespace kelm
