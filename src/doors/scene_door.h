#pragma once

#include "app/open_over.h"
#include "app/scene_loader.h"
#include "base/list.h"
#include "base/ptr.h"
#include "userdata/record.h"

namespace kelm {

/// What a screen keeps across scenes besides its door. The screen states it beside its code, and the lists of
/// `main/wiring.cpp` name its calls in their order; a test holds the two together.
///
///     KELM_SCENE_STATE(HomeScene, HomeDoor::Clear, HomeDoor::IsLoading);
struct SceneState {
    SceneType scene;
    /// For the return to the title.
    void (*clear)() = nullptr;
    /// For the connecting indicator; null where the screen has no loading of its own.
    bool (*isLoading)() = nullptr;
};

/// Every door's slot, so that the return to the title can empty them all, and every screen's state.
namespace SceneDoors {

/// Empties the slot of every door.
void ClearAll();
/// The scenes that have a door.
List<SceneType> Scenes();
/// Every state that a screen has stated.
List<SceneState> States();

namespace detail {
void Register(const void* door, SceneType scene, Action<> clear);
void Unregister(const void* door);
bool RegisterState(SceneState state);
} // namespace detail

} // namespace SceneDoors

#define KELM_SCENE_STATE_NAME2(line) sceneState##line
#define KELM_SCENE_STATE_NAME(line) KELM_SCENE_STATE_NAME2(line)
#define KELM_SCENE_STATE(scene, ...)                                                                         \
    [[maybe_unused]] static const bool KELM_SCENE_STATE_NAME(__LINE__) =                                     \
        ::kelm::SceneDoors::detail::RegisterState({::kelm::SceneType::scene, __VA_ARGS__})

/// The hand-over to a scene. A caller opens the scene with the data it needs; the data wait here until the
/// scene takes them in its load. A scene loaded by its type alone takes `Data{}`, whose defaults say what
/// that means.
///
///     inline SceneDoor<LiveResultSceneData> door{SceneType::LiveResultScene};   // in the door's header
///     m_data = LiveResultDoor::door.Take();                                       // in the scene's load
///
/// A door is declared once per scene, as an inline variable of the scene's namespace, so it lives for the
/// whole run and needs no definition elsewhere.
template <typename Data>
class SceneDoor {
public:
    explicit SceneDoor(SceneType scene) : m_scene(scene) {
        SceneDoors::detail::Register(this, scene, [this] { Clear(); });
    }
    ~SceneDoor() { SceneDoors::detail::Unregister(this); }
    SceneDoor(const SceneDoor&) = delete;
    SceneDoor& operator=(const SceneDoor&) = delete;

    SceneType Scene() const { return m_scene; }

    /// Replaces every scene but the persistent ones.
    void Load(Data data, Action<> onCompleted = {}) {
        m_pending = std::move(data);
        SceneTypeExt::Load(m_scene, std::move(onCompleted));
    }
    void Load(Data data, bool isFade, Action<> onCompleted = {}) {
        m_pending = std::move(data);
        SceneTypeExt::Load(m_scene, isFade, std::move(onCompleted));
    }
    void LoadWithFade(Data data, Action<> onCompleted = {}) {
        m_pending = std::move(data);
        SceneTypeExt::LoadWithFade(m_scene, std::move(onCompleted));
    }
    /// Over the scenes that are there; `onCompleted` runs once the scene is in.
    void LoadAdditive(Data data, Action<> onCompleted = {}) {
        m_pending = std::move(data);
        SceneTypeExt::LoadAdditive(m_scene, std::move(onCompleted));
    }
    void LoadAdditiveWithFade(Data data, Action<> onCompleted = {}) {
        m_pending = std::move(data);
        SceneTypeExt::LoadAdditiveWithFade(m_scene, std::move(onCompleted));
    }
    /// Over `caller`, which is hidden once the scene is in. `onBack` of `data` is replaced by the way back:
    /// it shows the caller again, unloads the scene and then runs what `onBack` was. `onCompleted` runs once
    /// the caller is hidden.
    void OpenOver(const Ref<SceneNode>& caller, Data data, Action<> Data::*onBack, bool isFade = false,
                  Action<> onCompleted = {}) {
        data.*onBack =
            kelm::OpenOver(caller, m_scene, std::move(data.*onBack), isFade, std::move(onCompleted));
        m_pending = std::move(data);
    }

    /// For the scene, in its load: the data it was opened with, which leave the door.
    Data Take() {
        return TakeOr([] { return Data{}; });
    }
    /// The same, for a scene that makes up data of its own when it was loaded by its type alone.
    template <typename Fallback>
    Data TakeOr(Fallback&& fallback) {
        if (!m_pending) return fallback();
        Data data = std::move(*m_pending);
        m_pending.reset();
        return data;
    }
    /// The same, for a scene that does something else when it was loaded by its type alone.
    optional<Data> TryTake() { return std::exchange(m_pending, std::nullopt); }
    /// Whether a caller has left data that the scene has not taken yet.
    bool HasData() const { return m_pending.has_value(); }
    /// For the return to the title.
    void Clear() { m_pending.reset(); }

private:
    SceneType m_scene;
    optional<Data> m_pending;
};

} // namespace kelm
