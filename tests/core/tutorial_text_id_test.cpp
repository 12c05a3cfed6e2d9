/*
 * Pins the numbers of tutorial text ids and message faces to the names made from them, so that a
 * shifted value shows up as a wrong name.
 */
#include "core/enums/tutorial_message_face_type.h"
#include "core/enums/tutorial_text_id.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

TEST(TutorialTextId, AnIdSpellsItsRowAndAFaceItsPicture) {
    // Samples, not the whole range: 104 and 105 stand on either side of the change from LESSON to
    // LESSON_SUB, and 211 and 212 on either side of the end.
    const struct {
        int number;
        const char* upper;
    } ids[] = {
        {0, "None"},
        {1, "COURSE_RESULT_101"},
        {37, "LESSON_101_01"},
        {104, "LESSON_2000_05"},
        {105, "LESSON_SUB_101_01"},
        {161, "END_101"},
        {211, "LIVE_1902"},
        {212, ""},
        {-1, ""},
    };
    for (const auto& [number, upper] : ids)
        EXPECT_EQ(TUTORIAL_TEXT_ID_Extensions::ToUpper(static_cast<TUTORIAL_TEXT_ID>(number)), upper)
            << number;

    // Here 0 is a real face, unlike the None of the text ids.
    const struct {
        int number;
        const char* lower;
    } faces[] = {
        {0, "angry"}, {1, "normal"}, {2, "other_1"},  {3, "other_2"}, {4, "sad"},
        {5, "shy"},   {6, "smile"},  {7, "surprise"}, {8, ""},        {-1, ""},
    };
    for (const auto& [number, lower] : faces)
        EXPECT_EQ(TutorialMessageFaceType::ToLower(static_cast<TUTORIAL_MESSAGE_FACE_TYPE>(number)), lower)
            << number;
}

} // namespace
} // namespace kelm
