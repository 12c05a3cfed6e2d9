#pragma once

#include "base/event.h"
#include "base/ptr.h"
#include "core/array_helpers.h"
#include "core/dictionary.h"
#include "core/parse.h"

// Runs a script of text lines, one command at a time, paced by its owner's frames.

namespace kelm {

/// The fields of one script line. Field 0 is the command's name, so parameters start at 1. The typed readers
/// read `defaultVal` for a field that is missing (callers pass "0" for numbers and "" for texts), and throw
/// for a text that is not of the type.
class CommandArugments {
public:
    explicit CommandArugments(List<string> collection) : mList(std::move(collection)) {}

    const string& operator[](int index) const { return mList[index]; }
    int Count() const { return mList.Count(); }

    /// The field, or `defaultVal` for an index outside the fields.
    string ElementAtOrDefault(int index, string_view defaultVal) const;
    string ToStr(int index, string_view defaultVal) const { return ElementAtOrDefault(index, defaultVal); }
    int ToInt(int index, string_view defaultVal) const { return Parse<int>(ToStr(index, defaultVal)); }
    float ToFloat(int index, string_view defaultVal) const { return Parse<float>(ToStr(index, defaultVal)); }
    /// A number; any but 0 is true.
    bool ToBool(int index, string_view defaultVal) const { return ToInt(index, defaultVal) != 0; }
    /// As `EnumUtils::Parse` reads it: a member's exact name, a decimal value, or names joined by commas for
    /// flags; white space around it is trimmed.
    template <DescribedEnum E>
    E ToEnum(int index, string_view defaultVal) const {
        return EnumUtils<E>::Parse(ToStr(index, defaultVal));
    }

    /// The fields joined with commas.
    string ToString() const;

    /// Kept for the commands that report a failure of their own.
    static void OnError(Action<> onError) { m_onError = std::move(onError); }

private:
    List<string> mList;
    static inline Action<> m_onError;
};

/// What the runner asks of the command of the current line.
class ICommand {
public:
    virtual ~ICommand() = default;

    /// True once the command has finished.
    virtual bool IsEnd() const = 0;
    /// Once, right after the command is made.
    virtual void Start() = 0;
    /// Once a frame while the command is current.
    virtual void Update() = 0;
    /// Once, when the runner leaves the line.
    virtual void Dispose() = 0;
};

/// The base of every command. It is an `Object`, so its callbacks can be bound with `Weak` and `Keep`.
/// Commands override `IsEnd` and the `Do` hooks and keep `Start`, `Update` and `Dispose`.
class CommandBase : public Object, public ICommand {
public:
    /// Asked after each update: a command that leaves this alone lasts one frame.
    bool IsEnd() const override { return true; }
    /// Ignored here; a command that keeps its own end overrides both.
    virtual void IsEnd(bool) {}

    void Start() override { DoStart(); }
    void Update() override { DoUpdate(); }
    void Dispose() override { DoDispose(); }

protected:
    virtual void DoStart() {}
    virtual void DoUpdate() {}
    /// The runner leaves the line.
    virtual void DoDispose() {}
};

/// The lines of a script. Its searches split lines at "|" and pass over empty lines.
class CommandList {
public:
    CommandList() = default;
    explicit CommandList(List<string> lines) : mList(std::move(lines)) {}

    const string& operator[](int index) const { return mList[index]; }
    int Count() const { return mList.Count(); }

    /// Clears the lines, then appends those of `commands`.
    void Set(const CommandList& commands) { kelm::Set(mList, commands.mList); }
    void Clear() { mList.clear(); }

    /// Over every line, from `start`, or over `count` lines from `start`; -1 when none matches.
    template <class F>
    int FindIndex(F match) const {
        return kelm::FindIndex(mList, 0, match);
    }
    template <class F>
    int FindIndex(int start, F match) const {
        return kelm::FindIndex(mList, start, match);
    }
    template <class F>
    int FindIndex(int start, int count, F match) const {
        return kelm::FindIndex(mList, start, count, match);
    }
    template <class F>
    int FindLastIndex(F match) const {
        return kelm::FindLastIndex(mList, match);
    }

    bool CheckCommandName(int index, string_view name) const {
        return !name.empty() && FindTagContains(index, name, 0);
    }
    /// Whether field number `tagLine` of the line at `index` is `tag`. A negative `tagLine` is an index
    /// error.
    bool FindTagContains(int index, string_view tag, int tagLine) const;

    /// The first such line at or after `startIndex`, or -1. A negative `startIndex` is an index error.
    int FindIndexOfTag(int startIndex, string_view tag, int tagLine) const;
    int FindIndexOfCommand(int startIndex, string_view commandName) const {
        return FindIndexOfTag(startIndex, commandName, 0);
    }
    /// The first line with that tag, or an empty text.
    string FindStringOfTag(string_view tag, int tagLine) const;

private:
    List<string> mList;
};

class CommandController {
public:
    using Factory = Func<Ptr<ICommand>(const CommandArugments&)>;
    /// Which command each name makes. The owner's registry is shared, so what it adds later reaches the
    /// runner.
    using Registry = Dictionary<string, Factory>;

    CommandController() { InitEvent(); }

    /// Raised once, in the update that passes the last line.
    Event<> mEnded;

    /// Lines that begin with `name` make a `Command` from their `CommandArugments`.
    template <class Command>
    void Register(string_view name) {
        Register(name,
                 [](const CommandArugments& arguments) { return Ptr<ICommand>(New<Command>(arguments)); });
    }
    /// Adds to the registry in use, which is shared with whoever set it.
    void Register(string_view name, Factory factory);

    /// Leaves `mEnded` with one handler that does nothing: handlers outlive runs, so an owner calls this
    /// before it adds the handler of a new run.
    void InitEvent() {
        mEnded.Set([] {});
    }

    const string& Separator() const { return mSeparator; }
    void Separator(string_view separator) { mSeparator = separator; }
    const Ptr<Registry>& CommandType() const { return mCommandType; }
    void CommandType(Ptr<Registry> registry) { mCommandType = std::move(registry); }

    int Count() const { return mCommandList.Count(); }
    int CurrentIndex() const { return mCurrentIndex; }

    /// Starts the command of line 0. An empty script, or a line with an unregistered name, throws. An end
    /// asked for before the start still holds: the first line then ends after one update.
    void Start(List<string> lines);
    void Start(const CommandList& commands);
    void Restart();

    /// Updates the current command and, if that has ended, starts the next.
    void Update();

    /// Leaves the current command for another line at once. The command left stays current, disposed, when
    /// `index` is past the last line.
    void Change(int index);
    /// Where to go when the current command ends; -1 withdraws the request.
    void JumpToIndex(int index) { mJumpIndex = index; }
    /// Ends the script in the next update, or in this one when a command calls it.
    void End();
    /// Forgets the script, without raising `mEnded` or disposing the current command.
    void Clear() { mCommandList.Clear(); }
    /// Drops the handlers of `mEnded`; the current command is left alone.
    void Dispose() { InitEvent(); }

    template <class F>
    int FindIndex(F match) const {
        return mCommandList.FindIndex(match);
    }
    template <class F>
    int FindIndex(int start, F match) const {
        return mCommandList.FindIndex(start, match);
    }
    template <class F>
    int FindIndex(int start, int count, F match) const {
        return mCommandList.FindIndex(start, count, match);
    }
    template <class F>
    int FindLastIndex(F match) const {
        return mCommandList.FindLastIndex(match);
    }

    /// The command of `command`, a line; a name that is not registered throws.
    Ptr<ICommand> CreateCommand(string_view command) const;

private:
    static constexpr int NO_JUMP = -1;

    void StartCurrentLine();

    CommandList mCommandList;
    int mCurrentIndex = 0;
    int mJumpIndex = 0;
    Ptr<ICommand> mCurrentCommand;
    bool mIsEnd = false;
    string mSeparator = "|";
    Ptr<Registry> mCommandType = New<Registry>();
};

} // namespace kelm
