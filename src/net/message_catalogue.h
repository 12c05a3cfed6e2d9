#pragma once

#include "base/event.h"
#include "base/log.h"
#include "base/type_info.h"
#include "core/json.h"

#include <map>

namespace kelm {

/// The forms of a message's name that logs and tools show, made once when the message is catalogued.
struct MessageNames {
    string Upper;      ///< "QUEST_LESSON_CONDITION_ADJUST_R"
    string_view Lower; ///< "quest_lesson_condition_adjust_r"
    string UpperCamel; ///< "QuestLessonConditionAdjustR"
    string LowerCamel; ///< "questLessonConditionAdjustR"
    string Comment;    ///< "[応答]クエストレッスンコンディション調整"
};

/// How a protocol tells its kinds of message apart by the upper-case name.
struct MessageKinds {
    bool (*IsNotify)(string_view upperName);
    bool (*IsReceive)(string_view upperName);
    string_view LogTag; ///< Leads the log label of each message: "【通信】".
    /// Where a handler that throws while its message is raised is logged; none drops it unlogged.
    optional<LogLevel> FailureLevel = std::nullopt;
    /// What a received record's missing or null member means.
    JsonManager::Absent Missing = JsonManager::Absent::Fails;
};

/// What is known of one message at run time.
struct MessageType {
    i32 Id = 0;
    string_view Name; ///< In lower snake case.
    /// What the message is for. A request's label may say "request|reply" when its reply is described apart.
    string_view Label;
    const TypeInfo* Record = nullptr;

    // Null for a request.
    detail::Subscribers* Persistent = nullptr;
    detail::Subscribers* Once = nullptr;
    Ptr<char> (*NewRecord)() = nullptr;
    void (*Call)(const detail::Callback& handler, const void* record) = nullptr;
    /// The message's raiser, `_recv_x`.
    void (*Raiser)(const void* record) = nullptr;
    MessageNames Names{}; ///< Filled by the catalogue.

    bool IsRequest() const { return !Persistent; }
    /// The label after a marker for the direction: "[送信]定期通信".
    const string& ToComment() const { return Names.Comment; }
    /// "[ping][[送信]定期通信]".
    string ToLog() const;
    string Encode(const void* record) const;
};

/// A received message that has not been raised yet.
class DecodedMessage {
public:
    /// Throws if the text does not fit the record, or leaves out a member that `absent` asks for.
    DecodedMessage(const MessageType& type, string_view json, JsonManager::Absent absent);

    /// Calls the message's raiser with the record.
    void Raise() const { m_type->Raiser(m_record.Get()); }

private:
    const MessageType* m_type;
    Ptr<char> m_record;
};

/// Count queries by the name of their one-shot event, walked in the order they were added.
class MessageCountMap {
public:
    using CountQuery = Func<int()>;
    using Entry = std::pair<string, CountQuery>;
    void emplace(string name, CountQuery query);
    /// Throws for a name that is not there.
    const CountQuery& at(string_view name) const;
    bool contains(string_view name) const { return m_indexes.contains(name); }
    size_t size() const { return m_entries.size(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    List<Entry> m_entries;
    std::map<string, size_t, std::less<>> m_indexes;
};

/// All messages of one protocol, by id.
class MessageCatalogue {
public:
    explicit MessageCatalogue(MessageKinds kinds) : m_kinds(kinds) {}

    /// Null for an unknown id.
    const MessageType* Find(i32 id) const;
    /// Null for a request too.
    const MessageType* FindReceived(i32 id) const;
    const std::map<i32, MessageType>& All() const { return m_types; }
    /// Every form is empty for an unknown id.
    const MessageNames& NamesOf(i32 id) const;
    /// Judged by the name alone, so an unknown id is judged by the empty name.
    bool IsNotify(i32 id) const { return m_kinds.IsNotify(NamesOf(id).Upper); }
    bool IsReceive(i32 id) const { return m_kinds.IsReceive(NamesOf(id).Upper); }
    bool IsNotifyOrReceive(i32 id) const { return IsNotify(id) || IsReceive(id); }
    /// "[送信]定期通信", or "" for an unknown id.
    const string& ToComment(i32 id) const { return NamesOf(id).Comment; }
    /// "【通信】[ping][[送信]定期通信]", or "【通信】[][]" for an unknown id.
    string ToLog(i32 id) const;
    string_view LogTag() const { return m_kinds.LogTag; }
    /// The rule for a received record's missing members.
    JsonManager::Absent Missing() const { return m_kinds.Missing; }
    /// Reads a received message of this protocol; throws as `DecodedMessage` does.
    DecodedMessage Decode(const MessageType& type, string_view json) const { return {type, json, Missing()}; }

    /// Hands a received record to the handlers of its message: the persistent ones in the order they were
    /// added, then the one-shot ones, which are taken out of their event first. A handler that throws ends
    /// the raise; when it is persistent, the one-shot handlers stay for the next record of the message.
    void Raise(const MessageType& type, const void* record) const;

    /// Drops every waiting callback without calling it.
    void ClearOnceEvents() const;

    /// A copy of a message's JSON for debugging, which replaces the one before.
    void KeepJson(i32 id, string json) { m_jsonTable[id] = std::move(json); }
    /// The copy kept for `id`, or "".
    const string& KeptJson(i32 id) const;
    void ClearKeptJson() { m_jsonTable.clear(); }
    /// Tells how many callbacks wait in one one-shot event at the moment it is called.
    using CountQuery = Func<int()>;
    using CountMap = MessageCountMap;
    /// A count query for each request's reply, by the name of its one-shot event, in the order of the
    /// requests' ids. Made at the first read and then kept: every read gives the same map, whose counts are
    /// read only when they are called.
    const CountMap& CountTable() const;

    /// Throws if the id is taken. The result serves to call it from a static initialiser.
    bool Add(const MessageType& type);

    template <class Request>
    bool AddRequest(string_view name, string_view label) {
        return Add({.Id = Request::Id, .Name = name, .Label = label, .Record = &TypeOf<Request>()});
    }

    template <auto raiser, class R>
    bool AddReceived(string_view name, string_view label, Event<const R&>& persistent,
                     Event<const R&>& once) {
        const auto newRecord = [] {
            R* record = new R();
            return Ptr<char>(reinterpret_cast<char*>(record),
                             detail::Adopt(record, record, [](void* self) { delete static_cast<R*>(self); }));
        };
        const auto call = [](const detail::Callback& callback, const void* record) {
            Action<const R&> handler;
            static_cast<detail::Callback&>(handler) = callback;
            handler(*static_cast<const R*>(record));
        };
        return Add({.Id = R::Id,
                    .Name = name,
                    .Label = label,
                    .Record = &TypeOf<R>(),
                    .Persistent = &persistent,
                    .Once = &once,
                    .NewRecord = newRecord,
                    .Call = call,
                    .Raiser = [](const void* record) { raiser(*static_cast<const R*>(record)); }});
    }

private:
    MessageKinds m_kinds;
    std::map<i32, MessageType> m_types;
    std::map<i32, string> m_jsonTable;
    mutable optional<CountMap> m_countTable;
};

} // namespace kelm

// A protocol's catalogue.cpp expands its declarations once more with these, in the namespace of its events.
#define KELM_DEFINE_RECEIVED(name, Record, label)                                                            \
    Event<const Record&> recv_##name, recv_##name##_once;                                                    \
    void _recv_##name(const Record& param) {                                                                 \
        Catalogue().Raise(*Catalogue().Find(Record::Id), &param);                                            \
    }                                                                                                        \
    [[maybe_unused]] static const bool has_##name =                                                          \
        Catalogue().AddReceived<&_recv_##name>(#name, label, recv_##name, recv_##name##_once);

#define KELM_DEFINE_REQUEST(name, Record, label)                                                             \
    decltype(send_##name) send_##name{};                                                                     \
    decltype(send_##name##_async) send_##name##_async{};                                                     \
    decltype(send_##name##_impl) send_##name##_impl{};                                                       \
    [[maybe_unused]] static const bool has_##name = Catalogue().AddRequest<Record>(#name, label);
