/*
 * Checks how references, callbacks and events behave once a target is gone, and how the numeric
 * and list helpers treat bad input. Counter is the shared target: its total shows which callbacks
 * really ran. MarkDestroyed ends an object's life while an owner may still hold it, so the tests
 * can separate being destroyed from being released.
 */
#include "base/event.h"
#include "base/list.h"
#include "base/numeric.h"
#include "base/ref.h"
#include "support/allocations.h"
#include "support/checks.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

using test::ThrownKind;

struct Counter : Object {
    void Add(int amount) { total += amount; }
    int total = 0;
};

TEST(Ref, TestsFalseAndThrowsOnceItsTargetIsDestroyed) {
    auto owner = New<Counter>();
    const Ref<Counter> ref = owner;
    const Ref<Object> base = ref;
    EXPECT_EQ(base.As<Counter>(), ref);

    owner->MarkDestroyed();
    EXPECT_FALSE(ref);
    owner = nullptr;
    EXPECT_FALSE(base);
    EXPECT_EQ(ThrownKind([&] { ref->Add(1); }), ErrorKind::NullReference);
    // The owner is null by now, so the type name in the message cannot come from the object.
    EXPECT_NE(test::ThrownMessage([&] { owner->Add(1); }).find("Counter"), string::npos);
}

TEST(Action, WeakIsDroppedAndKeepStillRunsAfterTheOwnerIsDestroyed) {
    auto owner = New<Counter>();
    Counter* counter = owner.Get();
    const Action<int> weak = Weak(counter, &Counter::Add);
    const Action<int> keep = Keep(counter, [counter](int amount) { counter->Add(amount * 10); });
    weak(1);
    owner->MarkDestroyed();
    owner = nullptr;

    weak(2);
    keep(3);
    EXPECT_FALSE(weak);
    // 1 from weak(1), nothing from weak(2), then 3 * 10 from keep(3). Reading total here relies on
    // keep still holding the counter.
    EXPECT_EQ(counter->total, 31);
}

TEST(Action, MayReleaseItselfAndItsOwnerWhileItRuns) {
    auto owner = New<Counter>();
    Func<string()> slot;
    slot = Weak(owner, [&, self = owner.Get(), text = string(100, 'x')] {
        // Drops the running callback's own slot and then the owner; self and text are captures, so
        // they must outlive both lines.
        slot = nullptr;
        owner = nullptr;
        self->Add(1);
        return text;
    });
    EXPECT_EQ(slot().size(), 100u);
    EXPECT_EQ(slot(), "");
}

TEST(Event, CallsThoseSubscribedWhenTheRaiseBegan) {
    Event<> event;
    string calls;
    EventToken second{};
    event += [&] {
        calls += 'a';
        event.Remove(second);
        event += [&] { calls += 'c'; };
    };
    second = event += [&] { calls += 'b'; };
    event();
    calls += ' ';
    // The first raise gives "ab": b still runs though removed, and c waits. Take empties the
    // event, so this run gives "ac" and its newly added c is the one left.
    event.Take()();
    EXPECT_EQ(calls, "ab ac");
    EXPECT_EQ(event.Count(), 1);
}

TEST(Event, UnsubscribesByOwnerAndRaisesWithoutAllocating) {
    Counter kept, removed;
    Event<int> event;
    event += Weak(&kept, &Counter::Add);
    event += Weak(&removed, &Counter::Add);
    event.Remove(&removed);

    const size_t before = test::AllocationCount();
    event(5);
    EXPECT_EQ(test::AllocationCount(), before);
    EXPECT_EQ(kept.total, 5);
    EXPECT_EQ(removed.total, 0);
    // Proves that the allocation counter does move, so the equality above means something.
    New<Counter>();
    EXPECT_GT(test::AllocationCount(), before);
}

TEST(BadData, NeverReachesUndefinedBehaviour) {
    EXPECT_EQ(ThrownKind([] { List<int>{1}[-1]; }), ErrorKind::Index);
    EXPECT_EQ(ThrownKind([] { List<int>().back(); }), ErrorKind::Index);
    EXPECT_EQ(ThrownKind([] { Divide(1, 0); }), ErrorKind::DivideByZero);
    EXPECT_EQ(ThrownKind([] { Remainder(INT32_MIN, -1); }), ErrorKind::Overflow);
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(ToLong(1e30), INT64_MAX);
    EXPECT_EQ(ToUInt(-1), 0u);
    // A half goes to the even neighbour, so 2.5 gives 2 and not 3.
    EXPECT_EQ(RoundToInt(2.5), 2);
}

} // namespace
} // namespace kelm
