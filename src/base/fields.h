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
/// The optional third item is the field's key in JSON; without it the key is the name. After the key, an
/// enum field may name its read-write properties: `(REWARD_TYPE, reward_type, "rt", RewardType)` gives
/// `RewardType()` and `SetRewardType(value)`.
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

#define KELM_DETAIL_DECLARE(type, name, ...)                                                                 \
    type name{};                                                                                             \
    __VA_OPT__(KELM_DETAIL_AFTER_KEY(type, name, __VA_ARGS__))
#define KELM_DETAIL_AFTER_KEY(type, name, key, ...)                                                          \
    __VA_OPT__(KELM_DETAIL_PROPERTIES(type, name, __VA_ARGS__))
#define KELM_DETAIL_DESCRIBE(type, name, ...)                                                                \
    sink.Add(this->name, #name __VA_OPT__(, KELM_DETAIL_FIRST(__VA_ARGS__)));
#define KELM_DETAIL_FIRST(first, ...) first

/// Up to two properties of a field, each a name: `Property` reads as `Property()` and writes as
/// `SetProperty(value)`; `(Property)` is the pair of accessors `getProperty()` and `setProperty(value)`.
#define KELM_DETAIL_PROPERTIES(type, name, Property, ...)                                                    \
    KELM_DETAIL_PROPERTY(type, name, Property) __VA_OPT__(KELM_DETAIL_PROPERTY(type, name, __VA_ARGS__))
#define KELM_DETAIL_PROPERTY(type, name, Property)                                                           \
    KELM_DETAIL_PASTE(KELM_DETAIL_PROPERTY_, KELM_DETAIL_IS_PARENTHESISED(Property))(type, name, Property)
#define KELM_DETAIL_PROPERTY_0(type, name, Property)                                                         \
    type Property() const {                                                                                  \
        return name;                                                                                         \
    }                                                                                                        \
    void Set##Property(type value) {                                                                         \
        name = value;                                                                                        \
    }
#define KELM_DETAIL_PROPERTY_1(type, name, Property)                                                         \
    KELM_DETAIL_ACCESSORS(type, name, KELM_DETAIL_STRIP Property)
#define KELM_DETAIL_ACCESSORS(type, name, Property) KELM_DETAIL_ACCESSORS_OF(type, name, Property)
#define KELM_DETAIL_ACCESSORS_OF(type, name, Property)                                                       \
    type get##Property() const {                                                                             \
        return name;                                                                                         \
    }                                                                                                        \
    void set##Property(type value) {                                                                         \
        name = value;                                                                                        \
    }
#define KELM_DETAIL_STRIP(...) __VA_ARGS__
#define KELM_DETAIL_PASTE(a, b) KELM_DETAIL_PASTE_NOW(a, b)
#define KELM_DETAIL_PASTE_NOW(a, b) a##b
// 1 for `(x)`, 0 for `x`: only a parenthesised item calls the probe, whose comma moves the 1 forward.
#define KELM_DETAIL_IS_PARENTHESISED(item) KELM_DETAIL_SECOND_OF(KELM_DETAIL_PROBE item, 0, ~)
#define KELM_DETAIL_SECOND_OF(...) KELM_DETAIL_SECOND(__VA_ARGS__)
#define KELM_DETAIL_SECOND(first, second, ...) second
#define KELM_DETAIL_PROBE(...) ~, 1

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
