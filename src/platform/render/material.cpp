/*
 * Builds materials from XML and works out the render state they draw with. `Decode` starts from
 * the shader's default values and queue, applies the root's attributes as settings and then the
 * child elements as properties, so that the file replaces the defaults. `State` later lays the
 * overrides over the shader's own state.
 */
#include "platform/render/material.h"

#include <pugixml.hpp>

#include "base/text_scan.h"
#include "base/type_info.h"
#include "platform/render/texture.h"

namespace kelm {
namespace {

template <class T>
bool ReadInto(string_view text, optional<T>& slot) {
    return ParseText(TypeOf<T>(), text, &slot.emplace());
}

bool ReadProperty(Material& material, const pugi::xml_node& node) {
    const string_view kind = node.name(), name = node.attribute("name").value();
    const string_view text = node.attribute("value").value();
    if (name.empty()) return false;
    if (kind == "texture") {
        const auto texture = Assets::Load<Texture>(text);
        // Both are settings of the texture, not of this material. An absent or false attribute
        // leaves the texture as it is.
        if (node.attribute("repeat").as_bool()) texture->SetRepeat(true);
        if (node.attribute("mipmaps").as_bool()) texture->SetFilter(Texture::Filter::Mipmapped);
        material.SetTexture(name, texture);
        return true;
    }
    // A colour that cannot be parsed falls through to the check below, which refuses the kind
    // "color".
    if (Color color = Color::Black(); kind == "color" && ParseText(TypeOf<Color>(), text, &color)) {
        material.SetColor(name, color);
        return true;
    }
    Vec4 numbers(0);
    if ((kind != "float" && kind != "vector") || !ParseText(TypeOf<Vec4>(), text, &numbers)) return false;
    material.SetVector(name, numbers);
    return true;
}

} // namespace

// The base class reads `shader` before it is moved from. The queue must come from `m_shader`,
// since the parameter is empty by then, so `m_shader` has to stay declared before `m_queue`.
Material::Material(Ptr<Shader> shader, string name)
    : Properties(shader->Defaults()), m_shader(std::move(shader)), m_name(std::move(name)),
      m_queue(m_shader->Queue()) {}

Ptr<Material> Material::Decode(const AssetFile& file) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(file.bytes.data(), file.bytes.size()); !result)
        Throw(ErrorKind::InvalidData, "{}: {}", file.key, result.description());
    const pugi::xml_node root = document.child("material");
    if (!root.attribute("shader"))
        Throw(ErrorKind::InvalidData, "{}: <material shader=...> is missing", file.key);

    auto material = New<Material>(Shader::Find(root.attribute("shader").value()));
    material->SetKey(file.key);
    // `Material::Name` hides the asset's name and is still empty here, hence the qualified call
    // for the fallback.
    material->SetName(root.attribute("name").as_string(material->Asset::Name().c_str()));
    for (const pugi::xml_attribute& attribute : root.attributes()) {
        const string_view name = attribute.name();
        if (name != "shader" && name != "name" && !material->Configure(name, attribute.value()))
            Throw(ErrorKind::InvalidData, "{}: cannot read {}=\"{}\"", file.key, name, attribute.value());
    }
    for (const pugi::xml_node& node : root.children())
        if (!ReadProperty(*material, node))
            Throw(ErrorKind::InvalidData, "{}: cannot read <{} name=\"{}\">", file.key, node.name(),
                  node.attribute("name").value());
    return material;
}

Ptr<Material> Material::Copy() const {
    return New<Material>(*this);
}

void Material::SetBlend(BlendMode blend) {
    overrides.blend = blend;
    if (blend == BlendMode::Opaque) return;
    // Only an unset value is changed: an explicit depthWrite="true" wins whether it comes before
    // or after "blend".
    if (!overrides.depthWrite) overrides.depthWrite = false;
    // A queue other than `GEOMETRY` was picked on purpose by the shader or the file and stays.
    if (m_queue == RenderQueue::GEOMETRY) m_queue = RenderQueue::TRANSPARENT;
}

bool Material::Configure(string_view setting, string_view text) {
    if (setting == "queue") return ParseText(TypeOf<int>(), text, &m_queue);
    if (setting == "cull") return ReadInto(text, overrides.cull);
    if (setting == "depthTest") return ReadInto(text, overrides.depthTest);
    if (setting == "depthWrite") return ReadInto(text, overrides.depthWrite);
    if (setting == "keywords") {
        for (const string_view keyword : Tokenize(text)) EnableKeyword(keyword);
        return true;
    }
    // An unknown setting and an unreadable blend mode both end up as an empty optional, and so as
    // false.
    const optional<BlendMode> blend = setting == "blend" ? ParseEnum<BlendMode>(text) : std::nullopt;
    if (blend) SetBlend(*blend);
    return blend.has_value();
}

// Overrides reach pass 0 alone; later passes keep the shader's state. `at` throws for a pass that
// does not exist.
RenderState Material::State(int pass) const {
    const RenderState& own = m_shader->Passes().at(pass).state;
    if (pass != 0) return own;
    return {overrides.blend.value_or(own.blend), overrides.cull.value_or(own.cull),
            overrides.depthTest.value_or(own.depthTest), overrides.depthWrite.value_or(own.depthWrite)};
}

} // namespace kelm
