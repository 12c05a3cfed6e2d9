#pragma once

#include "base/event.h"
#include "base/ptr.h"
#include "core/array_helpers.h"
#include "core/dictionary.h"
#include "core/parse.h"

// Runs a script of text lines, one command at a time, paced by its owner's frames.

namespace kelm {

/// The fields of one script line. Field 0 is the command's name, so parameters start at 1. The typed readers
/// take `fallback` for a field that is missing, and throw for a text that is not of the type.
class CommandArugments {
public:
    explicit CommandArugments(List<string> fields) : m_fields(std::move(fields)) {}

    const string& operator[](int index) const { return m_fields[index]; }
    int Count() const { return m_fields.Count(); }

    string ToStr(int index, string_view fallback = {}) const;
    /// The field, or `fallback` for an index outside the fields.
    string ElementAtOrDefault(int index, string_view fallback) const { return ToStr(index, fallback); }
    int ToInt(int index, string_view fallback = "0") const { return Parse<int>(ToStr(index, fallback)); }
    /// Read as text, then as an unsigned decimal.
    u32 ToUint(int index, string_view fallback = "0") const { return Parse<u32>(ToStr(index, fallback)); }
    float ToFloat(int index, string_view fallback = "0") const {
        return Parse<float>(ToStr(index, fallback));
    }
    /// A number; any but 0 is true.
    bool ToBool(int index, string_view fallback = "0") const { return ToInt(index, fallback) != 0; }
    template <DescribedEnum E>
    E ToEnum(int index, string_view fallback = "0") const {
        return Parse<E>(ToStr(index, fallback));
    }

    /// The fields joined with commas.
    string ToString() const;

    /// Kept for the commands that report a failure of their own.
    static void OnError(Action<> onError) { s_onError = std::move(onError); }

private:
    List<string> m_fields;
    static inline Action<> s_onError;
};

/// One running line. It is an `Object`, so its callbacks can be bound with `Weak` and `Keep`.
class CommandBase : public Object {
public:
    /// Asked after each update: a command that leaves this alone lasts one frame.
    virtual bool IsEnd() const { return true; }
    /// Ignored here; a command that keeps its own end overrides both.
    virtual void IsEnd(bool) {}

    /// Once, right after the command is made.
    void Start() { DoStart(); }
    /// Once a frame while the command is current.
    void Update() { DoUpdate(); }
    /// Once, when the runner leaves the line.
    void Dispose() { DoDispose(); }

protected:
    friend class CommandController;

    virtual void DoStart() {}
    virtual void DoUpdate() {}
    /// The runner leaves the line.
    virtual void DoDispose() {}
};

/// The lines of a script. Its searches split lines at "|" and pass over empty lines.
class CommandList {
public:
    CommandList() = default;
    explicit CommandList(List<string> lines) : m_lines(std::move(lines)) {}

    const List<string>& Lines() const { return m_lines; }
    const string& operator[](int index) const { return m_lines[index]; }
    int Count() const { return m_lines.Count(); }

    void Set(const CommandList& commands) { m_lines = commands.m_lines; }
    void Clear() { m_lines.clear(); }

    /// Over every line, from `start`, or over `count` lines from `start`; -1 when none matches.
    template <class F>
    int FindIndex(F match) const {
        return kelm::FindIndex(m_lines, 0, match);
    }
    template <class F>
    int FindIndex(int start, F match) const {
        return kelm::FindIndex(m_lines, start, match);
    }
    template <class F>
    int FindIndex(int start, int count, F match) const {
        return kelm::FindIndex(m_lines, start, count, match);
    }
    template <class F>
    int FindLastIndex(F match) const {
        return kelm::FindLastIndex(m_lines, match);
    }

    bool CheckCommandName(int index, string_view name) const {
        return !name.empty() && FindTagContains(index, name, 0);
    }
    /// Whether field number `field` of the line at `index` is `tag`.
    bool FindTagContains(int index, string_view tag, int field) const;

    /// The first such line at or after `start`, or -1.
    int FindIndexOfTag(int start, string_view tag, int field) const;
    int FindIndexOfCommand(int start, string_view name) const { return FindIndexOfTag(start, name, 0); }
    /// The first line with that tag, or an empty text.
    string FindStringOfTag(string_view tag, int field) const;

private:
    List<string> m_lines;
};

class CommandController {
public:
    /// Raised once, in the update that passes the last line.
    Event<> mEnded;

    /// Lines that begin with `name` make a `Command` from their `CommandArugments`.
    template <class Command>
    void Register(string_view name) {
        Register(name, [](const CommandArugments& arguments) { return New<Command>(arguments); });
    }
    using Factory = Func<Ptr<CommandBase>(const CommandArugments&)>;
    void Register(string_view name, Factory factory) { m_factories[string(name)] = std::move(factory); }

    /// Drops every handler of `mEnded`, which outlive runs, before a new run adds its own.
    void InitEvent() { mEnded.Clear(); }

    const string& Separator() const { return m_separator; }
    void SetSeparator(string_view separator) { m_separator = separator; }
    /// Which command each name makes.
    const Dictionary<string, Factory>& CommandType() const { return m_factories; }
    void SetCommandType(Dictionary<string, Factory> factories) { m_factories = std::move(factories); }

    const CommandList& Commands() const { return m_commands; }
    int Count() const { return m_commands.Count(); }
    int CurrentIndex() const { return m_currentIndex; }

    /// Starts the command of line 0. An empty script, or a line with an unregistered name, throws.
    void Start(List<string> lines);
    void Start(const CommandList& commands);
    void Restart();

    /// Updates the current command and, if that has ended, starts the next.
    void Update();

    /// Leaves the current command for another line at once.
    void Change(int index);
    /// Where to go when the current command ends; -1 withdraws the request.
    void JumpToIndex(int index) { m_jumpIndex = index; }
    /// Ends the script in the next update, or in this one when a command calls it.
    void End();
    /// Forgets the script, without raising `mEnded` or disposing the current command.
    void Clear() { m_commands.Clear(); }
    /// Drops the handlers of `mEnded`; the current command is left alone.
    void Dispose() { InitEvent(); }

    template <class F>
    int FindIndex(F match) const {
        return m_commands.FindIndex(match);
    }
    template <class F>
    int FindIndex(int start, F match) const {
        return m_commands.FindIndex(start, match);
    }
    template <class F>
    int FindIndex(int start, int count, F match) const {
        return m_commands.FindIndex(start, count, match);
    }
    template <class F>
    int FindLastIndex(F match) const {
        return m_commands.FindLastIndex(match);
    }

    Ptr<CommandBase> CreateCommand(string_view line) const;

private:
    static constexpr int NO_JUMP = -1;

    void StartCurrentLine();

    Dictionary<string, Factory> m_factories;
    string m_separator = "|";
    CommandList m_commands;
    Ptr<CommandBase> m_current;
    int m_currentIndex = 0;
    int m_jumpIndex = NO_JUMP;
    bool m_isEndRequested = false;
};

} // namespace kelm
