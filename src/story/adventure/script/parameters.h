#pragma once

#include "content/story/script_format.h"
#include "core/command_controller.h"
#include "core/strings.h"

namespace kelm::adventure {

/// Reads a line's parameters one after another, each as the type asked for. A field past the end of the line
/// is empty or zero; one that is not of its type throws.
class Parameters {
public:
    explicit Parameters(const CommandArugments& arguments) : m_arguments(arguments) {}

    template <class T>
    T Next() {
        T value{};
        Read(value);
        return value;
    }
    /// Each of `fields` in turn; a text field past the end of the line keeps what it holds.
    template <class... T>
    void Into(T&... fields) {
        (Read(fields), ...);
    }
    /// Passes over a field that is not read.
    void Skip() { ++m_position; }

private:
    static constexpr int MAX_CHOICES = 5;

    ArgsType Next() { return ArgsType(m_position++); }

    string Field(string_view fallback) { return CommandArugmentsExt::ToStr(m_arguments, Next(), fallback); }

    template <DescribedEnum E>
    void Read(E& value) {
        value = CommandArugmentsExt::ToEnum<E>(m_arguments, Next(), "0");
    }
    void Read(int& value) { value = CommandArugmentsExt::ToInt(m_arguments, Next(), "0"); }
    void Read(u32& value) { value = CommandArugmentsExt::ToUint(m_arguments, Next(), "0"); }
    void Read(float& value) { value = CommandArugmentsExt::ToFloat(m_arguments, Next(), "0"); }
    void Read(string& text) { text = Field(text); }
    void Read(bool& flag) { flag = CommandArugmentsExt::ToBool(m_arguments, Next(), "0"); }
    void Read(Ids& ids) { ids = {Split(Field(""), '/')}; }
    void Read(Vec2& point) {
        Read(point.x);
        Read(point.y);
    }
    /// Members joined by "/", each spelt as a single field would be; at least one, and none empty.
    template <DescribedEnum E>
    void Read(List<E>& values) {
        for (const string& part : Split(Field(""), '/'))
            values.push_back(CommandArugments({part}).ToEnum<E>(0, ""));
    }
    /// The non-empty ones of the five choice fields, in field order.
    void Read(List<string>& texts) {
        for (int i = 0; i < MAX_CHOICES; ++i)
            if (string text = Field(""); !text.empty()) texts.push_back(std::move(text));
    }
    void Read(List<Choice>& choices) {
        for (const string& setting : Next<List<string>>()) choices.emplace_back(setting);
    }
    void Read(MessageLine& line) {
        string unused;
        [this](auto&... fields) { (Read(fields), ...); }(line.name, line.message, line.interval, line.isClear,
                                                         line.talkers, line.fontSize, unused, line.voiceName,
                                                         line.mobSpriteName, line.commonVoiceName);
    }

    const CommandArugments& m_arguments;
    int m_position = int(ArgsType::PARAM_01);
};

} // namespace kelm::adventure
