#pragma once

#include "app/scene_loader.h"
#include "base/enum.h"
#include "base/error.h"
#include "base/list.h"
#include "base/ptr.h"
#include "core/scene/frame_wait_utils.h"
#include "core/task.h"
#include "platform/scene/scene_object.h"
#include "userdata/record.h"

namespace kelm {

/// What a screen keeps across scenes besides its door, stated beside its code:
///
///     KELM_SCENE_STATE(HomeScene, .clear = [] { isLoading = false; },
///                      .isLoading = [] { return isLoading; });
///
/// The ordered lists of `main/wiring.cpp` name the screen, and take its calls from here; a screen named there
/// that states no such call stops the start, and a test fails on a statement that no list names.
struct SceneState {
    SceneType scene;
    /// For the return to the title: the clear list.
    void (*clear)() = nullptr;
    /// For the connecting indicator: the loading list.
    bool (*isLoading)() = nullptr;
    /// For the connecting indicator's download mark: the downloading list.
    bool (*isDownloading)() = nullptr;
};

/// An entry of an ordered list of calls: a call, or a screen, which stands for the call that it states.
template <typename Call>
struct SceneStateEntry {
    constexpr SceneStateEntry(Call call) : call(call) {}
    constexpr SceneStateEntry(SceneType scene) : scene(scene) {}
    Call call = nullptr;
    optional<SceneType> scene;
};

/// How a door's request form loads its scene once the reply is in.
struct AfterReply {
    /// Runs just before the switch: a menu passes its slide-out.
    Step onPreLoad = {};
    bool isFade = false;
    Action<> onCompleted = {};
};

/// How a scene that is opened by its type alone is loaded: `LoadByType` and its fade and additive forms.
struct ByType {
    bool isAdditive = false;
    bool isFade = false;
    Action<> onCompleted = {};

    /// For a way in that sends first and loads once the reply is in.
    AfterReply After() const { return {.isFade = isFade, .onCompleted = onCompleted}; }
};

/// Every door's slot, so that the return to the title can empty them all, every door's way in by its scene,
/// and every screen's state.
namespace SceneDoors {

/// Empties the slot of every door.
void ClearAll();
/// The scenes that have a door.
List<SceneType> Scenes();
/// Opens `scene` by its type alone through its door's default way in, as `--scene NAME` starts it; a scene
/// without a door is loaded as it is.
void LoadByType(SceneType scene, ByType by = {});
/// Whether the door of `scene` declares a way in of its own, which may ask the server before the scene loads.
bool HasWayIn(SceneType scene);
/// Loads `scene` in the form that `by` asks for, with no door's way in.
void LoadInForm(SceneType scene, const ByType& by);
/// Every state that a screen has stated, in no particular order.
List<SceneState> States();
/// The state that `scene` has stated; none when it has stated none, or more than one.
optional<SceneState> StateOf(SceneType scene);

/// The calls of `entries` in their order, a screen's being the one that it states as `call`. Throws for a
/// screen that states none.
template <typename Call>
List<Call> CallsOf(std::span<const SceneStateEntry<Call>> entries, Call SceneState::*call) {
    List<Call> calls;
    for (const SceneStateEntry<Call>& entry : entries) {
        if (!entry.scene) {
            calls.push_back(entry.call);
            continue;
        }
        const optional<SceneState> state = StateOf(*entry.scene);
        if (!state || !(*state.*call))
            Throw(ErrorKind::InvalidData,
                  "{} is in a list of the wiring, but states no such call beside its code",
                  EnumName(*entry.scene));
        calls.push_back(*state.*call);
    }
    return calls;
}

namespace detail {
void Register(const void* door, SceneType scene, Action<> clear, Action<const ByType&> loadByType,
              Func<bool()> hasWayIn);
void Unregister(const void* door);
bool RegisterState(SceneState state);
} // namespace detail

} // namespace SceneDoors

#define KELM_SCENE_STATE_NAME2(line) sceneState##line
#define KELM_SCENE_STATE_NAME(line) KELM_SCENE_STATE_NAME2(line)
#define KELM_SCENE_STATE(sceneType, ...)                                                                     \
    [[maybe_unused]] static const bool KELM_SCENE_STATE_NAME(__LINE__) =                                     \
        ::kelm::SceneDoors::detail::RegisterState({.scene = ::kelm::SceneType::sceneType, __VA_ARGS__})

/// The record of a door whose scene is opened with nothing: a developer's scene, or one that makes up all it
/// shows itself.
struct NoSceneData {};

template <typename Data>
class SceneDoor;

/// A door's default way in: what the door does when its scene is opened by its type alone (`LoadByType`,
/// `--scene NAME`). It is declared once in the door, after its calls; a door whose record a request fills
/// sends it first, with the arguments that a player's usual way in gives:
///
///     inline const DefaultWayIn wayIn{door, [](const ByType& by) { SendAndLoad(by.onCompleted); }};
///
/// A door that declares none loads its scene with nothing waiting, and the scene takes the record's defaults
/// (`Take`), or what it makes up itself (`TakeOr`).
struct DefaultWayIn {
    using Enter = void (*)(const ByType& by);
    template <typename Data>
    DefaultWayIn(SceneDoor<Data>& door, Enter enter) {
        door.m_wayIn = enter;
    }
};

/// The hand-over to a scene, and the ways to open it. A caller opens the scene with the data it needs; the
/// data wait here until the scene takes them in its load. A scene loaded by its type alone is opened by the
/// door's default way in (`DefaultWayIn`), so that it finds its record too.
///
///     inline SceneDoor<LiveResultSceneData> door{SceneType::LiveResultScene};   // in the door's header
///     m_data = LiveResultDoor::door.Take();                                        // in the scene's load
///
/// A door is declared once per scene, as an inline variable of the door's namespace, so it lives for the
/// whole run and needs no definition elsewhere. Its namespace holds the calls that open the scene, each
/// written with one of the forms below; a screen opens another only through them.
template <typename Data = NoSceneData>
class SceneDoor {
public:
    explicit SceneDoor(SceneType scene) : m_scene(scene) {
        SceneDoors::detail::Register(
            this, scene, [this] { Clear(); }, [this](const ByType& by) { OpenByType(by); },
            [this] { return m_wayIn != nullptr; });
    }
    ~SceneDoor() { SceneDoors::detail::Unregister(this); }
    SceneDoor(const SceneDoor&) = delete;
    SceneDoor& operator=(const SceneDoor&) = delete;

    SceneType Scene() const { return m_scene; }

    // Single: replaces every scene but the persistent ones.

    void Load(Data data, Action<> onCompleted = {}) {
        Store(std::move(data));
        SceneTypeExt::Load(m_scene, std::move(onCompleted));
    }
    void Load(Data data, bool isFade, Action<> onCompleted = {}) {
        Store(std::move(data));
        SceneTypeExt::Load(m_scene, isFade, std::move(onCompleted));
    }
    void LoadWithFade(Data data, Action<> onCompleted = {}) {
        Store(std::move(data));
        SceneTypeExt::LoadWithFade(m_scene, std::move(onCompleted));
    }
    /// By its type alone, as `--scene NAME` starts it: through the door's default way in.
    void LoadByType(Action<> onCompleted = {}) { OpenByType({.onCompleted = std::move(onCompleted)}); }
    void LoadByTypeWithFade(Action<> onCompleted = {}) {
        OpenByType({.isFade = true, .onCompleted = std::move(onCompleted)});
    }

    // Additive: over the scenes that are there; `onCompleted` runs once the scene is in.

    void LoadAdditive(Data data, Action<> onCompleted = {}) {
        Store(std::move(data));
        SceneTypeExt::LoadAdditive(m_scene, std::move(onCompleted));
    }
    void LoadAdditiveWithFade(Data data, Action<> onCompleted = {}) {
        Store(std::move(data));
        SceneTypeExt::LoadAdditiveWithFade(m_scene, std::move(onCompleted));
    }
    void LoadAdditiveByType(Action<> onCompleted = {}) {
        OpenByType({.isAdditive = true, .onCompleted = std::move(onCompleted)});
    }
    /// The default way in, in the form that `by` asks for: the declared one, or else a load with nothing
    /// waiting.
    void OpenByType(const ByType& by) {
        if (m_wayIn) return m_wayIn(by);
        m_pending.reset();
        SceneDoors::LoadInForm(m_scene, by);
    }

    // Over the caller: additive, and the caller is hidden once the scene is in. The caller is a scene node,
    // or a popup that shows and hides itself by `setShown`.

    /// `onBack` of `data` is replaced by the way back: it shows the caller again, unloads the scene and then
    /// runs what `onBack` was.
    /// `onCompleted` runs once the caller is hidden.
    void OpenOver(const Ref<SceneNode>& caller, Data data, Action<> Data::*onBack, bool isFade = false,
                  Action<> onCompleted = {}) {
        OpenOver(ShownBy(caller), std::move(data), onBack, isFade, std::move(onCompleted));
    }
    void OpenOver(Action<bool> setShown, Data data, Action<> Data::*onBack, bool isFade = false,
                  Action<> onCompleted = {}) {
        data.*onBack = WayBack(setShown, std::move(data.*onBack));
        OpenOver(std::move(setShown), std::move(data), isFade, std::move(onCompleted));
    }
    /// For a scene with several ways out: `data` already holds the way back, made by `WayBack`, wherever it
    /// leads out.
    void OpenOver(const Ref<SceneNode>& caller, Data data, bool isFade = false, Action<> onCompleted = {}) {
        OpenOver(ShownBy(caller), std::move(data), isFade, std::move(onCompleted));
    }
    void OpenOver(Action<bool> setShown, Data data, bool isFade = false, Action<> onCompleted = {}) {
        const Action<> hide = [setShown, onCompleted] {
            setShown(false);
            if (onCompleted) onCompleted();
        };
        isFade ? LoadAdditiveWithFade(std::move(data), hide) : LoadAdditive(std::move(data), hide);
    }
    /// The same, but `onCompleted` runs first and the caller is hidden after it.
    void OpenOverThenHide(const Ref<SceneNode>& caller, Data data, Action<> onCompleted = {}) {
        LoadAdditive(std::move(data), [setShown = ShownBy(caller), onCompleted] {
            if (onCompleted) onCompleted();
            setShown(false);
        });
    }
    /// Unloads the scene, shows the caller again and then runs `onBack`.
    Action<> WayBack(const Ref<SceneNode>& caller, Action<> onBack) const {
        return WayBack(ShownBy(caller), std::move(onBack));
    }
    Action<> WayBack(Action<bool> setShown, Action<> onBack) const {
        return [setShown, scene = m_scene, onBack] {
            SceneTypeExt::Unload(scene);
            setShown(true);
            onBack();
        };
    }
    /// The same, but the caller is shown, and `onBack` runs, only once the scene has gone, its objects
    /// destroyed at the end of the frame: for a caller that undoes what the scene's destruction does.
    Action<> WayBackAfterUnload(Action<bool> setShown, Action<> onBack) const {
        return [setShown, scene = m_scene, onBack] {
            SceneTypeExt::Unload(scene);
            FrameWaitUtils::CallWaitForEndOfFrame([setShown, onBack] {
                setShown(true);
                if (onBack) onBack();
            });
        };
    }
    /// The same, but `onBack` runs before the scene is unloaded: for a scene whose way back hands its caller
    /// what it still holds.
    Action<> WayBackThenUnload(const Ref<SceneNode>& caller, Action<> onBack) const {
        return WayBackThenUnload(ShownBy(caller), std::move(onBack));
    }
    Action<> WayBackThenUnload(Action<bool> setShown, Action<> onBack) const {
        return [setShown, scene = m_scene, onBack] {
            setShown(true);
            if (onBack) onBack();
            SceneTypeExt::Unload(scene);
        };
    }

    /// Shows the caller again first, then unloads the scene and runs `onBack`: the caller is in view again
    /// before the scene's objects go.
    Action<> ShowThenWayBack(Action<bool> setShown, Action<> onBack) const {
        return [setShown, scene = m_scene, onBack] {
            setShown(true);
            SceneTypeExt::Unload(scene);
            if (onBack) onBack();
        };
    }

    /// Runs `onBack`, unloads the scene and only then shows the caller again: for a caller that sets itself
    /// up again before it comes back into view.
    Action<> BackThenWayBack(const Ref<SceneNode>& caller, Action<> onBack) const {
        return [setShown = ShownBy(caller), scene = m_scene, onBack] {
            if (onBack) onBack();
            SceneTypeExt::Unload(scene);
            setShown(true);
        };
    }

    /// After a server request: `send(reply)` sends it, `toData` makes the scene's data of what the reply
    /// carries, and the scene is then loaded as `after` says. A refused or lost request never replies, which
    /// ends the way there: the error dialog has the player.
    ///
    ///     door.SendAndLoad(Protocol::SendFriendGetList, [](const PtrList<FriendData>& list) {
    ///         return FriendSceneData{list};
    ///     });
    template <typename Send, typename ToData>
    void SendAndLoad(Send&& send, ToData toData, AfterReply after = {}) {
        send([this, toData = std::move(toData), after = std::move(after)](auto&&... reply) {
            SingleTask{after.onPreLoad}.Play([this, data = Data(toData(reply...)), after] {
                Load(data, after.isFade, after.onCompleted);
            });
        });
    }
    /// The same, for a `send` that replies with the scene's data itself: the door's own fetch, which the
    /// scene calls too when it finds no data waiting (`HomeDoor::Fetch`).
    template <typename Send>
    void SendAndLoad(Send&& send, AfterReply after = {}) {
        SendAndLoad(
            std::forward<Send>(send), [](Data data) { return data; }, std::move(after));
    }
    /// The same, over the caller; `after.onCompleted` runs once the caller is hidden.
    template <typename Send, typename ToData>
    void SendAndOpenOver(Send&& send, ToData toData, const Ref<SceneNode>& caller, Action<> Data::*onBack,
                         AfterReply after = {}) {
        send([this, toData = std::move(toData), caller, onBack, after = std::move(after)](auto&&... reply) {
            SingleTask{after.onPreLoad}.Play([this, caller, onBack, data = Data(toData(reply...)), after] {
                OpenOver(caller, data, onBack, after.isFade, after.onCompleted);
            });
        });
    }
    /// The same, for a record whose ways out `toData` has built already, on `WayBack` or its kin.
    template <typename Send, typename ToData>
    void SendAndOpenOver(Send&& send, ToData toData, const Ref<SceneNode>& caller, AfterReply after = {}) {
        send([this, toData = std::move(toData), caller, after = std::move(after)](auto&&... reply) {
            SingleTask{after.onPreLoad}.Play([this, caller, data = Data(toData(reply...)), after] {
                OpenOver(caller, data, after.isFade, after.onCompleted);
            });
        });
    }

    /// For the scene, in its load: the data it was opened with, which leave the door.
    Data Take() {
        return TakeOr([] { return Data{}; });
    }
    /// The same, for a scene that makes up data of its own when it was loaded by its type alone.
    template <typename Fallback>
    Data TakeOr(Fallback&& fallback) {
        m_readAt = m_stores;
        if (!m_pending) return fallback();
        Data data = std::move(*m_pending);
        m_pending.reset();
        return data;
    }
    /// The same, for a scene that does something else when it was loaded by its type alone.
    optional<Data> TryTake() {
        m_readAt = m_stores;
        return std::exchange(m_pending, std::nullopt);
    }
    /// The data that wait, left in the door: for a scene that reads them at every load until the next call.
    const optional<Data>& Pending() const {
        m_readAt = m_stores;
        return m_pending;
    }
    /// For the scene: leaves data in the door, as if a caller had, until they are taken or cleared.
    void Put(Data data) { Store(std::move(data)); }
    /// Whether a caller has left data that the scene has not taken yet.
    bool HasData() const { return m_pending.has_value(); }
    /// For the return to the title.
    void Clear() { m_pending.reset(); }
    /// For the scene, as it is destroyed: empties the slot of the data that it read. Data that a caller has
    /// left since then stay, for they are the next scene's: a single load of the scene that is showing, as
    /// from its footer button, leaves the new data before it destroys the old scene.
    void Release() {
        if (m_readAt == m_stores) m_pending.reset();
    }

private:
    static Action<bool> ShownBy(const Ref<SceneNode>& caller) {
        return [caller](bool shown) {
            if (caller) caller->SetActive(shown);
        };
    }

    void Store(Data data) {
        m_pending = std::move(data);
        ++m_stores;
    }

    friend struct DefaultWayIn;

    SceneType m_scene;
    DefaultWayIn::Enter m_wayIn = nullptr;
    optional<Data> m_pending;
    /// How many times data were left, and how many had been when the scene last read them.
    u64 m_stores = 0;
    mutable u64 m_readAt = 0;
};

} // namespace kelm
