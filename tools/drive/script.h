#pragma once

#include "base/list.h"

namespace kelm::drive {

/// One command of a journey.
struct Line {
    string place{}; ///< "file:line", for messages.
    string command{};
    List<string> arguments{};

    /// These throw for an argument that is missing or no number.
    const string& Text(size_t index) const;
    float Number(size_t index) const;
    float NumberOr(size_t index, float fallback) const {
        return index < arguments.size() ? Number(index) : fallback;
    }

    /// The command that begins at an argument, for commands that wrap another.
    Line Rest(size_t index) const;

    /// As it would be written in a script.
    string ToString() const;
};

/// Splits a script into commands. Words are separated by blanks, double quotes hold a word together, and
/// "#" begins a comment. `include FILE` is replaced by that file, which is found from the script's folder.
List<Line> ParseScript(string_view text, const string& path);

/// The words after "#!" on the script's first line: the flags that it is to be run with.
List<string> FlagsOf(string_view text);

} // namespace kelm::drive
