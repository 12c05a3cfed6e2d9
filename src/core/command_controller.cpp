#include "core/command_controller.h"

#include "core/format.h"
#include "core/strings.h"

namespace kelm {

string CommandArugments::ToStr(int index, string_view fallback) const {
    return m_fields.HasIndex(index) ? m_fields[index] : string(fallback);
}

string CommandArugments::ToString() const {
    return ConcatWith(m_fields, ",");
}

bool CommandList::FindTagContains(int index, string_view tag, int field) const {
    const List<string> fields = Split(m_lines[index], '|');
    return fields.HasIndex(field) && fields[field] == tag;
}

int CommandList::FindIndexOfTag(int start, string_view tag, int field) const {
    for (int index = start; index < Count(); ++index)
        if (!m_lines[index].empty() && FindTagContains(index, tag, field)) return index;
    return -1;
}

string CommandList::FindStringOfTag(string_view tag, int field) const {
    const int index = FindIndexOfTag(0, tag, field);
    return index < 0 ? string() : m_lines[index];
}

void CommandController::Start(List<string> lines) {
    m_commands = CommandList(std::move(lines));
    Restart();
}

void CommandController::Start(const CommandList& commands) {
    m_commands.Set(commands);
    Restart();
}

void CommandController::Restart() {
    m_currentIndex = 0;
    m_jumpIndex = NO_JUMP;
    // An end asked for while no script ran, or just before this start, belongs to the run before: kept, it
    // would cut the new run's first line short after a single frame.
    m_isEndRequested = false;
    StartCurrentLine();
}

void CommandController::Update() {
    if (m_currentIndex >= Count()) return;
    const Ptr<CommandBase> running = m_current;
    running->DoUpdate();
    if (m_isEndRequested || (m_current && m_current->IsEnd())) {
        m_isEndRequested = false;
        Change(m_jumpIndex == NO_JUMP ? m_currentIndex + 1 : m_jumpIndex);
        if (m_currentIndex == m_jumpIndex) m_jumpIndex = NO_JUMP;
    }
    if (m_currentIndex >= Count()) mEnded();
}

void CommandController::Change(int index) {
    if (index == m_currentIndex) return;
    if (const Ptr<CommandBase> leaving = std::exchange(m_current, nullptr)) leaving->DoDispose();
    m_currentIndex = index;
    if (index < Count()) StartCurrentLine();
}

void CommandController::End() {
    m_jumpIndex = Count();
    m_isEndRequested = true;
}

Ptr<CommandBase> CommandController::CreateCommand(string_view line) const {
    const CommandArugments arguments(Split(line, m_separator));
    const Factory factory = GetOrDefault(m_factories, arguments[0]);
    if (!factory) Throw(ErrorKind::Argument, "unknown script command in \"{}\"", line);
    return factory(arguments);
}

void CommandController::StartCurrentLine() {
    const Ptr<CommandBase> command = m_current = CreateCommand(m_commands[m_currentIndex]);
    command->DoStart();
}

} // namespace kelm
