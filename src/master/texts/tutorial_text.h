#pragma once

#include "core/enums/tutorial_message_face_type.h"
#include "core/enums/tutorial_message_position_type.h"
#include "core/enums/tutorial_text_id.h"
#include "master/table.h"

namespace kelm {

/// One message of the guide.
struct TutorialTextMst {
    KELM_ROW(TutorialTextMst, "tutorial_text", (string, Category, category), (string, Key, key),
             (TUTORIAL_MESSAGE_POSITION_TYPE, PositionType, positionType),
             (string, Value, value), // a blank message is skipped
             (TUTORIAL_MESSAGE_FACE_TYPE, FaceType, faceType),
             (List<string>, ImageFilenameList, imageFilenameList), // one page each
             (u32, FadeFlag, fadeFlag));                           // 1 dims the screen

    bool IsTextOnly() const { return ImageFilenameList().empty(); }
    bool IsWithImage() const { return !IsTextOnly(); }
};
using TutorialTextMstListExtensions = MstListExtensions<TutorialTextMst>;
using TutorialTextTable = MasterTable<TutorialTextMst>;

/// Compares and hashes message ids for the cache of rows found.
using TutorialTextIdComparer = EnumComparer<TUTORIAL_TEXT_ID>;

namespace TutorialTextIdExt {

/// The blank row, shown in no place with the usual face, that stands for an id without a row.
extern const Ptr<TutorialTextMst> DUMMY_MST;

/// The row of a message, or `DUMMY_MST` when there is none. A row once found is kept until `Clear`.
Ptr<TutorialTextMst> GetMst(TUTORIAL_TEXT_ID id);
string ToText(TUTORIAL_TEXT_ID id);
/// Forgets the rows found; the guide keeps them for the whole run unless a test starts afresh.
void Clear();

} // namespace TutorialTextIdExt

using TutorialTextIdExt::GetMst;
using TutorialTextIdExt::ToText;

} // namespace kelm
