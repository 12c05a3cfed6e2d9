#pragma once

#include "base/action.h"
#include "base/list.h"
#include "base/ref.h"
#include "content/story/story_voice.h"
#include "core/enums/adventure_page_title_type.h"
#include "doors/scene_door.h"
#include "doors/screen_call.h"

namespace kelm {

class AdventureManager;
struct StoryMst;

namespace adventure {

/// How a story is being read.
enum class AdventureState {
    NORMAL,
    AUTO,        ///< Pages turn by themselves.
    SKIP,        ///< Fast, while the screen is held.
    ALWAYS_SKIP, ///< A command every frame, as the caller asked.
    FADE_SKIP,   ///< The screen is black, and the script is being ended.
};

/// The story scene as the manager drives it, in the order of a play; the story screen's scene is one.
class ScenarioPlayer {
public:
    /// The story viewer's own default mode, which the scene keeps; a play does not read it.
    virtual void SetDefaultState(AdventureState state) = 0;
    /// Asks whether to fetch the story's voice; `onAnswered` gets whether it is to be played.
    virtual void OpenPlayAdvCheckUI(const StoryMst& story, bool canCancel, Action<bool> onAnswered) = 0;
    virtual void SetActiveUIRoot(bool active) = 0;
    /// The story's voice, when `isDownload` lets it be fetched and played; nothing otherwise.
    virtual void LoadVoiceData(const Ptr<StoryVoiceData>& voice, bool isDownload, Action<> onEnded) = 0;
    /// The pictures of the tagged names that `AdventureManager::GetResoucesData` gives.
    virtual void LoadResouces(const List<string>& names, Action<> onEnded) = 0;
    /// `onStart` runs once the first line has started; `onEnded` when the screen is dark and the stage
    /// cleared.
    virtual void PlayScenario(const Ref<AdventureManager>& manager, const List<string>& lines, bool canSkip,
                              bool isEnableAlwaysSkip, bool isAutoChoice,
                              AdventurePageTitleType pageTitleType, Action<> onStart, Func<int(int)> onChoice,
                              Action<Action<>> onLastCommand, Action<> onEnded) = 0;
    /// Fades to black and ends the script.
    virtual void SkipStart() = 0;
    /// The indices of the choices taken, in order.
    virtual const List<int>& SelectChoicID() const = 0;

protected:
    ~ScenarioPlayer() = default;
};
} // namespace adventure

/// The story scene, which `AdventureManager` loads over the screen by its type alone and then holds.
namespace AdventureDoor {
inline SceneDoor<> door{SceneType::AdventureScene};
/// The story scene that is loaded, if any; the story screen fills it.
inline ScreenCall<Ref<adventure::ScenarioPlayer>()> instance{"AdventureDoor::instance"};
} // namespace AdventureDoor
} // namespace kelm
