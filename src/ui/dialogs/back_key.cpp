#include "ui/dialogs/back_key.h"

#include "content/sound/se_player.h"
#include "platform/input/input.h"
#include "platform/scene/frame.h"
#include "ui/buttons/button_event.h"
#include "ui/effects/animation_players.h"

namespace kelm::MngAndroidBackKey {
namespace {

/// The owner is named by its instance id, which is compared, never followed, so an entry outlives its owner
/// until removed.
struct Data {
    i32 m_key;
    Func<bool()> m_callback;
    u64 m_serial;
};

kelm::List<Data> m_list;
bool m_isPressedVirtual = false;
u64 lastSerial = 0;

const FrameHook reset(FramePhase::Reset, [] { Clear(); });

bool IsBlocked() {
    return !UIButtonEvent::CanTap() || AnimeEventHandler::IsPlayingAny() ||
           std::ranges::any_of(BlockChecks(), [](const auto& blocks) { return blocks(); });
}

} // namespace

void Add(i32 key, Func<bool()> callback) {
    m_list.push_back({key, std::move(callback), ++lastSerial});
}

void Add(const Object* context, Func<bool()> callback) {
    Add(context->GetInstanceID(), std::move(callback));
}

void Remove(i32 key) {
    const auto entry = std::ranges::find(m_list, key, &Data::m_key);
    if (entry != m_list.end()) m_list.erase(entry);
}

void Remove(const Object* context) {
    Remove(context->GetInstanceID());
}

int Count() {
    return static_cast<int>(m_list.size());
}

void SetIsPressedVirtual(bool pressed) {
    m_isPressedVirtual = pressed;
}

kelm::List<Func<bool()>>& BlockChecks() {
    static kelm::List<Func<bool()>> checks;
    return checks;
}

void Update() {
    if (!Input::IsKeyDown(Key::Back) && !m_isPressedVirtual) return;
    m_isPressedVirtual = false;
    if (m_list.empty() || IsBlocked()) return;

    const Data newest = m_list.back();
    const u64 pressSerial = lastSerial;
    if (!newest.m_callback || !newest.m_callback()) return;
    SeTypeExt::Play(SeType::CANCEL_01);
    // The owner's oldest entry of those listed at the press: one that the handler added, as a dialog that
    // closed and opened again, is the dialog's route from now on and stays.
    const auto oldest = std::ranges::find_if(m_list, [&](const Data& entry) {
        return entry.m_key == newest.m_key && entry.m_serial <= pressSerial;
    });
    if (oldest != m_list.end()) m_list.erase(oldest);
}

kelm::List<Func<bool()>> List() {
    kelm::List<Func<bool()>> callbacks;
    for (const Data& entry : m_list) callbacks.push_back(entry.m_callback);
    return callbacks;
}

void Clear() {
    m_list.clear();
    m_isPressedVirtual = false;
}

} // namespace kelm::MngAndroidBackKey
