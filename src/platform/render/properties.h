#pragma once

#include <span>

#include "base/math.h"
#include "base/ptr.h"
#include "base/types.h"

namespace kelm {

class Texture;

/// The name of a shader uniform, looked up once.
class PropertyId {
public:
    PropertyId() = default;
    PropertyId(string_view name);
    PropertyId(const char* name) : PropertyId(string_view(name)) {}

    bool operator==(const PropertyId&) const = default;

private:
    int m_index = -1;
};

/// Named values for shaders, and the keywords that choose among a shader's variants.
class Properties {
public:
    struct Value {
        PropertyId id;
        std::vector<Vec4> vectors;
        Ptr<Texture> texture;
    };

    void SetFloat(PropertyId id, float value) { SetVector(id, Vec4(value, 0, 0, 0)); }
    void SetVector(PropertyId id, const Vec4& value) { SetVectors(id, {&value, 1}); }
    void SetColor(PropertyId id, const Color& color) { SetVector(id, {color.r, color.g, color.b, color.a}); }
    void SetVectors(PropertyId id, std::span<const Vec4> values);
    void SetMatrix(PropertyId id, const Mat4& value) { SetVectors(id, {&value[0], 4}); }
    void SetTexture(PropertyId id, Ptr<Texture> texture);

    /// What is not set reads as zero or empty.
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Vec4 GetVector(PropertyId id) const;
    Color GetColor(PropertyId id) const;
    Ptr<Texture> GetTexture(PropertyId id) const;
    bool HasProperty(PropertyId id) const { return Find(id) != nullptr; }
    const Value* Find(PropertyId id) const;

    void SetKeyword(string_view keyword, bool enabled);
    void EnableKeyword(string_view keyword) { SetKeyword(keyword, true); }
    void DisableKeyword(string_view keyword) { SetKeyword(keyword, false); }
    bool IsKeywordEnabled(string_view keyword) const { return (m_keywords & KeywordBit(keyword)) != 0; }
    u64 Keywords() const { return m_keywords; }
    /// Throws at the program's 65th keyword.
    static u64 KeywordBit(string_view keyword);

private:
    Value& Slot(PropertyId id);

    std::vector<Value> m_values;
    u64 m_keywords = 0;
};

} // namespace kelm
