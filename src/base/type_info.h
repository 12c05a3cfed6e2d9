#pragma once

#include "base/enum.h"
#include "base/fields.h"
#include "base/math.h"
#include "base/ref.h"
#include "base/shared_value.h"

#include <array>
#include <typeinfo>

namespace kelm {

enum class TypeKind : u8 {
    Bool,
    Int,   ///< Signed, of `size` bytes.
    UInt,  ///< Unsigned, of `size` bytes.
    Float, ///< `float` or `double`, by `size`.
    String,
    Enum,     ///< Stored as an `i32`; see `enumInfo`.
    Floats,   ///< A vector, rectangle or quaternion: `size / 4` floats.
    Color,    ///< Four floats.
    Text,     ///< Any type with a `bool ParseValue(string_view, T&)` beside it: a curve, a date.
    Record,   ///< A type with `KELM_FIELDS` or `KELM_MEMBERS`; see `fields`.
    List,     ///< `List`, `std::vector` (neither of `bool`) or `std::array`; see `element`.
    Optional, ///< `optional<T>`, the `Ptr` of a record or a `SharedValue`: a list of at most one `element`.
    Ref,      ///< `Ref<T>` or `OptionalRef<T>`; see `getObject`.
    Shared,   ///< The `Ptr` of an `Object` without fields, such as an asset; see `getObject`.
};

struct AssetFile;
struct TypeInfo;

struct FieldInfo {
    string_view name; ///< As declared, with its "m_".
    string_view key;  ///< The name in JSON.
    size_t offset;
    const TypeInfo* type;

    void* In(void* record) const { return static_cast<char*>(record) + offset; }
    const void* In(const void* record) const { return static_cast<const char*>(record) + offset; }
};

/// What generic code can do with a value of some type, given only its address.
/// Each operation is set for the kinds named above it, and null for the others.
struct TypeInfo {
    TypeKind kind{};
    size_t size = 0;
    const std::type_info* id = nullptr;

    /// All but records that cannot be assigned.
    void (*copy)(void* to, const void* from) = nullptr;

    /// Enum.
    const EnumInfo& (*enumInfo)() = nullptr;

    /// Text. `print` is set where the type also has a `string PrintValue(const T&)`.
    bool (*parse)(string_view text, void* value) = nullptr;
    string (*print)(const void* value) = nullptr;

    /// Record: inherited fields first. The first call constructs one value to measure the offsets.
    std::span<const FieldInfo> (*fields)() = nullptr;

    /// List and Optional. `resize` answers false for a size that the type cannot take; an array takes
    /// any size up to its own and stays as long as it is.
    const TypeInfo& (*element)() = nullptr;
    size_t (*count)(const void* list) = nullptr;
    bool (*resize)(void* list, size_t count) = nullptr;
    void* (*at)(void* list, size_t index) = nullptr;

    /// Ref and Shared. `setObject` takes null too, and answers false for an object that is no `target`.
    const std::type_info* target = nullptr;
    /// Ref: a layout must bind it. Optional: never empty (a `SharedValue`), so readers treat it as its
    /// element.
    bool isRequired = false;
    Object* (*getObject)(const void* handle) = nullptr;
    bool (*setObject)(void* handle, Object* object) = nullptr;

    /// Shared, where the target has a `static Ptr<T> Decode(const AssetFile&)`: calls that.
    Ptr<Object> (*decode)(const AssetFile& file) = nullptr;

    const void* At(const void* list, size_t index) const { return at(const_cast<void*>(list), index); }

    /// Int, UInt and Enum. An unsigned 64-bit value travels as its bit pattern.
    i64 GetInteger(const void* value) const;
    void SetInteger(void* value, i64 number) const;

    /// Record. The leading "m_" may be left out. Null when there is no such field.
    const FieldInfo* FindField(string_view name) const;
};

/// Reads a value of any kind up to `Text`, strictly, as layouts write it: "true", "12", "0.5", "NAME",
/// "1 2 3", "#ff8800". Trailing floats that are left out keep their value. False for anything else.
bool ParseText(const TypeInfo& type, string_view text, void* value);

/// The C++ name without namespaces, for messages.
string TypeName(const std::type_info& id);

template <class T>
const TypeInfo& TypeOf();

/// What `DescribeFields` reports to.
class FieldSink {
public:
    explicit FieldSink(const void* record) : m_record(record) {}

    template <class T>
    void Add(T& field, const char* name, const char* key = nullptr) {
        Insert(name, key ? key : name, &field, TypeOf<T>());
    }

    template <class... T>
    void AddAll([[maybe_unused]] string_view names, T&... fields) {
        (InsertNext(names, &fields, TypeOf<T>()), ...);
    }

    /// The table, which lasts as long as the process.
    std::span<const FieldInfo> Finish();

private:
    void Insert(string_view name, string_view key, const void* field, const TypeInfo& type);
    void InsertNext(string_view& names, const void* field, const TypeInfo& type);

    const void* m_record;
    std::vector<FieldInfo> m_fields;
};

template <class T>
concept Record = requires(T& record, FieldSink& sink) {
    record.DescribeFields(sink);
};

namespace detail {

template <class T>
constexpr bool IS_FLOATS = std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4> ||
                           std::is_same_v<T, Quat> || std::is_same_v<T, Rect>;

template <class T>
std::span<const FieldInfo> FieldsOf() {
    static const std::span<const FieldInfo> fields = [] {
        T sample{};
        FieldSink sink(&sample);
        sample.DescribeFields(sink);
        return sink.Finish();
    }();
    return fields;
}

template <class T>
constexpr void DescribeType(TypeInfo& info, std::vector<T>*) {
    using Items = std::vector<T>;
    info.kind = TypeKind::List;
    info.element = TypeOf<T>;
    info.count = [](const void* list) { return static_cast<const Items*>(list)->size(); };
    info.resize = [](void* list, size_t count) { return static_cast<Items*>(list)->resize(count), true; };
    info.at = [](void* list, size_t index) -> void* { return static_cast<Items*>(list)->data() + index; };
}

template <class T, size_t N>
constexpr void DescribeType(TypeInfo& info, std::array<T, N>*) {
    info.kind = TypeKind::List;
    info.element = TypeOf<T>;
    info.count = [](const void*) { return N; };
    info.resize = [](void*, size_t count) { return count <= N; };
    info.at = [](void* list, size_t index) -> void* {
        return static_cast<std::array<T, N>*>(list)->data() + index;
    };
}

template <class Slot, class T>
constexpr void DescribeOptional(TypeInfo& info) {
    info.kind = TypeKind::Optional;
    info.element = TypeOf<T>;
    info.count = [](const void* slot) -> size_t { return *static_cast<const Slot*>(slot) ? 1 : 0; };
    info.at = [](void* slot, size_t) -> void* { return const_cast<T*>(&**static_cast<Slot*>(slot)); };
    info.resize = [](void* address, size_t count) {
        Slot& slot = *static_cast<Slot*>(address);
        if constexpr (std::is_same_v<Slot, SharedValue<T>>) {
            // What is read into it goes to a value of its own, never to the holders it shares with.
            if (count == 0) slot = Slot();
            if (count == 1) slot.Detach();
        } else if (count == 0) {
            slot = Slot();
        } else if (!slot) {
            if constexpr (std::is_same_v<Slot, optional<T>>) {
                slot.emplace();
            } else {
                slot = New<T>();
            }
        }
        return count <= 1;
    };
}

template <class Handle, class T>
constexpr void DescribeHandle(TypeInfo& info, TypeKind kind) {
    info.kind = kind;
    info.target = &typeid(T);
    info.getObject = [](const void* handle) {
        return const_cast<Object*>(dynamic_cast<const Object*>(static_cast<const Handle*>(handle)->Get()));
    };
    info.setObject = [](void* handle, Object* object) {
        T* target = dynamic_cast<T*>(object);
        if (object && !target) return false;
        if constexpr (std::is_same_v<Handle, Ptr<T>>) {
            *static_cast<Handle*>(handle) = PtrTo(target);
        } else {
            *static_cast<Handle*>(handle) = target;
        }
        return true;
    };
}

template <class T>
constexpr void DescribeType(TypeInfo& info, optional<T>*) {
    DescribeOptional<optional<T>, T>(info);
}

template <class T>
constexpr void DescribeType(TypeInfo& info, SharedValue<T>*) {
    DescribeOptional<SharedValue<T>, T>(info);
    info.isRequired = true;
}

template <class T>
constexpr void DescribeType(TypeInfo& info, Ptr<T>*) {
    constexpr bool isAsset = requires(const AssetFile& file) {
        T::Decode(file);
    };
    if constexpr (!isAsset && (Record<std::remove_const_t<T>> || !std::is_base_of_v<Object, T>)) {
        DescribeOptional<Ptr<T>, std::remove_const_t<T>>(info);
    } else {
        DescribeHandle<Ptr<T>, T>(info, TypeKind::Shared);
        if constexpr (isAsset)
            info.decode = [](const AssetFile& file) -> Ptr<Object> { return T::Decode(file); };
    }
}

template <class T>
constexpr void DescribeType(TypeInfo& info, OptionalRef<T>*) {
    DescribeHandle<Ref<T>, T>(info, TypeKind::Ref);
}

template <class T>
constexpr void DescribeType(TypeInfo& info, Ref<T>*) {
    DescribeHandle<Ref<T>, T>(info, TypeKind::Ref);
    info.isRequired = true;
}

template <class T>
constexpr TypeInfo MakeTypeInfo() {
    TypeInfo info{.size = sizeof(T), .id = &typeid(T)};
    if constexpr (std::is_copy_assignable_v<T> && !std::is_base_of_v<Object, T>) {
        info.copy = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    }
    if constexpr (std::is_same_v<T, bool>) {
        info.kind = TypeKind::Bool;
    } else if constexpr (std::is_integral_v<T>) {
        info.kind = std::is_signed_v<T> ? TypeKind::Int : TypeKind::UInt;
    } else if constexpr (std::is_floating_point_v<T>) {
        info.kind = TypeKind::Float;
    } else if constexpr (std::is_same_v<T, string>) {
        info.kind = TypeKind::String;
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(DescribedEnum<T>, "an enum field must be declared with KELM_ENUM");
        info.kind = TypeKind::Enum;
        info.enumInfo = EnumInfoOf<T>;
    } else if constexpr (IS_FLOATS<T>) {
        info.kind = TypeKind::Floats;
    } else if constexpr (std::is_same_v<T, Color>) {
        info.kind = TypeKind::Color;
    } else if constexpr (requires(T & value) { ParseValue(string_view(), value); }) {
        info.kind = TypeKind::Text;
        info.parse = [](string_view text, void* value) -> bool {
            return ParseValue(text, *static_cast<T*>(value));
        };
        if constexpr (requires(const T& value) { PrintValue(value); }) {
            info.print = [](const void* value) -> string {
                return PrintValue(*static_cast<const T*>(value));
            };
        }
    } else if constexpr (Record<T>) {
        info.kind = TypeKind::Record;
        info.fields = FieldsOf<T>;
    } else {
        DescribeType(info, static_cast<T*>(nullptr));
    }
    return info;
}

} // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    static constexpr TypeInfo info = detail::MakeTypeInfo<T>();
    return info;
}

} // namespace kelm
