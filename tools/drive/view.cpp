#include "view.h"

#include "platform/scene/scenes.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/inspection.h"

#include <fmt/ranges.h>

namespace kelm::drive::View {

namespace {

string OnOneLine(string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

} // namespace

List<Target> Targets() {
    const auto texts = Inspection::Texts();
    List<Target> targets;
    for (const auto& tappable : Inspection::Tappables()) {
        if (!tappable.point) continue;
        Target target{tappable.object->GetRootPath(), {}, *tappable.point};
        for (const auto& text : texts) {
            const bool isOnIt = text.hit == tappable.object && !text.covered;
            if (isOnIt && !text.text.empty()) target.texts.push_back(OnOneLine(text.text));
        }
        if (target.texts.empty() && !tappable.text.empty()) target.texts.push_back(OnOneLine(tappable.text));
        targets.push_back(std::move(target));
    }
    return targets;
}

optional<Target> Find(const string& name) {
    const List<Target> targets = Targets();
    auto found = std::ranges::find_if(
        targets, [&](const Target& target) { return std::ranges::count(target.texts, name) > 0; });
    if (found == targets.end()) {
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
        const Vec2 at = Canvas::ScreenToDesign(target.position);
        lines += fmt::format("target  {} at {:.0f} {:.0f} {}\n", target.path, at.x, at.y, target.texts);
    }
    return lines;
}

Vec2 ToPixels(Vec2 designPosition) {
    return Canvas::DesignToScreen(designPosition);
}

} // namespace kelm::drive::View
