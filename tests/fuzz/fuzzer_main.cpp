// kelm-fuzz --target=NAME CORPUS [libFuzzer's flags]. It writes the target's seeds into the corpus folder.

#include "base/files.h"
#include "base/log.h"
#include "fuzz/fuzz_target.h"

#include <random>

// Supplied by libFuzzer: its own byte-level mutation, which the custom mutator falls back on.
extern "C" size_t LLVMFuzzerMutate(char* data, size_t size, size_t maxSize);

namespace {

// Set by LLVMFuzzerInitialize, which libFuzzer calls before it runs an input;
// LLVMFuzzerTestOneInput relies on that.
const kelm::fuzz::Target* target = nullptr;

// Kept as text because they are pasted in as they stand.
constexpr const char* NUMBERS[] = {"0",
                                   "1",
                                   "2",
                                   "3",
                                   "5",
                                   "-1",
                                   "100",
                                   "255",
                                   "256",
                                   "65535",
                                   "0.5",
                                   "1e38",
                                   "1e-40",
                                   "99999999",
                                   "2147483647",
                                   "-2147483648",
                                   "4294967295",
                                   "9223372036854775807",
                                   "18446744073709551615"};

} // namespace

// Most inputs are text that one changed byte makes unreadable, so half of the changes keep its shape: they
// swap a number for one at a limit, or repeat a line elsewhere.
extern "C" size_t LLVMFuzzerCustomMutator(char* data, size_t size, size_t maxSize, unsigned seed) {
    constexpr const char* DIGITS = "0123456789";
    // Seeded from the argument alone, so the same seed repeats the same change.
    std::mt19937 random(seed);
    // Empty input must leave here, as the picks below take a remainder by size.
    if (size == 0 || random() % 2) return LLVMFuzzerMutate(data, size, maxSize);
    std::string text(data, size);
    // With no newline before the pick, rfind gives npos, and npos + 1 wraps to 0, the start of the
    // text.
    const auto lineStart = [&] { return text.rfind('\n', random() % size) + 1; };
    if (const size_t at = text.find_first_of(DIGITS, random() % size); at < size && random() % 4) {
        // Widens the hit to the whole run of digits: in `7 {"a":345}` a hit on the 4 at index 8
        // gives begin 7 and length 3, so all of 345 is replaced.
        const size_t begin = text.find_last_not_of(DIGITS, at) + 1;
        text.replace(begin, text.find_first_not_of(DIGITS, at) - begin,
                     NUMBERS[random() % std::size(NUMBERS)]);
    } else {
        const size_t begin = lineStart();
        text.insert(lineStart(), text.substr(begin, text.find('\n', begin) - begin) + '\n');
    }
    // The text may have outgrown the buffer: copy stops at maxSize and returns the length written,
    // which libFuzzer takes as the new size.
    return text.copy(data, maxSize);
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    using namespace kelm;
    constexpr string_view FLAG = "--target=";
    // Requiring more than two arguments also guarantees the (*argv)[2] read below.
    const string_view first = *argc > 2 ? (*argv)[1] : "";
    const auto& targets = fuzz::Target::All();
    const auto found = first.starts_with(FLAG) ? targets.find(first.substr(FLAG.size())) : targets.end();
    if (found == targets.end()) {
        fmt::print(stderr, "usage: kelm-fuzz --target=NAME (CORPUS | FILE), with one of: {}\n",
                   fmt::join(std::views::keys(targets), " "));
        std::exit(EXIT_FAILURE);
    }
    target = found->second;
    // Only a path ending in a slash is seeded, so a single input file can be run without writing
    // anything. Later starts overwrite seed-1, seed-2 and so on.
    if (const string corpus = (*argv)[2]; corpus.ends_with('/')) {
        int count = 0;
        for (const string& seed : target->Seeds())
            WriteFileAtomically(fmt::format("{}seed-{}", corpus, ++count), seed);
    }
    return 0;
}

// Nothing is caught here: an exception that Run lets through ends the process, which libFuzzer
// reports as a crash.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    target->Run({data, size});
    return 0;
}
