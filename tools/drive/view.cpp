/*
 * Reads the loaded scenes as a player meets them: which objects take a tap, which texts stand on
 * them and where the tutorial points. Targets joins the tappable objects with the texts from
 * Inspection, and Find, Describe and the tutorial probe work on its result. Each call gathers its
 * lists anew, so a target describes the moment of the call and not a later frame. Positions are in
 * pixels, except that Describe prints design units.
 */
#include "view.h"

#include "driver.h"
#include "master/cards/costume.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/inspection.h"
#include "platform/widgets/sprite.h"
#include "ui/icons/costume_icon.h"
#include "ui/tutorial/tutorial_highlight_ui.h"

#include <fmt/ranges.h>

namespace kelm::drive::View {

namespace {

// Targets stores its texts in this form, so a label broken as "Live\nStart" has to be sought as
// "Live Start".
string OnOneLine(string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

/// The names of what the tutorial points at, "none" for nothing.
string PointedNames() {
    std::set<string> names;
    // Only the last part of the path is kept, and the set sorts the names and drops repeats. A
    // path without a slash stays whole, since npos + 1 is 0.
    for (const Target& target : Pointed(Targets()))
        names.insert(target.path.substr(target.path.rfind('/') + 1));
    return names.empty() ? "none" : fmt::to_string(fmt::join(names, " "));
}

const Probe PROBES[] = {
    {"tutorial-pointed", PointedNames},
    // How many of the tutorial's pointing hands are shown.
    {"tutorial-hands", [] { return fmt::to_string(Scenes::FindComponents<TutorialTapIconUI>().size()); }},
};

} // namespace

// Goes from the name to the table's row, from there to its sprite name, then to an icon that has
// this sprite among its children, and last to the icon's parent, which must itself be tappable. If
// any link is missing, the result is empty.
optional<Vec2> CostumeRow(const string& costumeName) {
    const auto& rows = CostumeTable::List();
    const auto mst =
        std::ranges::find_if(rows, [&](const auto& row) { return row->CostumeName() == costumeName; });
    if (mst == rows.end()) return std::nullopt;
    for (const Ref<UICostumeIconWithExp>& icon : Scenes::FindComponents<UICostumeIconWithExp>()) {
        const Ref<Transform> parent = icon->GetSceneObject()->GetParent();
        const Ref<SceneObject> row = parent ? parent->GetSceneObject() : Ref<SceneObject>();
        const auto sprites = icon->GetSceneObject()->GetComponentsInChildren<Sprite>();
        const bool shows = std::ranges::any_of(
            sprites, [&](const Ref<Sprite>& sprite) { return sprite->SpriteName() == (*mst)->SpriteName(); });
        // The same picture may be shown outside the list, so an icon without a parent, or whose
        // parent takes no tap, does not end the search.
        if (!shows || !row) continue;
        for (const auto& tappable : Inspection::Tappables())
            if (tappable.point && tappable.object == row) return *tappable.point;
    }
    return std::nullopt;
}

List<Target> Targets() {
    const auto texts = Inspection::Texts();
    List<Target> targets;
    for (const auto& tappable : Inspection::Tappables()) {
        if (!tappable.point) continue;
        Target target{tappable.object->GetRootPath(), {}, *tappable.point, tappable.screenRect};
        for (const auto& text : texts) {
            // A text belongs to the object that a tap on the text would reach, whatever its place
            // in the hierarchy.
            const bool isOnIt = text.hit == tappable.object && !text.covered;
            if (isOnIt && !text.text.empty()) target.texts.push_back(OnOneLine(text.text));
        }
        // The tappable's own text serves only when no uncovered text was found on it.
        if (target.texts.empty() && !tappable.text.empty()) target.texts.push_back(OnOneLine(tappable.text));
        targets.push_back(std::move(target));
    }
    return targets;
}

List<Target> Pointed(const List<Target>& targets) {
    List<Target> pointed;
    for (const Ref<TutorialHighlightUI>& highlight : Scenes::FindComponents<TutorialHighlightUI>()) {
        // The closing slash keeps "Root/Light" from also taking in what lies under "Root/Light2".
        const string inside = highlight->GetRootPath() + "/";
        for (const Target& target : targets)
            if (target.path.starts_with(inside)) pointed.push_back(target);
    }
    // The hand is put by the spot that it points at: the smallest target under it, or else the nearest. A
    // hand that has given way to a dialog points at nothing.
    for (const Ref<TutorialTapIconUI>& icon : Scenes::FindComponents<TutorialTapIconUI>()) {
        const Ref<Canvas> canvas = icon->GetComponentInParent<Canvas>();
        const Ref<Widget> widget = icon->GetComponent<Widget>();
        // With no targets, min_element would return the end, which must not be dereferenced below.
        if (!canvas || targets.empty() || (widget && widget->Alpha() == 0)) continue;
        const Vec2 at =
            canvas->LocalToScreen(Vec2(canvas->InverseTransformPoint(icon->TransformPoint(Vec3(0)))));
        // Each axis gives 0 inside the area and the overshoot outside it: for x from 100 to 200, a
        // hand at 230 is 30 away. Pairs compare the distance first and the size second, so under a
        // hand at distance 0 an 80 by 40 button (3200) wins over the 600 by 400 panel (240000)
        // behind it.
        const auto distance = [&](const Target& target) {
            const Vec2 gap = glm::max(glm::max(target.area.Min() - at, at - target.area.Max()), Vec2(0));
            return std::pair(glm::length(gap), target.area.width * target.area.height);
        };
        pointed.push_back(*std::ranges::min_element(targets, {}, distance));
    }
    // Both point at one target where a hand stands by the highlighted button.
    std::ranges::sort(pointed, {}, &Target::path);
    // unique drops only neighbours, so it relies on the sort by the same key. The result is
    // therefore in path order.
    const auto [first, last] = std::ranges::unique(pointed, {}, &Target::path);
    pointed.erase(first, last);
    return pointed;
}

optional<Target> Find(const string& name) {
    const List<Target> targets = Targets();
    // The text must match in full, and every target is tried by text before any is tried by path.
    auto found = std::ranges::find_if(
        targets, [&](const Target& target) { return std::ranges::count(target.texts, name) > 0; });
    if (found == targets.end()) {
        // The added slashes make the name match whole path parts: "OK" finds "Dialog/OK" and a
        // root object "OK", but not "Dialog/BookOK".
        found = std::ranges::find_if(
            targets, [&](const Target& target) { return ("/" + target.path).ends_with("/" + name); });
    }
    return found == targets.end() ? std::nullopt : optional(*found);
}

bool Shows(const string& text) {
    return std::ranges::any_of(Inspection::Texts(), [&](const auto& shown) {
        return OnOneLine(shown.text).find(text) != string::npos;
    });
}

string Describe() {
    string lines = fmt::format("scenes: {}\n", fmt::join(Scenes::LoadedNames(), " "));
    for (const auto& text : Inspection::Texts()) {
        if (!text.text.empty() && !text.covered)
            lines += fmt::format("text    \"{}\"\n", OnOneLine(text.text));
    }
    for (const Target& target : Targets()) {
        // Design units are what ToPixels takes, so a printed position can be handed back to it, to
        // within the rounding.
        const Vec2 at = Canvas::ScreenToDesign(target.position);
        lines += fmt::format("target  {} at {:.0f} {:.0f} {}\n", target.path, at.x, at.y, target.texts);
    }
    return lines;
}

Vec2 ToPixels(Vec2 designPosition) {
    return Canvas::DesignToScreen(designPosition);
}

} // namespace kelm::drive::View
