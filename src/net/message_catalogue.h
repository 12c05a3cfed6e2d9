#pragma once

#include "base/event.h"
#include "base/log.h"
#include "base/type_info.h"

#include <map>

namespace kelm {

/// What is known of one message at run time.
struct MessageType {
    i32 Id = 0;
    string_view Name; ///< In lower snake case.
    string_view Label;
    const TypeInfo* Record = nullptr;

    // Null for a request.
    detail::Subscribers* Persistent = nullptr;
    detail::Subscribers* Once = nullptr;
    Ptr<char> (*NewRecord)() = nullptr;
    void (*Call)(const detail::Callback& handler, const void* record) = nullptr;

    bool IsRequest() const { return !Persistent; }
    /// The label after a marker for the direction: "[送信]定期通信".
    string ToComment() const;
    /// "[ping][[送信]定期通信]".
    string ToLog() const;
    string Encode(const void* record) const;
};

/// A received message that has not been raised yet.
class DecodedMessage {
public:
    /// Throws if the text does not fit the record.
    DecodedMessage(const MessageType& type, string_view json);

    /// The persistent handlers run first, then the one-shot ones, which are taken off before they run. One
    /// that throws is logged under `tag`, and the rest still run.
    void Raise(string_view tag, LogLevel failureLevel) const;

private:
    const MessageType* m_type;
    Ptr<char> m_record;
};

/// All messages of one protocol, by id.
class MessageCatalogue {
public:
    /// Null for an unknown id.
    const MessageType* Find(i32 id) const;
    /// Null for a request too.
    const MessageType* FindReceived(i32 id) const;
    const std::map<i32, MessageType>& All() const { return m_types; }

    /// Drops every waiting callback without calling it.
    void ClearOnceEvents() const;
    /// How many callbacks wait for each request's reply, by the name of its one-shot event.
    std::map<string, int> CountTable() const;

    /// Throws if the id is taken. The result serves to call it from a static initialiser.
    bool Add(const MessageType& type);

    template <class Request>
    bool AddRequest(string_view name, string_view label) {
        return Add({Request::Id, name, label, &TypeOf<Request>()});
    }

    template <class R>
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
        return Add({R::Id, name, label, &TypeOf<R>(), &persistent, &once, newRecord, call});
    }

private:
    std::map<i32, MessageType> m_types;
};

} // namespace kelm

// A protocol's catalogue.cpp expands its declarations once more with these, in the namespace of its events.
#define KELM_DEFINE_RECEIVED(name, Record, label)                                                            \
    Event<const Record&> recv_##name, recv_##name##_once;                                                    \
    [[maybe_unused]] static const bool has_##name =                                                          \
        Catalogue().AddReceived(#name, label, recv_##name, recv_##name##_once);

#define KELM_DEFINE_REQUEST(name, Record, label)                                                             \
    decltype(send_##name) send_##name{};                                                                     \
    decltype(send_##name##_async) send_##name##_async{};                                                     \
    decltype(send_##name##_impl) send_##name##_impl{};                                                       \
    [[maybe_unused]] static const bool has_##name = Catalogue().AddRequest<Record>(#name, label);
