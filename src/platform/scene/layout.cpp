/*
 * Turns a layout's XML into detached scene objects. `Layout` keeps the file and makes its plan on
 * first use; a `Builder` then makes the whole tree, sets component fields, binds the references
 * left open and, if nothing failed, runs `OnReset`. Mistakes in single settings are gathered in
 * the report so that one run can show many of them. `BuildDetached` turns such a report into an
 * exception, while `Check` returns it and loads no assets.
 */
#include "platform/scene/layout.h"

#include "base/text_scan.h"
#include "platform/scene/layers.h"
#include "platform/scene/layout_plan.h"
#include "platform/scene/layout_reset.h"
#include "platform/scene/object_finder.h"
#include "platform/scene/xml_file.h"

#include <fmt/format.h>
#include <map>
#include <set>

namespace kelm {
namespace {

// Within `Attempt` the error becomes a line of the report; elsewhere it travels on to the caller.
template <class... Args>
[[noreturn]] void Reject(fmt::format_string<Args...> format, Args&&... args) {
    Throw(ErrorKind::InvalidData, format, std::forward<Args>(args)...);
}

void Parse(const TypeInfo& type, string_view text, void* value) {
    if (!ParseText(type, text, value)) Reject("'{}' is not a valid {}", text, TypeName(*type.id));
}

template <class T>
T Parsed(string_view text, T value = {}) {
    // Parsing writes over the value passed in, so whatever it leaves untouched keeps that value.
    Parse(TypeOf<T>(), text, &value);
    return value;
}

std::pair<string_view, string_view> SplitPath(string_view path) {
    // "items.0.label" gives "items" and "0.label"; a path without a dot gives itself and an empty
    // rest.
    const size_t dot = path.find('.');
    return {path.substr(0, dot), dot == string_view::npos ? "" : path.substr(dot + 1)};
}

string FieldNames(std::span<const FieldInfo> fields) {
    string names;
    // Each name brings its own leading space, which is why the messages write "has{}" without one.
    for (const FieldInfo& field : fields) names += " " + PlainFieldName(field.name);
    return names;
}

/// Commas always part items, and so do spaces where an item can hold none.
string_view SeparatorsFor(const TypeInfo& item, string_view text) {
    // "1 2, 3" is three numbers, but a list of strings parts at commas only, so that an item may
    // hold spaces. Lists and texts may hold commas as well and part only at semicolons.
    switch (item.kind) {
    case TypeKind::List:
    case TypeKind::Text: return ";";
    case TypeKind::String:
    case TypeKind::Floats: return ",";
    // The start of the whole text decides for all its items: "#ff0000 #00ff00" is two colors.
    case TypeKind::Color: return text.starts_with('#') ? ", \t\n" : ",";
    default: return ", \t\n";
    }
}

/// The attributes that belong to the object rather than to a component.
const std::map<string_view, void (*)(SceneObject&, string_view)> OBJECT_ATTRIBUTES = {
    {"pos", [](SceneObject& object, string_view text) { object.SetLocalPosition(Parsed<Vec3>(text)); }},
    {"x", [](SceneObject& object, string_view text) { object.SetLocalPositionX(Parsed<float>(text)); }},
    {"y", [](SceneObject& object, string_view text) { object.SetLocalPositionY(Parsed<float>(text)); }},
    {"z", [](SceneObject& object, string_view text) { object.SetLocalPositionZ(Parsed<float>(text)); }},
    {"rot",
     [](SceneObject& object, string_view text) {
         const size_t count = Tokenize(text, " ,").size();
         if (count == 4) {
             const Vec4 q = Parsed<Vec4>(text);
             // The text has w last, while the constructor takes it first: "0 0 0 1" becomes
             // `Quat(1, 0, 0, 0)`, no rotation.
             return object.SetLocalRotation(Quat(q.w, q.x, q.y, q.z));
         }
         // A single number turns about z: "90" becomes (0, 0, 90).
         object.SetLocalEulerAngles(count == 1 ? Vec3(0, 0, Parsed<float>(text)) : Parsed<Vec3>(text));
     }},
    {"scale",
     [](SceneObject& object, string_view text) {
         // "2" scales all three axes by 2. Longer text is parsed over a start of 1, not 0.
         const bool isOne = Tokenize(text, " ,").size() == 1;
         object.SetLocalScale(isOne ? Vec3(Parsed<float>(text)) : Parsed(text, Vec3(1)));
     }},
    {"active", [](SceneObject& object, string_view text) { object.SetActive(Parsed<bool>(text)); }},
    {"tag", [](SceneObject& object, string_view text) { object.SetTag(string(text)); }},
    {"layer",
     [](SceneObject& object, string_view text) {
         // Names are tried first: "UI" gives 5, while "7" is no name and is read as a number.
         const int named = Layers::FromName(text);
         object.SetLayer(named >= 0 ? named : Parsed<int>(text));
     }},
};

/// Makes the objects first and sets the fields afterwards, when every reference has something to find.
class Builder {
public:
    explicit Builder(bool loadsAssets) : m_loadsAssets(loadsAssets) {}

    // `plan` must outlive the call, since `m_objects` points into it. The report is moved out at
    // the end, so a builder is good for one build.
    LayoutReport Build(const LayoutPlan& plan, int layer) {
        m_assetKeys.insert(plan.layoutKeys.begin(), plan.layoutKeys.end());
        for (const LayoutObject& root : plan.roots) m_report.roots.push_back(MakeObject(root, layer));
        for (const auto& [planned, object] : m_objects) SetFields(*planned, *object);
        // `OnReset` may count on its fields being set and its required references bound, so it is
        // not run after any error.
        if (m_report.errors.empty())
            for (const auto& [planned, object] : m_objects) Reset(*planned, *object);
        m_report.assetKeys.assign(m_assetKeys.begin(), m_assetKeys.end());
        return std::move(m_report);
    }

private:
    template <class Work>
    void Attempt(const LayoutSetting& setting, Work work) {
        // Catching here lets the settings after a bad one be tried too.
        try {
            work();
        } catch (const Error& error) {
            m_report.errors.push_back(fmt::format("{}: {}: {}", setting.where, setting.path, error.what()));
        }
    }

    static bool IsForObject(const LayoutSetting& setting) {
        // A component's own field called "x" or "tag" is therefore reached only by naming the
        // component or by an element.
        return !setting.component && !setting.isElement && OBJECT_ATTRIBUTES.contains(setting.path);
    }

    Ptr<SceneObject> MakeObject(const LayoutObject& planned, int layer) {
        const Ptr<SceneObject> object = SceneObject::CreateDetached(planned.name);
        // Noted before the children are made, which puts parents ahead of them in `m_objects`;
        // `Reset` depends on that order.
        m_objects.emplace_back(&planned, object.Get());
        object->SetLayer(layer);
        // An empty value is passed over and the object keeps what it has.
        for (const LayoutSetting& setting : planned.settings)
            if (IsForObject(setting) && !setting.value.empty())
                Attempt(setting, [&] { OBJECT_ATTRIBUTES.at(setting.path)(*object, setting.value); });
        // Attached in the plan's order, because `SetFields` and `SetOnComponent` take
        // `Components()[i]` to be of type `planned.components[i]`.
        for (const ComponentType* type : planned.components) object->AttachComponent(type->create());
        // Children start from the layer this object ended up with, so a "layer" attribute reaches
        // down until another one replaces it.
        for (const LayoutObject& child : planned.children)
            SceneObject::Attach(MakeObject(child, object->GetLayer()), object);
        return object;
    }

    void SetFields(const LayoutObject& planned, SceneObject& object) {
        m_mentioned.clear();
        const size_t errorsBefore = m_report.errors.size();
        for (const LayoutSetting& setting : planned.settings)
            if (!IsForObject(setting)) Attempt(setting, [&] { SetOnComponent(planned, object, setting); });
        // After a failed setting, the checks below could report a reference as unbound merely
        // because its setting was wrong.
        if (m_report.errors.size() > errorsBefore) return;
        for (size_t i = 0; i < planned.components.size(); ++i) {
            m_component = object.Components()[i].Get();
            // References that no setting mentioned are looked up by the field's own name. Only
            // then is the check for missing ones fair.
            for (const FieldInfo& field : planned.components[i]->Fields()) {
                void* value = field.In(ComponentType::AddressOf(*m_component));
                const string name = PlainFieldName(field.name);
                if (field.type->kind == TypeKind::Ref && !m_mentioned.contains(&field))
                    field.type->setObject(value, FinderFor(*field.type, value).FindDefault(name));
                RequireBound(*field.type, value, name, planned.where);
            }
        }
    }

    /// Parents before their children, so that a preset may stamp the parts below it.
    void Reset(const LayoutObject& planned, SceneObject& object) {
        // An error ends the resets of this object's remaining components, but the other objects
        // still get theirs.
        try {
            for (const Ptr<Component>& component : object.Components())
                if (auto* reset = dynamic_cast<ILayoutReset*>(component.Get())) reset->OnReset();
        } catch (const Error& error) {
            m_report.errors.push_back(fmt::format("{}: {}", planned.where, error.what()));
        }
    }

    void SetOnComponent(const LayoutObject& planned, SceneObject& object, const LayoutSetting& setting) {
        const auto [name, rest] = SplitPath(setting.path);
        string known;
        // The first component that has the field takes the setting, unless the setting names a
        // component type. The fields of those tried in vain are collected for the message.
        for (size_t i = 0; i < planned.components.size(); ++i) {
            const ComponentType* type = planned.components[i];
            if (setting.component && setting.component != type) continue;
            m_component = object.Components()[i].Get();
            // Comes before the field lookup, so "enabled" always means the component's own switch.
            if (setting.path == "enabled") return m_component->SetEnabled(Parsed<bool>(setting.value));
            if (const FieldInfo* field = FindPlainField(type->Fields(), name)) {
                // Noted even if setting the value then fails or the value is "none", so an
                // explicit "none" is not replaced by a default target.
                m_mentioned.insert(field);
                return Set(*field->type, field->In(ComponentType::AddressOf(*m_component)), rest, setting);
            }
            known += fmt::format("; {} has{}", type->ShortName(), FieldNames(type->Fields()));
        }
        Reject("there is no such field{}", known);
    }

    /// Follows the rest of the setting's path into `value`, and sets what is there.
    void Set(const TypeInfo& type, void* value, string_view path, const LayoutSetting& setting) {
        // For "style.colors.2", `SetOnComponent` has used up "style"; here "colors" picks a field
        // of the record, "2" an item of the list, and the empty rest means the value itself is
        // set.
        const auto [step, rest] = SplitPath(path);
        if (type.kind == TypeKind::Optional) {
            // An empty attribute leaves the optional as it was, rather than creating a value in
            // it.
            if (!setting.isElement && setting.value.empty()) return;
            type.resize(value, 1);
            // Passes the whole path on, since an optional takes up no step of it.
            Set(type.element(), type.at(value, 0), path, setting);
        } else if (type.kind == TypeKind::List && !path.empty()) {
            // The index is read as a `u8`, so a path cannot make a list grow beyond 256 items.
            Set(type.element(), ItemOf(type, value, Parsed<u8>(step)), rest, setting);
        } else if (type.kind == TypeKind::Record && !path.empty()) {
            const FieldInfo* field = FindPlainField(type.fields(), step);
            if (!field)
                Reject("there is no such field; {} has{}", TypeName(*type.id), FieldNames(type.fields()));
            Set(*field->type, field->In(value), rest, setting);
        } else if (!path.empty()) {
            Reject("a {} has no fields", TypeName(*type.id));
        } else if (!setting.isElement) {
            SetText(type, value, setting.value);
        } else {
            SetElement(type, value, setting);
        }
    }

    void SetElement(const TypeInfo& type, void* value, const LayoutSetting& element) {
        const TypeInfo* itemType = &type;
        if (type.kind == TypeKind::List) {
            // The first element drops the default items; the later ones add to what the first
            // began.
            if (element.itemIndex == 0) type.resize(value, 0);
            value = ItemOf(type, value, element.itemIndex);
            itemType = &type.element();
        }
        // The element's own text goes in first, so its inner settings can override parts of it.
        // Each of these reports its errors separately.
        SetText(*itemType, value, element.value);
        for (const LayoutSetting& inner : element.inner)
            Attempt(inner, [&] { Set(*itemType, value, inner.path, inner); });
    }

    static void* ItemOf(const TypeInfo& list, void* value, size_t index) {
        // Index 4 in a list of 2 makes it 5 long. Growing may move the items, so an address from
        // an earlier call must not be used afterwards.
        if (index >= list.count(value) && !list.resize(value, index + 1)) Reject("there are too many items");
        return list.at(value, index);
    }

    void SetText(const TypeInfo& type, void* value, string_view text) {
        if (type.kind == TypeKind::String) {
            // Unlike most other kinds, a string takes empty text as its value instead of keeping
            // the default.
            string& target = *static_cast<string*>(value) = text;
            // Turns a backslash followed by "n" into a real line break.
            for (size_t at; (at = target.find("\\n")) != string::npos;) target.replace(at, 2, "\n");
        } else if (type.kind == TypeKind::Ref || type.kind == TypeKind::Shared) {
            const bool isNone = text.empty() || text == "none";
            // Cleared before the search, so that a failed lookup leaves null and not the former
            // target.
            type.setObject(value, nullptr);
            if (!isNone)
                type.kind == TypeKind::Ref ? SetReference(type, value, text) : SetAsset(type, value, text);
        } else if (text.empty()) {
            return; // Keeps the default, so a piece can pass on a parameter that was not given.
        } else if (type.kind == TypeKind::List) {
            SetItems(type, value, text);
        } else if (type.kind == TypeKind::Optional) {
            type.resize(value, 1);
            SetText(type.element(), type.at(value, 0), text);
        } else {
            Parse(type, text, value);
        }
    }

    void SetItems(const TypeInfo& list, void* value, string_view text) {
        const TypeInfo& item = list.element();
        // Replaces the default items. Empty text does not get here, as `SetText` returns before,
        // so it keeps them.
        list.resize(value, 0);
        size_t count = 0;
        for (const string_view word : Tokenize(text, SeparatorsFor(item, text))) {
            // The slot exists before its word is resolved, because the finder is given the handle
            // it is to fill.
            void* next = ItemOf(list, value, count);
            if (item.kind == TypeKind::Ref && word != "none") {
                // One word may match several objects: with `count` at 1, three matches fill items
                // 1 to 3. The slot is fetched anew each time since the list grows. A "none" goes
                // the other way and makes one null item.
                for (Object* target : FindAll(item, next, word))
                    item.setObject(ItemOf(list, value, count++), target);
            } else {
                SetText(item, next, word);
                ++count;
            }
        }
    }

    ObjectFinder FinderFor(const TypeInfo& type, void* handle) const {
        // Searches from the roots of the whole layout, so a reference may lead to any part of it.
        return ObjectFinder(m_report.roots, *m_component, type, handle);
    }

    List<Object*> FindAll(const TypeInfo& type, void* handle, string_view path) const {
        List<Object*> found = FinderFor(type, handle).Find(path);
        // The result is never empty, which lets `SetReference` take the front unchecked. When
        // several objects match, that is the first.
        if (found.empty()) Reject("no object '{}' has a {}", path, TypeName(*type.target));
        return found;
    }

    void SetReference(const TypeInfo& type, void* handle, string_view path) const {
        type.setObject(handle, FindAll(type, handle, path).front());
    }

    void SetAsset(const TypeInfo& type, void* handle, string_view key) {
        if (!type.decode) Reject("a {} cannot be loaded from a file", TypeName(*type.target));
        // Noted before loading, so the key is listed even if the load fails or is turned off.
        m_assetKeys.emplace(Assets::FileKey(key));
        if (m_loadsAssets) type.setObject(handle, Assets::Load(key, *type.target, type.decode).Get());
    }

    // Walks through records, lists and optionals to the handles inside, building a path such as
    // "items.1.label" for the message. An empty list or optional has nothing to check and passes.
    void RequireBound(const TypeInfo& type, void* value, const string& path, const string& where) {
        if (type.kind == TypeKind::Record) {
            for (const FieldInfo& field : type.fields())
                RequireBound(*field.type, field.In(value), path + "." + PlainFieldName(field.name), where);
        } else if (type.kind == TypeKind::List || type.kind == TypeKind::Optional) {
            for (size_t i = 0; i < type.count(value); ++i)
                RequireBound(type.element(), type.at(value, i), fmt::format("{}.{}", path, i), where);
        } else if (type.isRequired && !type.getObject(value)) {
            m_report.errors.push_back(fmt::format("{}: {}.{} is not bound to a {}", where,
                                                  ComponentType::NameOf(*m_component), path,
                                                  TypeName(*type.target)));
        }
    }

    bool m_loadsAssets;
    LayoutReport m_report;
    // A set, so a key used by several settings is reported once.
    std::set<string> m_assetKeys;
    std::vector<std::pair<const LayoutObject*, SceneObject*>> m_objects;

    // Of the object whose fields are being set.
    Component* m_component = nullptr;
    std::set<const FieldInfo*> m_mentioned;
};

} // namespace

Ptr<Layout> Layout::Decode(const AssetFile& file) {
    const Ptr<Layout> layout = New<Layout>();
    layout->m_xml = New<XmlFile>(file);
    return layout;
}

const LayoutPlan& Layout::Plan() const {
    // If making the plan throws, `m_plan` stays empty and the next call tries again.
    if (!m_plan) m_plan = New<LayoutPlan>(LayoutPlan::Of(*m_xml));
    return *m_plan;
}

List<Ptr<SceneObject>> Layout::BuildDetached(int layer) const {
    const LayoutReport report = Builder(true).Build(Plan(), layer);
    // Puts all errors into one message, a line for each.
    if (!report.errors.empty()) Reject("{}", fmt::join(report.errors, "\n"));
    return report.roots;
}

Ref<SceneObject> Layout::Instantiate(const Ref<SceneNode>& parent) const {
    // Checked before anything is built; it also makes `front()` below valid.
    if (Plan().roots.size() != 1) Reject("{}: a template must hold exactly one object", m_xml->Key());
    return SceneObject::Attach(BuildDetached(parent ? parent->GetLayer() : 0).front(), parent);
}

LayoutReport Layout::Check() const {
    try {
        return Builder(false).Build(Plan(), 0);
    } catch (const Error& error) {
        // Reached by errors outside `Attempt`, such as a plan that cannot be made. The report then
        // holds that one error and no roots.
        return {.errors = {error.what()}};
    }
}

} // namespace kelm
