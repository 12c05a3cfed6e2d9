#include "platform/render/shader.h"

#include <sstream>

#include "base/error.h"
#include "platform/render/builtin_shaders.h"
#include "platform/render/gpu.h"
#include "platform/render/texture.h"

namespace kelm {
namespace {

int g_maximumLod = std::numeric_limits<int>::max();

template <class T>
bool ReadWhole(const string& text, T& value) {
    // Reaching the end of the text proves that nothing is left over: "12" reads as an int, while
    // "12x" and "1.5" are refused.
    std::istringstream in(text);
    return in >> std::boolalpha >> value && in.eof();
}

template <class E>
bool ReadEnum(const string& text, E& value) {
    const optional<E> parsed = ParseEnum<E>(text);
    if (parsed) value = *parsed;
    return parsed.has_value();
}

// Only the exact words "true" and "false" are accepted.
bool ReadFlag(const string& text, bool& value) {
    value = text == "true";
    return value || text == "false";
}

// Reads one word of a pass line, such as `cull=None`. An unknown key or a value that cannot be
// read gives false, which the constructor turns into an error with the line number.
bool ReadPassSetting(const string& setting, Shader::Pass& pass) {
    const size_t equals = setting.find('=');
    const string key = setting.substr(0, equals), value = setting.substr(equals + 1);
    if (key == "blend") return ReadEnum(value, pass.state.blend);
    if (key == "cull") return ReadEnum(value, pass.state.cull);
    if (key == "depthTest") return ReadFlag(value, pass.state.depthTest);
    if (key == "depthWrite") return ReadFlag(value, pass.state.depthWrite);
    if (key == "lod") return ReadWhole(value, pass.minLod);
    if (key == "define") pass.define = value;
    // Kept as a bit, to be compared with a keyword mask. The name takes one of the program's 64
    // bits even if no `keywords` line lists it.
    if (key == "unless") pass.unless = Properties::KeywordBit(value);
    return key == "define" || key == "unless";
}

void AttachStage(GLuint program, GLenum stage, const string& source, const string& name) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    char log[1024] = "";
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion and goes away with its program. Doing this
    // before the check means that a failed compile leaves no shader behind.
    glDeleteShader(shader);
    if (!compiled) Throw(ErrorKind::Format, "{}: {}", name, log);
}

// Values are stored as whole `Vec4`s, so smaller types read the leading components of the first
// one. Arrays are cut to the shorter of what the shader declares and what is given; a matrix takes
// four vectors, so 8 vectors fill 2 matrices.
void SetUniform(GLint location, GLenum type, int count, std::span<const Vec4> values) {
    static const std::vector<Vec4> zeros(256, Vec4(0));
    // A uniform without a value is set to zero, as the program would otherwise keep what an
    // earlier draw left in it.
    if (values.empty()) values = zeros;
    const float* data = &values.front().x;
    const int given = static_cast<int>(values.size());
    switch (type) {
    case GL_FLOAT: glUniform1fv(location, 1, data); break;
    case GL_FLOAT_VEC2: glUniform2fv(location, 1, data); break;
    case GL_FLOAT_VEC3: glUniform3fv(location, 1, data); break;
    case GL_FLOAT_VEC4: glUniform4fv(location, std::min(count, given), data); break;
    case GL_FLOAT_MAT4: glUniformMatrix4fv(location, std::min(count, given / 4), GL_FALSE, data); break;
    default: break;
    }
}

} // namespace

Shader::Shader(string name, string_view source) : m_name(std::move(name)) {
    constexpr string_view PRAGMA = "#pragma ";
    std::istringstream lines{string(source)};
    int number = 0;
    for (string line; std::getline(lines, line); m_source += '\n') {
        ++number;
        if (!line.starts_with(PRAGMA))
            m_source += line;
        else if (!ReadPragma(string_view(line).substr(PRAGMA.size())))
            Throw(ErrorKind::Format, "{}:{}: cannot read '{}'", m_name, number, line);
    }
    // `Compile` looks up its pass by index, so a shader without `pass` or `overlay` lines gets one
    // with the default state.
    if (m_passes.empty()) m_passes.emplace_back();
    m_discards = m_source.find("discard") != string::npos;
}

// Returns false for an unknown kind as well as for a malformed line, and the constructor then
// throws.
bool Shader::ReadPragma(string_view line) {
    std::istringstream words{string(line)};
    string kind, word;
    words >> kind;
    if (kind == "queue") return words >> word && ReadWhole(word, m_queue);
    if (kind == "overlay") {
        m_passes.push_back({.state = {.cull = CullMode::None, .depthTest = false, .depthWrite = false}});
        // The assignment is meant: it sets the flag and returns true.
        return m_isOverlay = true;
    }
    if (kind == "keywords") {
        while (words >> word) m_keywordMask |= Properties::KeywordBit(m_keywords.emplace_back(word));
        return true;
    }
    if (kind == "pass") {
        Pass& pass = m_passes.emplace_back();
        while (words >> word)
            if (!ReadPassSetting(word, pass)) return false;
        return true;
    }
    string name;
    if (kind != "property" || !(words >> name)) return false;
    Vec4 value(0);
    // Takes up to four numbers and refuses a fifth. Those left out stay zero, so `property tint 1
    // 0.5` gives (1, 0.5, 0, 0).
    for (int i = 0; words >> word; ++i)
        if (i == 4 || !ReadWhole(word, value[i])) return false;
    m_defaults.SetVector(string_view(name), value);
    return true;
}

Ptr<Shader> Shader::Decode(const AssetFile& file) {
    return New<Shader>(file.key, file.Text());
}

Ptr<Shader> Shader::Find(string_view name) {
    const string_view source = BuiltinShaders::Source(name);
    // Built-in names win over assets. Otherwise a name ending in ".glsl" is the asset's key as it
    // stands, and a bare one such as "Water" becomes "Shaders/Water.glsl".
    if (source.empty()) {
        return name.ends_with(".glsl") ? Assets::Load<Shader>(name)
                                       : Assets::Load<Shader>(fmt::format("Shaders/{}.glsl", name));
    }
    // Built-in shaders are shared for the whole run, so their compiled variants are too.
    static std::map<string, Ptr<Shader>> builtins;
    Ptr<Shader>& shader = builtins[string(name)];
    if (!shader) shader = New<Shader>(string(name), source);
    return shader;
}

Properties& Shader::Globals() {
    static Properties globals;
    return globals;
}

int Shader::MaximumLod() {
    return g_maximumLod;
}

void Shader::SetMaximumLod(int lod) {
    g_maximumLod = lod;
}

void Shader::Compile(Variant& variant) const {
    // The defines come before the prelude and the source, so that both can test them.
    string head = variant.skinned ? "#define SKINNED\n" : "";
    if (const string& define = m_passes[variant.pass].define; !define.empty())
        head += "#define " + define + "\n";
    for (const string& keyword : m_keywords)
        if (variant.keywords & Properties::KeywordBit(keyword)) head += "#define " + keyword + "\n";
    head += BuiltinShaders::PRELUDE;
    if (m_isOverlay) head += BuiltinShaders::OVERLAY_STAGE;
    const string body = head + "#line 1\n" + m_source + (m_isOverlay ? "#endif\n" : "");

    const GLuint program = variant.program.Create(GpuObject::Kind::Program);
    try {
        // GLSL wants `#version` ahead of everything else, so it is added last, in front. Both
        // stages compile the same body and tell themselves apart by `VERTEX`.
        AttachStage(program, GL_VERTEX_SHADER, "#version 300 es\n#define VERTEX\n" + body, m_name);
        AttachStage(program, GL_FRAGMENT_SHADER, "#version 300 es\n" + body, m_name);
        glLinkProgram(program);
        GLint linked = 0;
        char log[1024] = "";
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        if (!linked) Throw(ErrorKind::Format, "{}: {}", m_name, log);
    } catch (...) {
        // Without a program the variant counts as not compiled, so the next `Use` tries again
        // instead of drawing with a broken one.
        variant.program.Release();
        throw;
    }

    variant.uniforms.clear();
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[128] = "";
        Uniform uniform{};
        glGetActiveUniform(program, i, sizeof name, nullptr, &uniform.count, &uniform.type, name);
        uniform.location = glGetUniformLocation(program, name);
        // GL reports an array as `name[0]`; cutting at the bracket gives the name under which its
        // values are set.
        uniform.id = string_view(name).substr(0, string_view(name).find('['));
        // Uniforms without a location, such as members of uniform blocks, cannot be set one by
        // one.
        if (uniform.location >= 0) variant.uniforms.push_back(uniform);
    }
}

void Shader::Use(int pass, const Properties& values, bool skinned) {
    static const PropertyId mainTexture("_MainTex");
    static const u64 textured = Properties::KeywordBit("TEXTURED");
    u64 keywords = values.Keywords() | Globals().Keywords();
    // Follows from the texture itself, so callers need not enable the keyword.
    if (values.GetTexture(mainTexture)) keywords |= textured;
    // Keywords the shader does not declare are dropped, as they would only add identical variants.
    keywords &= m_keywordMask;

    const auto found = std::ranges::find_if(m_variants, [&](const Variant& each) {
        return each.pass == pass && each.keywords == keywords && each.skinned == skinned;
    });
    Variant& variant = found != m_variants.end()
                           ? *found
                           : m_variants.emplace_back(Variant{pass, keywords, skinned, {}, {}});
    if (!variant.program) Compile(variant);
    glUseProgram(variant.program.Name());

    int unit = 0;
    for (const Uniform& uniform : variant.uniforms) {
        const Properties::Value* value = values.Find(uniform.id);
        // The fallback is for the value as a whole: one set by the caller hides the global one
        // even if it holds no texture.
        if (!value) value = Globals().Find(uniform.id);
        if (uniform.type == GL_SAMPLER_2D) {
            // Samplers take units 0, 1, 2 in the order of the uniform list. One without a texture
            // reads white, which leaves a colour multiplied by it unchanged.
            glActiveTexture(GL_TEXTURE0 + unit);
            (value && value->texture ? value->texture : Texture::White())->Bind();
            glUniform1i(uniform.location, unit++);
        } else {
            SetUniform(uniform.location, uniform.type, uniform.count,
                       value ? std::span<const Vec4>(value->vectors) : std::span<const Vec4>());
        }
    }
}

} // namespace kelm
