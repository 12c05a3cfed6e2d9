/*
 * Keeps the table of component classes that `KELM_COMPONENT` fills through `Register` and `Add`,
 * and finds them by a component's exact class or by the end of a dotted name. The short-name index
 * points into the entries of the main map, which relies on map entries never moving. The last two
 * functions match field names from data files to declared ones.
 */
#include "platform/scene/component_type.h"

#include "base/runtime_record.h"
#include "platform/scene/component.h"
#include "platform/scene/component_types.h"

#include <cxxabi.h>
#include <map>
#include <typeindex>

namespace kelm {
namespace {

struct Registry {
    std::map<std::type_index, ComponentType> byId;
    std::multimap<string_view, const ComponentType*> byShortName;
};

Registry& Types() {
    // Made on first use, so static registrations in other source files may come in any order.
    static Registry registry;
    return registry;
}

string DottedName(const std::type_info& id) {
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr), std::free);
    string name = demangled ? demangled.get() : id.name();
    // The anonymous marker must go before "::" becomes ".", or it would no longer match:
    // "kelm::(anonymous namespace)::Probe" gives "kelm.Probe".
    for (const auto& [from, to] :
         {std::pair<string_view, string_view>{"(anonymous namespace)::", ""}, {"::", "."}})
        for (size_t at; (at = name.find(from)) != string::npos;) name.replace(at, from.size(), to);
    return name;
}

string_view LastPart(string_view dotted) {
    // Without a dot, `npos + 1` wraps to 0 and the whole name is returned.
    return dotted.substr(dotted.rfind('.') + 1);
}

} // namespace

void* ComponentType::AddressOf(const Component& component) {
    // A cast to `void*` gives the start of the complete object, even where the `Component` part
    // lies further in.
    return const_cast<void*>(dynamic_cast<const void*>(&component));
}

string_view ComponentType::ShortName() const {
    return LastPart(name);
}

string_view ComponentType::Namespace() const {
    const size_t dot = name.rfind('.');
    return string_view(name).substr(0, dot == string::npos ? 0 : dot);
}

const ComponentType* ComponentType::Of(const Component& component) {
    const auto found = Types().byId.find(typeid(component));
    return found == Types().byId.end() ? nullptr : &found->second;
}

string ComponentType::NameOf(const Component& component) {
    return TypeName(typeid(component));
}

List<const ComponentType*> ComponentType::Named(string_view name) {
    List<const ComponentType*> types;
    // The leading dot makes the match begin at a whole part: "home.MenuButton" finds
    // "kelm.home.MenuButton" but not "kelm.myhome.MenuButton".
    const string suffix = "." + string(name);
    for (auto [each, end] = Types().byShortName.equal_range(LastPart(name)); each != end; ++each)
        if (each->second->name == name || each->second->name.ends_with(suffix)) types.push_back(each->second);
    return types;
}

List<const ComponentType*> AllComponentTypes() {
    List<const ComponentType*> types;
    for (const auto& [id, type] : Types().byId) types.push_back(&type);
    return types;
}

void ComponentType::Add(const std::type_info& id, Ptr<Component> (*create)(), const TypeInfo* record,
                        bool (*isKind)(const Component&)) {
    const auto [entry, isNew] =
        Types().byId.emplace(id, ComponentType{DottedName(id), create, record, isKind});
    // The key is a view of the stored name, so it must be taken from the map's entry. A class
    // added twice is indexed once.
    if (isNew) Types().byShortName.emplace(entry->second.ShortName(), &entry->second);
    AddRuntimeRecord(id, record);
}

string PlainFieldName(string_view declared) {
    if (declared.starts_with("m_"))
        declared.remove_prefix(2);
    else if (declared.size() > 1 && declared[0] == 'm' && declared[1] >= 'A' && declared[1] <= 'Z')
        declared.remove_prefix(1);
    string plain(declared);
    // An empty rest, as from "m_", reads the terminating zero here and stays empty.
    if (plain[0] >= 'A' && plain[0] <= 'Z') plain[0] += 'a' - 'A';
    return plain;
}

const FieldInfo* FindPlainField(std::span<const FieldInfo> fields, string_view name) {
    for (const FieldInfo& field : fields) {
        // The last letters are the same in both forms, which rules out most fields cheaply.
        if (name.size() > 1 && !field.name.ends_with(name.substr(1))) continue;
        if (field.name == name || PlainFieldName(field.name) == name) return &field;
    }
    return nullptr;
}

} // namespace kelm
