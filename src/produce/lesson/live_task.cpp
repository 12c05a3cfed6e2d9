/*
 * Takes a live turn out of the lesson scene: the screen fades out, then the speed is set and the
 * versus scene loaded with data built from the course. That data carries the callback that loads
 * the live's set-up, so control passes on from scene to scene and does not come back here.
 */
#include "produce/lesson/live_task.h"

#include "app/fade_manager.h"
#include "content/sound/bgm_player.h"
#include "content/sound/voice_player.h"
#include "core/kelm_utils.h"
#include "core/random_utils.h"
#include "core/task.h"
#include "doors/live_setup_scene.h"
#include "doors/live_vs_scene.h"
#include "master/cards/master_skill.h"
#include "master/charas/chara.h"
#include "userdata/cards/master_skill_data.h"
#include "userdata/managers/mng_deck_data.h"
#include "userdata/managers/mng_player_data.h"
#include "userdata/quests/lesson_data.h"

namespace kelm::lesson {

namespace {

// Upcasts each pointer, so that the deck's cards and the rival's idols reach the versus data as
// the same list type.
template <class Card>
List<Ptr<ICardData>> AsCards(const PtrList<Card>& cards) {
    return Select(cards, [](const Ptr<Card>& card) -> Ptr<ICardData> { return card; });
}

/// The versus introduction of the course's live turn, which goes on to the live's set-up.
LiveVsSceneData VersusOf(const LessonData& course) {
    // The rival is read from the current live turn, so the course must be on one; Play has turned
    // away the others by then.
    const Ptr<RivalUnitData> rival = course.CurrentLiveTurnData()->RivalUnitData();
    const auto myCards = AsCards(MngDeckData::MainDeckData()->CardList());
    return LiveVsSceneData(course.ActiveMasterSkillList(), MngPlayerData::Name(), myCards,
                           ElementAtOrDefault(myCards, 0), nullptr, rival->RivalUnitName(),
                           AsCards(rival->CharaList()), nullptr, false, std::nullopt,
                           [] { LiveSetupDoor::Load(); });
}

} // namespace

void LiveTask::CreateDummyData(List<Ptr<MasterSkillData>>& masterSkills) {
    if (!KelmUtils::IsOffline()) return;
    masterSkills.clear();
    for (int i = 0; i < 10; ++i) {
        const Ptr<CharaMst> chara = ElementAtRandom(CharaTable::MainList());
        const Ptr<MasterSkillMst> skill = ElementAtRandom(MasterSkillTable::List());
        // A round whose draw gives null adds nothing, so the list can end with fewer than ten.
        // Rounds are independent, and the same pair may come up twice.
        if (!chara || !skill) continue;
        masterSkills.push_back(
            New<MasterSkillData>(MasterSkillDataP{skill->MasterSkillId(), chara->CharaId(), 1}));
    }
}

void LiveTask::Play(Ptr<LessonData> lessonData, Action<bool> onSetTimeScale, Action<> onCompleted) {
    if (lessonData->IsNotLiveTurn()) return onCompleted();
    m_lessonData = std::move(lessonData);
    m_onSetTimeScale = std::move(onSetTimeScale);
    SingleTaskWithLog task;
    task.Add("LiveStart", [course = m_lessonData, onSetTimeScale = m_onSetTimeScale](Action<>) {
        // VersusOf runs when the fade is requested, not when it ends, so the versus data shows the
        // course as it stands at that moment. The captures are held by value and not through this
        // object.
        FadeManager::FadeOutIgnoreTimeScale([versus = VersusOf(*course), onSetTimeScale]() mutable {
            onSetTimeScale(false);
            LiveVsDoor::Load(std::move(versus));
        });
        BgmPlayer::Stop();
        VoicePlayer::Stop();
    });
    task.Add("OnSuccess", [](Action<> next) { next(); });
    task.Play("LiveTask.Play", std::move(onCompleted));
}

} // namespace kelm::lesson
