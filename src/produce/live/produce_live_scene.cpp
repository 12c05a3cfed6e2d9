/*
 * Plays a live between the player's unit and a computer-run rival, from the record waiting in the
 * scene's door or from dummy values. CreateSceneData comes first: it copies the record, loads the
 * constants, sets the clock, and builds both sides and the stage. The same two side objects then
 * go to the screen loaded on top, and are read again for the result. The end of the live goes to
 * the record's handlers, or to a default scene where a handler is absent. The sides are disposed
 * with this scene, not with the screen.
 */
#include "doors/produce_live_scene.h"

#include "app/scene_loader.h"
#include "core/json.h"
#include "core/kelm_tester.h"
#include "core/task.h"
#include "doors/live_result_scene.h"
#include "doors/produce_live_ui_scene.h"
#include "doors/produce_scene.h"
#include "doors/scene_door.h"
#include "live_kit/frame/live_scene_base.h"
#include "live_kit/stage/live_three_d_scene.h"
#include "live_kit/versus/versus_ui_scene_base.h"
#include "live_rules/live_utils.h"
#include "master/live/live_const.h"
#include "produce/live/produce_stage.h"
#include "userdata/cards/card_data.h"
#include "userdata/cards/master_skill_data.h"
#include "userdata/items/item_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/quests/rival_data.h"
#include "userdata/social/support_user_data.h"

namespace kelm::produce_live {
namespace {

// The two sides carry these fixed ids; no account's id is read for them.
constexpr u64 MY_USER_ID = 1000, RIVAL_USER_ID = 2000;
/// The rival unit's condition.
constexpr u32 CONDITION_VALUE = 500;

Ptr<CardData> SupportCard(const ProduceLiveSceneData& data) {
    return IsValid(data.m_supportUserData) ? data.m_supportUserData->CardData() : nullptr;
}

/// The buffs of my side: those carried over from the course, and the items', timed by the live clock, which
/// must be set.
struct MyBuffs {
    ProduceLiveContinueBuffData continueBuffs;
    ProduceLiveItemBuffData itemBuffs;
};

MyBuffs MakeMyBuffs(const ProduceLiveSceneData& data) {
    return {ProduceLiveContinueBuffData(data.m_buffMstList),
            ProduceLiveItemBuffData(ProduceLiveUtils::GetItemBuffMst(data.m_itemList),
                                    LiveTimeManager::TimeData())};
}

LiveSideSetup MySide(const ProduceLiveSceneData& data, const MainDeckData& deck, MyBuffs buffs) {
    const Ptr<CardData> supporter = SupportCard(data);
    const Ptr<UnitInfo> unit = LiveDataCreator::CreateUnitData(deck.CardList(), deck.UnderCardList(),
                                                               supporter, data.m_condition, data.m_liveId);
    // The item buffs are used twice: here for the unit's base parameters, then moved into the
    // setup below. This call must stay ahead of the move.
    unit->Setup(ProduceLiveUtils::AplayBaseParamRate(buffs.itemBuffs));
    return {.Unit = unit,
            .UserId = MY_USER_ID,
            .UserName = "自分",
            .InitialAp = LiveConstIdExt::InitApValue(),
            .MasterSkills = data.m_activeMasterSkillList,
            .ContinueBuffs = std::move(buffs.continueBuffs),
            .ItemBuffs = std::move(buffs.itemBuffs),
            .IsSupporterFriend = supporter && data.m_supportUserData->IsFriend()};
}

// The rival has no supporter and no item buffs, and its condition is the constant, not the
// record's. The record must hold a rival unit, since the pointer is dereferenced unchecked.
LiveSideSetup RivalSide(const ProduceLiveSceneData& data) {
    const RivalUnitData& rival = *data.m_rivalUnitData;
    const Ptr<UnitInfo> unit =
        LiveDataCreator::CreateUnitData(rival.CharaList(), rival.UnderCharaList(), nullptr, CONDITION_VALUE);
    unit->Setup(ProduceLiveUtils::AplayBaseParamRate({}));
    // The rival's continue buffs are an empty set.
    return {.Unit = unit,
            .UserId = RIVAL_USER_ID,
            .UserName = "相手",
            .IsCom = true,
            .ContinueBuffs = ProduceLiveContinueBuffData{}};
}

} // namespace

LiveThreeDSceneData StageData(const ProduceLiveSceneData& data, const PtrList<CardData>& mainCardList,
                              const PtrList<CardData>& underCardList) {
    // Every card in the main and under lists adds its live appeal, but special appeals come only
    // from the first main card and the supporter. Empty places are skipped here, and cards without
    // an appeal are dropped when the stage data is made.
    PtrList<LiveAppealMst> appeals;
    for (const Ptr<CardData>& card : NotNull(Concat(mainCardList, underCardList)))
        appeals.push_back(card->LiveAppealMst());
    for (const Ptr<CardData>& card : {ElementAtOrDefault(mainCardList, 0), SupportCard(data)})
        if (card) appeals.push_back(card->SpecialAppealMst());

    // Empty places stay, so that each idol stands where the rules have her and the supporter's appeal plays
    // in the sixth place.
    PtrList<CardData> performers = mainCardList;
    // Padding to the full number of positions fixes the supporter's index. With three main cards
    // and a supporter, the list becomes three cards, two nulls, then the supporter at index 5;
    // without the padding she would stand at index 3. With no supporter the list ends at five.
    performers.resize(UnitInfo::NUMBER_OF_POSITION);
    if (const Ptr<CardData> supporter = SupportCard(data)) performers.push_back(supporter);
    return LiveThreeDSceneData(POSITION_TYPE::CENTER, performers, ToList(NotNull(appeals)), data.m_musicId,
                               data.m_stageId, MngLiveSettingData::DataOrDefault().IsSoundEffect(), false,
                               LiveThreeDSceneUtils::ForceCreateIdolModelParam,
                               LiveThreeDSceneUtils::ConvertIdolModelParam);
}

class ProduceLiveScene : public LiveSceneBase {
    LiveThreeDSceneData CreateSceneData() override {
        // The record stays in the door while the live lasts.
        const optional<ProduceLiveSceneData>& pending = ProduceLiveDoor::door.Pending();
        // A copy of its own, so m_data, which the result shares, stays valid after
        // OnClearSceneData releases the door's record.
        m_data = New<ProduceLiveSceneData>(pending ? *pending : DummyData());
        const Ptr<LiveSettingMst> setting =
            LiveSettingTable::FindOrFirst(&LiveSettingMst::SettingId, m_data->m_liveSettingId);
        // Must come before the sides are made: MySide takes its initial AP from LiveConstIdExt.
        // OnUnsubscribe clears what is loaded here.
        LiveConstIdExt::Load(LiveConstType::PRODUCE, setting);
        m_music = FindMusic(m_data->m_musicId);
        // The order of these three lines matters: the clock needs the song, and the item buffs
        // take their time data from the clock.
        SetLiveClock(m_music);
        MyBuffs buffs = MakeMyBuffs(*m_data);
        ApplyLiveVolumes();

        const MainDeckData& deck = *MngDeckData::MainDeckData();
        m_deckCardList = deck.AllCardList();
        const LiveMatch::Sides sides =
            LiveMatch::CreateSides(LiveSetup{.Music = m_music,
                                             .Setting = setting,
                                             .Seed = NewLiveSeed(),
                                             .IsFixedMusic = m_data->m_isFixedMusic,
                                             .Mine = MySide(*m_data, deck, std::move(buffs)),
                                             .Rival = RivalSide(*m_data)});
        m_myPlayerData = sides.Mine;
        m_rivalPlayerData = sides.Rival;
        return StageData(*m_data, deck.CardList(), deck.UnderCardList());
    }

    void LoadUIScene(Action<> onCompleted) override {
        // The values go by position, and the last two are both flags: whether card effects are
        // used, then whether the player may retire. Swapping them would still compile.
        ProduceLiveUIDoor::LoadAdditive({m_data->m_musicId, m_myPlayerData, m_rivalPlayerData,
                                         MngLiveSettingData::DataOrDefault().IsUseEffect(),
                                         m_data->m_canRetire},
                                        std::move(onCompleted));
    }
    LiveUISceneBase* KindUIScene() const override { return ProduceLiveUIDoor::Instance(); }

    /// Once both scenes have loaded: the HUD's control, then whether my side plays by itself.
    void OnSetup() override {
        // The cast is unchecked. It holds because KindUIScene gives the produce live's own screen,
        // which derives from VersusUISceneBase; a screen of another base would break it.
        static_cast<VersusUISceneBase&>(*UIScene()).SetLiveControlType(m_data->m_liveControlType);
        m_myPlayerData->SetEnableAutoPlay(m_data->m_isEnableAutoPlay || KelmTester::IsProduce());
    }

    /// The cards' pictures, then each main idol's faces and break pictures, mine first.
    void LoadResouces(Action<> onLoaded) override {
        LoadSidesPictures(m_myPlayerData, m_rivalPlayerData, std::move(onLoaded));
    }

    bool IsAutoTest() const override { return KelmTester::IsProduce(); }

    /// An automatic run plays on through a screenshot, as through an application pause.
    void OnTookScreenshot() override {
        if (!IsAutoTest()) LiveSceneBase::OnTookScreenshot();
    }

    FrameRules Rules() const override {
        return {.hasSendStep = false, .hasAgingTestStep = true, .endOrder = EndOrder::CALLER_NEXT_MENU};
    }

    void RetireLive(Action<> onEnded) override {
        // The line is spoken by the character of my side's main card, so that card must exist.
        VoiceGroupTypeExt::PlayAtRandom(VoiceGroupType::LESSON_GIVEUP,
                                        m_myPlayerData->MainCardData()->CharaId());
        EndLive(false, std::move(onEnded));
    }

    // A finished live hands its result to m_onFinish, or loads the result scene if there is no
    // such handler. An unfinished one calls m_onRetire, or loads the produce scene. A record with
    // neither handler therefore still leads out of the live.
    void OnEnded(bool isFinish, Action<>) override {
        if (isFinish)
            return m_data->m_onFinish ? m_data->m_onFinish(Result()) : LiveResultDoor::door.LoadByType();
        m_data->m_onRetire ? m_data->m_onRetire({}) : ProduceDoor::door.Load({});
    }

    void OnUnsubscribe() override { LiveConstIdExt::Clear(); }
    void OnClearSceneData() override { ProduceLiveDoor::door.Release(); }

    /// The HUD lets go of the appeal history only; the sides and their voltage are this scene's.
    void OnRelease() override {
        // There are no sides if the scene is released before CreateSceneData has made them.
        if (!m_myPlayerData) return;
        for (const Ptr<LivePlayerData>& side : {m_myPlayerData, m_rivalPlayerData}) {
            // The voltage is reached through its side, so it is disposed first.
            side->VoltageData()->Dispose();
            side->Dispose();
        }
    }

    LiveResultData Result() const {
        LiveResultData result = LiveMatch::ResultOf(*m_myPlayerData, *m_rivalPlayerData);
        result.m_produceLiveSceneData = m_data;
        result.m_cardList = m_deckCardList;
        // A forced win changes a loss only; a result that is not a loss keeps the outcome the
        // match gave it.
        if (m_data->m_isForcedWin && result.IsLose()) result.ForceWin();
        return result;
    }

    /// For a scene that is started directly.
    ProduceLiveSceneData DummyData() const {
        // The values are matched to the record's fields by position, so a change in the order of
        // those fields must be repeated here. The rival is built from the table's first row
        // because RivalSide needs one.
        return {m_dummyLiveId,
                m_dummyMusicId,
                m_dummyStageId,
                m_dummyLiveSettingId,
                CONDITION_VALUE,
                0,
                New<SupportUserData>(),
                New<RivalUnitData>(RivalUnitTable::First()),
                {},
                {},
                {},
                m_dummyControlType,
                m_dummyIsEnableAutoPlay,
                m_dummyCanRetire,
                m_dummyIsFixedMusic,
                m_dummyIsForcedWin,
                {},
                {}};
    }

    // These values are read only by DummyData, so they have no effect when the door holds a
    // record. They are also the only fields this class registers below; the rest are filled while
    // the scene runs.
    u32 m_dummyLiveId = 0;
    u32 m_dummyMusicId = 1;
    u32 m_dummyStageId = 1;
    u32 m_dummyLiveSettingId = 0;
    LiveControlType m_dummyControlType = LiveControlType::SEMI_AUTO;
    bool m_dummyIsEnableAutoPlay = false;
    bool m_dummyCanRetire = true;
    bool m_dummyIsFixedMusic = true;
    bool m_dummyIsForcedWin = false;

    /// Shared with the result, which offers a continue with it.
    Ptr<ProduceLiveSceneData> m_data;
    Ptr<MusicMst> m_music;
    /// Both sides, shared with the screen, which makes the rules of the live over them.
    Ptr<LivePlayerData> m_myPlayerData;
    Ptr<LivePlayerData> m_rivalPlayerData;
    PtrList<CardData> m_deckCardList;
    KELM_MORE_FIELDS(LiveSceneBase, m_dummyLiveId, m_dummyMusicId, m_dummyStageId, m_dummyLiveSettingId,
                     m_dummyControlType, m_dummyIsEnableAutoPlay, m_dummyCanRetire, m_dummyIsFixedMusic,
                     m_dummyIsForcedWin)
};
KELM_COMPONENT(ProduceLiveScene)

} // namespace kelm::produce_live

namespace kelm {

KELM_SCENE_STATE(
    ProduceLiveScene, .clear = [] {
        // The screen's door is cleared along with this scene's own, as this scene is what loads
        // that screen.
        ProduceLiveDoor::door.Clear();
        produce_live::ProduceLiveUIDoor::Clear();
    });

} // namespace kelm
