/*
 * Reads the shared settings file into one process-wide `Values`, which the accessors then serve.
 * `Read` checks the whole file before `Load` stores the result, so a failed load leaves the
 * earlier settings in force. Accessors go through `Get`, which loads the default file on first
 * use.
 */
#include "core/settings/settings.h"

#include "base/checkout.h"
#include "base/error.h"
#include "base/files.h"

#include <algorithm>
#include <boost/json/parse.hpp>
#include <charconv>

namespace kelm::Settings {
namespace {

optional<Values> loaded;

Values Read(const string& file) {
    boost::json::error_code error;
    const boost::json::value root = boost::json::parse(ReadTextFile(file), error);
    if (error || !root.is_object()) Throw(ErrorKind::Format, "{} is not a JSON object", file);
    const boost::json::object& entries = root.get_object();

    // A length of 0 accepts a text of any length. A missing entry arrives as null and fails like
    // one of the wrong type. The messages name the entry but never quote its text, which may be
    // secret.
    const auto asText = [&](const boost::json::value* value, string_view name, size_t length = 0) {
        if (!value || !value->is_string()) Throw(ErrorKind::Format, "{}: \"{}\" must be a text", file, name);
        const boost::json::string& text = value->get_string();
        if (length && text.size() != length)
            Throw(ErrorKind::Format, "{}: \"{}\" must be {} characters long", file, name, length);
        // The keys go byte for byte into the cipher and the signatures, the same on the server.
        if (length && !std::ranges::all_of(text, [](char c) { return c >= 0x20 && c <= 0x7e; }))
            Throw(ErrorKind::Format, "{}: \"{}\" must be printable ASCII", file, name);
        return string(text);
    };
    const auto text = [&](const char* name, size_t length = 0) {
        return asText(entries.if_contains(name), name, length);
    };

    // The local host is present from the start, and a "local" entry in the file overwrites it.
    // `Host` relies on this for its fallback.
    Values values{.key = text("key", 32),
                  .iv = text("iv", 16),
                  .hashKey = text("hashKey", 16),
                  .basicUser = text("basicUser"),
                  .basicPassword = text("basicPassword"),
                  .hosts = {{"local", "127.0.0.1"}}};
    const auto readGroup = [&](const char* name, auto& texts) {
        const boost::json::value* group = entries.if_contains(name);
        // A missing group is allowed, unlike a missing key or credential.
        if (!group) return;
        if (!group->is_object()) Throw(ErrorKind::Format, "{}: \"{}\" must be an object", file, name);
        for (const auto& entry : group->get_object())
            texts[string(entry.key())] = asText(&entry.value(), string(entry.key()));
    };
    readGroup("hosts", values.hosts);
    readGroup("services", values.services);
    return values;
}

} // namespace

void Load(const string& file) {
    loaded = Read(file);
}

const Values& Get() {
    if (!loaded) Load(CheckoutPath("config/local.json"));
    return *loaded;
}

string Host(string_view role) {
    const auto& hosts = Get().hosts;
    const auto found = hosts.find(role);
    return found != hosts.end() ? found->second : hosts.at("local");
}

string Service(string_view name) {
    const auto found = Get().services.find(name);
    return found != Get().services.end() ? found->second : "";
}

void SetHost(string_view role, string host) {
    // Makes sure `loaded` holds a value before it is dereferenced. A later `Load` discards the
    // host set here.
    Get();
    loaded->hosts[string(role)] = std::move(host);
}

} // namespace kelm::Settings
