// Plays one movie, for checking how movies are downloaded and shown.

#include "app/fade_manager.h"
#include "app/scene_loader.h"
#include "content/movies/movie_utils.h"
#include "content/sound/middleware_sound_manager.h"
#include "core/settings/saved_settings.h"
#include "core/task.h"
#include "ui/buttons/button_event.h"

namespace kelm::test_movie {

// Readies settings, scenes and sound first, and only then offers the buttons. Each play hides this
// scene behind a fade and brings it back after the movie.
class MovieTestScene : public CachableBehaviour {
    void OnCreate() override {
        // The buttons get their handlers only when the setup below is complete, so they stay
        // hidden until then.
        SetButtonsActive(false);
        SingleTask task;
        task.Add("game settings", [](Action<> next) { MngGameSettingData::Load(next); });
        // Loads the scene only if it is missing, so the test works both when started directly and
        // when entered from a running game.
        task.Add("system scene", [](Action<> next) {
            SceneTypeExt::LoadAdditiveIfNotExist(SceneType::LocalSystemScene, next);
        });
        task.Add("sound scene", [](Action<> next) {
            SceneTypeExt::LoadAdditiveIfNotExist(SceneType::SoundSystemScene, next);
        });
        task.Add("sound", [](Action<> next) { MiddlewareSoundManager::CallOrAdd(next); });
        task.Play(Weak(this, [this] {
            m_playButtonUI->mReleased = Weak(this, &MovieTestScene::PlayMovie);
            m_cacheClearButtonUI->mReleased = [] { MovieUtils::CleanCache(); };
            SetButtonsActive(true);
        }));
    }

    void SetButtonsActive(bool isActive) {
        m_playButtonUI->SetActive(isActive);
        m_cacheClearButtonUI->SetActive(isActive);
    }

    void PlayMovie() {
        // Handed to the movie task as its start step: the screen is still faded out, so the
        // buttons vanish unseen before the fade in shows the movie. `next` goes to the fade, which
        // carries the sequence on.
        const auto onStart = Weak(this, [this](Action<> next) {
            GetSceneObject()->SetActive(false);
            FadeManager::FadeIn(next);
        });
        SingleTask task;
        task.Add("fade out", [](Action<> next) { FadeManager::FadeOut(next); });
        task.Add("enable", [](Action<> next) {
            MovieUtils::SetEnable(true);
            next();
        });
        task.Add("movie", Weak(this, [this, onStart](Action<> next) {
                     m_moviePlayTask.Play(m_movieFileName, onStart, std::move(next));
                 }));
        // Covers the change back from the movie to the buttons, as the first fade covered the
        // change to it.
        task.Add("fade out", [](Action<> next) { FadeManager::FadeOut(next); });
        task.Play(Weak(this, [this] {
            // Movie display goes off and this scene comes back before the fade in, so neither
            // switch is seen. The scene object was hidden by `onStart` and would otherwise stay
            // so.
            MovieUtils::SetEnable(false);
            GetSceneObject()->SetActive(true);
            FadeManager::FadeIn();
        }));
    }

    Ref<UIButtonEvent> m_playButtonUI;
    Ref<UIButtonEvent> m_cacheClearButtonUI;
    string m_movieFileName = "opening.mp4";
    /// Made with the scene, and played again for each tap on the play button.
    MoviePlayTask m_moviePlayTask;

    KELM_FIELDS(m_playButtonUI, m_cacheClearButtonUI, m_movieFileName)
};
KELM_COMPONENT(MovieTestScene)

} // namespace kelm::test_movie
