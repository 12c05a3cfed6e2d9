#pragma once

// The one-declaration forms for fields. `TypeOf<T>()` (base/type_info.h) turns them into the run-time
// tables that layouts, cloning and the codecs walk. Nothing is instantiated until then, so the targets
// of `Ref` fields need to be complete only in the file that calls `TypeOf`.

/// Lists the members of a class that layouts bind and clones copy. What follows it is public.
#define KELM_FIELDS(...)                                                                                     \
public:                                                                                                      \
    template <class Sink>                                                                                    \
    void DescribeFields(Sink& sink) {                                                                        \
        sink.AddAll(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                                                \
    }

/// The same for a class whose base has fields too. A class without fields of its own declares nothing.
#define KELM_MORE_FIELDS(Base, ...)                                                                          \
public:                                                                                                      \
    template <class Sink>                                                                                    \
    void DescribeFields(Sink& sink) {                                                                        \
        Base::DescribeFields(sink);                                                                          \
        sink.AddAll(#__VA_ARGS__, __VA_ARGS__);                                                              \
    }

/// Declares and lists zeroed members in one go: `KELM_MEMBERS((u32, id, "i"), (string, name))`.
/// The optional third item is the field's key in JSON; without it the key is the name.
#define KELM_MEMBERS(...)                                                                                    \
    KELM_FOR_EACH(KELM_DETAIL_DECLARE, __VA_ARGS__)                                                          \
    template <class Sink>                                                                                    \
    void DescribeFields([[maybe_unused]] Sink& sink) {                                                       \
        KELM_FOR_EACH(KELM_DETAIL_DESCRIBE, __VA_ARGS__)                                                     \
    }

/// A plain struct of such members.
#define KELM_RECORD(Name, ...)                                                                               \
    struct Name {                                                                                            \
        KELM_MEMBERS(__VA_ARGS__)                                                                            \
    }

/// Expands `macro item` for each of up to 256 parenthesised items.
#define KELM_FOR_EACH(macro, ...) __VA_OPT__(KELM_DETAIL_RESCAN(KELM_DETAIL_EACH(macro, __VA_ARGS__)))

#define KELM_DETAIL_DECLARE(type, name, ...) type name{};
#define KELM_DETAIL_DESCRIBE(type, name, ...) sink.Add(this->name, #name __VA_OPT__(, ) __VA_ARGS__);

// Each rescan of the preprocessor takes four more items.
#define KELM_DETAIL_EACH(macro, item, ...) macro item __VA_OPT__(KELM_DETAIL_EACH2(macro, __VA_ARGS__))
#define KELM_DETAIL_EACH2(macro, item, ...) macro item __VA_OPT__(KELM_DETAIL_EACH3(macro, __VA_ARGS__))
#define KELM_DETAIL_EACH3(macro, item, ...) macro item __VA_OPT__(KELM_DETAIL_EACH4(macro, __VA_ARGS__))
#define KELM_DETAIL_EACH4(macro, item, ...)                                                                  \
    macro item __VA_OPT__(KELM_DETAIL_AGAIN KELM_DETAIL_CALL(macro, __VA_ARGS__))
#define KELM_DETAIL_AGAIN() KELM_DETAIL_EACH
#define KELM_DETAIL_CALL ()
#define KELM_DETAIL_RESCAN(...) KELM_DETAIL_RESCAN16(KELM_DETAIL_RESCAN16(KELM_DETAIL_RESCAN16(__VA_ARGS__)))
#define KELM_DETAIL_RESCAN16(...)                                                                            \
    KELM_DETAIL_RESCAN4(KELM_DETAIL_RESCAN4(KELM_DETAIL_RESCAN4(KELM_DETAIL_RESCAN4(__VA_ARGS__))))
#define KELM_DETAIL_RESCAN4(...)                                                                             \
    KELM_DETAIL_RESCAN1(KELM_DETAIL_RESCAN1(KELM_DETAIL_RESCAN1(KELM_DETAIL_RESCAN1(__VA_ARGS__))))
#define KELM_DETAIL_RESCAN1(...) __VA_ARGS__
