/*
 * Exercises the observable holders (single values, lists and bounded numbers) together with the
 * helpers that show one page or widget and look up records by id. Most tests attach a listener
 * that counts or records, make a series of changes, and then compare both the final value and what
 * was heard. That pins down which calls announce, which stay silent, and whether a failing call
 * leaves the data as it was. Listeners run inside the changing call, so they can change the holder
 * again or throw through it.
 */
#include "base/ptr.h"
#include "core/bounded_value.h"
#include "core/ids.h"
#include "core/selectable.h"
#include "core/selectable_list.h"
#include "core/show_only.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

// Trace from 0: SetValue(0) announces although nothing changes, while SetValueIfNotEqual(0) and
// Back at its limit 0 stay silent. BackLoop over 3 wraps 0 to 2 and announces, Next at its limit 2
// stays silent, and NextLoop wraps 2 to 0. Later writes are unheard, so exactly 0, 2, 0 is
// recorded.
TEST(Selectable, AnnouncesEveryWriteButStepsOnlyWhenTheyChangeIt) {
    Selectable<int> page;
    List<int> seen;
    page.mChanged = [&] { seen.push_back(page.Value()); };
    page.SetValue(0);
    page.SetValueIfNotEqual(0);
    SelectableExtensions::Back(page, 0);
    SelectableExtensions::BackLoop(page, 3);
    SelectableExtensions::Next(page, 2);
    SelectableExtensions::NextLoop(page, 3);
    // A loop over no index is a fault of the caller, not a value.
    EXPECT_THROW(SelectableExtensions::NextLoop(page, 0), Error);
    page.SetValueWithoutCallback(7);
    page.Dispose();
    page.SetValue(8);
    EXPECT_EQ(seen, (List<int>{0, 2, 0}));
}

TEST(Selectable, BoolFollowsTheValueLeftByTheGeneralListener) {
    SelectableBool flag;
    string trace;
    // Not() sets true and runs this listener, which calls False(). The inner write finds the flag
    // false here, so the recursion ends, and it adds the first "f". The outer write then reads the
    // value again instead of using its own true, which gives the second "f" and no "t".
    flag.mChanged = [&] {
        if (flag.Value()) flag.False();
    };
    flag.mChangedTrue = [&] { trace += 't'; };
    flag.mChangedFalse = [&] { trace += 'f'; };
    flag.Not();
    EXPECT_EQ(trace, "ff");
}

TEST(Selectable, BoolRunsTheGeneralListenerFirstAndKeepsItsOwnAfterDispose) {
    SelectableBool flag(true);
    string trace;
    flag.mChanged = [&] { trace += 'c'; };
    flag.mChangedTrue = [&] { trace += 't'; };
    flag.mChangedFalse = [&] { trace += 'f'; };
    // The flag is already true, yet True() still announces, giving "ct". Dispose drops mChanged
    // but keeps the true and false listeners, so the last write adds only "f".
    flag.True();
    flag.Dispose();
    flag.SetValue(false);
    EXPECT_EQ(trace, "ctf");
}

TEST(Selectable, RecordsAreTheSameOnlyWhenTheyAreOneObject) {
    struct Record {
        int id = 1;
    };
    const Ptr<Record> first = New<Record>(), twin = New<Record>();
    Selectable<Ptr<Record>> chosen(first);
    int announced = 0;
    chosen.mChanged = [&] { ++announced; };
    // The twin holds the same id but is another object, so the first call counts as a change; the
    // second finds that very object already held and stays silent.
    chosen.SetValueIfNotEqual(twin);
    chosen.SetValueIfNotEqual(twin);
    EXPECT_EQ(announced, 1);

    Selectable<int> single;
    single.mChanged = [&] { ++announced; };
    // A loop over one index returns to 0 from 0, which is no change, so the counter shared with
    // the first half stays at 1.
    SelectableExtensions::NextLoop(single, 1);
    SelectableExtensions::BackLoop(single, 1);
    EXPECT_EQ(single.Value(), 0);
    EXPECT_EQ(announced, 1);
}

TEST(SelectableList, PickingStopsAtTheLimitAndAnnouncesOncePerOperation) {
    SelectableList<int> picked({1, 2});
    int announced = 0;
    picked.mChanged = [&] { ++announced; };
    // The last argument is the limit, which only blocks adding. With {1, 2} held, toggling 3 is
    // refused silently; toggling 1 removes it and makes room, so the next toggle of 3 succeeds.
    const auto toggle = [&](int id) {
        return SelectableExtensions::AddOrRemove(
            picked, [id](int held) { return held == id; }, id, 2);
    };
    EXPECT_FALSE(toggle(3));
    EXPECT_TRUE(toggle(1));
    EXPECT_TRUE(toggle(3));
    // Remove reports false but still announces, which is the third announcement after the two
    // successful toggles. The failed Insert, at index 3 of a two-item list, adds none.
    EXPECT_FALSE(picked.Remove(9));
    EXPECT_THROW(picked.Insert(3, 0), Error);
    EXPECT_EQ(picked.Items(), (List<int>{2, 3}));
    EXPECT_EQ(announced, 3);

    List<int> target = {7, 7, 7};
    picked.CopyTo(target, 1);
    EXPECT_EQ(target, (List<int>{7, 2, 3}));
    // Two items from index 2 would need four places in a target of three. The size is checked
    // before copying, so the target keeps its contents.
    EXPECT_THROW(picked.CopyTo(target, 2), Error);
    EXPECT_EQ(target, (List<int>{7, 2, 3})) << "nothing is written when the items do not fit";
    auto copy = picked.ToList();
    copy.push_back(4);
    EXPECT_EQ(picked.ToArray(), (List<int>{2, 3}));
    EXPECT_EQ(announced, 3);
}

// The plain operations announce once per call whatever the result, so a listener cannot take an
// announcement as proof of a change. The WithoutCallback forms make the same kind of change
// silently. AddOrRemove(5) on {5, 6, 5} removes only the first match, leaving {6, 5}.
TEST(SelectableList, EveryAnnouncingChangeAnnouncesOnceEvenWhenNothingChanged) {
    struct Case {
        const char* name;
        List<int> before;
        std::function<void(SelectableList<int>&)> change;
        List<int> after;
        int announced;
    };
    const auto none = [](int) { return false; };
    const Case cases[] = {
        {"Clear of nothing", {}, [](auto& list) { list.Clear(); }, {}, 1},
        {"ClearWithoutCallback", {1}, [](auto& list) { list.ClearWithoutCallback(); }, {}, 0},
        {"RemoveAll of none", {1, 2}, [&](auto& list) { EXPECT_EQ(list.RemoveAll(none), 0); }, {1, 2}, 1},
        {"Remove of none", {1}, [&](auto& list) { list.Remove(none); }, {1}, 1},
        {"Set to the same",
         {1, 2},
         [](auto& list) {
             list.Set({1, 2});
         },
         {1, 2},
         1},
        {"SetWithoutCallback", {1, 2}, [](auto& list) { list.SetWithoutCallback({3}); }, {3}, 0},
        {"Set from an array",
         {1},
         [](auto& list) {
             const int array[] = {4, 5};
             list.Set(array);
         },
         {4, 5},
         1},
        {"SetWithoutCallback from an array",
         {1},
         [](auto& list) {
             const int array[] = {6};
             list.SetWithoutCallback(array);
         },
         {6},
         0},
        {"AddOrRemove of a twin", {5, 6, 5}, [](auto& list) { list.AddOrRemove(5); }, {6, 5}, 1},
    };
    for (const Case& each : cases) {
        // A new list and counter per case keep one case's changes out of the next.
        SelectableList<int> list(each.before);
        int announced = 0;
        list.mChanged = [&] { ++announced; };
        each.change(list);
        EXPECT_EQ(list.Items(), each.after) << each.name;
        EXPECT_EQ(announced, each.announced) << each.name;
    }

    SelectableList<int> nested;
    int announced = 0;
    nested.mChanged = [&] {
        // The guard lets only the first announcement add an item; without it, each Add would
        // trigger another without end.
        if (++announced == 1) nested.Add(2);
    };
    nested.Add(1);
    EXPECT_EQ(announced, 2) << "the inner change announces before the outer call returns";
    EXPECT_FALSE(nested.IsReadOnly());
}

// A caller's error fails before any change or announcement; a listener's error reaches the caller after the
// change; a disposed list changes on in silence.
TEST(SelectableList, FailuresComeBeforeTheChangeAndAfterItOnlyFromTheListener) {
    SelectableList<int> list({1, 2});
    int announced = 0;
    list.mChanged = [&] { ++announced; };
    // For two items the valid indexes are 0 and 1, so SetAt and RemoveAt reject 2, which equals
    // the size, and a negative index is rejected as well.
    EXPECT_THROW(list.SetAt(2, 9), Error);
    EXPECT_THROW(list.SetAt(-1, 9), Error);
    EXPECT_THROW(list.RemoveAt(2), Error);
    EXPECT_THROW(list.Insert(3, 9), Error);
    EXPECT_EQ(list.Items(), (List<int>{1, 2}));
    EXPECT_EQ(announced, 0);

    // The item is written before the listener runs and is not rolled back when it throws, so a
    // caller that catches the error must expect the new value to be in place.
    list.mChanged = [] { Throw(ErrorKind::InvalidOperation, "the listener fails"); };
    EXPECT_THROW(list.SetAt(1, 3), Error);
    EXPECT_EQ(list.Items(), (List<int>{1, 3}));

    // The throwing listener is still attached until here; if Dispose did not drop it, the Add
    // below would throw.
    list.Dispose();
    list.Add(4);
    list.RemoveAt(0);
    EXPECT_EQ(list.Items(), (List<int>{3, 4})) << "the items stay and change on";
}

TEST(SelectableList, AWalkFailsAtItsNextStepOnceTheListChanged) {
    SelectableList<int> list({1, 2, 3});
    List<int> seen;
    EXPECT_THROW(
        for (const int item
             : list) {
            seen.push_back(item);
            // Even a silent change invalidates a walk in progress. The current step completes, so
            // 1 is recorded, and moving on to the next item throws.
            if (item == 1) list.AddWithoutCallback(4);
        },
        Error);
    EXPECT_EQ(seen, (List<int>{1}));
    EXPECT_EQ(Sum(list, [](int item) { return item; }), 10) << "a walk begun afterwards reads the list";
}

TEST(BoundedValue, StopsAtItsBoundsInsteadOfWrapping) {
    // The two arguments are a starting value and an upper bound, with 0 as the lower bound, so 15
    // starts as 10. In plain u32 arithmetic 10 - 17 would wrap to 4294967289 and 5 + UINT32_MAX to
    // 4; the holder gives 0 and 10 instead. Init then raises again although the value is already
    // 10.
    UintValue value(15, 10);
    List<u32> seen;
    value.OnChanged += [&] { seen.push_back(value.Value()); };
    value.SubValue(17);
    value.AddValue(5);
    value.AddValue(UINT32_MAX);
    value.Init();
    EXPECT_EQ(seen, (List<u32>{0, 5, 10, 10}));
}

TEST(BoundedValue, AnEmptyAddStillRaisesAndRemovedHandlersHearNothing) {
    IntValue value(3, 0, 10);
    int changes = 0;
    value.OnChanged += [&] { ++changes; };
    value.AddValue(0);
    EXPECT_EQ(changes, 1);
    // Only the handlers go; the value can still be set.
    value.RemoveAllEvent();
    value.SetValue(7);
    EXPECT_EQ(value.Value(), 7);
    EXPECT_EQ(changes, 1);
}

TEST(BoundedValue, TheShortFormsStartAtZeroOrAtTheirBottom) {
    FloatValue power(0, 1000);
    int changes = 0;
    power.OnChanged += [&] { ++changes; };
    power.SubValue(5);
    EXPECT_EQ(power.Value(), 0);
    power.AddValue(1500);
    EXPECT_EQ(power.Value(), 1000);
    EXPECT_EQ(changes, 2) << "one each, at either bound";
    // For IntValue two arguments are the bounds, so the lower one may be negative. For UintValue
    // below, they are the start and the upper bound: subtracting 7 from 5 stops at 0, not at 5.
    IntValue stun(-10000, 10000);
    stun.AddValue(-20000);
    EXPECT_EQ(stun.Value(), -10000);
    UintValue counter(5, 10);
    counter.SubValue(7);
    EXPECT_EQ(counter.Value(), 0u);
    counter.AddValue(20);
    EXPECT_EQ(counter.Value(), 10u);
    EXPECT_EQ(UintValue(10).Max(), 10u);
}

// The holder raises for its first value while no one can listen yet; Init goes back to it and raises once.
TEST(BoundedValue, InitGoesBackToTheFirstValueAndIsHeardOnce) {
    FloatValue value(5, 0, 10);
    // This write comes before the handler is attached, so the single change counted is the one
    // from Init.
    value.SetValue(8);
    int changes = 0;
    value.OnChanged += [&] { ++changes; };
    value.Init();
    EXPECT_EQ(value.Value(), 5);
    EXPECT_EQ(changes, 1);
}

TEST(AutoAdder, RefillsBySecondsTimesTheMagnificationUntilCleared) {
    FloatValue ap(0, 0, 9);
    AutoAdder adder;
    // The adder works on ap through its address, so ap must stay alive while it is attached;
    // declared first, it is destroyed last. One update of one second adds 0.3 * 2 * 1 = 0.6, and
    // after Clear an update adds nothing.
    adder.SetData(&ap, 0.3f, 2);
    adder.Update(1);
    EXPECT_FLOAT_EQ(ap.Value(), 0.6f);
    adder.Clear();
    adder.Update(1);
    EXPECT_FLOAT_EQ(ap.Value(), 0.6f);
}

TEST(BoundedValue, ASubclassDecidesHowToClampAndAdd) {
    /// A dial that wraps round instead of stopping.
    struct Dial final : ValueBase<int> {
        // While the base constructor runs, virtual calls do not reach Dial's overrides. The
        // SetValue in the body does reach them, so 14 wraps to 2 instead of stopping at the bound
        // 11.
        Dial() : ValueBase(14, 0, 11) { SetValue(14); }
        // The remainder of a negative number is negative in C++, so 12 is added before the second
        // remainder: -2 gives -2, then 10, then 10.
        int Clamp(int value) const override { return ((value % 12) + 12) % 12; }
        // Add and Sub may leave the range because the result still goes through Clamp: 2 + 11 = 13
        // becomes 1, and 1 - 3 = -2 becomes 10.
        int Add(int value, int amount) const override { return value + amount; }
        int Sub(int value, int amount) const override { return value - amount; }
    };
    Dial dial;
    int changes = 0;
    dial.OnChanged += [&] { ++changes; };
    EXPECT_EQ(dial.Value(), 2);
    dial.AddValue(11);
    EXPECT_EQ(dial.Value(), 1);
    dial.SubValue(3);
    EXPECT_EQ(dial.Value(), 10);
    dial.Init();
    EXPECT_EQ(dial.Value(), 2);
    EXPECT_EQ(changes, 3);
}

TEST(ShowOnly, HidesEverythingBeforeShowingTheChosenPage) {
    struct Page {
        string trace;
        void SetActive(bool active) { trace += active ? '+' : '-'; }
    } a, b;
    DictionaryExtensions::SetActive(std::map<int, Page*>{{4, &a}, {7, &b}}, Selectable<int>(7));
    // Index 2 is past the end of two pages, but the error comes only after all pages are hidden,
    // so a failed call leaves none showing. Page b therefore reads "-+-": hidden and shown by the
    // first call, hidden by the second.
    EXPECT_THROW(DictionaryExtensions::SetActive(List<Page*>{&a, &b}, 2), Error);
    EXPECT_EQ(a.trace, "--");
    EXPECT_EQ(b.trace, "-+-");
}

TEST(ShowOnly, TheChosenWidgetIsOpaqueAndTheOthersClear) {
    struct Widget final : ISetAlpha {
        // Starting at 0.5 proves that both 0 and 1 were really written.
        float alpha = 0.5f;
        void SetAlpha(float value) override { alpha = value; }
    } a, b, c;
    DictionaryExtensions::SetAlpha(std::map<string, Widget*>{{"a", &a}, {"b", &b}, {"c", &c}}, string("b"));
    EXPECT_EQ(a.alpha, 0);
    EXPECT_EQ(b.alpha, 1);
    EXPECT_EQ(c.alpha, 0);
}

TEST(IdHelpers, FindTheFirstOfAnIdAndMarkRecordsSeen) {
    struct Record {
        u32 Id;
        u64 UniqId;
        u8 isNew = 1;
        void SetIsNew(u8 flag) { isNew = flag; }
    };
    // Two records share id 5, so that the first match can be told from all matches, and one has id
    // 0, which counts as invalid just as a null pointer does.
    const Ptr<Record> first = New<Record>(5, 50), second = New<Record>(5, 51), none = New<Record>(0, 52);
    const List<Ptr<Record>> records{none, first, second};
    EXPECT_EQ(FindAtId(records, 5), first);
    EXPECT_EQ(FindAllAtId(records, 5), (List<Ptr<Record>>{first, second}));
    EXPECT_FALSE(FindAtId(records, 6));
    EXPECT_FALSE(FindAtId(List<Ptr<Record>>{}, 5));
    EXPECT_EQ(FindAtUniqId(records, 51), second);
    EXPECT_TRUE(IsValid(first));
    EXPECT_FALSE(IsValid(none));
    EXPECT_FALSE(IsValid(Ptr<Record>()));
    EXPECT_TRUE(IsInvalid(Ptr<Record>()));
    EXPECT_EQ(GetIdIfNotNull(Ptr<Record>()), 0u);
    // A null entry yields 0 instead of being skipped, so results stay in step with the input.
    EXPECT_EQ(SelectUniqIdOrDefault(List<Ptr<Record>>{first, nullptr}), (List<u64>{50, 0}));

    // isNew starts at 1, so the 0 checked next can only come from Read.
    Read(first);
    EXPECT_EQ(first->isNew, 0);
    INewExtensions::SetIsNew(first, true);
    EXPECT_EQ(first->isNew, 1);
}

} // namespace
} // namespace kelm
