#include "ui/dialogs/back_key.h"

#include "content/sound/se_player.h"
#include "platform/input/input.h"
#include "platform/scene/frame.h"
#include "platform/scene/time.h"
#include "ui/buttons/button_event.h"
#include "ui/effects/animation_players.h"

namespace kelm::MngAndroidBackKey {
namespace {

struct Entry {
    Ref<const Object> owner;
    Func<bool()> handler;
    u64 serial;
};

kelm::List<Entry> stack;
u64 lastSerial = 0;
bool isPressedVirtual = false;
i64 lastUpdateFrame = -1;

const FrameHook reset(FramePhase::Reset, [] {
    Clear();
    lastUpdateFrame = -1;
});

bool IsBlocked() {
    return !UIButtonEvent::CanTap() || AnimeEventHandler::IsPlayingAny() ||
           std::ranges::any_of(BlockChecks(), [](const auto& blocks) { return blocks(); });
}

} // namespace

void Add(const Object* owner, Func<bool()> handler) {
    stack.push_back({owner, std::move(handler), ++lastSerial});
}

void Remove(const Object* owner) {
    const auto entry =
        std::ranges::find_if(stack, [owner](const Entry& entry) { return entry.owner == owner; });
    if (entry != stack.end()) stack.erase(entry);
}

int Count() {
    std::erase_if(stack, [](const Entry& entry) { return !entry.owner; });
    return static_cast<int>(stack.size());
}

void SetIsPressedVirtual(bool pressed) {
    isPressedVirtual = pressed;
}

kelm::List<Func<bool()>>& BlockChecks() {
    static kelm::List<Func<bool()>> checks;
    return checks;
}

void Update() {
    if (std::exchange(lastUpdateFrame, Time::FrameCount()) == Time::FrameCount()) return;
    const bool pressed = std::exchange(isPressedVirtual, false) || Input::IsKeyDown(Key::Back);
    if (!pressed || Count() == 0 || IsBlocked()) return;

    const Entry newest = stack.back();
    if (!newest.handler()) return;
    SeTypeExt::Play(SeType::CANCEL_01);
    // By serial, not the owner's oldest entry: a dialog that the handler closed and opened again has only its
    // new entry left, and keeps it.
    std::erase_if(stack, [&](const Entry& entry) { return entry.serial == newest.serial; });
}

kelm::List<Func<bool()>> List() {
    Count();
    kelm::List<Func<bool()>> handlers;
    for (const Entry& entry : stack) handlers.push_back(entry.handler);
    return handlers;
}

void Clear() {
    stack.clear();
    isPressedVirtual = false;
}

} // namespace kelm::MngAndroidBackKey
