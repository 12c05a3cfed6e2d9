/*
 * Shakes nodes about the place where they stood when the shake began, ever more weakly until they
 * rest there again. `Shake` records the start, each `DoUpdate` sets the offset for the time
 * passed, and `Complete` restores the position and calls back. The returned finish shares the
 * record and only marks it done; the next update removes it.
 */
#include "story/adventure/stage/shake_manager.h"

#include "platform/scene/random.h"
#include "platform/scene/time.h"

namespace kelm::adventure {

namespace {

Vec3 Offset(const ShakeManager::ShakeObjectData& data, float progress) {
    // `cycle` is in radians over the whole shake: about 12.57 gives two full swings.
    const float wave = std::sin(progress * data.cycle) * data.power;
    switch (data.shakeType) {
    case ShakeType::RANDOM:
        return {Random::Range(-1.f, 1.f) * data.power, Random::Range(-1.f, 1.f) * data.power, 0};
    case ShakeType::HORAIZONTAL: return {wave, 0, 0};
    case ShakeType::VERTICAL: return {0, wave, 0};
    }
    return Vec3(0);
}

} // namespace

Finish ShakeManager::Shake(const Ref<SceneNode>& target, ShakeType type, float time, float power, float cycle,
                           bool isSkip, Action<> onEnded) {
    if (time <= 0 || isSkip) {
        onEnded();
        return {};
    }
    const auto data = New<ShakeObjectData>(ShakeObjectData{target, type, target->LocalPosition(), Time::Now(),
                                                           time, power, cycle, std::move(onEnded)});
    m_datas.push_back(data);
    return [data] { Complete(*data); };
}

void ShakeManager::DoUpdate() {
    // Walks a copy, because a callback run by `Complete` may start another shake and so change
    // `m_datas`.
    for (const Ptr<ShakeObjectData>& data : List<Ptr<ShakeObjectData>>(m_datas)) {
        if (data->isCompleted) {
            m_removeDatas.push_back(data);
            continue;
        }
        const float progress = std::clamp(float((Time::Now() - data->startTime) / data->time), 0.f, 1.f);
        if (!data->target || progress >= 1) {
            Complete(*data);
            m_removeDatas.push_back(data);
            continue;
        }
        const Vec3 offset = data->target->Rotation() * Offset(*data, progress);
        // The offset follows the target's rotation and shrinks with time: with power 10, a swing
        // halfway through reaches at most 5.
        data->target->SetLocalPosition(data->startPosition + offset * (1 - progress));
    }
    for (const Ptr<ShakeObjectData>& done : std::exchange(m_removeDatas, {})) std::erase(m_datas, done);
}

void ShakeManager::Complete(ShakeObjectData& data) {
    data.isCompleted = true;
    // A target that is gone gets no callback either.
    if (!data.target) return;
    data.target->SetLocalPosition(data.startPosition);
    data.onEnded.Take()();
}

} // namespace kelm::adventure
