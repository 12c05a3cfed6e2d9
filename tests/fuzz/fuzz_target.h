#pragma once

#include "base/list.h"
#include "base/type_info.h"

#include <map>

namespace kelm {
class MessageCatalogue;
}

/// The readers of outside input, as `scripts/fuzz` and the tests of this folder feed them. See
/// docs/testing.md.
namespace kelm::fuzz {

/// One reader. Each is one object at namespace scope.
struct Target {
    Target(const char* name, void (*feed)(string_view input), List<string> (*seeds)());

    static const std::map<string, const Target*, std::less<>>& All();

    /// Refusing an input with an `Error` is in order, and is passed over. Any other exception is a finding.
    void Run(string_view input) const;

    void (*Feed)(string_view input);
    /// Good inputs to begin with.
    List<string> (*Seeds)();
};

/// Makes a finding of a promise that does not hold.
void Expect(bool holds, string_view promise);

/// Loads the sample tables, unless they are loaded. A target that changes them calls `ForgetTables`.
void NeedTables();
void ForgetTables();

/// The longest input that `scripts/fuzz` lets the fuzzer write. A longer seed would be cut short.
constexpr size_t LONGEST_INPUT = 8192;

/// The files with that extension below a folder of the checkout, as they are, leaving out those longer than
/// `LONGEST_INPUT`. None when the folder does not exist, as build/content does not until the content is
/// built.
List<string> FilesIn(string_view folder, string_view extension);

/// JSON of a record in which every number is 1 and every list has an item.
string SampleJson(const TypeInfo& type);

// A fuzzer gets no further than a cipher or a signature, so messages are written one to a line, as "ID JSON".

struct Message {
    i32 id;
    string_view json;
};
List<Message> MessagesOf(string_view input);
/// One input for each request of a catalogue, or for each of its other messages.
List<string> SampleMessages(const MessageCatalogue& catalogue, bool areRequests);

} // namespace kelm::fuzz
