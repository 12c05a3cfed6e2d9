#pragma once

#include "base/type_info.h"

/// Makes a component class known to layouts and cloning. Write it in the class's .cpp, inside its namespace,
/// where the targets of the class's `Ref` fields are complete.
#define KELM_COMPONENT(Class) KELM_DETAIL_REGISTER(::kelm::ComponentType, Class, __COUNTER__)

#define KELM_DETAIL_REGISTER(Registry, Class, number) KELM_DETAIL_REGISTER_AS(Registry, Class, number)
#define KELM_DETAIL_REGISTER_AS(Registry, Class, number)                                                     \
    [[maybe_unused]] static const bool registered##number = Registry::Register<Class>();

namespace kelm {

class Component;

/// A registered component class.
struct ComponentType {
    string name; ///< In full, with dots: "kelm.home.MenuButton".
    Ptr<Component> (*create)();
    const TypeInfo* record; ///< Null for a class without fields.
    /// Whether a component is of this class or of one derived from it.
    bool (*isKind)(const Component& component);

    /// The fields' offsets count from `AddressOf` the component.
    std::span<const FieldInfo> Fields() const {
        return record ? record->fields() : std::span<const FieldInfo>();
    }
    static void* AddressOf(const Component& component);
    /// "MenuButton" and "kelm.home".
    string_view ShortName() const;
    string_view Namespace() const;

    /// Null if the component's own class is not registered.
    static const ComponentType* Of(const Component& component);
    /// For messages; works for any component.
    static string NameOf(const Component& component);
    /// The classes whose name ends in `name`: "MenuButton" or "home.MenuButton".
    static List<const ComponentType*> Named(string_view name);

    template <class T>
    static bool Register() {
        const TypeInfo* record = nullptr;
        if constexpr (Record<T>) record = &TypeOf<T>();
        Add(
            typeid(T), []() -> Ptr<Component> { return New<T>(); }, record,
            [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; });
        return true;
    }

private:
    static void Add(const std::type_info& id, Ptr<Component> (*create)(), const TypeInfo* record,
                    bool (*isKind)(const Component&));
};

/// A field's name as data files write it: "m_okButton", "mOkButton" and "OkButton" all give "okButton".
string PlainFieldName(string_view declared);
/// By its plain or its declared name; null if there is none.
const FieldInfo* FindPlainField(std::span<const FieldInfo> fields, string_view name);

} // namespace kelm
