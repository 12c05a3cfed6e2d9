#include "core/parse.h"
#include "core/strings.h"
#include "master/texts/bool_string.h"
#include "master/texts/dialog_text.h"
#include "master/texts/enum_string.h"
#include "master/texts/local_system_text.h"
#include "master/texts/system_text.h"
#include "master/texts/tips.h"
#include "master/texts/tutorial_text.h"

#include <unordered_map>

namespace kelm {

namespace {

template <class Row>
string NameOf(const Row& row) {
    return row.Category + '_' + row.Key;
}

string NameOf(const EnumStringMst& row) {
    return fmt::format("{},{},{}", row.Category, row.Methodname, row.Key);
}

string NameOf(const BoolStringMst& row) {
    return fmt::format("{},{}", row.Methodname, row.Flag);
}

/// Texts are read on every refresh of a list, so these tables have an index. The first row of a name wins.
template <class Row>
Ptr<Row> FindNamed(string_view name) {
    const auto& index = MasterTable<Row>::Derived([] {
        std::unordered_map<string, Ptr<Row>> rows;
        for (const Ptr<Row>& row : MasterTable<Row>::List()) rows.emplace(NameOf(*row), row);
        return rows;
    });
    const auto found = index.find(string(name));
    return found != index.end() ? found->second : nullptr;
}

template <class Row>
string ValueNamed(string_view name) {
    const Ptr<Row> row = FindNamed<Row>(name);
    return row ? row->Value : "";
}

} // namespace

string ToText(SYSTEM_TEXT_ID id) {
    return ValueNamed<SystemTextMst>(EnumName(id));
}

i32 ToIntOrDefault(SYSTEM_TEXT_ID id) {
    return ParseOr<i32>(ToText(id));
}

string ToText(LOCAL_SYSTEM_TEXT_ID id) {
    return ValueNamed<LocalSystemTextMst>(EnumName(id));
}

DialogText GetMst(DIALOG_TEXT_ID id) {
    const auto row = FindNamed<DialogTextMst>(EnumName(id));
    return row ? DialogText{row->Title, row->Message} : DialogText{};
}

Ptr<TutorialTextMst> GetMst(TUTORIAL_TEXT_ID id) {
    if (auto row = FindNamed<TutorialTextMst>(EnumName(id))) return row;
    auto blank = New<TutorialTextMst>();
    blank->PositionType = TUTORIAL_MESSAGE_POSITION_TYPE::NONE;
    blank->FaceType = TUTORIAL_MESSAGE_FACE_TYPE::NORMAL;
    return blank;
}

string ToText(TUTORIAL_TEXT_ID id) {
    return GetMst(id)->Value;
}

bool TipsMst::IsTextOnly() const {
    return IsNullOrWhiteSpace(ImageFilename);
}

namespace EnumStringExt {

const Ptr<EnumStringMst> DUMMY_MST = New<EnumStringMst>();

Ptr<EnumStringMst> GetMst(string_view category, string_view methodName, string_view key) {
    const auto row = FindNamed<EnumStringMst>(fmt::format("{},{},{}", category, methodName, key));
    return row ? row : DUMMY_MST;
}

string GetValue(string_view category, string_view methodName, string_view key) {
    return GetMst(category, methodName, key)->Value;
}

void Clear() {
    EnumStringTable::Clear();
}

} // namespace EnumStringExt

namespace BoolStringExt {

const Ptr<BoolStringMst> DUMMY_MST = New<BoolStringMst>();

Ptr<BoolStringMst> GetMst(string_view methodName, bool flag) {
    const auto row = FindNamed<BoolStringMst>(fmt::format("{},{:d}", methodName, flag));
    return row ? row : DUMMY_MST;
}

string GetValue(string_view methodName, bool flag) {
    return GetMst(methodName, flag)->Value;
}

void Clear() {
    BoolStringTable::Clear();
}

} // namespace BoolStringExt

string ToText(CONSUME_TYPE type) {
    return ToText(ToCurrencyType(type));
}
string ToShortText(CONSUME_TYPE type) {
    return ToShortText(ToCurrencyType(type));
}
string ToDialogIconSpriteName(CONSUME_TYPE type) {
    return ToDialogIconSpriteName(ToCurrencyType(type));
}
string ToSmallIconSpriteName(CONSUME_TYPE type) {
    return ToSmallIconSpriteName(ToCurrencyType(type));
}

} // namespace kelm
