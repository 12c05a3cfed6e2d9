#pragma once

#include "core/enums/dialog_text_id.h"
#include "core/format.h"
#include "master/table.h"

namespace kelm {

KELM_TABLE(DialogText, "dialog_text", (string, Category), (string, Key), (string, Title), (string, Message));

/// The wording of a dialog. Formatting gives a new value, so that calls can be chained.
struct DialogText {
    string Title;
    string Message;

    template <class... Args>
    DialogText FormatTitle(const Args&... args) const {
        return {Format(Title, args...), Message};
    }
    template <class... Args>
    DialogText FormatMessage(const Args&... args) const {
        return {Title, Format(Message, args...)};
    }
};

/// Both texts are empty while the table has no row for the id.
DialogText GetMst(DIALOG_TEXT_ID id);

template <class... Args>
DialogText FormatTitle(DIALOG_TEXT_ID id, const Args&... args) {
    return GetMst(id).FormatTitle(args...);
}
template <class... Args>
DialogText FormatMessage(DIALOG_TEXT_ID id, const Args&... args) {
    return GetMst(id).FormatMessage(args...);
}

} // namespace kelm
