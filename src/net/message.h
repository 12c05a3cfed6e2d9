#pragma once

// What the messages of the game API and of the real-time link have in common. The forms to declare them
// with are in protocol/message.h and realtime/message.h.

#include "base/event.h"
#include "base/fields.h"
#include "base/list.h"
#include "net/server_errors.h"

namespace kelm {

/// The callback of a request: anything that takes the reply, or takes nothing.
template <class Reply>
class Completion {
public:
    Completion() = default;
    template <class F>
    requires(!std::is_same_v<F, Completion>) && (std::is_convertible_v<F, Action<const Reply&>> ||
                                                 std::is_convertible_v<F, Action<>>)Completion(F callback) {
        if constexpr (std::is_convertible_v<F, Action<const Reply&>>)
            m_withReply = std::move(callback);
        else
            m_plain = std::move(callback);
    }

    void operator()(const Reply& reply) const {
        m_withReply(reply);
        m_plain();
    }
    explicit operator bool() const { return m_withReply || m_plain; }

private:
    Action<const Reply&> m_withReply;
    Action<> m_plain;
};

/// `send_x_impl(fields..., onCompleted)`, blocking, or `send_x_impl(fields..., isSync, onCompleted)` on a
/// channel whose builder takes the flag in public. The callback hears the reply whatever its result. It waits
/// on the reply's one-shot event, so the first reply of a kind completes every request of that kind.
template <class Channel, class Request, auto& once, class... Fields>
struct SendImpl {
    using Reply = typename Request::Reply;

    void operator()(const Fields&... fields, Completion<Reply> onCompleted = {}) const
        requires(!Channel::IMPL_TAKES_SYNC_FLAG) {
        Run(fields..., std::move(onCompleted), true);
    }
    void operator()(const Fields&... fields, bool isSync, Completion<Reply> onCompleted = {}) const
        requires(Channel::IMPL_TAKES_SYNC_FLAG) {
        Run(fields..., std::move(onCompleted), isSync);
    }

private:
    template <class, class, auto&, class...>
    friend struct SendAsync;
    template <class, class, auto&, class...>
    friend struct SendBlocking;

    /// The worker behind every form: `isSync` makes the screen refuse taps until the reply is in.
    static void Run(const Fields&... fields, Completion<Reply> onCompleted, bool isSync) {
        if (Channel::AnswersLocally()) {
            onCompleted(Reply{});
            return;
        }
        // Waiting before the request is queued; it stays waiting if the queue refuses the request.
        if (onCompleted) once += std::move(onCompleted);
        const Request request{fields...};
        Channel::Send(Request::Id, &request, isSync);
    }
};

/// `send_x_async(fields..., onCompleted)`: the screen goes on taking taps.
template <class Channel, class Request, auto& once, class... Fields>
struct SendAsync {
    void operator()(const Fields&... fields, Completion<typename Request::Reply> onCompleted = {}) const {
        SendImpl<Channel, Request, once, Fields...>::Run(fields..., std::move(onCompleted), false);
    }
};

/// `send_x(fields..., onSuccess, onError)`, blocking. What a lone callback means is up to the channel.
template <class Channel, class Request, auto& once, class... Fields>
struct SendBlocking {
    using Reply = typename Request::Reply;
    using Impl = SendImpl<Channel, Request, once, Fields...>;

    void operator()(const Fields&... fields, Completion<Reply> onSuccess, Action<RESULT_CODE> onError) const {
        Impl::Run(
            fields...,
            [onSuccess, onError](const Reply& reply) {
                reply.IsError() ? onError(reply.result) : onSuccess(reply);
            },
            true);
    }

    void operator()(const Fields&... fields, Completion<Reply> callback = {}) const {
        if constexpr (Channel::SHOWS_ERRORS_BY_DEFAULT)
            (*this)(fields..., std::move(callback), DefaultErrorHandler());
        else
            Impl::Run(fields..., std::move(callback), true);
    }

    /// The message's own handler of a refusal that its caller left unhandled, made on first use and kept: it
    /// opens the server-error dialog whatever the code.
    static const Action<RESULT_CODE>& DefaultErrorHandler() {
        static const Action<RESULT_CODE> handler = ServerErrors::OnError;
        return handler;
    }
};

} // namespace kelm

/// The two field lists of a query.
#define KELM_SENDS(...) (__VA_ARGS__)
#define KELM_GETS(...) (__VA_ARGS__)

#define KELM_DETAIL_UNWRAP(...) __VA_ARGS__
#define KELM_DETAIL_AFTER_COMMA(...) __VA_OPT__(, __VA_ARGS__)
#define KELM_DETAIL_FIELD_TYPE(type, ...) , type

/// A message's field is `(type, name)`, its JSON key the name. An enum field may add up to two of the
/// read-write properties that name it by its type (base/fields.h): `(MIX_SUCCESS_TYPE, success_type,
/// MixSuccessType)` gives `MixSuccessType()` and `SetMixSuccessType(value)`, and a request's
/// `(PARAM_TYPE, target, (Target))` its accessors `getTarget()` and `setTarget(value)`. A number field that
/// holds an enum's value names the enum too: `(i32, success_type, (EXPEDITION_SUCCESS_TYPE, SuccessType))`.
#define KELM_DETAIL_MESSAGE_MEMBERS(...)                                                                     \
    KELM_FOR_EACH(KELM_DETAIL_MESSAGE_FIELD, __VA_ARGS__)                                                    \
    template <class Sink>                                                                                    \
    void DescribeFields([[maybe_unused]] Sink& sink) {                                                       \
        KELM_FOR_EACH(KELM_DETAIL_MESSAGE_DESCRIBE, __VA_ARGS__)                                             \
    }
#define KELM_DETAIL_MESSAGE_FIELD(type, name, ...)                                                           \
    type name{};                                                                                             \
    __VA_OPT__(KELM_DETAIL_MESSAGE_PROPERTIES(type, name, __VA_ARGS__))
#define KELM_DETAIL_MESSAGE_PROPERTIES(type, name, Property, ...)                                            \
    KELM_DETAIL_MESSAGE_PROPERTY(type, name, Property)                                                       \
    __VA_OPT__(KELM_DETAIL_MESSAGE_PROPERTY(type, name, __VA_ARGS__))
#define KELM_DETAIL_MESSAGE_PROPERTY(type, name, Property)                                                   \
    KELM_DETAIL_MESSAGE_CAT(KELM_DETAIL_MESSAGE_PROPERTY_, KELM_DETAIL_IS_TYPED(Property))                   \
    (type, name, Property)
#define KELM_DETAIL_MESSAGE_PROPERTY_0(type, name, Property) KELM_DETAIL_PROPERTY(type, name, Property)
#define KELM_DETAIL_MESSAGE_PROPERTY_1(type, name, Property)                                                 \
    KELM_DETAIL_TYPED_PROPERTY(name, KELM_DETAIL_STRIP Property)
#define KELM_DETAIL_TYPED_PROPERTY(name, ...) KELM_DETAIL_TYPED_PROPERTY_OF(name, __VA_ARGS__)
#define KELM_DETAIL_TYPED_PROPERTY_OF(name, Type, Property)                                                  \
    Type Property() const {                                                                                  \
        return static_cast<Type>(name);                                                                      \
    }                                                                                                        \
    void Set##Property(Type value) {                                                                         \
        name = static_cast<decltype(name)>(value);                                                           \
    }
/// 1 for `(Type, Property)`; 0 for `Property` and `(Property)`.
#define KELM_DETAIL_IS_TYPED(item)                                                                           \
    KELM_DETAIL_MESSAGE_CAT(KELM_DETAIL_IS_TYPED_, KELM_DETAIL_IS_PARENTHESISED(item))(item)
#define KELM_DETAIL_IS_TYPED_0(item) 0
#define KELM_DETAIL_IS_TYPED_1(item) KELM_DETAIL_HAS_COMMA item
#define KELM_DETAIL_HAS_COMMA(...) KELM_DETAIL_THIRD(__VA_ARGS__, 1, 0, ~)
#define KELM_DETAIL_THIRD(first, second, third, ...) third
#define KELM_DETAIL_MESSAGE_CAT(a, b) KELM_DETAIL_MESSAGE_CAT_NOW(a, b)
#define KELM_DETAIL_MESSAGE_CAT_NOW(a, b) a##b
#define KELM_DETAIL_MESSAGE_DESCRIBE(type, name, ...) sink.Add(this->name, #name);

#define KELM_DETAIL_ITEM_RECORD(Record, id, ...)                                                             \
    struct Record {                                                                                          \
        static constexpr i32 Id = id;                                                                        \
        KELM_DETAIL_MESSAGE_MEMBERS(__VA_ARGS__)                                                             \
    };

#define KELM_DETAIL_REPLY_RECORD(Record, id, fields)                                                         \
    struct Record {                                                                                          \
        static constexpr i32 Id = id;                                                                        \
        KELM_DETAIL_MESSAGE_MEMBERS((RESULT_CODE, result, ResultCode)KELM_DETAIL_AFTER_COMMA fields)         \
        bool IsSuccess() const { return result == RESULT_CODE::SUCCESS; }                                    \
        bool IsError() const { return result != RESULT_CODE::SUCCESS; }                                      \
    };

#define KELM_DETAIL_REQUEST_RECORD(Record, id, fields)                                                       \
    KELM_DETAIL_REQUEST_RECORD_OF(Record, Record##R, id, fields)

/// A request whose reply record is named otherwise than the request's name and "R".
#define KELM_DETAIL_REQUEST_RECORD_OF(Record, ReplyRecord, id, fields)                                       \
    struct Record {                                                                                          \
        static constexpr i32 Id = id;                                                                        \
        using Reply = ReplyRecord;                                                                           \
        KELM_DETAIL_MESSAGE_MEMBERS(KELM_DETAIL_UNWRAP fields)                                               \
    };

#define KELM_DETAIL_EVENTS(name, Record)                                                                     \
    extern Event<const Record&> recv_##name, recv_##name##_once;                                             \
    void _recv_##name(const Record& param);

#define KELM_DETAIL_SENDERS(Channel, name, Record, fields)                                                   \
    KELM_DETAIL_SENDER_FORMS(                                                                                \
        name, Channel, Record,                                                                               \
        recv_##name##_r_once KELM_FOR_EACH(KELM_DETAIL_FIELD_TYPE, KELM_DETAIL_UNWRAP fields))
#define KELM_DETAIL_SENDER_FORMS(name, ...)                                                                  \
    extern const SendBlocking<__VA_ARGS__> send_##name;                                                      \
    extern const SendAsync<__VA_ARGS__> send_##name##_async;                                                 \
    extern const SendImpl<__VA_ARGS__> send_##name##_impl;
