#pragma once

// The form that every master table takes. A table is one column list:
//
//     KELM_TABLE(PositionLevel, "position_level", (u32, PositionLevel), (u32, ParamRate));
//
// That declares the row `PositionLevelMst`, whose columns are public members, and `PositionLevelTable`, which
// holds the rows and has `FindAtParamRate` and `FindAllAtParamRate` for each column. A row with accessors of
// its own is a struct that begins with `KELM_ROW`, followed by its `XxxMstListExtensions` and `XxxTable`
// aliases. A new table also needs an entry in
// master/table_list.cpp. docs/master-data.md describes the files.

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <utility>

#include "base/action.h"
#include "core/enums/param_type.h"
#include "master/csv.h"

/// A column is a u32, i32, float, string or enum, or a `List` of one of them. `KELM_ROW` declares the row's
/// constructors around it.
#define KELM_COLUMNS(fileName, ...)                                                                          \
    static constexpr ::kelm::string_view FILE_NAME = fileName;                                               \
    KELM_MEMBERS(__VA_ARGS__)                                                                                \
    /** The line of the file that the row was read from, as written; none for a row made in code. */         \
    ::kelm::optional<::kelm::string> RawLine{};                                                              \
    /** How many columns, from the first, hold a value: those that the line has cells for, all for a row     \
        made from its values, none for an empty row. A text column beyond them is absent. */                 \
    ::kelm::u32 FilledColumns = 0;                                                                           \
    /** Makes the row anew from the texts of its cells, in column order, as the table does with a line. */   \
    template <class... Cells>                                                                                \
    requires(std::is_convertible_v<const Cells&, ::kelm::string_view> && ...) void ConstructFromString(      \
        const Cells&... cells) {                                                                             \
        ::kelm::detail::ConstructFromString(*this, {::kelm::string_view(cells)...});                         \
    }                                                                                                        \
    template <class Row>                                                                                     \
    struct Finders {                                                                                         \
        KELM_FOR_EACH(KELM_DETAIL_FINDERS, __VA_ARGS__)                                                      \
    };                                                                                                       \
    template <class Row>                                                                                     \
    struct ListFinders {                                                                                     \
        KELM_FOR_EACH(KELM_DETAIL_LIST_FINDERS, __VA_ARGS__)                                                 \
    }

// clang-format off
/// The columns of a row with its two constructors: the empty row, whose texts are all absent, and the row made
/// from its values, one argument per column in column order, whose texts are all present. Values left out at
/// the end are the columns' defaults. A row made so has no `RawLine`.
#define KELM_ROW(Name, fileName, ...)                                                                        \
    Name() = default;                                                                                        \
    explicit Name(KELM_DETAIL_APPLY(KELM_DETAIL_PARAMETER, KELM_DETAIL_HEAD(__VA_ARGS__))                    \
                      KELM_FOR_EACH(KELM_DETAIL_DEFAULTED, KELM_DETAIL_TAIL(__VA_ARGS__))                    \
                          ::kelm::detail::EndOfColumns = {}) {                                               \
        KELM_FOR_EACH(KELM_DETAIL_STORE, __VA_ARGS__)                                                        \
        this->FilledColumns = 0 KELM_FOR_EACH(KELM_DETAIL_ONE, __VA_ARGS__);                                 \
    }                                                                                                        \
    KELM_COLUMNS(fileName, __VA_ARGS__)
// clang-format on

// Each parameter is followed by a comma; the defaulted tag after the last one takes it. The first column has
// no default, so that the empty row stays the one without arguments.
#define KELM_DETAIL_PARAMETER(type, name) type name##_,
#define KELM_DETAIL_DEFAULTED(type, name) type name##_ = {},
#define KELM_DETAIL_HEAD(first, ...) first
#define KELM_DETAIL_TAIL(first, ...) __VA_ARGS__
#define KELM_DETAIL_APPLY(macro, column) macro column
#define KELM_DETAIL_STORE(type, name) this->name = std::move(name##_);
#define KELM_DETAIL_ONE(type, name) +1

#define KELM_TABLE(Name, fileName, ...)                                                                      \
    struct Name##Mst {                                                                                       \
        KELM_ROW(Name##Mst, fileName, __VA_ARGS__);                                                          \
    };                                                                                                       \
    using Name##Table = ::kelm::MasterTable<Name##Mst>;                                                      \
    using Name##MstListExtensions = ::kelm::MstListExtensions<Name##Mst>

// A list column has no look-ups.
#define KELM_DETAIL_FINDERS(type, name)                                                                      \
    static Ptr<Row> FindAt##name(const ::kelm::detail::LookupKey<type>& value) requires(                     \
        !::kelm::detail::IsListColumn<type>) {                                                               \
        return ::kelm::FindAt(MasterTable<Row>::List(), &Row::name, value);                                  \
    }                                                                                                        \
    static List<Ptr<Row>> FindAllAt##name(const ::kelm::detail::LookupKey<type>& value) requires(            \
        !::kelm::detail::IsListColumn<type>) {                                                               \
        return ::kelm::FindAllAt(MasterTable<Row>::List(), &Row::name, value);                               \
    }

// The same over any list of a table's rows. `FindAt` takes `isWarning` for the callers' sake, and it changes
// nothing: a miss is never reported.
#define KELM_DETAIL_LIST_FINDERS(type, name)                                                                 \
    static Ptr<Row> FindAt##name(const ::kelm::List<Ptr<Row>>& self,                                         \
                                 const ::kelm::detail::LookupKey<type>& value,                               \
                                 bool isWarning = false) requires(!::kelm::detail::IsListColumn<type>) {     \
        return ::kelm::FindAt(self, &Row::name, value);                                                      \
    }                                                                                                        \
    static ::kelm::List<Ptr<Row>> FindAllAt##name(                                                           \
        const ::kelm::List<Ptr<Row>>& self,                                                                  \
        const ::kelm::detail::LookupKey<type>& value) requires(!::kelm::detail::IsListColumn<type>) {        \
        return ::kelm::FindAllAt(self, &Row::name, value);                                                   \
    }

namespace kelm {

template <class Row>
class MasterTable;

/// The look-ups of a table's columns over a list of its rows that the caller gives, such as part of `List`.
template <class Row>
struct MstListExtensions : Row::template ListFinders<Row> {};

// What every table does alike, written once out of line so that a file that includes a table pays nothing
// for it. master/master_manager.cpp and master/table.cpp hold them.
namespace detail {
/// Closes the parameters of a row's typed constructor; callers never give it.
struct EndOfColumns {};

template <class T>
constexpr bool IsListColumn = false;
template <class T>
constexpr bool IsListColumn<List<T>> = true;

/// What a text column's look-up is given: a text, or `std::nullopt` for a cell that the line stops before.
struct TextKey {
    TextKey(string text) : Text(std::move(text)) {}
    TextKey(const char* text) : Text(string(text)) {}
    TextKey(std::nullopt_t) {}
    optional<string> Text;
};
template <class T>
struct LookupKeyOf {
    using type = T;
};
template <>
struct LookupKeyOf<string> {
    using type = TextKey;
};
/// The look-up key of a column of type `T`: the value itself, or a `TextKey` for a text.
template <class T>
using LookupKey = typename LookupKeyOf<T>::type;

using LoadCsv = void (*)(string_view csv);
void LoadTableFromAssetBundle(string_view name, LoadCsv loadFromCsv, Action<> onLoaded);
void LoadTableFromLocal(string_view name, LoadCsv loadFromCsv, Action<> onLoaded);
/// `lineAt` gives none for a row made in code.
string TableToJson(std::span<const FieldInfo> columns, size_t count,
                   optional<string_view> (*lineAt)(size_t index));
} // namespace detail

/// What the enum cells of a table's rows may hold. A table whose cells name their members alone says so by
/// specialising this beside its row.
template <class Row>
constexpr MasterCsv::EnumCells EnumCellsOf = MasterCsv::EnumCells::NameOrNumber;

namespace detail {
/// Replaces `row` by one read from `cells`, keeping the line that they make as its `RawLine`. The columns
/// after the last cell are absent, as they are after the last cell of a line.
template <class Row>
void ConstructFromString(Row& row, std::initializer_list<string_view> cells) {
    row = Row{};
    const std::span<const FieldInfo> columns = TypeOf<Row>().fields();
    MasterCsv::ReadCells({cells.begin(), cells.size()}, columns, &row, EnumCellsOf<Row>);
    row.FilledColumns = static_cast<u32>(std::min(cells.size(), columns.size()));
    string& line = row.RawLine.emplace();
    for (const string_view& cell : cells) {
        if (&cell != cells.begin()) line += ',';
        line += cell;
    }
}
} // namespace detail

/// The first row whose column has this value; empty when none has. Callers that expect a row say so with
/// `isWarning`, which changes nothing: a missing row is theirs to handle.
template <class Row, class T>
Ptr<Row> FindAt(const List<Ptr<Row>>& rows, T Row::*column, const std::type_identity_t<T>& value,
                bool isWarning = false) {
    for (const Ptr<Row>& row : rows)
        if ((*row).*column == value) return row;
    return {};
}

template <class Row, class T>
List<Ptr<Row>> FindAllAt(const List<Ptr<Row>>& rows, T Row::*column, const std::type_identity_t<T>& value) {
    List<Ptr<Row>> found;
    for (const Ptr<Row>& row : rows)
        if ((*row).*column == value) found.push_back(row);
    return found;
}

namespace detail {
/// Where the column stands among the row's cells.
template <class Row>
size_t ColumnIndex(string Row::*column) {
    const Row probe{};
    const auto offset = static_cast<size_t>(reinterpret_cast<const char*>(&(probe.*column)) -
                                            reinterpret_cast<const char*>(&probe));
    const std::span<const FieldInfo> columns = TypeOf<Row>().fields();
    return static_cast<size_t>(std::ranges::find(columns, offset, &FieldInfo::offset) - columns.begin());
}
/// Whether the row holds a value in the column at `index`: a line that stops before its cell leaves it
/// absent.
template <class Row>
bool HasValue(const Row& row, size_t index) {
    return index < row.FilledColumns;
}
} // namespace detail

/// A text cell that the line lacks is absent, which equals no text, not even the empty one: only a cell
/// written empty matches "".
template <class Row>
Ptr<Row> FindAt(const List<Ptr<Row>>& rows, string Row::*column, const string& value,
                bool isWarning = false) {
    const size_t index = value.empty() ? detail::ColumnIndex(column) : 0;
    for (const Ptr<Row>& row : rows)
        if ((*row).*column == value && (!value.empty() || detail::HasValue(*row, index))) return row;
    return {};
}

template <class Row>
List<Ptr<Row>> FindAllAt(const List<Ptr<Row>>& rows, string Row::*column, const string& value) {
    const size_t index = value.empty() ? detail::ColumnIndex(column) : 0;
    List<Ptr<Row>> found;
    for (const Ptr<Row>& row : rows)
        if ((*row).*column == value && (!value.empty() || detail::HasValue(*row, index)))
            found.push_back(row);
    return found;
}

/// The look-up of an absent text: the first row that holds no value in the column.
template <class Row>
Ptr<Row> FindAt(const List<Ptr<Row>>& rows, string Row::*column, std::nullopt_t, bool isWarning = false) {
    const size_t index = detail::ColumnIndex(column);
    for (const Ptr<Row>& row : rows)
        if (!detail::HasValue(*row, index)) return row;
    return {};
}

template <class Row>
List<Ptr<Row>> FindAllAt(const List<Ptr<Row>>& rows, string Row::*column, std::nullopt_t) {
    const size_t index = detail::ColumnIndex(column);
    List<Ptr<Row>> found;
    for (const Ptr<Row>& row : rows)
        if (!detail::HasValue(*row, index)) found.push_back(row);
    return found;
}

template <class Row>
Ptr<Row> FindAt(const List<Ptr<Row>>& rows, string Row::*column, const detail::TextKey& key,
                bool isWarning = false) {
    return key.Text ? FindAt(rows, column, *key.Text) : FindAt(rows, column, std::nullopt);
}

template <class Row>
List<Ptr<Row>> FindAllAt(const List<Ptr<Row>>& rows, string Row::*column, const detail::TextKey& key) {
    return key.Text ? FindAllAt(rows, column, *key.Text) : FindAllAt(rows, column, std::nullopt);
}

/// Picks one of three columns by parameter.
template <class T>
constexpr T SelectParam(PARAM_TYPE type, T vocal, T dance, T style, T otherwise = {}) {
    switch (type) {
    case PARAM_TYPE::VOCAL: return vocal;
    case PARAM_TYPE::DANCE: return dance;
    case PARAM_TYPE::STYLE: return style;
    default: return otherwise;
    }
}

/// The rows of one table, in file order. It is empty until it is loaded, and a miss is never reported.
/// Rows are shared and must not be changed.
template <class Row>
class MasterTable : public Row::template Finders<Row> {
public:
    using Rows = kelm::List<Ptr<Row>>;
    using Ids = kelm::List<u32>;

    static const Rows& List() { return s_rows; }

    /// Fills the table from "MasterData/NAME.csv" of the content bundles, then calls `onLoaded`. When the
    /// file cannot be had, the player is told, `onLoaded` is never called and the rows stay.
    static void LoadFromAssetBundle(Action<> onLoaded = {}) {
        detail::LoadTableFromAssetBundle(Row::FILE_NAME, &MasterTable::LoadFromCsv, std::move(onLoaded));
    }

    /// Fills the table from the copy that ships with the application before it returns; a missing copy
    /// gives an empty table.
    static void LoadFromLocal(Action<> onLoaded = {}) {
        detail::LoadTableFromLocal(Row::FILE_NAME, &MasterTable::LoadFromCsv, std::move(onLoaded));
    }

    /// Every row's cells as they were written, as an indented JSON object, a line feed between two; empty for
    /// an empty table. For people.
    static string ToJson() { return detail::TableToJson(TypeOf<Row>().fields(), s_rows.size(), &LineAt); }

    /// Replaces all rows. Rows that were handed out before keep their values.
    static void LoadFromCsv(string_view csv) {
        const auto block = New<std::vector<Row>>();
        // The block never grows beyond what is reserved, so the rows stay where they are. Each is zeroed just
        // before it is read, while it is in the cache.
        const size_t count = MasterCsv::RowCount(csv);
        block->reserve(count);
        const std::span<const FieldInfo> columns = TypeOf<Row>().fields();
        Rows rows;
        rows.reserve(count);
        MasterCsv::ForEachLine(csv, [&](string_view line) {
            Row& row = block->emplace_back();
            row.FilledColumns = static_cast<u32>(MasterCsv::ReadRow(line, columns, &row, EnumCellsOf<Row>));
            row.RawLine.emplace(line);
            rows.emplace_back(block, &row);
        });
        s_rows = std::move(rows);
        ++s_loadCount;
    }

    /// Empty when the table is.
    static Ptr<Row> First() { return s_rows.empty() ? nullptr : s_rows[0]; }

    /// The first match, or else the table's first row.
    template <class T>
    static Ptr<Row> FindOrFirst(T Row::*column, const std::type_identity_t<T>& value) {
        const Ptr<Row> row = FindAt(s_rows, column, value);
        return row ? row : First();
    }

    /// The first match, or else a row of defaults.
    template <class T>
    static Ptr<Row> FindOrEmpty(T Row::*column, const std::type_identity_t<T>& value) {
        const Ptr<Row> row = FindAt(s_rows, column, value);
        return row ? row : New<Row>();
    }

    /// The first match of each id, leaving out ids that have none.
    static Rows FindEach(u32 Row::*column, const Ids& ids) {
        Rows found;
        for (u32 id : ids)
            if (const Ptr<Row> row = FindAt(s_rows, column, id)) found.push_back(row);
        return found;
    }

    /// `match` takes a `const Row&`.
    template <class Match>
    static Ptr<Row> FindIf(Match match) {
        for (const Ptr<Row>& row : s_rows)
            if (match(*row)) return row;
        return {};
    }

    template <class Match>
    static Rows FindAllIf(Match match) {
        Rows found;
        for (const Ptr<Row>& row : s_rows)
            if (match(*row)) found.push_back(row);
        return found;
    }

protected:
    /// Drops what `Kept` and `Derived` keep, so that it is made again on next use. The rows stay. A table
    /// that keeps values offers it with `using MasterTable::Clear`.
    static void Clear() {
        ++s_clearCount;
        ++s_loadCount;
    }

    /// What the lambda `make` computes from the rows, kept until `Clear`. A later load leaves it as it is,
    /// made of the earlier rows: the game clears the tables before it loads them again.
    template <class Make>
    static const auto& Kept(Make make) {
        return Remembered(make, s_clearCount);
    }

    /// What the lambda `make` computes from the rows as they are now (an index, say), made again after each
    /// load and after `Clear`.
    template <class Make>
    static const auto& Derived(Make make) {
        return Remembered(make, s_loadCount);
    }

private:
    static optional<string_view> LineAt(size_t index) { return s_rows[index]->RawLine; }

    /// One value for each lambda, made again whenever `count` has moved on since it was made.
    template <class Make>
    static const auto& Remembered(Make make, const u32& count) {
        static decltype(make()) value = make();
        static u32 madeAt = count;
        if (std::exchange(madeAt, count) != count) value = make();
        return value;
    }

    static inline Rows s_rows;
    static inline u32 s_loadCount = 0;
    static inline u32 s_clearCount = 0;
};

namespace detail {
/// Drops what the table keeps, whether or not it offers `Clear`: for the master manager, which refills every
/// table at once.
template <class Row>
void ClearKept() {
    struct Opened : MasterTable<Row> {
        using MasterTable<Row>::Clear;
    };
    Opened::Clear();
}
} // namespace detail

/// The row of `id` kept in `kept`, or else the one `find` gives, which is then kept for the rest of the run,
/// even across a reload of its table. A miss gives `dummy` and keeps nothing, so the next look-up asks again.
template <class Map, class Find>
typename Map::mapped_type FindKept(Map& kept, const typename Map::key_type& id,
                                   const typename Map::mapped_type& dummy, Find find) {
    if (const auto found = kept.find(id); found != kept.end()) return found->second;
    typename Map::mapped_type row = find(id);
    if (!row) return dummy;
    kept.emplace(id, row);
    return row;
}

} // namespace kelm
