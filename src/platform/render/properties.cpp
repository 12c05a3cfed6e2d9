/*
 * Keeps shader values in a short list that is searched by interned name, and keywords as bits of
 * one mask. Uniform names and keywords have separate tables, which only grow, so an index or bit
 * means the same for the whole run.
 */
#include "platform/render/properties.h"

#include "base/error.h"
#include "platform/render/texture.h"

namespace kelm {
namespace {

// The position in the list is the name's identity, so entries must never be removed or reordered.
int Intern(std::vector<string>& names, string_view name) {
    const auto found = std::ranges::find(names, name);
    if (found != names.end()) return static_cast<int>(found - names.begin());
    names.emplace_back(name);
    return static_cast<int>(names.size()) - 1;
}

} // namespace

PropertyId::PropertyId(string_view name) {
    static std::vector<string> names;
    m_index = Intern(names, name);
}

u64 Properties::KeywordBit(string_view keyword) {
    static std::vector<string> names;
    const int index = Intern(names, keyword);
    // A shift by 64 or more is undefined. The name stays in the table, so asking for it again
    // throws again.
    if (index >= 64) Throw(ErrorKind::Format, "too many shader keywords to add '{}'", keyword);
    return u64{1} << index;
}

const Properties::Value* Properties::Find(PropertyId id) const {
    const auto found = std::ranges::find(m_values, id, &Value::id);
    return found == m_values.end() ? nullptr : &*found;
}

// The reference holds only until another value is added, which may move the list.
Properties::Value& Properties::Slot(PropertyId id) {
    const auto found = std::ranges::find(m_values, id, &Value::id);
    return found != m_values.end() ? *found : m_values.emplace_back(Value{id, {}, {}});
}

void Properties::SetVectors(PropertyId id, std::span<const Vec4> values) {
    Slot(id).vectors.assign(values.begin(), values.end());
}

void Properties::SetTexture(PropertyId id, Ptr<Texture> texture) {
    Slot(id).texture = std::move(texture);
}

Vec4 Properties::GetVector(PropertyId id) const {
    const Value* value = Find(id);
    // A value that holds only a texture has no vectors, and reads as zero here.
    return value && !value->vectors.empty() ? value->vectors.front() : Vec4(0);
}

Color Properties::GetColor(PropertyId id) const {
    const Vec4 value = GetVector(id);
    return Color{value.x, value.y, value.z, value.w};
}

Ptr<Texture> Properties::GetTexture(PropertyId id) const {
    const Value* value = Find(id);
    return value ? value->texture : Ptr<Texture>();
}

void Properties::SetKeyword(string_view keyword, bool enabled) {
    const u64 bit = KeywordBit(keyword);
    m_keywords = enabled ? m_keywords | bit : m_keywords & ~bit;
}

} // namespace kelm
