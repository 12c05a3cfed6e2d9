#include "core/parse.h"
#include "core/strings.h"
#include "master/texts/bool_string.h"
#include "master/texts/dialog_text.h"
#include "master/texts/enum_string.h"
#include "master/texts/local_system_text.h"
#include "master/texts/system_text.h"
#include "master/texts/text_key.h"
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

/// The first row in file order whose names, joined as `KeyData` joins them, spell `name`.
template <class Row>
Ptr<Row> FindNamed(string_view name) {
    return MasterTable<Row>::FindIf([&](const Row& row) { return NameOf(row) == name; });
}

/// Three names (the enum's, the accessor's and the member's) or two (the accessor's and the flag), joined by
/// commas as `NameOf` joins a row's, with a hash made once: each name's hash folded in by `hash * 33 ^ next`.
struct KeyData {
    string name;
    size_t hash = 0;

    explicit KeyData(std::initializer_list<string_view> parts) {
        bool first = true;
        for (const string_view part : parts) {
            if (!std::exchange(first, false)) name += ',';
            name += part;
            hash = hash * 33 ^ std::hash<string_view>{}(part);
        }
    }
    bool operator==(const KeyData& other) const { return name == other.name; }
};

struct KeyDataHash {
    size_t operator()(const KeyData& key) const { return key.hash; }
};

/// The row found for each key, from the first look-up that finds one until `Clear`. A reload leaves the rows
/// kept as they were; a miss is not kept, so the next look-up asks the table as it is then.
template <class Row>
class FoundRows {
public:
    Ptr<Row> Find(const KeyData& key) {
        if (const auto kept = m_rows.find(key); kept != m_rows.end()) return kept->second;
        Ptr<Row> row = FindNamed<Row>(key.name);
        if (row) m_rows.emplace(key, row);
        return row;
    }

    void Clear() { m_rows.clear(); }

private:
    std::unordered_map<KeyData, Ptr<Row>, KeyDataHash> m_rows;
};

FoundRows<EnumStringMst> s_enumStrings;
FoundRows<BoolStringMst> s_boolStrings;

/// Whether a row's category and key, joined by an underscore, spell the name.
bool IsNamed(string_view category, string_view key, string_view name) {
    return name.size() == category.size() + 1 + key.size() && name.starts_with(category) &&
           name[category.size()] == '_' && name.ends_with(key);
}

/// The row found for each id, from the first look-up that finds one until `Clear`. Misses are not kept, so a
/// look-up before the table is loaded finds the row once it is; a reload leaves the rows kept as they were.
template <class Id, class Row>
class RowCache {
public:
    /// The first row in file order whose category and key spell the id's key text; empty when there is none.
    Ptr<Row> Find(Id id) {
        if (const auto kept = m_rows.find(id); kept != m_rows.end()) return kept->second;
        const string name = TextKeyOf(id);
        Ptr<Row> row =
            MasterTable<Row>::FindIf([&](const Row& r) { return IsNamed(r.Category, r.Key, name); });
        if (row) m_rows.emplace(id, row);
        return row;
    }

    void Clear() { m_rows.clear(); }

private:
    std::unordered_map<Id, Ptr<Row>, EnumComparer<Id>, EnumComparer<Id>> m_rows;
};

RowCache<SYSTEM_TEXT_ID, SystemTextMst> s_systemTexts;
RowCache<LOCAL_SYSTEM_TEXT_ID, LocalSystemTextMst> s_localSystemTexts;
RowCache<DIALOG_TEXT_ID, DialogTextMst> s_dialogTexts;
// Kept for the whole run: the guide's messages are read once, with the first tables.
RowCache<TUTORIAL_TEXT_ID, TutorialTextMst> s_tutorialTexts;

template <class Id, class Row>
string ValueOf(RowCache<Id, Row>& cache, Id id) {
    const Ptr<Row> row = cache.Find(id);
    return row ? row->Value : "";
}

} // namespace

namespace SystemTextIdExt {

string ToText(SYSTEM_TEXT_ID id) {
    return ValueOf(s_systemTexts, id);
}

i32 ToIntOrDefault(SYSTEM_TEXT_ID id) {
    return ParseOr<i32>(ToText(id));
}

void Clear() {
    s_systemTexts.Clear();
}

} // namespace SystemTextIdExt

namespace LocalSystemTextIdExt {

string ToText(LOCAL_SYSTEM_TEXT_ID id) {
    return ValueOf(s_localSystemTexts, id);
}

void Clear() {
    s_localSystemTexts.Clear();
}

} // namespace LocalSystemTextIdExt

namespace DialogTextIdExt {

const Ptr<DialogTextMst> DUMMY = New<DialogTextMst>();

Ptr<DialogTextMst> GetMst(DIALOG_TEXT_ID id) {
    const Ptr<DialogTextMst> row = s_dialogTexts.Find(id);
    return row ? row : DUMMY;
}

void Clear() {
    s_dialogTexts.Clear();
}

} // namespace DialogTextIdExt

namespace TutorialTextIdExt {

const Ptr<TutorialTextMst> DUMMY_MST = [] {
    auto blank = New<TutorialTextMst>();
    blank->PositionType = TUTORIAL_MESSAGE_POSITION_TYPE::NONE;
    blank->FaceType = TUTORIAL_MESSAGE_FACE_TYPE::NORMAL;
    return blank;
}();

Ptr<TutorialTextMst> GetMst(TUTORIAL_TEXT_ID id) {
    const Ptr<TutorialTextMst> row = s_tutorialTexts.Find(id);
    return row ? row : DUMMY_MST;
}

string ToText(TUTORIAL_TEXT_ID id) {
    return GetMst(id)->Value;
}

void Clear() {
    s_tutorialTexts.Clear();
}

} // namespace TutorialTextIdExt

bool TipsMst::IsTextOnly() const {
    return IsNullOrWhiteSpace(ImageFilename);
}

namespace EnumStringExt {

const Ptr<EnumStringMst> DUMMY_MST = New<EnumStringMst>();

Ptr<EnumStringMst> GetMst(string_view category, string_view methodName, string_view key) {
    const auto row = s_enumStrings.Find(KeyData{category, methodName, key});
    return row ? row : DUMMY_MST;
}

string GetValue(string_view category, string_view methodName, string_view key) {
    return GetMst(category, methodName, key)->Value;
}

void Clear() {
    s_enumStrings.Clear();
}

} // namespace EnumStringExt

namespace BoolStringExt {

const Ptr<BoolStringMst> DUMMY_MST = New<BoolStringMst>();

Ptr<BoolStringMst> GetMst(string_view methodName, bool flag) {
    const auto row = s_boolStrings.Find(KeyData{methodName, flag ? "1" : "0"});
    return row ? row : DUMMY_MST;
}

string GetValue(string_view methodName, bool flag) {
    return GetMst(methodName, flag)->Value;
}

void Clear() {
    s_boolStrings.Clear();
}

} // namespace BoolStringExt

string ConsumeTypeExt::ToText(CONSUME_TYPE type) {
    return ToText(ToCurrencyType(type));
}
string ConsumeTypeExt::ToShortText(CONSUME_TYPE type) {
    return ToShortText(ToCurrencyType(type));
}
string ConsumeTypeExt::ToDialogIconSpriteName(CONSUME_TYPE type) {
    return ToDialogIconSpriteName(ToCurrencyType(type));
}
string ConsumeTypeExt::ToSmallIconSpriteName(CONSUME_TYPE type) {
    return ToSmallIconSpriteName(ToCurrencyType(type));
}

} // namespace kelm
