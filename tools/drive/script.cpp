/*
 * Turns script text into a flat list of commands, and a command back into text. ParseScript hands
 * the text to Append, which cuts each line into words with SplitWords and makes the first word the
 * command through Line::Rest. For an include, Append calls itself with the same list, so the
 * included commands land where the include stood. FlagsOf applies the same word rules to a
 * script's first line.
 */
#include "script.h"

#include "base/files.h"
#include "base/text_scan.h"
#include "base/type_info.h"

#include <filesystem>
#include <iomanip>
#include <sstream>

namespace kelm::drive {

namespace {

// The script itself is depth 0, so eight nested includes pass and a ninth throws.
constexpr int MAX_INCLUDE_DEPTH = 8;

List<string> SplitWords(const string& text) {
    List<string> words;
    std::istringstream stream(text);
    // A # counts only where a word would begin: `tap a#b # note` gives "tap" and "a#b".
    for (string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);)
        words.push_back(word);
    return words;
}

void Append(List<Line>& lines, string_view script, const string& path, int depth) {
    if (depth > MAX_INCLUDE_DEPTH) Throw(ErrorKind::Format, "{} includes itself", path);
    std::istringstream stream{string(script)};
    int number = 0;
    for (string text; std::getline(stream, text);) {
        const Line words{fmt::format("{}:{}", path, ++number), "", SplitWords(text)};
        // The line is already counted, so later places stay right; Rest(0) would throw on a line
        // without words.
        if (words.arguments.empty()) continue;
        const Line line = words.Rest(0);
        if (line.command == "include") {
            const string included = std::filesystem::path(path).parent_path() / line.Text(0);
            Append(lines, ReadTextFile(included), included, depth + 1);
        } else {
            lines.push_back(line);
        }
    }
}

} // namespace

const string& Line::Text(size_t index) const {
    if (index >= arguments.size()) Throw(ErrorKind::Format, "{} needs another argument", command);
    return arguments[index];
}

float Line::Number(size_t index) const {
    float number = 0;
    if (!ParseText(TypeOf<float>(), Text(index), &number))
        Throw(ErrorKind::Format, "\"{}\" is no number", Text(index));
    return number;
}

Line Line::Rest(size_t index) const {
    const string& first = Text(index);
    // With the arguments {3, tap, OK}, Rest(1) gives the command "tap" with {OK}, still at the
    // outer command's place.
    return {place, first, {arguments.begin() + index + 1, arguments.end()}};
}

string Line::ToString() const {
    std::ostringstream text;
    text << command;
    for (const string& argument : arguments) {
        text << ' ';
        // Bare, an empty argument would vanish and one with a blank would read back as two.
        const bool isPlain = !argument.empty() && argument.find_first_of(" \"#") == string::npos;
        isPlain ? text << argument : text << std::quoted(argument);
    }
    return text.str();
}

List<Line> ParseScript(string_view text, const string& path) {
    List<Line> lines;
    Append(lines, text, path, 0);
    return lines;
}

List<string> FlagsOf(string_view text) {
    if (!text.starts_with("#!")) return {};
    return SplitWords(string(text.substr(2, text.find('\n') - 2)));
}

} // namespace kelm::drive
