#pragma once

#include "base/list.h"
#include "base/math.h"

#include <map>

namespace kelm::content {

/// Values for the "$name"s of a recipe or a picture.
using Variables = std::map<string, string, std::less<>>;

/// The text with its variables put in. Throws for one that is not there.
string Substitute(string_view text, const Variables& variables);

/// An element of one of the XML files in Idol/Recipes. What it throws names its file and line.
class Recipe {
public:
    static Recipe Parse(const string& key, string_view xml);

    const string& Kind() const { return m_kind; }
    const string& Body() const { return m_body; }
    const List<Recipe>& Children() const { return m_children; }
    /// The child of that kind whose attribute "name" is `name`. Throws when there is none.
    const Recipe& Child(string_view kind, string_view name) const;

    bool Has(string_view attribute) const { return m_attributes.contains(attribute); }
    bool Flag(string_view attribute) const { return Text(attribute) == "true"; }
    string Text(string_view attribute, string_view fallback = "") const;
    /// Parted by spaces or commas; empty for a missing attribute.
    List<float> Numbers(string_view attribute) const;
    float Number(string_view attribute, float fallback = 0) const;
    int Count(string_view attribute, int fallback) const;
    /// One number stands for all three.
    Vec3 Vector(string_view attribute, Vec3 fallback = {}) const;
    List<Vec3> Points(string_view attribute) const;
    Color Tint(string_view attribute, Color fallback) const;
    /// A number that was found in the element's text.
    float ToNumber(string_view text) const;

    [[noreturn]] void Fail(string_view problem) const;

private:
    friend struct RecipeReader;

    string m_kind;
    string m_place;
    string m_body;
    Variables m_attributes;
    List<Recipe> m_children;
};

} // namespace kelm::content
