#pragma once

#include "core/enums/tutorial_message_face_type.h"
#include "core/enums/tutorial_message_position_type.h"
#include "core/enums/tutorial_text_id.h"
#include "master/table.h"

namespace kelm {

/// One message of the guide.
struct TutorialTextMst {
    KELM_COLUMNS("tutorial_text", (string, Category), (string, Key),
                 (TUTORIAL_MESSAGE_POSITION_TYPE, PositionType),
                 (string, Value), // a blank message is skipped
                 (TUTORIAL_MESSAGE_FACE_TYPE, FaceType), (List<string>, ImageFilenameList), // one page each
                 (u32, FadeFlag)); // 1 dims the screen

    bool IsTextOnly() const { return ImageFilenameList.empty(); }
    bool IsWithImage() const { return !IsTextOnly(); }
};
using TutorialTextTable = MasterTable<TutorialTextMst>;

/// The row of a message, or a blank one when there is none. A row once found is kept for the run.
Ptr<TutorialTextMst> GetMst(TUTORIAL_TEXT_ID id);
string ToText(TUTORIAL_TEXT_ID id);

} // namespace kelm
