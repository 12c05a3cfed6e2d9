#pragma once

#include "core/enums/dialog_text_id.h"
#include "core/format.h"
#include "master/table.h"

namespace kelm {

/// The title and message of a dialog. A row belongs to the id whose name is Category + "_" + Key.
KELM_TABLE(DialogText, "dialog_text", (string, Category, category), (string, Key, key),
           (string, Title, title), (string, Message, message));

struct FormattableDialogTextData;

/// The wording of a dialog as the formatting and opening calls read it: a table row or a text formatted
/// before. It refers to the texts it is given, so it is for parameters only.
class IDialogTextMst {
public:
    IDialogTextMst(const DialogTextMst& row) : m_title(&row.Title()), m_message(&row.Message()) {}
    IDialogTextMst(const Ptr<DialogTextMst>& row) : IDialogTextMst(*row) {}
    IDialogTextMst(const FormattableDialogTextData& text);

    const string& Title() const { return *m_title; }
    const string& Message() const { return *m_message; }

private:
    const string* m_title;
    const string* m_message;
};

/// A dialog text made by formatting, or copied to be kept. It is a value of its own: the row it came from is
/// never changed, and its texts stay as they were made.
struct FormattableDialogTextData {
    FormattableDialogTextData(string title, string message)
        : Title(std::move(title)), Message(std::move(message)) {}
    explicit FormattableDialogTextData(const IDialogTextMst& text)
        : Title(text.Title()), Message(text.Message()) {}

    /// So that formatting chains: `FormatTitle(id, name).FormatMessage(name)`.
    template <class... Args>
    FormattableDialogTextData FormatTitle(const Args&... args) const;
    template <class... Args>
    FormattableDialogTextData FormatMessage(const Args&... args) const;

    const string Title;
    const string Message;
};

inline IDialogTextMst::IDialogTextMst(const FormattableDialogTextData& text)
    : m_title(&text.Title), m_message(&text.Message) {}

/// The dialog texts by id. A row once found is kept until `Clear`, also across a reload of the table; a miss
/// is kept nowhere. The calls that open a dialog with a text are in ui/dialogs/ok_dialog.h.
namespace DialogTextIdExt {

/// The row of empty texts that stands for an id without a row.
extern const Ptr<DialogTextMst> DUMMY;

/// The first row of the id in the file, or `DUMMY`.
Ptr<DialogTextMst> GetMst(DIALOG_TEXT_ID id);

/// A new text with the title formatted and the message as it is. The arguments keep their types, so that
/// "{0:D3}" pads a number.
template <class... Args>
FormattableDialogTextData FormatTitle(const IDialogTextMst& text, const Args&... args) {
    return {FormatWith(text.Title(), args...), text.Message()};
}
/// A new text with the message formatted and the title as it is.
template <class... Args>
FormattableDialogTextData FormatMessage(const IDialogTextMst& text, const Args&... args) {
    return {text.Title(), FormatWith(text.Message(), args...)};
}
template <class... Args>
FormattableDialogTextData FormatTitle(DIALOG_TEXT_ID id, const Args&... args) {
    return FormatTitle(*GetMst(id), args...);
}
template <class... Args>
FormattableDialogTextData FormatMessage(DIALOG_TEXT_ID id, const Args&... args) {
    return FormatMessage(*GetMst(id), args...);
}

void Clear();

} // namespace DialogTextIdExt

template <class... Args>
FormattableDialogTextData FormattableDialogTextData::FormatTitle(const Args&... args) const {
    return DialogTextIdExt::FormatTitle(*this, args...);
}
template <class... Args>
FormattableDialogTextData FormattableDialogTextData::FormatMessage(const Args&... args) const {
    return DialogTextIdExt::FormatMessage(*this, args...);
}

using DialogTextIdExt::FormatMessage;
using DialogTextIdExt::FormatTitle;
using DialogTextIdExt::GetMst;

} // namespace kelm
