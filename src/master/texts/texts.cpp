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

size_t HashOf(string_view text) {
    return std::hash<string_view>{}(text);
}

namespace enum_strings {

/// The enum's name, the accessor's name and the member's name, with a hash made once: each name's hash folded
/// in by `hash * 33 ^ next`. Two keys are equal when all three names are.
struct KeyData {
    string category;
    string methodName;
    string key;
    size_t hash;

    KeyData(string_view category_, string_view methodName_, string_view key_)
        : category(category_), methodName(methodName_), key(key_),
          hash((HashOf(category_) * 33 ^ HashOf(methodName_)) * 33 ^ HashOf(key_)) {}
    bool operator==(const KeyData& other) const = default;
    bool Matches(const EnumStringMst& row) const {
        return row.Category() == category && row.Key() == key && row.Methodname() == methodName;
    }
};

} // namespace enum_strings

namespace bool_strings {

/// The flag and the accessor's name; the hash is the flag's (1 or 0) times 33, folded with the name's.
struct KeyData {
    bool flag;
    string methodName;
    size_t hash;

    KeyData(bool flag_, string_view methodName_)
        : flag(flag_), methodName(methodName_), hash(size_t(flag_) * 33 ^ HashOf(methodName_)) {}
    bool operator==(const KeyData& other) const = default;
    bool Matches(const BoolStringMst& row) const {
        return row.Flag() == (flag ? 1u : 0u) && row.Methodname() == methodName;
    }
};

} // namespace bool_strings

struct KeyHash {
    size_t operator()(const auto& key) const { return key.hash; }
};

/// The row found for each key, from the first look-up that finds one until `Clear`. A reload leaves the rows
/// kept as they were; a miss is not kept, so the next look-up asks the table as it is then.
template <class Key, class Row>
class FoundRows {
public:
    /// The first row in file order that the key matches.
    Ptr<Row> Find(const Key& key) {
        if (const auto kept = m_rows.find(key); kept != m_rows.end()) return kept->second;
        Ptr<Row> row = MasterTable<Row>::FindIf([&](const Row& r) { return key.Matches(r); });
        if (row) m_rows.emplace(key, row);
        return row;
    }

    void Clear() { m_rows.clear(); }

private:
    std::unordered_map<Key, Ptr<Row>, KeyHash> m_rows;
};

FoundRows<enum_strings::KeyData, EnumStringMst> s_enumStrings;
FoundRows<bool_strings::KeyData, BoolStringMst> s_boolStrings;

/// Whether a row's category and key, joined by an underscore, spell the name.
bool IsNamed(string_view category, string_view key, string_view name) {
    return name.size() == category.size() + 1 + key.size() && name.starts_with(category) &&
           name[category.size()] == '_' && name.ends_with(key);
}

/// The first row in file order whose category and key spell the id's key text; empty when there is none.
template <class Row, class Id>
Ptr<Row> FindById(Id id) {
    const string name = TextKeyOf(id);
    return MasterTable<Row>::FindIf([&](const Row& r) { return IsNamed(r.Category(), r.Key(), name); });
}

/// The row found for each id, from the first look-up that finds one until `Clear`. Misses are not kept, so a
/// look-up before the table is loaded finds the row once it is; a reload leaves the rows kept as they were.
template <class Id, class Row>
class RowCache {
public:
    Ptr<Row> Find(Id id) {
        if (const auto kept = m_rows.find(id); kept != m_rows.end()) return kept->second;
        Ptr<Row> row = FindById<Row>(id);
        if (row) m_rows.emplace(id, row);
        return row;
    }

    void Clear() { m_rows.clear(); }

private:
    std::unordered_map<Id, Ptr<Row>, EnumComparer<Id>, EnumComparer<Id>> m_rows;
};

/// As `RowCache`, for the tables whose rows give one text: what is kept is the text itself.
template <class Id, class Row>
class TextCache {
public:
    /// The value of the id's row; empty when there is none.
    string Find(Id id) {
        if (const auto kept = m_texts.find(id); kept != m_texts.end()) return kept->second;
        const Ptr<Row> row = FindById<Row>(id);
        if (!row) return "";
        m_texts.emplace(id, row->Value());
        return row->Value();
    }

    void Clear() { m_texts.clear(); }

private:
    std::unordered_map<Id, string, EnumComparer<Id>, EnumComparer<Id>> m_texts;
};

TextCache<SYSTEM_TEXT_ID, SystemTextMst> s_systemTexts;
TextCache<LOCAL_SYSTEM_TEXT_ID, LocalSystemTextMst> s_localSystemTexts;
RowCache<DIALOG_TEXT_ID, DialogTextMst> s_dialogTexts;
// Kept for the whole run: the guide's messages are read once, with the first tables.
RowCache<TUTORIAL_TEXT_ID, TutorialTextMst> s_tutorialTexts;

} // namespace

namespace SystemTextIdExt {

string ToText(SYSTEM_TEXT_ID id) {
    return s_systemTexts.Find(id);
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
    return s_localSystemTexts.Find(id);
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
    blank->m_positionType = TUTORIAL_MESSAGE_POSITION_TYPE::NONE;
    blank->m_faceType = TUTORIAL_MESSAGE_FACE_TYPE::NORMAL;
    return blank;
}();

Ptr<TutorialTextMst> GetMst(TUTORIAL_TEXT_ID id) {
    const Ptr<TutorialTextMst> row = s_tutorialTexts.Find(id);
    return row ? row : DUMMY_MST;
}

string ToText(TUTORIAL_TEXT_ID id) {
    return GetMst(id)->Value();
}

void Clear() {
    s_tutorialTexts.Clear();
}

} // namespace TutorialTextIdExt

bool TipsMst::IsTextOnly() const {
    return IsNullOrWhiteSpace(ImageFilename());
}

namespace EnumStringExt {

const Ptr<EnumStringMst> DUMMY_MST = New<EnumStringMst>();

Ptr<EnumStringMst> GetMst(string_view category, string_view methodName, string_view key) {
    const auto row = s_enumStrings.Find(enum_strings::KeyData{category, methodName, key});
    return row ? row : DUMMY_MST;
}

string GetValue(string_view category, string_view methodName, string_view key) {
    return GetMst(category, methodName, key)->Value();
}

void Clear() {
    s_enumStrings.Clear();
}

} // namespace EnumStringExt

namespace BoolStringExt {

const Ptr<BoolStringMst> DUMMY_MST = New<BoolStringMst>();

Ptr<BoolStringMst> GetMst(string_view methodName, bool flag) {
    const auto row = s_boolStrings.Find(bool_strings::KeyData{flag, methodName});
    return row ? row : DUMMY_MST;
}

string GetValue(string_view methodName, bool flag) {
    return GetMst(methodName, flag)->Value();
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
