/*
 * Keeps one protocol's messages in a map by id and carries a received one from JSON to its
 * handlers. `Add` copies each type into the map and makes its names, which the log labels are
 * later built from. `DecodedMessage` reads a text into a new record, and its `Raise` comes back to
 * `MessageCatalogue::Raise` through the message's raiser. The count table is built once from the
 * map, so requests and replies must be added before its first read.
 */
#include "net/message_catalogue.h"

#include "core/json.h"
#include "core/strings.h"

namespace kelm {
namespace {

/// The handlers that an event has now, whatever its argument.
Event<> Snapshot(const detail::Subscribers& event) {
    Event<> copy;
    // Only the untyped base is assigned, so the handlers of an event with any argument fit into an
    // `Event<>`; `type.Call` gives them their argument type back.
    static_cast<detail::Subscribers&>(copy) = event;
    return copy;
}

/// The label after a marker for the direction, made once when the message is catalogued.
string CommentOf(const MessageType& type) {
    const string_view direction = type.IsRequest()                 ? "[送信]"
                                  : type.Name.ends_with("_notify") ? "[通知]"
                                                                   : "[応答]";
    // The first bar splits the label: of "ping|pong" the request shows "[送信]ping" and the reply
    // "[応答]pong".
    const size_t bar = type.Label.find('|');
    const string_view label = bar == string_view::npos ? type.Label
                              : type.IsRequest()       ? type.Label.substr(0, bar)
                                                       : type.Label.substr(bar + 1);
    return fmt::format("{}{}{}", type.Name.starts_with("dev_") ? "[開発]" : "", direction, label);
}

} // namespace

string MessageType::ToLog() const {
    return fmt::format("[{}][{}]", Name, ToComment());
}

string MessageType::Encode(const void* record) const {
    return JsonManager::ToJson(record, *Record);
}

DecodedMessage::DecodedMessage(const MessageType& type, string_view json, JsonManager::Absent absent)
    : m_type(&type), m_record(type.NewRecord()) {
    JsonManager::FromJson(json, m_record.Get(), *type.Record, absent);
}

void MessageCatalogue::Raise(const MessageType& type, const void* record) const {
    const auto call = [&](const detail::Callback& handler) { type.Call(handler, record); };
    try {
        Snapshot(*type.Persistent).ForEach(call);
        // Taken out before the calls: a handler added by one of them waits for the next record, and those
        // behind a handler that fails are not called at all.
        const Event<> once = Snapshot(*type.Once);
        type.Once->Clear();
        once.ForEach(call);
    } catch (const std::exception& error) {
        // Only exceptions derived from `std::exception` end here; any other type passes on to
        // whoever raised the message.
        if (m_kinds.FailureLevel)
            Log::Exception(*m_kinds.FailureLevel, string(m_kinds.LogTag) + type.ToLog(), error);
    }
}

const MessageType* MessageCatalogue::Find(i32 id) const {
    const auto found = m_types.find(id);
    // The pointer stays good while more messages are added, since a `std::map` does not move its
    // entries.
    return found == m_types.end() ? nullptr : &found->second;
}

const MessageType* MessageCatalogue::FindReceived(i32 id) const {
    const MessageType* type = Find(id);
    return type && !type->IsRequest() ? type : nullptr;
}

const MessageNames& MessageCatalogue::NamesOf(i32 id) const {
    static const MessageNames none;
    const MessageType* type = Find(id);
    return type ? type->Names : none;
}

string MessageCatalogue::ToLog(i32 id) const {
    return fmt::format("{}[{}][{}]", m_kinds.LogTag, NamesOf(id).Lower, ToComment(id));
}

void MessageCatalogue::ClearOnceEvents() const {
    for (const auto& [id, type] : m_types)
        if (type.Once) type.Once->Clear();
}

const string& MessageCatalogue::KeptJson(i32 id) const {
    static const string none;
    const auto found = m_jsonTable.find(id);
    return found == m_jsonTable.end() ? none : found->second;
}

void MessageCountMap::emplace(string name, CountQuery query) {
    // The index is the place the entry is about to take, so the third name gets 2. A name already
    // present keeps its first query. `name` is copied here because the next line moves from it.
    if (!m_indexes.emplace(name, m_entries.size()).second) return;
    m_entries.emplace_back(std::move(name), std::move(query));
}

const MessageCountMap::CountQuery& MessageCountMap::at(string_view name) const {
    const auto found = m_indexes.find(name);
    if (found == m_indexes.end()) Throw(ErrorKind::Argument, "no one-shot event is named {}", name);
    return m_entries[found->second].second;
}

const MessageCatalogue::CountMap& MessageCatalogue::CountTable() const {
    if (!m_countTable) {
        m_countTable.emplace();
        for (const auto& [id, type] : m_types) {
            if (!type.IsRequest()) continue;
            // A reply's id is its request's plus one, and it must be catalogued too: request 10
            // named "ping" takes the one-shot event of message 11 and files it as
            // "recv_ping_r_once".
            const detail::Subscribers* once = Find(id + 1)->Once;
            m_countTable->emplace(fmt::format("recv_{}_r_once", type.Name), [once] { return once->Count(); });
        }
    }
    return *m_countTable;
}

bool MessageCatalogue::Add(const MessageType& type) {
    // The entry is a copy, but its `Name` and `Label` are still views, so their text must outlive
    // the catalogue.
    const auto [entry, isNew] = m_types.emplace(type.Id, type);
    if (!isNew) Throw(ErrorKind::Argument, "the id {} of message {} is taken", type.Id, type.Name);
    entry->second.Names = {ToUpper(type.Name), type.Name, SnakeToUpperCamel(type.Name),
                           SnakeToLowerCamel(type.Name), CommentOf(type)};
    return true;
}

} // namespace kelm
