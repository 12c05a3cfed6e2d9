#include "core/command_controller.h"

#include "core/format.h"
#include "core/strings.h"

namespace kelm {

string CommandArugments::ElementAtOrDefault(int index, string_view defaultVal) const {
    return mList.HasIndex(index) ? mList[index] : string(defaultVal);
}

string CommandArugments::ToString() const {
    return ConcatWith(mList, ",");
}

bool CommandList::FindTagContains(int index, string_view tag, int tagLine) const {
    const List<string> fields = Split(mList[index], '|');
    // A line of fewer fields has no such tag; a negative field number is refused by the item access.
    return tagLine < fields.Count() && fields[tagLine] == tag;
}

int CommandList::FindIndexOfTag(int startIndex, string_view tag, int tagLine) const {
    if (startIndex < 0) Throw(ErrorKind::Index, "a search cannot start at line {}", startIndex);
    for (int index = startIndex; index < Count(); ++index)
        if (!mList[index].empty() && FindTagContains(index, tag, tagLine)) return index;
    return -1;
}

string CommandList::FindStringOfTag(string_view tag, int tagLine) const {
    const int index = FindIndexOfTag(0, tag, tagLine);
    return index < 0 ? string() : mList[index];
}

void CommandController::Register(string_view name, Factory factory) {
    if (!mCommandType) mCommandType = New<Registry>();
    (*mCommandType)[string(name)] = std::move(factory);
}

void CommandController::Start(List<string> lines) {
    Start(CommandList(std::move(lines)));
}

void CommandController::Start(const CommandList& commands) {
    mCommandList.Set(commands);
    Restart();
}

void CommandController::Restart() {
    mCurrentIndex = 0;
    mJumpIndex = NO_JUMP;
    StartCurrentLine();
}

void CommandController::Update() {
    if (mCurrentIndex >= Count()) return;
    const Ptr<ICommand> running = mCurrentCommand;
    running->Update();
    if (mIsEnd || mCurrentCommand->IsEnd()) {
        mIsEnd = false;
        Change(mJumpIndex == NO_JUMP ? mCurrentIndex + 1 : mJumpIndex);
        if (mCurrentIndex == mJumpIndex) mJumpIndex = NO_JUMP;
    }
    if (mCurrentIndex >= Count()) mEnded();
}

void CommandController::Change(int index) {
    if (index == mCurrentIndex) return;
    const Ptr<ICommand> leaving = mCurrentCommand;
    leaving->Dispose();
    mCurrentIndex = index;
    if (index < Count()) StartCurrentLine();
}

void CommandController::End() {
    mJumpIndex = Count();
    mIsEnd = true;
}

Ptr<ICommand> CommandController::CreateCommand(string_view command) const {
    const CommandArugments arguments(Split(command, mSeparator));
    const Factory factory = mCommandType ? GetOrDefault(*mCommandType, arguments[0]) : Factory();
    if (!factory) Throw(ErrorKind::Argument, "unknown script command in \"{}\"", command);
    return factory(arguments);
}

void CommandController::StartCurrentLine() {
    const Ptr<ICommand> command = mCurrentCommand = CreateCommand(mCommandList[mCurrentIndex]);
    command->Start();
}

} // namespace kelm
