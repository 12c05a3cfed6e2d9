#include "base/files.h"
#include "build.h"
#include "core/strings.h"
#include "platform/scene/layout.h"
#include "platform/scene/xml_file.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/text/text_style.h"

#include <cctype>
#include <charconv>

#include <pugixml.hpp>

namespace kelm::content {
namespace {

/// Atlases, materials, clips and controllers are XML too; their root tells them from layouts.
bool IsLayout(const string& key) {
    if (!key.ends_with(".xml")) return false;
    if (key.starts_with("Scenes/")) return true;
    const Bytes bytes = Assets::Read(key);
    pugi::xml_document document;
    if (!document.load_buffer(bytes.data(), bytes.size())) return true; // Loading it reports the line.
    const string_view root = document.document_element().name();
    return root == "Layout" || root == "Object" || !ComponentType::Named(root).empty();
}

/// The first colour written out in the value, such as "#ff8800" or "#ff880080".
string_view ColourIn(string_view value) {
    for (size_t hash = value.find('#'); hash != string_view::npos; hash = value.find('#', hash + 1)) {
        size_t digits = 0;
        while (hash + 1 + digits < value.size() &&
               std::isxdigit(static_cast<unsigned char>(value[hash + 1 + digits])))
            ++digits;
        if (digits == 6 || digits == 8) return value.substr(hash, digits + 1);
    }
    return {};
}

/// The names that a sprite may take: those of every atlas built, and the captions that stand for words.
struct SpriteNames {
    std::set<string, std::less<>> inAtlases;

    bool Has(string_view name) const { return inAtlases.contains(name) || FindCaption(name); }
};

SpriteNames ReadSpriteNames(const Build& build) {
    SpriteNames names;
    for (const auto& [key, hash] : build.Files()) {
        if (!key.ends_with(".xml")) continue;
        const Bytes bytes = Assets::Read(key);
        pugi::xml_document document;
        if (!document.load_buffer(bytes.data(), bytes.size())) continue;
        const pugi::xml_node root = document.document_element();
        if (string_view(root.name()) != "Atlas") continue;
        for (const pugi::xml_node sprite : root.children("Sprite"))
            names.inAtlases.emplace(sprite.attribute("name").value());
    }
    return names;
}

/// A sprite named in a layout exists, unless the name is made from a piece's parameter. A piece's own
/// declaration gives only defaults.
void CheckSpriteNames(const XmlFile& file, const SpriteNames& names, std::set<string>& problems) {
    const auto visit = [&](const auto& self, pugi::xml_node node) -> void {
        const string_view sprite = node.attribute("sprite").value();
        if (string_view(node.name()) != "Piece" && !sprite.empty() && !Contains(sprite, "$") &&
            !names.Has(sprite)) {
            problems.insert(
                fmt::format("{}: sprite=\"{}\": no atlas has a sprite of that name, and it is no caption",
                            file.Where(node), sprite));
        }
        for (const pugi::xml_node child : node.children()) self(self, child);
    };
    visit(visit, file.Root());
}

/// The number that the whole attribute is, if it is one; not one made from a piece's parameter.
optional<float> WholeNumber(string_view value) {
    float number = 0;
    const auto [end, fault] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (fault != std::errc() || end != value.data() + value.size()) return std::nullopt;
    return number;
}

/// Every screen shares one palette and one type scale: a colour is written as a constant of
/// Layouts/theme.xml (or of the file's own <Constants>, for an art tint), and a font size is one of the
/// scale.
void CheckLooks(const XmlFile& file, const std::set<float>& scale, std::set<string>& problems) {
    const auto visit = [&](const auto& self, pugi::xml_node node) -> void {
        if (string_view(node.name()) == "Constants") return;
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const string_view name = attribute.name(), value = attribute.value();
            if (const string_view colour = ColourIn(value); !colour.empty()) {
                problems.insert(
                    fmt::format("{}: {}=\"{}\": the colour {} is not a constant of the palette; use one "
                                "of Layouts/theme.xml or name the tint in <Constants>",
                                file.Where(node), name, value, colour));
            }
            const optional<float> size = WholeNumber(value);
            if (name == "fontSize" && size && !scale.contains(*size)) {
                problems.insert(fmt::format("{}: fontSize=\"{}\" is off the type scale ({})",
                                            file.Where(node), value, fmt::join(scale, " ")));
            }
        }
        for (const pugi::xml_node child : node.children()) self(self, child);
    };
    visit(visit, file.Root());
}

/// A window's title plate stands above its frame (the Window of Layouts/Kit/dialogs.xml): where the window,
/// as built and moved by whatever holds it, is so high that the plate rises past the top of the design
/// screen, the title is cut. Heights made from a piece's parameters count as they come out.
void CheckTitlePlates(const string& key, const List<Ptr<SceneObject>>& roots, std::set<string>& problems) {
    constexpr float SCREEN_TOP = Canvas::DESIGN_HEIGHT / 2;
    for (const Ptr<SceneObject>& root : roots) {
        for (const Ref<SceneObject>& object : root->GetChildren(true)) {
            if (object->Name() != "titleBaseUI") continue;
            const Ref<Widget> plate = object->GetComponent<Widget>();
            if (!plate || !plate->ParentWidget()) continue;
            plate->Settle();
            float top = plate->GetLocalTop();
            const SceneObject* window = &plate->ParentWidget()->OwnObject();
            for (const SceneObject* holder = window; holder && !holder->HasComponent<Canvas>();
                 holder = holder->ParentObject())
                top += holder->GetLocalPositionY();
            if (top > SCREEN_TOP) {
                problems.insert(fmt::format(
                    "{}: {}: the title reaches {} above the middle of the screen, past "
                    "its top at {}: the window is {} high",
                    key, window->GetRootPath(), top, SCREEN_TOP, plate->ParentWidget()->Height()));
            }
        }
    }
}

void CheckLayouts(Build& build) {
    std::set<string> problems; // A fault in a shared piece is found by every layout that uses it.
    const std::set<float> scale = TypeScale();
    const SpriteNames sprites = ReadSpriteNames(build);
    for (const auto& [key, hash] : build.Files()) {
        try {
            if (!IsLayout(key)) continue;
            const XmlFile file({key, Assets::Read(key)});
            CheckLooks(file, scale, problems);
            CheckSpriteNames(file, sprites, problems);
            const LayoutReport report = Assets::Load<Layout>(key)->Check();
            CheckTitlePlates(key, report.roots, problems);
            problems.insert(report.errors.begin(), report.errors.end());
            for (const string& used : report.assetKeys) {
                if (!build.Files().contains(used.substr(0, used.find('#'))))
                    problems.insert(fmt::format("{}: there is no asset {}", key, used));
            }
        } catch (const std::exception& error) {
            problems.insert(error.what());
        }
    }
    for (const string& problem : problems) build.Problem(problem);
}

const Step layouts("layouts", Stage::Check, CheckLayouts);

} // namespace
} // namespace kelm::content
