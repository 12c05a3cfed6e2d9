/*
 * Expands `$name`, `${name}` and `${expression}` in a text, with a caller's function giving the
 * value of each name. `Substitute` copies the plain stretches and passes the inside of braces to
 * `Braced`, which pastes a lone name's value as it is and has `Arithmetic` work out the rest.
 * `Arithmetic` descends from sums to products to factors, each eating from the front of one shared
 * view. Malformed input throws a format error.
 */
#include "platform/scene/layout_plan.h"

#include <charconv>
#include <cmath>

namespace kelm {
namespace {

using LookUp = Func<string(string_view)>;

// Cuts a leading name off `text`: "ab1+2" gives "ab1" and leaves "+2". Without one the result is
// empty and `text` stays as it was, which callers use as a test.
string_view TakeName(string_view& text) {
    size_t length = 0;
    const auto fits = [&](unsigned char c) {
        return std::isalpha(c) || c == '_' || (length > 0 && std::isdigit(c));
    };
    while (length < text.size() && fits(text[length])) ++length;
    return std::exchange(text, text.substr(length)).substr(0, length);
}

/// Numbers, names, + - * / %, floor() and brackets.
class Arithmetic {
public:
    Arithmetic(string_view text, const LookUp& lookUp) : m_whole(text), m_rest(text), m_lookUp(lookUp) {}

    double Evaluate() {
        constexpr size_t MAX_LENGTH = 200; // Also bounds the recursion.
        if (m_whole.size() > MAX_LENGTH) Fail();
        const double value = Sum();
        // By now the last failed `Take` calls have eaten trailing spaces, so what is left is a
        // real error, as in "1 2". Division by zero ends here too, as infinity or NaN.
        if (!m_rest.empty() || !std::isfinite(value)) Fail();
        return value + 0.0; // No "-0".
    }

private:
    double Sum() {
        for (double value = Product();;) {
            if (Take('+'))
                value += Product();
            else if (Take('-'))
                value -= Product();
            else
                return value;
        }
    }

    double Product() {
        for (double value = Factor();;) {
            if (Take('*'))
                value *= Factor();
            else if (Take('/'))
                value /= Factor();
            else if (Take('%'))
                value = std::fmod(value, Factor());
            else
                return value;
        }
    }

    double Factor() {
        if (Take('-')) return -Factor();
        if (Take('(')) {
            const double value = Sum();
            if (!Take(')')) Fail();
            return value;
        }
        // The dollar is optional inside braces: `${$a+1}` equals `${a+1}`.
        Take('$');
        const string_view name = TakeName(m_rest);
        if (name.empty()) return TakeNumber(m_rest);
        if (name == "floor") return std::floor(Factor());
        const string value = m_lookUp(name);
        string_view digits = value;
        const double number = TakeNumber(digits);
        // The whole value must be a number; "12px" leaves "px" and fails.
        if (!digits.empty()) Fail();
        return number;
    }

    double TakeNumber(string_view& text) const {
        double number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc()) Fail();
        text.remove_prefix(end - text.data());
        return number;
    }

    // Skips spaces even when it returns false, so the name or number read next starts at the
    // front.
    bool Take(char c) {
        while (m_rest.starts_with(' ')) m_rest.remove_prefix(1);
        if (!m_rest.starts_with(c)) return false;
        m_rest.remove_prefix(1);
        return true;
    }

    [[noreturn]] void Fail() const { Throw(ErrorKind::Format, "cannot work out ${{{}}}", m_whole); }

    string_view m_whole;
    string_view m_rest;
    const LookUp& m_lookUp;
};

string Braced(string_view inside, const LookUp& lookUp) {
    string_view rest = inside;
    // A lone name may stand for any text; only in an expression must it be a number.
    if (!TakeName(rest).empty() && rest.empty()) return lookUp(inside);
    return fmt::format("{:.9g}", Arithmetic(inside, lookUp).Evaluate());
}

} // namespace

string Substitute(string_view text, const LookUp& lookUp) {
    constexpr size_t MAX_LENGTH = 1 << 16;
    string result;
    for (size_t dollar; (dollar = text.find('$')) != string_view::npos;) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        if (const string_view name = TakeName(text); !name.empty()) {
            // The value goes straight to the result and is not scanned again here for dollars.
            result += lookUp(name);
        } else if (text.starts_with('{')) {
            const size_t close = text.find('}');
            if (close == string_view::npos) Throw(ErrorKind::Format, "a ${{ is not closed");
            result += Braced(text.substr(1, close - 1), lookUp);
            text.remove_prefix(close + 1);
        } else {
            // "$$" gives one dollar, and a dollar before anything else, as in "$5", stays.
            result += '$';
            if (text.starts_with('$')) text.remove_prefix(1);
        }
        if (result.size() > MAX_LENGTH) Throw(ErrorKind::Format, "a value grows too long");
    }
    return result += text;
}

} // namespace kelm
