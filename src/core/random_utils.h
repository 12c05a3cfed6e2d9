#pragma once

#include "base/enum.h"
#include "core/numbers.h"
#include "core/sequence.h"
#include "platform/scene/random.h"

#include <span>

// The game's dice. They draw from the shared generator unless given another, so one seed repeats a whole run.
// The rules of a live always give the live's own, which the stage's and the screen's draws never move. Coins,
// weighted picks and shuffles each have a generator of their own, seeded with the shared one.

namespace kelm {

namespace RandomUtils {

using Random::Range;
using Random::Value;

/// From 0 up to but excluding `max`; 0 when `max` is.
template <std::integral T>
T Range(T max) {
    return static_cast<T>(Random::Range(0, static_cast<int>(max)));
}

// The same by the result's width, which keeps the draw's low bits.
inline u8 RangeByte(u8 max) {
    return Range(max);
}
inline u16 RangeUshort(u32 max) {
    return static_cast<u16>(Random::Range(0, static_cast<int>(max)));
}
inline u32 RangeUint(u32 max) {
    return static_cast<u32>(Random::Range(0, static_cast<int>(max)));
}
inline u64 RangeUlong(u64 max) {
    return static_cast<u64>(Random::Range(0, static_cast<int>(max)));
}

namespace detail {

/// A generator of one group of draws alone: made on first use and seeded from the clock with the shared one,
/// told apart by `SALT`. It draws nothing from the shared generator, so its draws leave every other draw
/// where it was, and it starts again from the shared generator's seed whenever that is seeded or replaced, so
/// a seeded run repeats its draws.
template <u64 SALT>
RandomGenerator& OwnRandom() {
    static u64 generation = Random::Generation();
    static RandomGenerator m_random(Random::Shared().Seed() ^ SALT);
    if (generation != Random::Generation()) {
        generation = Random::Generation();
        m_random = RandomGenerator(Random::Shared().Seed() ^ SALT);
    }
    return m_random;
}

/// The coin's own generator.
inline RandomGenerator& CoinRandom() {
    return OwnRandom<0xC01D'5EED'0000'C0A1>();
}

} // namespace detail

/// A coin toss from the coin's own generator: each side one half.
inline bool BoolValue() {
    return detail::CoinRandom().Range(0, 2) == 0;
}

/// A coin toss as the byte that records hold.
inline u8 Flag() {
    return ToByte(BoolValue());
}

/// The element at a drawn index; an empty array throws, as the draw over no elements gives index 0.
template <std::ranges::random_access_range R>
auto Random(const R& values) -> std::ranges::range_value_t<R> {
    const int count = static_cast<int>(std::ranges::size(values));
    const int index = kelm::Random::Range(0, count);
    if (index >= count) Throw(ErrorKind::Index, "an element at random of an empty array");
    return std::ranges::begin(values)[index];
}
template <class T>
T Random(std::initializer_list<T> values) {
    return Random(std::span<const T>(values.begin(), values.size()));
}

} // namespace RandomUtils

/// Any one element, or nothing of an empty range.
template <Sequence R>
ElementOf<R> ElementAtRandom(const R& items, RandomGenerator& random = Random::Shared()) {
    const int count = static_cast<int>(std::ranges::distance(items));
    return count == 0 ? ElementOf<R>{} : *std::next(std::ranges::begin(items), random.Range(0, count));
}

/// A shared list that is absent gives nothing, as an empty one does.
template <Sequence R>
ElementOf<R> ElementAtRandom(const Ptr<R>& items, RandomGenerator& random = Random::Shared()) {
    return IsNotNullOrEmpty(items) ? ElementAtRandom(*items, random) : ElementOf<R>{};
}

/// The value of any one entry of a map.
template <Sequence M>
requires requires {
    typename M::mapped_type;
}
typename M::mapped_type ElementAtRandom(const M& map, RandomGenerator& random = Random::Shared()) {
    const int count = static_cast<int>(map.size());
    const int at = random.Range(0, count);
    if (at >= count) Throw(ErrorKind::ArgumentOutOfRange, "an entry at random of an empty map");
    return std::next(map.begin(), at)->second;
}

template <class T>
T ElementAtRandom(std::initializer_list<T> items) {
    return ElementAtRandom(items, Random::Shared());
}

namespace detail {

/// The generator of `EnumUtils::Random` and `RandomAt`, which no other draw moves. Made on first use, seeded
/// then with the shared generator's seed (of which it draws nothing), so that a run seeded from its start
/// repeats these draws too; it is never seeded again.
inline RandomGenerator& EnumRandom() {
    static RandomGenerator mRandom(Random::Shared().Seed() ^ 0xE5A1'0000'0000'0003);
    return mRandom;
}

/// One key per candidate, all drawn before any is compared; the smallest wins, the earlier among equals. The
/// zero value when there is no candidate, and then nothing is drawn.
template <class T>
T SmallestKey(std::span<const T> candidates) {
    List<int> keys;
    for (size_t i = 0; i < candidates.size(); ++i) keys.push_back(EnumRandom().Range(0, 2147483647));
    if (keys.empty()) return T{};
    return candidates[std::ranges::min_element(keys) - keys.begin()];
}

} // namespace detail

/// One of the candidates, listed at the call or gathered at run time: a value listed twice is twice as
/// likely.
template <class T>
T RandomAt(std::span<const T> candidates) {
    return detail::SmallestKey(candidates);
}
template <class T>
T RandomAt(std::initializer_list<T> candidates) {
    return RandomAt(std::span<const T>(candidates.begin(), candidates.size()));
}

template <DescribedEnum E>
E EnumUtils<E>::Random() {
    const kelm::List<E> members = GetValues();
    return detail::SmallestKey(std::span<const E>(members.data(), members.size()));
}
template <DescribedEnum E>
E EnumUtils<E>::RandomAt(std::initializer_list<E> collection) {
    return kelm::RandomAt(collection);
}
template <DescribedEnum E>
E EnumUtils<E>::RandomAt(std::span<const E> collection) {
    return kelm::RandomAt(collection);
}

namespace IEnumerableExtensions {
/// The generator of `RandomAtWeight`, which no other draw uses. Made on first use and seeded once, then, with
/// the shared generator's seed (of which it draws nothing), so that a run seeded from its start repeats it;
/// it is never seeded again.
inline RandomGenerator& mRandom() {
    static RandomGenerator random(Random::Shared().Seed() ^ 0x3E16'47ED'0000'0001);
    return random;
}
} // namespace IEnumerableExtensions

namespace detail {
/// The generator of `Shuffle` and `OrderByShuffle`, which no other draw uses.
inline RandomGenerator& ShuffleRandom() {
    return RandomUtils::detail::OwnRandom<0x5A0F'F1E5'0000'0002>();
}
} // namespace detail

/// An element drawn in proportion to its whole-number weight; nothing when all weigh 0. The weights are added
/// in order, and a running sum that leaves the 32-bit range throws, even when later weights would bring it
/// back. Every call takes one draw from `random`, also when there is nothing to choose from, so that the
/// draws after it do not depend on the weights.
template <Sequence R, Selector<R> F>
ElementOf<R> RandomAtWeight(const R& items, F weight,
                            RandomGenerator& random = IEnumerableExtensions::mRandom()) {
    const auto weigh = [&](const auto& item) { return static_cast<i64>(std::invoke(weight, item)); };
    i64 total = 0;
    for (const auto& item : items) {
        total += weigh(item);
        if (total < INT32_MIN || total > INT32_MAX)
            Throw(ErrorKind::Overflow, "the weights add up past {}", total);
    }
    if (total < 0) Throw(ErrorKind::Argument, "the weights add up to {}", total);
    i64 rest = 0;
    if (total == 0)
        random.NextBits();
    else
        rest = random.Range(0, static_cast<int>(total));
    return Find(items, [&](const auto& item) { return (rest -= weigh(item)) < 0; });
}

/// Fisher-Yates: n - 1 draws, with upper bounds n, n - 1, ..., 2. Unlike `std::shuffle`, gives the same order
/// for the same seed with every standard library. `random` is anything with `Range(min, max)`.
template <class T, class G = RandomGenerator>
List<T>& Shuffle(List<T>& items, G& random = detail::ShuffleRandom()) {
    for (int count = items.Count(); count > 1; --count)
        std::swap(items[random.Range(0, count)], items[count - 1]);
    return items;
}

/// A shuffled copy; `items` stays as it is.
template <Sequence R, class G = RandomGenerator>
List<ElementOf<R>> OrderByShuffle(const R& items, G& random = detail::ShuffleRandom()) {
    auto shuffled = ToList(items);
    Shuffle(shuffled, random);
    return shuffled;
}

} // namespace kelm
