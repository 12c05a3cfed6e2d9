#include "doors/tutorial_live_scene.h"

#include "app/scene_loader.h"
#include "core/task.h"
#include "debug_kit/debug_panel/debug_panel_ui.h"
#include "doors/live_result_scene.h"
#include "doors/produce_live_scene.h"
#include "doors/produce_scene.h"
#include "live_kit/frame/live_scene_base.h"
#include "live_kit/stage/live_three_d_scene.h"
#include "live_kit/versus/versus_ui_scene_base.h"
#include "master/live/live_const.h"
#include "master/live/live_setting.h"
#include "master/player/const.h"
#include "userdata/cards/card_data.h"
#include "userdata/quests/rival_data.h"

namespace kelm::tutorial_live {
namespace {

constexpr u64 MY_USER_ID = 1000, RIVAL_USER_ID = 2000;

u32 Condition() {
    return GetValue(CONST_ID::DEFAULT_LESSON_CONDITION);
}

} // namespace

/// A produce live in all but its data: fixed cards and rival, no retire, nothing sent, and the guide's two
/// messages, which the screen holds the live for.
class TutorialLiveScene : public LiveSceneBase {
    LiveThreeDSceneData CreateSceneData() override {
        m_data = TutorialLiveDoor::door.TakeOr([this] {
            return TutorialLiveSceneData{.m_musicId = m_dummyMusicId, .m_stageId = m_dummyStageId};
        });
        const Ptr<LiveSettingMst> setting = LiveSettingTable::First();
        // Only a produce live lets its setting row replace live constants.
        LiveConstIdExt::Load(LiveConstType::TUTORIAL);
        m_music = MusicTable::FindAtMusicId(m_data.m_musicId);
        InstallClock(m_music);

        m_deckCardList.clear();
        for (const u32 cardId : m_data.m_mainCardIdList) m_deckCardList.push_back(New<CardData>(cardId));
        const RivalUnitData rival(
            RivalUnitTable::FindOrFirst(&RivalUnitMst::RivalUnitId, m_data.m_rivalUnitId));
        m_match = New<LiveMatch>(LiveSetup{
            .Music = m_music,
            .Setting = setting,
            .Seed = NewLiveSeed(),
            .Mine = {.Unit = LiveDataCreator::CreateUnitData(m_deckCardList, {}, nullptr, Condition()),
                     .UserId = MY_USER_ID,
                     .UserName = "自分",
                     // The guide's cards come to the hand in the unit's order.
                     .IsValidShuffleAppeal = false,
                     .InitialAp = LiveConstIdExt::InitApValue()},
            .Rival = {.Unit = LiveDataCreator::CreateUnitData(rival.CharaList(), rival.UnderCharaList(),
                                                              nullptr, Condition()),
                      .UserId = RIVAL_USER_ID,
                      .UserName = "相手",
                      .IsCom = true}});

        PtrList<LiveAppealMst> appeals;
        for (const Ptr<CardData>& card : m_deckCardList) appeals.push_back(card->LiveAppealMst());
        appeals.push_back(m_deckCardList.front()->SpecialAppealMst());
        return {.m_mainCardList = m_deckCardList,
                .m_appealMstList = ToList(NotNull(appeals)),
                .m_musicId = m_data.m_musicId,
                .m_stageId = m_data.m_stageId,
                .m_useSoundEffect = MngLiveSettingData::Data()->IsUseEffect(),
                .m_createModelParamMethod = LiveThreeDSceneUtils::ForceCreateIdolModelParam,
                .m_convertModelParamMethod = LiveThreeDSceneUtils::ConvertIdolModelParam};
    }

    void LoadUIScene(Action<> onCompleted) override {
        TutorialLiveUIDoor::door.LoadAdditive({m_music, m_match}, std::move(onCompleted));
    }

    /// The cards' pictures, then the idols' faces and break pictures.
    void LoadResouces(Action<> onLoaded) override {
        List<Ptr<ICardData>> cards;
        for (const bool isMine : {true, false})
            for (const auto& card : m_match->Side(isMine)->UnitInfo()->AllCardDataList())
                cards.push_back(card->CardData());
        SingleTask task;
        task.Add(Weak(this, [this, cards](Action<> next) { LoadCardImages(cards, next); }));
        task.Add(Weak(this, [this](Action<> next) { VersusUISceneBase::LoadIdolPictures(*m_match, next); }));
        task.Play(std::move(onLoaded));
    }

    void OnSetup() override {
        static_cast<VersusUISceneBase&>(*UIScene()).SetLiveControlType(LiveControlType::SEMI_AUTO);
    }

    /// A new player is never playing automatically.
    bool IsAutoTest() const override { return false; }

    /// The guide holds the live, and the player is not to leave it: no back key, no retire and no skip.
    FrameRules Rules() const override {
        return {.isBackKeyPause = false,
                .isTapEffectOffFirst = true,
                .isRetireConnected = false,
                .endOrder = EndOrder::CALLER_NEXT_MENU};
    }

    void OnEnded(bool isFinish, Action<> onEnded) override {
        if (isFinish) {
            LiveResultData result = m_match->Result();
            result.m_produceLiveSceneData = New<ProduceLiveSceneData>(m_data.ToProduceLiveData());
            result.m_cardList = m_deckCardList;
            return m_data.m_onFinish ? m_data.m_onFinish(result) : LiveResultDoor::door.LoadByType();
        }
        m_data.m_onRetire ? m_data.m_onRetire(onEnded) : ProduceDoor::door.Load({});
    }

    void OnRelease() override { LiveConstIdExt::Clear(); }

    u32 m_dummyMusicId = 100100000;
    u32 m_dummyStageId = 111000100;

    TutorialLiveSceneData m_data;
    Ptr<MusicMst> m_music;
    Ptr<LiveMatch> m_match;
    PtrList<CardData> m_deckCardList;
    OptionalRef<DebugPanelUI> m_debugPanelUI; ///< Nothing here fills it.
    KELM_MORE_FIELDS(LiveSceneBase, m_dummyMusicId, m_dummyStageId, m_debugPanelUI)
};
KELM_COMPONENT(TutorialLiveScene)

} // namespace kelm::tutorial_live

namespace kelm {

KELM_SCENE_STATE(
    TutorialLiveScene, .clear = [] {
        TutorialLiveDoor::door.Clear();
        tutorial_live::TutorialLiveUIDoor::door.Clear();
    });

} // namespace kelm
