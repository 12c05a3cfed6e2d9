/*
 * Loads text styles and captions from the theme's XML on first request and keeps them until the
 * Reset phase. Captions hold copies of styles, looked up through FindTextStyle while they are
 * read, so both maps are dropped together. TypeScale takes its sizes from the kept styles but
 * reads the file again for the display sizes on each call.
 */
#include "platform/widgets/text/text_style.h"

#include <map>
#include <set>
#include <sstream>

#include "base/log.h"
#include "platform/scene/frame.h"
#include "platform/widgets/xml_asset.h"

namespace kelm {
namespace {

constexpr string_view STYLES_KEY = "Theme/text_styles.xml";

// The transparent comparison lets a string_view be looked up without building a string.
template <class T>
using ByName = std::map<string, T, std::less<>>;

// Unset means not yet read; an empty map means that reading found nothing, and isn't tried again.
optional<ByName<TextStyle>> styles;
optional<ByName<Caption>> captions;

const FrameHook forget(FramePhase::Reset, [] {
    styles.reset();
    captions.reset();
});

ByName<TextStyle> ReadStyles() {
    ByName<TextStyle> all;
    if (!Assets::Exists(STYLES_KEY)) return all;
    const XmlAsset xml({string(STYLES_KEY), Assets::Read(STYLES_KEY)}, "TextStyles");
    for (const pugi::xml_node node : xml.root.children("Style")) {
        TextStyle& style = all[node.attribute("name").value()];
        xml.Read(node, "fontSize", style.fontSize);
        xml.Read(node, "bold", style.bold);
        xml.Read(node, "color", style.color);
        xml.Read(node, "effect", style.effect);
        xml.Read(node, "effectColor", style.effectColor);
        xml.Read(node, "effectDistance", style.effectDistance);
    }
    return all;
}

void ReadCaptionGroup(const pugi::xml_node group, ByName<Caption>& all) {
    const TextStyle style = FindTextStyle(group.attribute("style").value());
    const pugi::xml_attribute selected = group.attribute("select");
    const auto add = [&](const string& key, const string& text) {
        // With prefix "btn_" and key "ok" the name is "btn_ok". If the group has a `select` style,
        // it is stored instead as "btn_ok_off" in the normal style and "btn_ok_on" in the selected
        // one.
        const string name = group.attribute("prefix").value() + key + group.attribute("suffix").value();
        all[selected ? name + "_off" : name] = {text, style};
        if (selected) all[name + "_on"] = {text, FindTextStyle(selected.value())};
    };

    if (group.attribute("digits").as_bool()) {
        // With the minus, so that a negative number keeps its sign.
        for (const char digit : string_view("0123456789-")) add({digit}, {digit});
    }
    std::istringstream lines(group.child_value());
    // Entries have the form "key = text", with spaces round the sign because it is read as a word
    // of its own. The text runs to the end of the line and may contain spaces.
    for (string key, equals, text; lines >> key >> equals >> std::ws && std::getline(lines, text);)
        add(key, text);
}

ByName<Caption> ReadCaptions() {
    ByName<Caption> all;
    for (const string& key : Assets::KeysWithPrefix("Theme/captions")) {
        const XmlAsset xml({key, Assets::Read(key)}, "CaptionList");
        for (const pugi::xml_node group : xml.root.children("Captions")) ReadCaptionGroup(group, all);
    }
    return all;
}

} // namespace

TextStyle FindTextStyle(string_view name) {
    if (!styles) styles = ReadStyles();
    if (const auto found = styles->find(name); found != styles->end()) return found->second;
    Log::Warning("No text style is named \"{}\"", name);
    // This also stores the default under the unknown name, so the warning comes once per name
    // until the next reset.
    return (*styles)[string(name)];
}

optional<Caption> FindCaption(string_view spriteName) {
    if (!captions) captions = ReadCaptions();
    const auto found = captions->find(spriteName);
    return found == captions->end() ? optional<Caption>() : found->second;
}

std::set<float> TypeScale() {
    if (!styles) styles = ReadStyles();
    std::set<float> sizes;
    for (const auto& [name, style] : *styles) sizes.insert(style.fontSize);
    if (!Assets::Exists(STYLES_KEY)) return sizes;
    const XmlAsset xml({string(STYLES_KEY), Assets::Read(STYLES_KEY)}, "TextStyles");
    for (const pugi::xml_node node : xml.root.children("DisplaySizes")) {
        std::istringstream display(node.attribute("sizes").value());
        // Stops at the first word that isn't a number.
        for (float size; display >> size;) sizes.insert(size);
    }
    return sizes;
}

} // namespace kelm
