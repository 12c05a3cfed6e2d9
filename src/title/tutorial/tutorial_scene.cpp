#include "doors/tutorial_scene.h"

#include "app/fade_manager.h"
#include "app/scene_base.h"
#include "app/scene_loader.h"
#include "content/movies/movie_utils.h"
#include "core/kelm_utils.h"
#include "core/task.h"
#include "doors/idol_list_scene.h"
#include "doors/tutorial_live_scene.h"
#include "story_kit/adventure_manager.h"
#include "userdata/managers/mng_tutorial_flag.h"

namespace kelm::tutorial {

/// Plays the first pieces of the tutorial one after another, and records each on the server. The live is
/// loaded over this scene, which is hidden meanwhile.
class TutorialScene : public SceneBase {
    void DoLoadContent(Action<> onCompleted) override {
        onCompleted();
        // The screen stays covered until a piece uncovers it.
        FadeManager::CompleteFadeOut();
        TutorialDoor::door.Take();

        SingleTask task;
        task.Add("AdventureManager.Load", Weak(this, [this](Action<> next) { m_advManager.Load(next); }));
        task.Add("PlayAdventureBeforeLive", Weak(this, &TutorialScene::PlayAdventureBeforeLive));
        task.Add("PlayOpeningMovie", Weak(this, &TutorialScene::PlayOpeningMovie));
        task.Add("PlayTutorialLive", Weak(this, &TutorialScene::PlayTutorialLive));
        task.Add("LIVE_PLAY",
                 [](Action<> next) { MngTutorialFlag::SendTutorialSetFlag(TUTORIAL_FLAG::LIVE_PLAY, next); });
        task.Add("PlayAdventureAfterLive", Weak(this, &TutorialScene::PlayAdventureAfterLive));
        task.Add("ADV_AFTER_LIVE_PLAY", [](Action<> next) {
            MngTutorialFlag::SendTutorialSetFlag(TUTORIAL_FLAG::ADV_AFTER_LIVE_PLAY, next);
        });
        task.Add("MoveToIdolListScene", Weak(this, &TutorialScene::MoveToIdolListScene));
        task.Play("TutorialScene", {});
    }

    static bool IsLivePlayed() { return MngTutorialFlag::IsEnded(TUTORIAL_FLAG::LIVE_PLAY); }

    void PlayAdventureBeforeLive(Action<> onCompleted) {
        IsLivePlayed() ? onCompleted() : PlayAdventure(m_beforeStoryId, std::move(onCompleted));
    }

    /// The story after the live plays on every visit, also to a player who left during it.
    void PlayAdventureAfterLive(Action<> onCompleted) {
        PlayAdventure(m_afterStoryId, std::move(onCompleted));
    }

    void PlayAdventure(u32 storyId, Action<> onCompleted) {
        if (storyId == 0) return onCompleted();
        m_advManager.CheckAndPlayForProduce(storyId, true, false, false, AdventurePageTitleType::NONE,
                                            FadeType::None, {}, {}, {}, {}, std::move(onCompleted), {});
    }

    /// Offline, a movie that was never downloaded cannot be fetched: a covered pause stands in for it.
    void PlayOpeningMovie(Action<> onCompleted) {
        if (IsLivePlayed()) return onCompleted();
        if (OpMoviePlayer::IsDownloaded() || !KelmUtils::IsOffline())
            return OpMoviePlayer::Play(std::move(onCompleted));
        CallWaitForSeconds(OFFLINE_MOVIE_SECONDS, std::move(onCompleted));
    }

    void PlayTutorialLive(Action<> onCompleted) {
        if (IsLivePlayed()) return onCompleted();
        const auto onFinish = Weak(this, [this, onCompleted](const LiveResultData&) {
            SetActive(true);
            for (const SceneType scene :
                 {SceneType::TutorialLiveScene, SceneType::TutorialLiveUIScene, SceneType::LiveThreeDScene})
                SceneTypeExt::Unload(scene);
            onCompleted();
        });
        TutorialLiveDoor::LoadAdditiveWithFade({m_liveMusicId, m_liveStageId, onFinish, {}},
                                               Weak(this, [this] { SetActive(false); }));
    }

    void MoveToIdolListScene(Action<> onCompleted) {
        IdolListDoor::LoadSelectFavoriteMode(std::move(onCompleted));
    }

    /// Seconds of game time.
    static constexpr float OFFLINE_MOVIE_SECONDS = 4.0f;

    /// 0 for none.
    u32 m_beforeStoryId = 0;
    u32 m_afterStoryId = 0;
    u32 m_liveMusicId = 1;
    u32 m_liveStageId = 1;
    AdventureManager m_advManager;
    KELM_FIELDS(m_beforeStoryId, m_afterStoryId, m_liveMusicId, m_liveStageId)
};
KELM_COMPONENT(TutorialScene)

} // namespace kelm::tutorial
