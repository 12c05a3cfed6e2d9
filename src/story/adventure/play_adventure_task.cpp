#include "story/adventure/play_adventure_task.h"

#include "content/sound/bgm_player.h"
#include "ui/dialogs/info_bar.h"

namespace kelm {

void PlayAdventureTask::Play(u32 storyId, Action<> onStarted, Action<> onEnded, Action<> onCompleted) {
    AdventureData data{.m_storyId = storyId, .m_fadeType = FadeType::FadeInOut, .m_onStart = onStarted};
    data.m_onChecked = [](const Action<>& next) {
        InfoBarUI::Close();
        BgmPlayer::Stop();
        next();
    };
    data.m_onEnded = [=] {
        onEnded();
        onCompleted();
    };
    m_advManager.Load(Weak(this, [this, data] { m_advManager.CheckAndPlay(data); }));
}

void PlayAdventureTask::PlayThen(u32 storyId, Action<> onStarted, Action<> onEnded, List<Step> after,
                                 Action<> onCompleted) {
    SingleTask task;
    task.Add("Play", Weak(this, [this, storyId, onStarted, onEnded](Action<> next) {
                 Play(storyId, onStarted, onEnded, next);
             }));
    for (Step& step : after) task.Add(std::move(step));
    task.Play("PlayAdventureTask", std::move(onCompleted));
}

} // namespace kelm
