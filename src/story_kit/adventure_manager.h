#pragma once

#include "base/action.h"
#include "base/enum.h"
#include "base/list.h"
#include "base/ref.h"
#include "content/sound/sound_files.h"
#include "content/story/story_voice.h"
#include "core/command_controller.h"
#include "core/dictionary.h"
#include "core/enums/adventure_page_title_type.h"
#include "doors/adventure_scene.h"

namespace kelm {

class AdventureManager;
class TextAsset;
struct AdventureData;
struct StoryMst;

/// The screen fades around a story: out before it loads, in after it has ended. Without the second, the
/// screen is left dark for the caller to fade in.
KELM_ENUM(FadeType, None, FadeInOut, FadeIn, FadeOut);

namespace FadeTypeExt {
/// The screen fades in after the story.
inline bool IsFadeIn(FadeType self) {
    return self == FadeType::FadeInOut || self == FadeType::FadeIn;
}
/// The screen fades out before the story.
inline bool IsFadeOut(FadeType self) {
    return self == FadeType::FadeInOut || self == FadeType::FadeOut;
}
} // namespace FadeTypeExt

/// One request to play a story. The callbacks run in the order in which they stand here.
struct AdventureData {
    /// No story: what the story scene holds between plays.
    AdventureData() = default;
    AdventureData(u32 storyId, Ptr<adventure::StoryVoiceData> voiceData, bool canSkip, bool isAlwaysSkip,
                  bool isDownload, bool isAutoChoice, AdventurePageTitleType pageTitleType, FadeType fadeType,
                  Action<> onStart, Func<int(int)> onChoice, Action<Action<>> onLastCommand, Action<> onEnded,
                  Action<> onNext);

    u32 m_storyId = 0;
    /// The voice bank of the story: its row's own, or none.
    Ptr<adventure::StoryVoiceData> m_voiceData{};
    /// The menu offers to skip the story.
    bool m_canSkip = true;
    /// The story rushes by, stopping only at choices.
    bool m_isAlwaysSkip = false;
    /// The story's voice is downloaded and played. The `CheckAndPlay` forms decide this themselves.
    bool m_isDownload = false;
    /// `m_onChoice` takes the choices, until the player touches the screen.
    bool m_isAutoChoice = false;
    AdventurePageTitleType m_pageTitleType = AdventurePageTitleType::NONE;
    FadeType m_fadeType = FadeType::None;

    /// The story's screen is about to be switched on.
    Action<> m_onStart{};
    /// From the number of choices to the index to take.
    Func<int(int)> m_onChoice{};
    /// The script has run out. Its last picture stays until the given callback is called.
    Action<Action<>> m_onLastCommand{};
    /// The story is over, and the screen dark. The manager still counts as playing.
    Action<> m_onEnded{};
    /// The final fade is over too; the next story may be played from here.
    Action<> m_onNext{};
};

/// Plays stories over whatever is on the screen. Keep one as a field; all of them share one story scene.
///
///     m_advManager.Load(Weak(this, [this, next] {
///         m_advManager.CheckAndPlayForProduce(10101, true, false, false, AdventurePageTitleType::NONE,
///                                             FadeType::None, {}, {}, {}, {}, next, {});
///     }));
///
/// A request before `Load` has completed, or while a story plays, is dropped without a callback.
class AdventureManager : public Object {
public:
    KELM_NESTED_ENUM(State, NotReady, Loading, Wait, Setup, Ready, Playing);

    /// Every command of the story scripts, by its name in a line; the story scene's runner builds lines with
    /// it. The story screen fills it with its commands.
    static inline ScreenCall<const Ptr<CommandController::Registry>&()> COMMAND_TYPES{
        "AdventureManager::COMMAND_TYPES"};

    /// For the connecting indicator: the scene, a script or a story's pictures are being loaded.
    static bool IsLoading();
    /// For the return to the title.
    static void Clear();

    /// Loads the story scene additively, unless it is there already.
    void Load(Action<> onCompleted);

    /// Plays a story of the story table, first asking whether to download its voice if need be. The player
    /// may cancel that question, which drops the request. `onChecked` is given the play's continuation once
    /// the question of voice is settled; an empty one goes on at once.
    void CheckAndPlay(u32 storyId, bool canSkip, bool isAlwaysSkip, bool isAutoChoice,
                      AdventurePageTitleType pageTitleType, FadeType fadeType, Action<Action<>> onChecked,
                      Action<> onStart, Func<int(int)> onChoice, Action<Action<>> onLastCommand,
                      Action<> onEnded, Action<> onNext);
    /// The question cannot be cancelled.
    void CheckAndPlayForProduce(u32 storyId, bool canSkip, bool isAlwaysSkip, bool isAutoChoice,
                                AdventurePageTitleType pageTitleType, FadeType fadeType,
                                Action<Action<>> onChecked, Action<> onStart, Func<int(int)> onChoice,
                                Action<Action<>> onLastCommand, Action<> onEnded, Action<> onNext);
    /// The same, and it is asked even when voices download automatically. `defaultState` is the viewer's own
    /// default mode, which the story scene keeps for it; the play does not depend on it.
    void CheckAndPlayForViewer(u32 storyId, bool canSkip, bool isAlwaysSkip, bool isAutoChoice,
                               adventure::AdventureState defaultState, AdventurePageTitleType pageTitleType,
                               FadeType fadeType, Action<Action<>> onChecked, Action<> onStart,
                               Func<int(int)> onChoice, Action<Action<>> onLastCommand, Action<> onEnded,
                               Action<> onNext);
    /// Without the question; `isDownload` lets the voice be fetched and played. A story without a row plays
    /// without voice.
    void Play(u32 storyId, bool isDownload, bool canSkip, bool isAlwaysSkip, bool isAutoChoice,
              AdventurePageTitleType pageTitleType, FadeType fadeType, Action<> onStart,
              Func<int(int)> onChoice, Action<Action<>> onLastCommand, Action<> onEnded, Action<> onNext);
    void Play(const AdventureData& data);

    /// Skips the playing story to its end.
    void Skip();
    /// Shows or hides the story's screen.
    void SetActive(bool active);

    /// The indices of the choices taken in the current or last story, in order.
    List<int> GetChoiceIndexList() const;

    /// Sets who judges a guest's choice: given its index, it calls back with success or failure. Without one
    /// the verdict is left to chance.
    void OnSendGuestCharaEventChoice(Action<int, Action<bool>> judge) {
        m_onSendGuestCharaEventChoice = std::move(judge);
    }
    void SendGuestCharaEventChoice(int index, Action<bool> onCompleted) const;

    State ManagerState() const { return m_state; }
    /// 0 when no story plays.
    u32 PlayingStoryId() const { return m_playingStoryId; }

    /// What a script's lines show, as the story scene preloads it: "CHARA:" and the clothes' file name of
    /// each `SetCharacter` line whose clothes have a row, then "BG:" and the name of each background, then
    /// "PICTURE:" and "PROFILE:" and the named picture or profile; each group in the order of the lines,
    /// each name once.
    static List<string> GetResoucesData(const List<string>& lines);

private:
    void TakeScene();
    void CheckAndPlay(AdventureData data, Action<Action<>> onChecked, bool canCancel, bool isAutoDownload);
    void LoadScript(u32 storyId, Action<Ptr<TextAsset>> onLoaded);
    void PlayScript(const AdventureData& data, const List<string>& lines);
    void LoadResources(const AdventureData& data, const List<string>& lines, Action<> onCompleted);
    /// The caller's `m_onEnded`, which may let go of the manager, and then back to `Wait`.
    void EndPlay(const AdventureData& data);
    void Refuse(const AdventureData& data, const string& message);
    /// Runs `before`, shows or hides the story's screen, then runs `after`; `before` may let go of the
    /// manager.
    void SetActive(bool active, const Action<>& before, const Action<>& after);

    // Shared by every manager, and cleared at the title: a scene load, a script load or a preload is under
    // way.
    static inline bool m_isSceneLoading = false;
    static inline bool m_isScriptLoading = false;
    static inline bool m_isResouceLoading = false;

    Ref<adventure::ScenarioPlayer> m_uiRoot;
    Dictionary<u32, Ptr<TextAsset>> m_scenarioData;
    List<Action<>> m_onLoadedScene;
    State m_state = State::NotReady;
    u32 m_playingStoryId = 0;
    Action<int, Action<bool>> m_onSendGuestCharaEventChoice;
};

namespace AdventureUtils {

/// Loads the story's script: a script that cannot be had opens the download error dialog, which leads to the
/// title, and the callback is not called; a bundle that holds no script at the path hands back none.
void LoadScenarioTextAsset(u32 storyId, Action<Ptr<TextAsset>> onLoaded);
/// The OK dialog without a title, in front of the screen fade while that covers the screen; `onClosed` runs
/// when it is closed.
void OpenErrorDialogUI(const string& message, Action<> onClosed);
/// A callback that runs `action` the first time it is called and never again, for a completion that two
/// ways can reach. An empty `action` makes one that does nothing.
Action<> ToOnceAction(Action<> action);

/// The voices of the prologues, which the first download fetches while the tutorial still has them to play:
/// each bank once, in the order of the story table.
SoundFileList GetTutorialDownloadVoiceList();

/// The title of the backlog: by the kind of page when it has one, else by the kind of story.
string GetLogDialogTitle(u32 storyId, AdventurePageTitleType pageTitleType);

/// Whether the story has a script, loaded the same way: true once it arrives. A script that cannot be had
/// opens the download error dialog instead of an answer.
void IsExistScenarioTextAsset(u32 storyId, Action<bool> onAnswered);

} // namespace AdventureUtils
} // namespace kelm
