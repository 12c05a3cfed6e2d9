#include "master/texts/bool_string.h"
#include "master/texts/dialog_text.h"
#include "master/texts/enum_string.h"
#include "master/texts/system_text.h"
#include "master/texts/tutorial_text.h"

#include <gtest/gtest.h>

namespace kelm {
namespace {

using Text = SYSTEM_TEXT_ID;

TEST(Texts, FindsTheFirstRowWhereverItsNameIsSplit) {
    SystemTextTable::LoadFromCsv("");
    EXPECT_EQ(FormatWith(Text::HOME_HOUR_START_NIGHT, 1), "");
    SystemTextTable::LoadFromCsv(
        "home,HOUR_START_NIGHT,1\nHOME_HOUR,START_NIGHT, 18 \nHOME,HOUR_START_NIGHT,2");
    EXPECT_EQ(ToIntOrDefault(Text::HOME_HOUR_START_NIGHT), 18);
    EXPECT_EQ(ToText(Text::None), "");
}

TEST(Texts, OnlyDialogsApplyANumberFormat) {
    SystemTextTable::LoadFromCsv("COMMON,SLASH,{1}<br>{0:D3}");
    EXPECT_EQ(FormatWith(Text::COMMON_SLASH, 7, "of"), "of\n7");

    DialogTextTable::LoadFromCsv("LINK,CHECK_OPEN,To {0},Go {0:D3}?");
    const DialogText text = FormatTitle(DIALOG_TEXT_ID::LINK_CHECK_OPEN, "there").FormatMessage(7);
    EXPECT_EQ(text.Title, "To there");
    EXPECT_EQ(text.Message, "Go 007?");
    EXPECT_EQ(GetMst(DIALOG_TEXT_ID::LINK_CHECK_OPEN).Title, "To {0}");
    EXPECT_EQ(GetMst(DIALOG_TEXT_ID::ADVENTURE_SKIP).Message, "");
}

TEST(Texts, TellsEnumTextsApartByEnumMemberAndAccessor) {
    EnumStringTable::LoadFromCsv("PARAM_TYPE,BILLING,wrong,ToText\nCURRENCY_TYPE,BILLING,Gems,ToText\n"
                                 "CURRENCY_TYPE,BILLING,G,ToShortText\nCURRENCY_TYPE,9,nine,ToText");
    EXPECT_EQ(ToText(CURRENCY_TYPE::BILLING), "Gems");
    EXPECT_EQ(ToShortText(CONSUME_TYPE::BILLING_PAY), "G");
    EXPECT_EQ(ToText(static_cast<CURRENCY_TYPE>(9)), "nine");
    EXPECT_EQ(ToText(CURRENCY_TYPE::FREE), "");
    EXPECT_EQ(EnumStringExt::GetMst("CURRENCY_TYPE", "ToShortText", "BILLING")->Value, "G");
    EXPECT_EQ(EnumStringExt::GetMst("CURRENCY_TYPE", "ToShortText", "FREE"), EnumStringExt::DUMMY_MST);
    EnumStringExt::Clear();
    EXPECT_EQ(ToText(CURRENCY_TYPE::BILLING), "Gems") << "a cleared index is made again";
}

TEST(Texts, FindsYesNoTextsByExactFlag) {
    BoolStringTable::LoadFromCsv("2,two,ToAscDescText\n1,down,ToAscDescText\nx,up,ToAscDescText");
    EXPECT_EQ(ToAscDescText(true), "down");
    EXPECT_EQ(ToAscDescText(false), "up");
    EXPECT_EQ(BoolStringExt::GetMst("ToAscDescText", true)->Value, "down");
    EXPECT_EQ(BoolStringExt::GetMst("ToSortButton", true), BoolStringExt::DUMMY_MST);
    BoolStringExt::Clear();
    EXPECT_EQ(BoolStringExt::GetValue("ToAscDescText", true), "down");
}

TEST(Texts, GivesABlankGuideMessageForAMissingRow) {
    TutorialTextTable::LoadFromCsv("LIVE,101,,Hello,smile,[a/b],1");
    EXPECT_EQ(ToText(TUTORIAL_TEXT_ID::LIVE_101), "Hello");
    EXPECT_EQ(GetMst(TUTORIAL_TEXT_ID::LIVE_101)->FaceType, TUTORIAL_MESSAGE_FACE_TYPE::SMILE);
    EXPECT_EQ(GetMst(TUTORIAL_TEXT_ID::LIVE_102)->PositionType, TUTORIAL_MESSAGE_POSITION_TYPE::NONE);
}

} // namespace
} // namespace kelm
