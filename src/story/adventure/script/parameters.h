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

private:
    static constexpr int MAX_CHOICES = 5;

    string Field(string_view fallback) { return m_arguments.ToStr(m_position++, fallback); }

    template <class T>
    void Read(T& value) {
        value = Parse<T>(Field("0"));
    }
    void Read(string& text) { text = Field(text); }
    void Read(bool& flag) { flag = Next<int>() != 0; }
    void Read(Ids& ids) { ids = {Split(Field(""), '/')}; }
    void Read(Vec2& point) {
        Read(point.x);
        Read(point.y);
    }
    template <DescribedEnum E>
    void Read(List<E>& values) {
        for (const string& part : Split(Field(""), '/')) values.push_back(Parse<E>(part));
    }
    void Read(List<Choice>& choices) {
        for (int i = 0; i < MAX_CHOICES; ++i)
            if (const string setting = Field(""); !setting.empty()) choices.emplace_back(setting);
    }
    void Read(MessageLine& line) {
        string unused;
        [this](auto&... fields) { (Read(fields), ...); }(line.name, line.message, line.interval, line.isClear,
                                                         line.talkers, line.fontSize, unused, line.voiceName,
                                                         line.mobSpriteName, line.commonVoiceName);
    }

    const CommandArugments& m_arguments;
    int m_position = ArgsType::PARAM_01;
};

} // namespace kelm::adventure
