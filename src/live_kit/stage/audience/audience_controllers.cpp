/*
 * Drives the shader values that move and colour the audience. `AudienceController` turns the music
 * time into two jump heights. `CyalumeController` runs two animators, the second repeating the
 * first's changes at a delayed time, while two schedulers pass the chart's entries to
 * `ChangeState` and `ChangeColors`. Each late update runs the schedulers, then the animators, and
 * then writes postures and colours to the shader globals.
 */
#include "live_kit/stage/audience/audience_controllers.h"

#include "base/log.h"
#include "content/graphics/shader_property.h"
#include "core/sequence.h"
#include "live_rules/live_clock.h"
#include "master/live/music.h"
#include "model3d/idol/idol_model.h"

#include <numbers>

namespace kelm {
namespace {

/// Black for an idol without a row.
Color GlowStickColor(u32 charaId) {
    const Ptr<LiveCharaSettingMst> row = LiveCharaSettingTable::FindAtCharaId(charaId);
    if (!row) {
        Log::Warning("no glow-stick colour for idol {}", charaId);
        return Color::Black();
    }
    // A row with fewer than three parts gets the default for the missing ones.
    const auto part = [&](int index) { return ElementAtOrDefault(row->CyalumeColor(), index) / 255; };
    return Color(part(0), part(1), part(2));
}

using ShaderProperty::GetID;
using ShaderProperty::Type;

constexpr float PI = std::numbers::pi_v<float>;
constexpr int COLOR_COUNT = CallInfo::CyalumeColor::COLOR_COUNT;

/// The shake values of the two animators: (sin 2π·a1, sin 2π·a2, cos 2π·a2, cos 2π·a2). Both cosine places
/// hold the second animator's cosine; Audience.glsl takes the leading half's cosine from its sine.
Vec4 SinCos(float turns1, float turns2) {
    const float second = glm::cos(turns2 * 2 * PI);
    // Rotations are counted in turns: 0.25 gives a sine of 1 and a cosine of 0.
    return {glm::sin(turns1 * 2 * PI), glm::sin(turns2 * 2 * PI), second, second};
}

} // namespace

KELM_COMPONENT(AudienceController)
KELM_COMPONENT(CyalumeController)

void AudienceController::Init(u32 bpm, float height) {
    m_bpm = bpm;
    m_height = height;
}

void AudienceController::OnCreate() {
    m_propertyHeight = GetID(Type::AudienceHeight);
}

void AudienceController::UpdateShaderProperty() const {
    // One jump takes two beats: at 120 beats a minute a beat is 0.5 s, so this grows by 1 every
    // second.
    const float jumps = LiveTimeManager::MusicTime() / (OneBeatTime(m_bpm) * 2);
    const auto height = [&](float phase) {
        // Only the upper half of the sine's arch lifts anyone, so a third of each jump is spent on
        // the ground. A phase of 0.25 gives 0.707 * 2 - 1, about 0.41 of the height; a phase of
        // 0.1 gives 0.
        return std::clamp(std::abs(std::sin(phase * PI)) * 2 - 1, 0.f, 1.f) * m_height;
    };
    // The second height is 0.15 of a jump ahead, which keeps the two out of step.
    Shader::Globals().SetVector(m_propertyHeight, {height(jumps), height(jumps + 0.15f), 0, 0});
}

int CyalumeController::GetAnimationsBeat(CYALUME_BEHAVIOR_TYPE type) {
    const auto index = static_cast<size_t>(type);
    // A type beyond the table counts as two beats.
    return index < m_animationsBeatList.size() ? m_animationsBeatList[index] : 2;
}

List<Color> CyalumeController::CreateDummyColors() {
    return {{0.1f, 1, 0.1f}, {0.1f, 0.3f, 1}, {1, 0.2f, 0.8f}, {1, 0.3f, 0.1f}, Color::FromRgb(0xff2010)};
}

float CyalumeController::GetTime() {
    return LiveTimeManager::CallMusicTime();
}

void CyalumeController::OnCreate() {
    SetBpm(m_bpm);
    m_animator1.Init(m_animations);
    m_animator2.Init(m_animations);
    using enum CYALUME_BEHAVIOR_TYPE;
    PlayAnimation1(HIGHER_FAST, GetTime());
    PlayAnimation2(HIGHER_FAST, GetDelayedTime());
    m_heightId = GetID(Type::Height);
    m_shakeXSinCosId = GetID(Type::ShakeXSinCos);
    m_shakeZSinCosId = GetID(Type::ShakeZSinCos);
    m_colorArrayId = GetID(Type::ColorArray);
    m_idolColorArray = {};
    // `ChangeColors` writes the entries below `COLOR_COUNT` without a check, so a list of any
    // other length is replaced here.
    if (m_colorList.Count() != COLOR_COUNT) m_colorList = CreateDummyColors();
    UpdateColorArray();
}

void CyalumeController::PlayAnimation1(CYALUME_BEHAVIOR_TYPE type, float startingTime) {
    m_animator1.Play(type, startingTime, m_animatorTransitionTime);
}

void CyalumeController::PlayAnimation2(CYALUME_BEHAVIOR_TYPE type, float startingTime) {
    m_animator2.Play(type, startingTime, m_animatorTransitionTime);
}

CyalumeController::ColorArray CyalumeController::IdolColors(IdolParameterList idols) {
    // The list was passed by value, so the caller's own keeps its supporters and enemies.
    RemoveWhere(idols, [](const Ptr<IdolModelCreateParameter>& idol) { return idol->IsSupporterOrEnemy(); });
    ColorArray colors;
    // The idols repeat until the array is full: three idols fill five places as 0, 1, 2, 0, 1.
    // With none left every place is white, which also avoids a modulo by zero.
    for (size_t i = 0; i < colors.size(); ++i)
        colors[i] = idols.empty() ? Color::White() : GlowStickColor(idols[i % idols.size()]->CharaId);
    return colors;
}

CyalumeController::ColorArray CyalumeController::IdolColors(const List<Ref<IdolModel>>& idols) {
    IdolParameterList parameters;
    for (const Ref<IdolModel>& idol : idols) parameters.push_back(idol->CreateParam());
    return IdolColors(std::move(parameters));
}

void CyalumeController::SetBpm(u32 bpm) {
    m_bpm = bpm;
    for (CyalumeAnimation* pattern : m_animations) pattern->CalcLength(bpm);
    // This pattern's length is set by hand, 0.4 of its beat length, so 0.5 gives 0.2. It follows
    // the loop so that the general calculation does not have the last word.
    m_higherFast.m_length = m_higherFast.m_beatLength * 0.4f;
}

void CyalumeController::SetCallInfo(u32 bpm, const optional<ColorArray>& idolColors,
                                    const Ptr<const List<CallInfo::CyalumeState>>& states,
                                    const Ptr<const List<CallInfo::CyalumeColor>>& colors) {
    SetBpm(bpm);
    // Both lists may be empty but not null. Without states no scheduler is made here, and the
    // current pattern goes on.
    if (!states->empty())
        m_stateScheduler.emplace(bpm, states).OnExecute = Weak(this, &CyalumeController::ChangeState);
    // Has to precede `ChangeColors` below, which looks up positions in this array.
    if (idolColors) m_idolColorArray = *idolColors;
    if (colors->empty()) return;
    m_colorScheduler.emplace(bpm, colors).OnExecute = Weak(this, &CyalumeController::ChangeColors);
    // Applied at once, so the chart's first colours show before the scheduler reaches their time.
    ChangeColors(colors->front());
}

void CyalumeController::PlayAnimation(CYALUME_BEHAVIOR_TYPE type) {
    // `SIZEOF` and the numbers past it name no pattern, and a chart may hold them: the sticks would stop.
    if (static_cast<size_t>(type) >= m_animations.size()) return;
    PlayAnimation1(type, GetTime());
    // The second animator is not started here: the type and its time are noted, and
    // `UpdateAnimation` starts it when the clock gets there. Another change before then replaces
    // the one that waits.
    m_animator2BehaviorType = type;
    m_animator2ChangeTiming = GetDelayedTime();
}

void CyalumeController::ChangeState(const CallInfo::CyalumeState& state) {
    PlayAnimation(static_cast<CYALUME_BEHAVIOR_TYPE>(state.Type()));
}

void CyalumeController::ChangeColors(const CallInfo::CyalumeColor& entry) {
    for (int i = 0; i < COLOR_COUNT; ++i) {
        // A named position takes its idol's colour, otherwise a valid colour of the entry is used,
        // and with neither the stick keeps the colour it had.
        const POSITION_TYPE position = entry.PositionTypes()[i];
        if (position != POSITION_TYPE::NONE && position != POSITION_TYPE::SIZEOF) {
            const auto index = static_cast<size_t>(ToIndex(position));
            // A position past the idol colours is shown as clear instead of being read out of
            // range.
            m_colorList[i] = index < m_idolColorArray.size() ? m_idolColorArray[index] : Color::Clear();
        } else if (CallInfo::IsValidColor(entry.Colors()[i]))
            m_colorList[i] = entry.Colors()[i];
    }
    UpdateColorArray();
}

void CyalumeController::UpdateColorArray() {
    std::ranges::transform(m_colorList, m_colorArray.begin(), &Color::ToVec4);
}

void CyalumeController::OnLateUpdate() {
    const float time = GetTime();
    // The schedulers go first, so a change due now already shows in the postures written this
    // frame.
    if (m_stateScheduler) m_stateScheduler->Update(time);
    if (m_colorScheduler) m_colorScheduler->Update(time);
    UpdateAnimation();
}

void CyalumeController::UpdateAnimation() {
    const float time = GetTime();
    // `SIZEOF` means that no change is waiting.
    if (time >= m_animator2ChangeTiming && m_animator2BehaviorType != CYALUME_BEHAVIOR_TYPE::SIZEOF) {
        PlayAnimation2(m_animator2BehaviorType, time);
        // Without this reset the pattern would start over on every frame.
        m_animator2BehaviorType = CYALUME_BEHAVIOR_TYPE::SIZEOF;
    }
    m_animator1.Update(time);
    m_animator2.Update(time);
    const CyalumeAnimation::Posture &first = m_animator1.GetPosture(), &second = m_animator2.GetPosture();

    Properties& globals = Shader::Globals();
    globals.SetVector(m_heightId, {first.m_height, second.m_height, m_height, 0});
    globals.SetVector(m_shakeXSinCosId, SinCos(first.m_rotX, second.m_rotX));
    globals.SetVector(m_shakeZSinCosId, SinCos(first.m_rotZ, second.m_rotZ));
    // Sent every frame, so a change of colour only has to refresh the array.
    globals.SetVectors(m_colorArrayId, m_colorArray);
}

void CyalumeController::OnDestroy() {
    // Either scheduler may be absent, as one is made only for a list with entries.
    if (m_stateScheduler) m_stateScheduler->Dispose();
    if (m_colorScheduler) m_colorScheduler->Dispose();
}

} // namespace kelm
