#pragma once

#include "base/log.h"
#include "platform/scene/frame.h"
#include "platform/scene/layout.h"
#include "platform/scene/random.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"

#include <gmock/gmock.h>

namespace kelm {

constexpr float TEST_FRAME_SECONDS = 1 / 60.f;

inline void StepFrames(int count = 1) {
    for (int i = 0; i < count; ++i) Frame::Step(TEST_FRAME_SECONDS, false);
}

inline void StepSeconds(float seconds) {
    StepFrames(static_cast<int>(std::ceil(seconds / TEST_FRAME_SECONDS - 0.001f)));
}

/// False if the condition still fails after `seconds` of frames.
template <class Condition>
bool StepUntil(Condition condition, float seconds = 10) {
    for (float passed = 0; passed < seconds; passed += TEST_FRAME_SECONDS) {
        if (condition()) return true;
        StepFrames();
    }
    return condition();
}

MATCHER_P(IsNear, expected, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return glm::distance(Vec3(arg), Vec3(expected)) < 1e-3f;
}

/// Gives each test an empty world and a fixed seed, and fails it on any logged error that it does not take.
class SceneTest : public testing::Test {
protected:
    SceneTest() {
        Frame::Reset();
        Random::Seed(1);
        m_listening = Log::Logged().Add([this](LogLevel level, const string& message) {
            if (level == LogLevel::Error) m_errors.push_back(message);
        });
    }

    ~SceneTest() override {
        Frame::Reset();
        for (const auto& source : m_sources) Assets::Unmount(source);
        Assets::UnloadUnused();
        Log::Logged().Remove(m_listening);
        EXPECT_THAT(m_errors, testing::IsEmpty());
    }

    /// The errors logged since the last call.
    std::vector<string> TakeErrors() { return std::exchange(m_errors, {}); }

    /// Mounts one file until the test ends.
    void AddAsset(const string& key, const string& content) {
        m_sources.push_back(MakeMemorySource({{key, content}}));
        Assets::Mount(m_sources.back());
    }

    static Ptr<Layout> ParseLayout(string_view xml) {
        return Layout::Decode({"test.xml", Bytes(xml.begin(), xml.end())});
    }

    /// Builds a layout of one root, and runs its create hooks.
    static Ref<SceneObject> Build(string_view xml, const Ref<SceneNode>& parent = nullptr) {
        return ParseLayout(xml)->Instantiate(parent);
    }

private:
    EventToken m_listening{};
    std::vector<string> m_errors;
    List<Ptr<AssetSource>> m_sources;
};

} // namespace kelm
