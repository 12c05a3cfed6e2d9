/*
 * Pins down the results of the sequence helpers, the flag test and the random picks, mostly on
 * small lists whose answers can be worked out by hand. Many of the sequence helpers give lazy
 * views that read their source and call the caller's functions at each walk, so several tests
 * change the source between the call and the walk. Others, such as the largest element by key, do
 * their work at the call. The random tests use fixed seeds and compare generators step by step, to
 * check which element is picked and how far a generator has moved on.
 */
#include "core/sequence.h"

#include "base/ptr.h"
#include "core/collection_extensions.h"
#include "core/ids.h"
#include "core/list_helpers.h"
#include "core/numbers.h"
#include "core/random_utils.h"
#include "support/checks.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace kelm {
namespace {

using Ints = List<int>;

// A record with the members the helpers look for. The unique id is Id plus 100, so a result shows
// which of the two ids was read, and SetIsNew stores its flag in Power, where a test can see it.
struct Row {
    u32 Id;
    int Power;
    u64 UniqId() const { return Id + 100; }
    void SetIsNew(u8 flag) { Power = flag; }
};

// Rows 2 and 3 tie for the largest Power, and row 4 has none. As weights, the powers add up to 17.
List<Ptr<Row>> Rows() {
    return {New<Row>(1u, 3), New<Row>(2u, 7), New<Row>(3u, 7), New<Row>(4u, 0)};
}

TEST(Sequence, TiesGoToTheEarlierElement) {
    const auto rows = Rows();
    EXPECT_EQ(MaxBy(rows, &Row::Power)->Id, 2u);
    EXPECT_EQ(ToList(SelectId(MaxElementsBy(rows, &Row::Power))), (List<u32>{2, 3}));
    EXPECT_EQ(ToList(SelectId(OrderByDescending(rows, &Row::Power))), (List<u32>{2, 3, 1, 4}));
    EXPECT_EQ(ToList(SelectId(Distinct(rows, &Row::Power))), (List<u32>{1, 2, 4}));
    // Power itself is the condition here: row 4 has 0 and fails it, so row 3 is the last that
    // passes.
    EXPECT_EQ(FindLast(rows, &Row::Power)->Id, 3u);
    // 7 and 3 are both 2 away from 5, and the earlier one wins.
    EXPECT_EQ(FindNearest(Ints{7, 3}, 5), 7);
    // The 6 equal to the target is not taken, and the answer is the 2 below it, although 9 is
    // closer.
    EXPECT_EQ(FindNearestMoreLess(Ints{2, 6, 9}, 6), 2);
    // The comparison is strict: the two rows with a Power of exactly 7 do not count, so nothing is
    // found.
    EXPECT_EQ(FindNearestMoreThanOrDefault(rows, 7, &Row::Power), nullptr);
    EXPECT_EQ(FindNearest(rows, 6, &Row::Power)->Id, 2u);
}

TEST(Sequence, IdLookUpsTakeTheLowerIndexAndRefuseAnEmptySlot) {
    const List<Ptr<Row>> rows = {New<Row>(3u, 1), New<Row>(3u, 2), New<Row>(4u, 3)};
    EXPECT_EQ(FindAtId(rows, 3), rows[0]);
    EXPECT_EQ(FindAllAtId(rows, 3), (List<Ptr<Row>>{rows[0], rows[1]}));
    EXPECT_EQ(List<u32>(SelectId(rows)), (List<u32>{3, 3, 4}));

    const List<Ptr<Row>> holed = {New<Row>(9u, 0), nullptr};
    EXPECT_EQ(List<u64>(SelectUniqIdOrDefault(holed)), (List<u64>{109, 0}));
    // Each look-up has to pass row 9 and then meets the empty slot. FindAllAtId throws even though
    // row 9 matches, because it goes on to the end of the list.
    for (const auto& lookUp : List<std::function<void()>>{
             [&] { FindAtId(holed, 1); }, [&] { FindAllAtId(holed, 9); }, [&] { FindAtUniqId(holed, 1); },
             [&] { ToList(SelectId(holed)); }, [&] { ToList(SelectUniqId(holed)); }})
        EXPECT_THROW(lookUp(), Error);
}

// The ids are read from the records as the walk reaches them: a record changed after the call shows its new
// id, and an empty slot stops the walk only when it is reached.
TEST(Sequence, IdsAreReadOneAtATimeDuringTheWalk) {
    const List<Ptr<Row>> rows = {New<Row>(3u, 1), New<Row>(4u, 2), nullptr};
    const auto ids = SelectId(rows);
    const auto uniqIds = SelectUniqId(rows);
    // The list is const but the records its handles point to are not, so this changes what both
    // views will read.
    rows[0]->Id = 7;
    List<u32> walked;
    EXPECT_THROW(for (const u32 id : ids) walked.push_back(id), Error);
    EXPECT_EQ(walked, (List<u32>{7, 4}));
    // Only the first id is read here, so the empty slot at the end is never reached and nothing
    // throws.
    EXPECT_EQ(*uniqIds.begin(), 107u);
    EXPECT_EQ(List<u64>(SelectUniqIdOrDefault(rows)), (List<u64>{107, 104, 0}));
}

TEST(Sequence, NothingIsADefaultValue) {
    auto rows = Rows();
    // Pads the four rows with two empty slots, up to six, which is a multiple of 3.
    FillEmpty(rows, 3);
    EXPECT_EQ(ToList(SelectUniqIdOrDefault(rows)), (List<u64>{101, 102, 103, 104, 0, 0}));
    // Power goes from 3 to 1 as the flag is set on the first row, and from 7 to 0 as Read clears
    // it on the second.
    SetIsNew(rows[0], true);
    Read(rows[1]);
    EXPECT_EQ(rows[0]->Power, 1);
    EXPECT_EQ(rows[1]->Power, 0);
    EXPECT_EQ(GetIdIfNotNull(Ptr<Row>()), 0u);
    EXPECT_TRUE(IsInvalid(Ptr<Row>()));
    EXPECT_TRUE(IsInvalid(New<Row>(0u, 1)));
    EXPECT_TRUE(IsValid(FindAtUniqId(Rows(), 103)));
    EXPECT_FALSE(FindAtId(Rows(), 0));
    EXPECT_FALSE(FindAtId(List<Ptr<Row>>(), 1));
    EXPECT_THROW(MinBy(List<Ptr<Row>>(), &Row::Power), Error) << "an empty range has no smallest number";
    EXPECT_THROW(MaxElementsBy(Ints(), std::identity()), Error);
    EXPECT_FALSE(MinBy(List<Ptr<Row>>(), [](const Ptr<Row>&) { return optional<int>(); }))
        << "but a handle can be empty";
    EXPECT_FALSE(FindMin(List<Ptr<Row>>(), &Row::Power));
    // With no elements the result is the largest int, which a caller must not mistake for an
    // element of the list.
    EXPECT_EQ(MinOf(Ints()), INT32_MAX);
    EXPECT_EQ(ElementAtOrDefault(Ints{1}, -1, 9), 9);
}

// Copies the chunks into plain lists, so that a whole division can be compared with a literal.
List<Ints> ChunkLists(const auto& chunks) {
    List<Ints> lists;
    for (const auto& chunk : chunks) lists.push_back(ToList(chunk));
    return lists;
}

TEST(Sequence, PagesChunksAndWraps) {
    const Ints digits = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Pages count from 0. Page 2 of four starts at index 8 and has only two digits left, page 3
    // would start at 12 and is empty, and page -1 gives the first page. A count of 0 gives an
    // empty page.
    const std::tuple<int, int, Ints> pages[] = {
        {0, 4, {0, 1, 2, 3}}, {2, 4, {8, 9}}, {3, 4, {}}, {-1, 4, {0, 1, 2, 3}}, {0, 0, {}}, {1, 0, {}},
    };
    for (const auto& [page, count, expected] : pages)
        EXPECT_EQ(ToList(Pager(digits, page, count)), expected) << page << ' ' << count;
    EXPECT_EQ(ToList(Pager(Ints{0, 1, 2, 3, 4}, 1, 3)), (Ints{3, 4})) << "a temporary lives in the page";
    EXPECT_EQ(ChunkLists(Chunks(Ints{1, 2, 3, 4, 5}, 2)), (List<Ints>{{1, 2}, {3, 4}, {5}}));
    EXPECT_EQ(ChunkLists(Chunks(Ints{}, 2)), List<Ints>());
    // An empty source gives no chunks at all, not one empty chunk.
    EXPECT_TRUE(IsNullOrEmpty(Chunks(Ints{}, 2)) && IsEmpty(Chunks(Ints{}, 2)));
    EXPECT_FALSE(IsNullOrEmpty(Chunks(Ints{7}, 2)) || IsEmpty(Chunks(Ints{7}, 2)));

    // Both walk their source afresh each time, and a chunk kept past the walk still shows its own elements.
    Ints source = {1, 2, 3};
    const auto page = Pager(source, 1, 2);
    const auto chunks = Chunks(source, 2);
    const auto first = *chunks.begin();
    // Page 1 of two covers indexes 2 and 3, so the added 4 joins it. A page that had copied its
    // elements at the call would still give {3}.
    source.push_back(4);
    EXPECT_EQ(ToList(page), (Ints{3, 4}));
    EXPECT_EQ(ChunkLists(chunks), (List<Ints>{{1, 2}, {3, 4}}));
    source.push_back(5);
    EXPECT_EQ(ChunkLists(chunks), (List<Ints>{{1, 2}, {3, 4}, {5}}));
    EXPECT_EQ(ToList(first), (Ints{1, 2}));
    // Sum wraps round on overflow, unlike the running sum of a weighted pick, which throws.
    EXPECT_EQ(Sum(Ints{INT32_MAX, 1}), INT32_MIN);
    // Stepping back from index 0 wraps to 4, the last of five.
    EXPECT_EQ(Repeat(0, -1, 5), 4);
}

// Takes the view by reference, so that a second call walks the same object and would reveal a
// position remembered from the first walk. Walking a copy could hide that.
Ints WalkedOnce(auto& view) {
    Ints walked;
    for (const auto& item : view) walked.push_back(item);
    return walked;
}

TEST(Sequence, PagesOfALazySourceStartAfreshAtEachWalk) {
    Ints source = {1, 2, 3};
    auto page = Pager(NotNull(source), 1, 1);
    auto chunks = Chunks(NotNull(source), 2);
    auto first = *chunks.begin();
    // These walks come before the source grows, to give the views a chance to remember a position.
    // One kept from here would point into freed elements after the insertion.
    EXPECT_EQ(WalkedOnce(page), (Ints{2}));
    EXPECT_EQ(WalkedOnce(first), (Ints{1, 2}));
    source.insert(source.begin(), 64, 7); // grows past its room, so the old elements are freed
    EXPECT_EQ(WalkedOnce(page), (Ints{7}));
    EXPECT_EQ(WalkedOnce(first), (Ints{7, 7}));
    List<Ints> walked;
    for (auto chunk : chunks) walked.push_back(WalkedOnce(chunk));
    // 64 added to 3 makes 67 elements: 33 full chunks and a last one holding only the 3.
    EXPECT_EQ(walked.size(), 34u);
    EXPECT_EQ(walked.back(), (Ints{3}));
    EXPECT_EQ(ToList(std::as_const(page)), (Ints{7})) << "a page is a sequence like any other";
    EXPECT_EQ(ChunkLists(std::as_const(chunks)), walked);
}

TEST(Sequence, OnlyAnEmptyHandleIsAbsent) {
    const auto row = New<Row>(1u, 0);
    // A 0 is a value and stays, both as a plain int and inside an optional; only an optional or a
    // handle that holds nothing is dropped.
    EXPECT_EQ(ToList(NotNull(Ints{0, 1})), (Ints{0, 1}));
    EXPECT_EQ(ToList(NotNull(List<optional<int>>{std::nullopt, 0})), (List<optional<int>>{0}));
    EXPECT_EQ(ToList(NotNull(List<Ptr<Row>>{nullptr, row})), (List<Ptr<Row>>{row}));
}

TEST(Sequence, AnAbsentSharedListIsRefusedOnlyWhereItsEmptinessIsAsked) {
    const Ptr<Ints> absent;
    const auto present = New<Ints>(Ints{7});
    EXPECT_TRUE(IsNullOrEmpty(absent));
    EXPECT_FALSE(IsNotNullOrEmpty(absent));
    EXPECT_TRUE(IsNotNullOrEmpty(present));
    EXPECT_EQ(test::ThrownKind([&] { IsEmpty(absent); }), ErrorKind::Argument);
    // An absent list and an empty one both give the default value, so a 0 from here does not prove
    // that the list held a 0.
    EXPECT_EQ(ElementAtRandom(absent), 0);
    EXPECT_EQ(ElementAtRandom(present), 7);
    EXPECT_EQ(ElementAtRandom(Ints{}), 0);
    EXPECT_EQ(ElementAtRandom(Ints{7}), 7);

    // A sequence itself is given back; an absent one becomes a new empty list.
    EXPECT_EQ(DefaultIfNull(present), present);
    const auto made = DefaultIfNull(absent);
    EXPECT_TRUE(made && made->empty());
    Ints named{1};
    // Comparing addresses shows that a named list comes back by reference and is not copied.
    EXPECT_EQ(&DefaultIfNull(named), &named);
    EXPECT_EQ(DefaultIfNull(Ints{1, 2}), (Ints{1, 2}));

    // An absent element is an element: the list is not empty, but it cannot say whether it equals a value.
    const auto row = New<Row>(1u, 0);
    EXPECT_FALSE(IsNotNullOrEmpty(Ints{}));
    EXPECT_TRUE(IsNotNullOrEmpty(List<Ptr<Row>>{nullptr}));
    EXPECT_TRUE(Contains(Ints{1, 3}, 3));
    EXPECT_FALSE(Contains(Ints{1, 3}, 2));
    EXPECT_TRUE(Contains(List<Ptr<Row>>{row, nullptr}, row));
    // The order decides: above, the match is found before the empty handle is reached, while here
    // the empty handle is compared first and throws.
    EXPECT_EQ(test::ThrownKind([&] {
                  Contains(List<Ptr<Row>>{nullptr, row}, row);
              }),
              ErrorKind::NullReference);
}

TEST(Sequence, WalksBuildsAndCounts) {
    string walked;
    ForEach(std::set<int>{3, 1}, [&](int value) { walked += std::to_string(value); });
    // A callback with two parameters also receives the element's index, counted from 0.
    ForEach(std::array{7, 8}, [&](int value, int index) { walked += fmt::format(" {}@{}", value, index); });
    EXPECT_EQ(walked, "13 7@0 8@1");
    EXPECT_EQ(ToList(Concat(Ints{1, 2}, 3)), (Ints{1, 2, 3}));
    EXPECT_EQ(ToList(Concat(List<string>{"a", "b"}, string("c"))), (List<string>{"a", "b", "c"}));
    // A string is itself a sequence of characters, so two strings join character by character. In
    // the line above, the string is an element of the list and is added whole.
    EXPECT_EQ(ToList(Concat(string("ab"), string("c"))), (List<char>{'a', 'b', 'c'}));
    EXPECT_EQ(ToList(Concat(Ints{1}, Ints{}, Ints{2, 3})), (Ints{1, 2, 3}));
    // The key is the last digit, so 11 repeats the key of 1 and is dropped. With the flag false,
    // as in the next check, the keys are ignored and all three stay.
    EXPECT_EQ(ToList(Distinct(Ints{1, 11, 2}, true, [](int v) { return v % 10; })), (Ints{1, 2}));
    EXPECT_EQ(ToList(Distinct(Ints{1, 11, 2}, false, [](int v) { return v % 10; })), (Ints{1, 11, 2}));
    using Entry = std::pair<string, string>;
    // The third key is the "1" cut from "21", a separate string with the same character as the
    // first key.
    const List<Entry> entries = {{string(1, '1'), "x"}, {string(1, '2'), "y"}, {string("21").substr(1), "z"}};
    EXPECT_EQ(ToList(IEnumerableExtensions::Distinct(entries, &Entry::first)),
              (List<Entry>{{"1", "x"}, {"2", "y"}}))
        << "texts compare by their characters";
    EXPECT_EQ(MaxCountWithGroupBy(entries, &Entry::first), 2);
    // Gives 0 no key. The comparer refuses an absent key, both when it compares and when it
    // hashes, instead of treating absent keys as equal.
    const auto present = [](int v) { return v == 0 ? optional<int>() : optional<int>(v); };
    const CompareSelector<int, decltype(present)> byPresent(present);
    EXPECT_TRUE(byPresent.Equals(3, 3));
    EXPECT_EQ(test::ThrownKind([&] { byPresent.Equals(0, 3); }), ErrorKind::NullReference);
    EXPECT_EQ(test::ThrownKind([&] { byPresent.GetHashCode(0); }), ErrorKind::NullReference);
    EXPECT_EQ(ToList(EnumerableUtils::Range(3)), (Ints{0, 1, 2}));
    EXPECT_TRUE(EnumerableUtils::Range(0u).empty());
    EXPECT_THROW(EnumerableUtils::Range(-1), Error);
    // The unsigned count is one more than the largest int, so it is refused rather than turned
    // into a negative number.
    EXPECT_THROW(EnumerableUtils::Range(0x80000000u), Error);
    EXPECT_TRUE(IsEmpty(Ints{}) && IsNullOrEmpty(std::set<int>{}));
    EXPECT_FALSE(IsNullOrEmpty(Ints{0}));
}

TEST(Sequence, LazyFormsReadTheSourceAtEachWalk) {
    // Each view is made over {1, 2}; the source changes before the first walk, and every walk sees it as it
    // is.
    Ints source = {1, 2};
    const auto odd = [](int v) { return v % 2; };
    const auto same = [](int v) { return v; };
    struct Case {
        const char* name;
        std::function<Ints()> walk;
        Ints expected;
    };
    // std::function needs a callable that can be copied, and the shared pointer makes it so for a
    // view of any kind. Both walks of a case then run over the same view object.
    const auto walked = [](auto view) {
        return [held = std::make_shared<decltype(view)>(std::move(view))] { return ToList(*held); };
    };
    const Case cases[] = {
        {"NotNull", walked(NotNull(source)), {2, 0, 3, 2}},
        {"WhereNot", walked(WhereNot(source, [](int v) { return v == 2; })), {0, 3}},
        {"Distinct", walked(Distinct(source)), {2, 0, 3}},
        {"Distinct when off", walked(Distinct(source, false, same)), {2, 0, 3, 2}},
        {"Concat of sequences", walked(Concat(Ints{9}, source)), {9, 2, 0, 3, 2}},
        {"Concat of an element", walked(Concat(source, 9)), {2, 0, 3, 2, 9}},
        {"StartWith", walked(StartWith(source, {7})), {7, 2, 0, 3, 2}},
        {"ConcatIf", walked(ConcatIf(source, true, 9)), {2, 0, 3, 2, 9}},
        {"ConcatIf when false", walked(ConcatIf(source, false, 9)), {2, 0, 3, 2}},
        {"SelectWithIndex",
         [view = SelectWithIndex(source)] {
             // Packs each value and its index into one number: 3 at index 2 becomes 32, and 0 at
             // index 1 becomes 1.
             return Select(view, [](const auto& pair) { return pair.Value * 10 + pair.Index; });
         },
         {20, 1, 32, 23}},
        {"MaxElementsBy keeps the largest key of the call", walked(MaxElementsBy(source, same)), {2, 2}},
        {"MinElementsBy keeps the smallest key of the call", walked(MinElementsBy(source, same)), {}},
        {"OrderByCompositeKey", walked(OrderByCompositeKey(source, odd, same)), {0, 2, 2, 3}},
    };
    // This must follow the making of the views. The largest and smallest keys, 2 and 1, were
    // already taken from {1, 2}, so the first of those views now gives both 2s and passes over the
    // 3, and the second finds no 1 and is empty.
    source = {2, 0, 3, 2};
    for (const Case& test : cases) {
        EXPECT_EQ(test.walk(), test.expected) << test.name;
        EXPECT_EQ(test.walk(), test.expected) << test.name << ", walked again";
    }
}

TEST(Sequence, LazyFormsCallBackOnlyWhenWalked) {
    const Ints source = {3, 1, 3};
    int calls = 0;
    // Counts the call and returns the value unchanged. No value in the source is 0, so as a
    // condition it holds for each of them and WhereNot drops them all.
    const auto counted = [&](int v) { return ++calls, v; };
    const auto whereNot = WhereNot(source, counted);
    const auto distinct = Distinct(source, counted);
    const auto ordered = OrderByCompositeKey(source, counted, counted);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(ToList(whereNot), Ints());
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(ToList(distinct), (Ints{3, 1}));
    EXPECT_GE(calls, 6);
    calls = 0;
    EXPECT_EQ(ToList(ordered), (Ints{1, 3, 3}));
    EXPECT_GT(calls, 0);

    const auto largest = MaxElementsBy(source, counted);
    EXPECT_GE(calls, 3) << "the largest key is found at the call";
    calls = 0;
    EXPECT_EQ(ToList(largest), (Ints{3, 3}));
    // The walk calls the key function once for each element, to compare its key with the largest
    // one found earlier.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(ToList(ToSequence(Ptr<Row>())), List<Ptr<Row>>{nullptr}) << "one absent element";
    // The first key puts the even 12 in front, and the second is 0 for all three. The third
    // compares -21 with -11, so 21 comes before 11.
    EXPECT_EQ(ToList(OrderByCompositeKey(
                         Ints{21, 12, 11}, [](int v) { return v % 2; }, [](int v) { return v / 100; })
                         .ThenBy([](int v) { return -v; })),
              (Ints{12, 21, 11}))
        << "a further key decides among elements equal in the first two";
}

// HIGH is bit 40, which would be lost if the flags passed through a 32-bit integer.
enum class WideFlags : u64 { LOW = 1, HIGH = u64{1} << 40, BOTH = LOW | HIGH };

TEST(Numbers, FlagsKeepTheirHighBits) {
    EXPECT_TRUE(HasFlag(WideFlags::BOTH, WideFlags::HIGH));
    // A flag made of several bits counts as set only when all of them are, and LOW has one of the
    // two. An empty flag, below, is therefore always set.
    EXPECT_FALSE(HasFlag(WideFlags::LOW, WideFlags::BOTH));
    EXPECT_TRUE(HasFlag(WideFlags::LOW, WideFlags{}));
}

TEST(RandomUtils, WeightsSetTheOdds) {
    RandomGenerator random(1);
    const auto rows = Rows();
    std::map<u32, int> drawn;
    // With weights of 3, 7, 7 and 0, 1700 draws come to about 100 for each unit of weight: near
    // 300 for row 1 and 700 for row 3, and none for row 4.
    for (int i = 0; i < 1700; ++i) ++drawn[RandomAtWeight(rows, &Row::Power, random)->Id];
    EXPECT_NEAR(drawn[1], 300, 60);
    EXPECT_NEAR(drawn[3], 700, 80);
    EXPECT_EQ(drawn[4], 0);
    EXPECT_FALSE(RandomAtWeight(
        rows, [](auto&) { return 0; }, random));
    // Nothing to draw still takes its draw, as a total of 1 does.
    for (const Ints& weights : {Ints{0, 0}, Ints{}}) {
        // Both generators start from one seed, so their next bits agree only if the pick that
        // finds nothing used up as much as the pick from a total of 1.
        RandomGenerator drawing(7), counting(7);
        EXPECT_FALSE(RandomAtWeight(weights, std::identity(), drawing));
        RandomAtWeight(Ints{1}, std::identity(), counting);
        EXPECT_EQ(drawing.NextBits(), counting.NextBits()) << weights.size() << " weights";
    }
    try {
        RandomAtWeight(
            rows, [](auto&) { return -1; }, random);
        ADD_FAILURE() << "a negative total draws nothing";
    } catch (const Error& error) {
        EXPECT_EQ(error.Kind(), ErrorKind::Argument);
    }

    std::set<Ints> orders;
    for (int i = 0; i < 100; ++i) orders.insert(OrderByShuffle(Ints{1, 2, 3}, random));
    // Three elements have six orders, and a hundred shuffles are enough to meet them all.
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_EQ(ElementAtRandom({4}), 4);
}

TEST(RandomUtils, AWeightedPickTakesTheElementWhoseSpanHoldsTheDraw) {
    struct Case {
        Ints weights;
        int total;
        // The element picked for each draw from 0 to total - 1.
        Ints picks;
    };
    // The pick is the first element whose running sum is above the draw. Weights 2, 0, 3 give sums
    // 2, 2, 5: draws 0 and 1 take index 0, draws 2 to 4 take index 2, and the zero weight has no
    // span.
    const Case cases[] = {
        {{2, 0, 3}, 5, {0, 0, 2, 2, 2}},
        // The running sums are -2, 1, 3: the negative weight delays the elements after it.
        {{-2, 3, 2}, 3, {1, 2, 2}},
    };
    for (const Case& c : cases) {
        for (const u64 seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
            // The twin has the same seed and foretells the draw. This relies on the pick making a
            // single Range call from 0 up to, but not including, the total.
            RandomGenerator random(seed), twin(seed);
            const int r = twin.Range(0, c.total);
            const int picked = RandomAtWeight(
                Ints{0, 1, 2}, [&](int at) { return c.weights[at]; }, random);
            EXPECT_EQ(picked, c.picks[r]) << "weights " << c.weights[0] << " ..., a draw of " << r;
        }
    }
    RandomGenerator random(9);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(RandomAtWeight(
                      Ints{7}, [](int) { return 5; }, random),
                  7);
}

TEST(RandomUtils, WeightedPicksAndShufflesLeaveTheSharedDrawsAlone) {
    Random::Seed(5);
    const u64 untouched = Random::Shared().NextBits();
    // Seeding again returns the shared generator to where it was before the read above, so the
    // final comparison fails if a pick or shuffle draws from it.
    Random::Seed(5);
    RandomAtWeight(Ints{1, 2, 3}, std::identity());
    Ints cards = {1, 2, 3, 4, 5, 6, 7, 8};
    const Ints shuffled = Shuffle(cards);
    const Ints copied = OrderByShuffle(Ints{1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(Random::Shared().NextBits(), untouched);

    // The weighted pick's generator is seeded once: seeding the shared one again leaves it going on.
    RandomGenerator next = IEnumerableExtensions::mRandom();
    Random::Seed(5);
    RandomAtWeight(Ints{1, 2, 3}, std::identity());
    next.Range(0, 6);
    EXPECT_EQ(IEnumerableExtensions::mRandom().NextBits(), next.NextBits());
    Ints again = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(Shuffle(again), shuffled);
    EXPECT_EQ(OrderByShuffle(Ints{1, 2, 3, 4, 5, 6, 7, 8}), copied);
}

TEST(Sequence, ExtremesAndOrdersKeepTheFirstOfEquals) {
    const List<std::pair<char, int>> rows = {{'a', 3}, {'b', 5}, {'c', 3}};
    EXPECT_EQ(MinBy(rows, &std::pair<char, int>::second).first, 'a');
    EXPECT_EQ(MaxBy(rows, &std::pair<char, int>::second).first, 'b');
    // Over an empty range, text keys (like handles) give no element; number keys are an error.
    const List<Ptr<std::pair<string, int>>> none;
    EXPECT_FALSE(MaxBy(none, [](const auto& row) { return row->first; }));
    EXPECT_FALSE(MinBy(none, [](const auto& row) { return row->first; }));
    EXPECT_EQ(test::ThrownKind([&] { MaxBy(none, [](const auto& row) { return row->second; }); }),
              ErrorKind::InvalidOperation);
    // One walk for the extreme key, a second one up to the first element that has it.
    int calls = 0;
    const auto counted = [&](int v) { return ++calls, v; };
    EXPECT_EQ(MaxBy(Ints{3, 7, 7}, counted), 7);
    EXPECT_EQ(calls, 3 + 2);
    calls = 0;
    EXPECT_EQ(MinBy(Ints{3, 7, 3}, counted), 3);
    EXPECT_EQ(calls, 3 + 1);
    // The largest key alone takes one walk.
    calls = 0;
    EXPECT_EQ(Max(Ints{3, 7, 7}, counted), 7);
    EXPECT_EQ(calls, 3);
    // The last number is the position in the input. Positions 2 and 3 are equal in both keys and
    // keep their order, and 'z' follows them within the same first key.
    const List<std::tuple<int, char, int>> keyed = {{2, 'b', 0}, {1, 'z', 1}, {1, 'a', 2}, {1, 'a', 3}};
    List<int> order;
    for (const auto& row : OrderByCompositeKey(
             keyed, [](const auto& row) { return std::get<0>(row); },
             [](const auto& row) { return static_cast<int>(std::get<1>(row)); }))
        order.push_back(std::get<2>(row));
    EXPECT_EQ(order, (Ints{2, 3, 1, 0}));
}

TEST(RandomUtils, ARunningSumPastTheRangeOverflows) {
    RandomGenerator random(1);
    // The sum is checked at each step, not only at the end: the second list would total INT32_MAX
    // - 4, which fits, but passes the range at its second weight. The third goes below the range
    // in the same way.
    const List<Ints> overflowing = {{INT32_MAX, INT32_MAX}, {INT32_MAX, 1, -5}, {INT32_MIN, -1, 5}};
    for (const Ints& weights : overflowing) {
        try {
            RandomAtWeight(weights, std::identity(), random);
            ADD_FAILURE() << weights.size() << " weights draw";
        } catch (const Error& error) {
            EXPECT_EQ(error.Kind(), ErrorKind::Overflow) << weights.size() << " weights";
        }
    }
    const Ints positions = {0, 1, 2};
    // The running sums are 1, 1, 2, so the middle element has no span and no draw can land on it.
    const Ints weights = {1, 0, 1};
    for (int i = 0; i < 200; ++i)
        EXPECT_NE(RandomAtWeight(
                      positions, [&](int at) { return weights[at]; }, random),
                  1);
}

} // namespace
} // namespace kelm
