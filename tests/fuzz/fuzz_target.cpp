/*
 * Keeps the fuzz targets by name and makes the texts they start from. A target enters itself in
 * the map when constructed, and Run passes input to its reader, swallowing only Error, so the
 * logic_error of a broken Expect reaches the caller. SampleMessages writes lines in the form that
 * MessagesOf takes apart.
 */
#include "fuzz/fuzz_target.h"

#include "base/checkout.h"
#include "base/files.h"
#include "master/csv.h"
#include "net/message_catalogue.h"
#include "server/tables.h"

#include <filesystem>

namespace kelm::fuzz {
namespace {

auto& Targets() {
    // Built on first use, because targets at namespace scope register during static
    // initialisation, whose order across source files is not fixed.
    static std::map<string, const Target*, std::less<>> targets;
    return targets;
}

bool areTablesLoaded = false;

} // namespace

Target::Target(const char* name, void (*feed)(string_view), List<string> (*seeds)())
    : Feed(feed), Seeds(seeds) {
    Targets()[name] = this;
}

const std::map<string, const Target*, std::less<>>& Target::All() {
    return Targets();
}

void Target::Run(string_view input) const try { Feed(input); } catch (const Error&) {
}

void Expect(bool holds, string_view promise) {
    if (!holds) throw std::logic_error(fmt::format("it does not hold that {}", promise));
}

void NeedTables() {
    if (!std::exchange(areTablesLoaded, true)) server::LoadTables();
}

// Loads nothing itself: the next NeedTables does.
void ForgetTables() {
    areTablesLoaded = false;
}

List<string> FilesIn(string_view folder, string_view extension) {
    List<string> files;
    const string path = CheckoutPath(folder);
    if (!std::filesystem::is_directory(path)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
        if (entry.path().extension() == extension && entry.file_size() <= LONGEST_INPUT)
            files.emplace_back(AsText(ReadFile(entry.path())));
    return files;
}

string SampleJson(const TypeInfo& type) {
    switch (type.kind) {
    case TypeKind::Bool: return "true";
    case TypeKind::String: return R"("2027/01/01 09:00:00")";
    case TypeKind::List: return "[" + SampleJson(type.element()) + "]";
    case TypeKind::Optional: return SampleJson(type.element());
    case TypeKind::Record: {
        List<string> members;
        // A member keyed "result" is 0 whatever its type: with a list of numbers "ids" beside it,
        // the record becomes {"result":0,"ids":[1]}.
        for (const FieldInfo& field : type.fields())
            members.push_back(
                fmt::format(R"("{}":{})", field.key, field.key == "result" ? "0" : SampleJson(*field.type)));
        return fmt::format("{{{}}}", fmt::join(members, ","));
    }
    default: return "1";
    }
}

List<Message> MessagesOf(string_view input) {
    List<Message> messages;
    for (const string_view line : MasterCsv::SplitLines(input)) {
        i32 id = 0;
        const char* end = line.data() + line.size();
        // Braced values are evaluated left to right, so an id placed first would be read before
        // from_chars sets it; the next line stores it instead. A line without a leading number
        // keeps id 0 and is all JSON.
        messages.push_back({0, {std::from_chars(line.data(), end, id).ptr, end}});
        messages.back().id = id;
    }
    return messages;
}

List<string> SampleMessages(const MessageCatalogue& catalogue, bool areRequests) {
    List<string> inputs;
    for (const auto& [id, type] : catalogue.All())
        if (type.IsRequest() == areRequests)
            inputs.push_back(fmt::format("{} {}\n", id, SampleJson(*type.Record)));
    return inputs;
}

} // namespace kelm::fuzz
