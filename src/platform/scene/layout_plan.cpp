/*
 * Turns a layout's XML into a LayoutPlan in which pieces, includes, slots, repeats, conditions and
 * `$` values are already resolved. Planner first gathers the definitions that a file can see, then
 * walks the elements with ForEachElement, sending objects to ReadChild and fields and changes to
 * ReadDetail. A Scope travels down the walk with the file, the variables and the children waiting
 * for slots, while the Planner keeps the open files, the namespace and two counters for the whole
 * plan. Elements are read in document order, which decides what overrides what. The first fault
 * throws with its place.
 */
#include "platform/scene/layout_plan.h"

#include "base/text_scan.h"
#include "platform/scene/xml_file.h"

#include <algorithm>
#include <map>
#include <set>

namespace kelm {
namespace {

// Ends the recursion before the call stack runs out, as when two pieces use each other. A Repeat
// takes one level for itself and one for its current round.
constexpr int MAX_DEPTH = 100;
/// A screen has a few hundred. More would take seconds to build, and come of a fault.
constexpr int MAX_ELEMENTS = 20'000;

bool IsUpper(string_view text) {
    return !text.empty() && text[0] >= 'A' && text[0] <= 'Z';
}

bool IsOneOf(string_view text, std::initializer_list<string_view> choices) {
    return std::ranges::find(choices, text) != choices.end();
}

/// Where a file's definitions and objects stand: in its <Layout>, or at its top.
pugi::xml_node BodyOf(const XmlFile& file) {
    // A file may have an object at its root instead of a Layout. The document is then the parent,
    // so that callers can walk its children in the same way.
    return string_view(file.Root().name()) == "Layout" ? file.Root() : file.Document();
}

/// Splits "home.Button.slide.delay" after the class, which is the first part in upper case.
std::pair<string_view, string_view> SplitClass(string_view path) {
    // For "home.Button.slide.delay" the rest starts in lower case at 0 and with "B" at 5, where
    // dot is 11: the result is "home.Button" and "slide.delay". For "Button" alone dot is npos, so
    // the second part is empty.
    for (size_t start = 0, dot = 0; dot != string_view::npos; start = dot + 1) {
        dot = path.find('.', start);
        if (IsUpper(path.substr(start)))
            return {path.substr(0, dot), dot == string_view::npos ? "" : path.substr(dot + 1)};
    }
    return {"", path};
}

// A direct child wins over a deeper one of the same name; after that the subtrees are searched one
// by one. The pointer leads into a `children` list and goes stale when that list grows.
LayoutObject* FindByName(LayoutObject& from, string_view name) {
    for (LayoutObject& child : from.children)
        if (child.name == name) return &child;
    for (LayoutObject& child : from.children)
        if (LayoutObject* found = FindByName(child, name)) return found;
    return nullptr;
}

// Three `point` elements in a row get the indexes 0, 1 and 2. Settings from attributes are not
// counted, since their isElement is false.
void AddElement(List<LayoutSetting>& settings, LayoutSetting element) {
    element.itemIndex = std::ranges::count_if(settings, [&](const LayoutSetting& earlier) {
        return earlier.isElement && earlier.path == element.path && earlier.component == element.component;
    });
    settings.push_back(std::move(element));
}

struct Definition {
    const XmlFile* file;
    // For a constant this is the whole Constants group, from which LookUp reads the attribute by
    // name. For an Include it is the body of the file.
    pugi::xml_node element;
};

/// The pieces and constants that one file can see.
struct Library {
    // The keys point into the XML text, so they hold only while the documents live: m_files keeps
    // the opened ones, and the caller keeps the one being planned.
    std::map<string_view, Definition> pieces;
    std::map<string_view, Definition> constants;
};

/// What an element is read against.
struct Scope {
    const XmlFile* file;
    std::map<string, string, std::less<>> variables = {};
    string usedAt = {};                     ///< The outermost use of the piece being written out.
    List<LayoutObject>* handedIn = nullptr; ///< The children given to that piece and not yet placed.
};

class Planner {
public:
    LayoutPlan Plan(const XmlFile& file) {
        m_namespace = BodyOf(file).attribute("namespace").value();
        // A declared "home" becomes "kelm.home". If it is left empty, AddComponent settles it.
        if (!m_namespace.empty()) m_namespace = "kelm." + m_namespace;
        LibraryOf(file);
        Scope scope{&file};
        // No use gives values here, so the attributes of Layout take their defaults, and one with
        // "?" fails.
        BindParameters(BodyOf(file), scope, {}, scope);
        LayoutObject top;
        ReadChildren(BodyOf(file), scope, top);
        if (!top.settings.empty()) Fail(BodyOf(file), scope, "a field stands outside every object");

        LayoutPlan plan{.roots = std::move(top.children)};
        for (const auto& [key, layout] : m_files) plan.layoutKeys.push_back(key);
        return plan;
    }

private:
    /// Counts one level of nesting, so that a piece or constant that uses itself is an error.
    struct Nested {
        // The depth falls again when an element is done, but m_elements only grows. It counts
        // elements, rounds of a Repeat and lookups of constants, so it also stops a flat repeat
        // with a huge count, which the depth would let through.
        Nested(Planner& planner, pugi::xml_node element, const Scope& scope) : depth(planner.m_depth) {
            if (++depth > MAX_DEPTH) Fail(element, scope, "the layout goes on without end");
            if (++planner.m_elements > MAX_ELEMENTS)
                Fail(element, scope, fmt::format("the layout has more than {} elements", MAX_ELEMENTS));
        }
        ~Nested() { --depth; }
        int& depth;
    };

    static string Where(pugi::xml_node element, const Scope& scope) {
        const string where = scope.file->Where(element);
        return scope.usedAt.empty() ? where : fmt::format("{} (used at {})", where, scope.usedAt);
    }

    [[noreturn]] static void Fail(pugi::xml_node element, const Scope& scope, string_view message) {
        Throw(ErrorKind::InvalidData, "{}: {}", Where(element, scope), message);
    }

    // Definitions

    const XmlFile& Open(const string& key) {
        // The pointer stays here as long as the Planner, since definitions refer to nodes of this
        // file. Opening a key again gives the same XmlFile, so m_libraries, which goes by address,
        // finds its entry.
        Ptr<Layout>& layout = m_files[key];
        if (!layout) layout = Assets::Load<Layout>(key);
        return layout->Xml();
    }

    const XmlFile& Open(const string& key, pugi::xml_node element, const Scope& scope) {
        if (!Assets::Exists(key)) Fail(element, scope, fmt::format("there is no file '{}'", key));
        return Open(key);
    }

    /// A file's own definitions come first, then those that it uses, then the theme's.
    const Library& LibraryOf(const XmlFile& file) {
        // A std::map keeps its values in place as others are added, so callers may hold a Library
        // while deeper elements cause more to be made.
        const auto [entry, isNew] = m_libraries.try_emplace(&file);
        if (isNew) {
            std::set<string> seen;
            Collect(file, entry->second, seen);
            // Since `seen` is shared with the first call, a theme that is this file, or that it
            // uses, is not gathered twice.
            if (Assets::Exists(Layout::THEME_KEY))
                Collect(Open(string(Layout::THEME_KEY)), entry->second, seen);
        }
        return entry->second;
    }

    // `emplace` keeps the first definition of a name, so the order of the calls is the order of
    // precedence. `seen` ends the recursion when two files use each other.
    void Collect(const XmlFile& file, Library& library, std::set<string>& seen) {
        if (!seen.insert(file.Key()).second) return;
        for (const pugi::xml_node piece : BodyOf(file).children("Piece")) {
            if (!IsUpper(piece.attribute("name").value()))
                file.Fail(piece, "a piece needs a name in upper case");
            library.pieces.emplace(piece.attribute("name").value(), Definition{&file, piece});
        }
        for (const pugi::xml_node group : BodyOf(file).children("Constants"))
            for (const pugi::xml_attribute constant : group.attributes())
                library.constants.emplace(constant.name(), Definition{&file, group});
        // The file name is taken as written, without replacing `$`, because the constants are
        // still being gathered.
        for (const pugi::xml_node use : BodyOf(file).children("Use"))
            Collect(Open(use.attribute("file").value(), use, Scope{&file}), library, seen);
    }

    // Values

    string Value(string_view text, pugi::xml_node element, const Scope& scope) {
        if (text.find('$') == string_view::npos) return string(text);
        try {
            return Substitute(text, [&](string_view name) { return LookUp(name, element, scope); });
        } catch (const Error& error) {
            // An error of another kind, such as one from LookUp, already names its place. A format
            // error knows only the text, so the element's place is added.
            if (error.Kind() != ErrorKind::Format) throw;
            Fail(element, scope, error.what());
        }
    }

    string Attribute(pugi::xml_node element, const char* name, const Scope& scope) {
        return Value(element.attribute(name).value(), element, scope);
    }

    string LookUp(string_view name, pugi::xml_node element, const Scope& scope) {
        // A variable hides a constant of the same name.
        if (const auto variable = scope.variables.find(name); variable != scope.variables.end())
            return variable->second;
        const auto& constants = LibraryOf(*scope.file).constants;
        const auto constant = constants.find(name);
        if (constant == constants.end()) Fail(element, scope, fmt::format("${} is not defined", name));
        const Nested nested(*this, element, scope);
        // A constant is read in a bare scope of the file that defines it. It can refer to other
        // constants seen there, but not to the variables of the place that uses it.
        return Attribute(constant->second.element, string(name).c_str(), Scope{constant->second.file});
    }

    // A missing attribute gives 0, so a Repeat with neither `count` nor `each` has no rounds.
    int Integer(pugi::xml_node element, const char* name, const Scope& scope) {
        int number = 0;
        if (element.attribute(name) && !ParseText(TypeOf<int>(), Attribute(element, name, scope), &number))
            Fail(element, scope, fmt::format("'{}' must be a whole number", name));
        return number;
    }

    bool IsWanted(pugi::xml_node element, const Scope& scope) {
        const auto holds = [&](const char* name) {
            return !IsOneOf(Attribute(element, name, scope), {"", "false", "0"});
        };
        // A missing attribute reads as "", which counts as false. That suits `unless`, but `if`
        // must first be looked for, or every element without one would be dropped. if="0" drops
        // the element, and if="no" keeps it.
        return (!element.attribute("if") || holds("if")) && !holds("unless");
    }

    // Elements

    /// Calls `read(element, scope)` for each child element, with repeats and conditions applied.
    void ForEachElement(pugi::xml_node parent, const Scope& scope,
                        const Func<void(pugi::xml_node, const Scope&)>& read) {
        for (const pugi::xml_node element : parent.children()) {
            if (element.type() != pugi::node_element) continue;
            const string_view tag = element.name();
            if (IsOneOf(tag, {"Piece", "Constants", "Use"})) {
                // Directly in the body they are passed over, since Collect has read them.
                // Elsewhere Collect would not see them, so they are an error.
                if (parent != BodyOf(*scope.file))
                    Fail(element, scope, "definitions belong directly in <Layout>");
            } else if (IsWanted(element, scope)) {
                // The condition of a Repeat was checked once, before its rounds, so it cannot use
                // the index.
                const Nested nested(*this, element, scope);
                tag == "Repeat" ? Repeat(element, scope, read) : read(element, scope);
            }
        }
    }

    // count="3" from="1" sets `i` to 1, 2 and 3. each="a,b" sets `i` and `item` to 0 and "a", then
    // to 1 and "b", and `count` is ignored.
    void Repeat(pugi::xml_node element, const Scope& scope,
                const Func<void(pugi::xml_node, const Scope&)>& read) {
        for (const pugi::xml_attribute attribute : element.attributes())
            if (!IsOneOf(attribute.name(), {"count", "from", "index", "each", "as", "if", "unless"}))
                Fail(element, scope, fmt::format("<Repeat> has no attribute '{}'", attribute.name()));
        const string each = Attribute(element, "each", scope);
        // The items are views into `each`, which must therefore outlive the loop.
        const List<string_view> items = Tokenize(each, ",");
        const int count = element.attribute("each") ? items.Count() : Integer(element, "count", scope);
        const int from = Integer(element, "from", scope);
        // A copy, so that the loop's variables end with the Repeat and only hide outer ones of the
        // same name.
        Scope round = scope;
        for (int i = 0; i < count; ++i) {
            // Counts the round itself, so that a large count reaches the limit even with an empty
            // body.
            const Nested nested(*this, element, scope);
            round.variables[element.attribute("index").as_string("i")] = std::to_string(from + i);
            if (items.HasIndex(i)) round.variables[element.attribute("as").as_string("item")] = items[i];
            ForEachElement(element, round, read);
        }
    }

    // Upper case decides: "Button", "home.Button", "Object" and "Slot" pass, while "text" and
    // "slide.inDelay" are details. Set and With also begin in upper case, so they are ruled out by
    // name.
    static bool IsObjectOrSlot(string_view tag) {
        return tag != "Set" && !tag.starts_with("With.") && !SplitClass(tag).first.empty();
    }

    void ReadChildren(pugi::xml_node parent, const Scope& outer, LayoutObject& object) {
        ForEachElement(parent, outer, [&](pugi::xml_node element, const Scope& scope) {
            IsObjectOrSlot(element.name()) ? ReadChild(element, scope, object.children)
                                           : ReadDetail(element, scope, object);
        });
    }

    void ReadChild(pugi::xml_node element, const Scope& scope, List<LayoutObject>& children) {
        if (string_view(element.name()) == "Slot") return FillSlot(element, scope, children);
        children.push_back(ReadObject(element, scope));
    }

    /// A field, a further component, or a change to an object below.
    void ReadDetail(pugi::xml_node element, const Scope& scope, LayoutObject& object) {
        const string_view tag = element.name();
        if (tag == "Set") return Change(element, scope, object);
        LayoutSetting field = ReadField(element, scope);
        if (!tag.starts_with("With.")) return AddElement(object.settings, std::move(field));
        const ComponentType* type = AddComponent(tag.substr(5), element, scope, object);
        // The With element itself is dropped. Its attributes and fields become settings of the
        // object, bound to this one component.
        for (LayoutSetting& setting : field.inner) {
            setting.component = type;
            object.settings.push_back(std::move(setting));
        }
    }

    // A `slide` element with a `delay` attribute and a `curve` child becomes one setting with two
    // inner ones, attributes first. Only the child goes through AddElement and gets an index.
    LayoutSetting ReadField(pugi::xml_node element, const Scope& scope) {
        LayoutSetting field{.path = element.name(),
                            .value = Value(element.text().get(), element, scope),
                            .where = Where(element, scope)};
        field.isElement = true;
        for (const pugi::xml_attribute attribute : element.attributes())
            if (!IsOneOf(attribute.name(), {"if", "unless"}))
                field.inner.push_back({.path = attribute.name(),
                                       .value = Value(attribute.value(), element, scope),
                                       .where = field.where});
        ForEachElement(element, scope, [&](pugi::xml_node child, const Scope& childScope) {
            AddElement(field.inner, ReadField(child, childScope));
        });
        return field;
    }

    LayoutObject ReadObject(pugi::xml_node element, const Scope& scope) {
        const string_view tag = element.name();
        if (tag == "Include") {
            const XmlFile& file = Open(Attribute(element, "file", scope), element, scope);
            // An included file acts as a piece: the attributes of its Layout are parameters, and
            // its slots take the children of the Include.
            return UsePiece({&file, BodyOf(file)}, element, scope);
        }
        // Inside a piece, its own name means the component that it dresses up.
        const auto& pieces = LibraryOf(*scope.file).pieces;
        // What counts is where the element is written. Button inside the definition of a piece
        // Button is the component; in any other piece or layout it is the piece.
        if (const auto piece = pieces.find(tag);
            piece != pieces.end() && !IsInside(element, piece->second.element))
            return UsePiece(piece->second, element, scope);

        // "home.Button" gives "Button". Without a dot, npos + 1 wraps to 0 and the whole tag is
        // the name.
        LayoutObject object{.name = string(tag.substr(tag.rfind('.') + 1)), .where = Where(element, scope)};
        // The tag's component goes in before those of the attributes, because a setting without a
        // class goes to the first component that has the field.
        if (tag != "Object") AddComponent(tag, element, scope, object);
        ReadAttributes(element, scope, object, [](const char*) { return false; });
        ReadChildren(element, scope, object);
        return object;
    }

    static bool IsInside(pugi::xml_node element, pugi::xml_node ancestor) {
        return element && (element == ancestor || IsInside(element.parent(), ancestor));
    }

    // `isTaken` names the attributes that the caller uses itself, such as parameters or `target`,
    // which would otherwise become settings.
    template <class IsTaken>
    void ReadAttributes(pugi::xml_node element, const Scope& scope, LayoutObject& object, IsTaken isTaken) {
        const string where = Where(element, scope);
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const string_view name = attribute.name();
            if (IsOneOf(name, {"if", "unless"}) || isTaken(attribute.name())) continue;
            string value = Value(attribute.value(), element, scope);
            if (name == "name") {
                object.name = value;
                object.isNamed = true;
            } else if (name == "slot") {
                object.slot = value;
            } else if (name == "with") {
                for (const string_view type : Tokenize(value, " ,"))
                    AddComponent(type, element, scope, object);
            } else {
                // "Button.text" adds a Button if the object has none and binds the setting to it.
                // A plain "text" leaves the component null.
                const auto [type, path] = SplitClass(name);
                const ComponentType* component =
                    type.empty() ? nullptr : AddComponent(type, element, scope, object);
                object.settings.push_back({.path = string(path),
                                           .value = std::move(value),
                                           .where = where,
                                           .component = component});
            }
        }
    }

    /// Of several classes of one name, the layout's own namespace wins, and then the shared one.
    const ComponentType* AddComponent(string_view name, pugi::xml_node element, const Scope& scope,
                                      LayoutObject& object) {
        List<const ComponentType*> types = ComponentType::Named(name);
        // With a Button in kelm.home and one in kelm, and kelm.home as the namespace, the first
        // round leaves only the former, and the second then finds nothing to prefer.
        for (const string_view preferred : {string_view(m_namespace), string_view("kelm")})
            if (const auto type = std::ranges::find(types, preferred, &ComponentType::Namespace);
                type != types.end())
                types = {*type};
        if (types.empty()) Fail(element, scope, fmt::format("there is no component or piece '{}'", name));
        if (types.size() > 1)
            Fail(element, scope, fmt::format("'{}' could be {} or {}", name, types[0]->name, types[1]->name));
        const ComponentType* type = types[0];
        // Without a declared namespace, the first component from outside kelm sets it for the rest
        // of the plan, pieces of other files included. Names read earlier were resolved without
        // it.
        if (m_namespace.empty() && type->Namespace() != "kelm") m_namespace = type->Namespace();
        if (std::ranges::find(object.components, type) == object.components.end())
            object.components.push_back(type);
        return type;
    }

    // Pieces

    static bool IsParameter(pugi::xml_node definition, const char* name) {
        // On a use, `name` names the object, and `namespace` belongs to Layout, so neither can be
        // a parameter.
        return definition.attribute(name) && !IsOneOf(name, {"name", "namespace"});
    }

    void BindParameters(pugi::xml_node definition, Scope& inner, pugi::xml_node use, const Scope& outer) {
        for (const pugi::xml_attribute parameter : definition.attributes()) {
            const char* name = parameter.name();
            if (!IsParameter(definition, name)) continue;
            if (!use.attribute(name) && string_view(parameter.value()) == "?")
                Fail(use ? use : definition, outer, fmt::format("the parameter '{}' must be given", name));
            // A given value is read where the piece is used, a default inside the piece, where it
            // sees the parameters before it. With size="40" gap="$size", a use with size="60" gets
            // a gap of 60 too.
            string value =
                use.attribute(name) ? Attribute(use, name, outer) : Attribute(definition, name, inner);
            inner.variables[name] = std::move(value);
        }
    }

    LayoutObject UsePiece(const Definition& piece, pugi::xml_node use, const Scope& scope) {
        // Child objects are read before the piece, for its slots; details after it, so that they override it.
        List<LayoutObject> handedIn;
        // The children are read in the scope of the use, so a Slot among them draws on the piece
        // around the use and not on this one.
        ForEachElement(use, scope, [&](pugi::xml_node child, const Scope& childScope) {
            if (IsObjectOrSlot(child.name())) ReadChild(child, childScope, handedIn);
        });
        Scope inner{piece.file, {}, scope.usedAt.empty() ? scope.file->Where(use) : scope.usedAt, &handedIn};
        BindParameters(piece.element, inner, use, scope);
        LayoutObject body;
        ReadChildren(piece.element, inner, body);
        if (body.children.size() != 1 || !body.settings.empty())
            Fail(use, scope, "a piece or an included file must hold exactly one object");

        LayoutObject object = std::move(body.children[0]);
        // Later faults in the object then point to the use rather than into the piece.
        object.where = Where(use, scope);
        const bool isInclude = string_view(use.name()) == "Include";
        if (!isInclude && !object.isNamed) object.name = use.name();
        // Children that no slot took go after the piece's own. One that still names a slot matched
        // none.
        for (LayoutObject& child : handedIn) {
            if (!child.slot.empty()) Fail(use, scope, fmt::format("there is no slot '{}'", child.slot));
            object.children.push_back(std::move(child));
        }
        ReadAttributes(use, scope, object, [&](const char* name) {
            return IsParameter(piece.element, name) || (isInclude && string_view(name) == "file");
        });
        ForEachElement(use, scope, [&](pugi::xml_node child, const Scope& childScope) {
            if (!IsObjectOrSlot(child.name())) ReadDetail(child, childScope, object);
        });
        return object;
    }

    /// Moves the children that were handed in for this slot to `holder`; with none, reads the slot's own.
    void FillSlot(pugi::xml_node slot, const Scope& scope, List<LayoutObject>& holder) {
        const string name = Attribute(slot, "name", scope);
        LayoutObject content;
        if (scope.handedIn) {
            // Moves the matches to the end and keeps the order of both groups. A child without a
            // slot matches a Slot without a name, both being "". The matches leave the list, so a
            // second Slot of that name shows its own content.
            const auto mine =
                std::ranges::stable_partition(*scope.handedIn, [&](auto& each) { return each.slot != name; });
            std::ranges::move(mine, std::back_inserter(content.children));
            scope.handedIn->erase(mine.begin(), mine.end());
        }
        if (content.children.empty()) ReadChildren(slot, scope, content);
        for (LayoutObject& child : content.children) {
            // Lets a Slot pass children on: with name="icon" slot="left" inside the use of another
            // piece, they go to its "left". Without the attribute the old slot name is cleared, or
            // UsePiece would report it as unknown.
            child.slot = Attribute(slot, "slot", scope);
            holder.push_back(std::move(child));
        }
    }

    void Change(pugi::xml_node element, const Scope& scope, LayoutObject& object) {
        const string path = Attribute(element, "target", scope);
        LayoutObject* target = &object;
        // "panel/title" finds a panel at any depth, then a title below it. Only objects read so
        // far can be found, so a Set must come after its target.
        for (const string_view name : Tokenize(path, "/"))
            if (!(target = FindByName(*target, name)))
                Fail(element, scope, fmt::format("there is no object '{}'", path));
        // Only the target's own lists grow here, not the one that holds it, so the pointer stays
        // valid.
        ReadAttributes(element, scope, *target, [](string_view name) { return name == "target"; });
        ReadChildren(element, scope, *target);
    }

    std::map<string, Ptr<Layout>> m_files;
    std::map<const XmlFile*, Library> m_libraries;
    string m_namespace; ///< As declared, or that of the first component outside the shared one.
    int m_depth = 0;
    int m_elements = 0;
};

} // namespace

LayoutPlan LayoutPlan::Of(const XmlFile& file) {
    // A fresh Planner for each plan, so that no namespace, counter or open file carries over.
    return Planner().Plan(file);
}

} // namespace kelm
