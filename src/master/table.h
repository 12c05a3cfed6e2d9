#pragma once

// The form that every master table takes. A table is one column list:
//
//     KELM_TABLE(PositionLevel, "position_level", (u32, PositionLevel, positionLevel), (u32, ParamRate,
//     paramRate));
//
// That declares the row `PositionLevelMst`, whose columns are read by their getters (`ParamRate()`), and
// `PositionLevelTable`, which holds the rows and has `FindAtParamRate` and `FindAllAtParamRate` for each
// column. A row with accessors of
// its own is a struct that begins with `KELM_ROW`, followed by its `XxxMstListExtensions` and `XxxTable`
// aliases. A new table also needs an entry in
// master/table_list.cpp. docs/master-data.md describes the files.

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/action.h"
#include "core/enums/param_type.h"
#include "master/column.h"
#include "master/csv.h"

/// A column is a u32, i32, float, string or enum, or a `List` of one of them: `(u32, MaxStamina, maxStamina)`
/// is the column max_stamina. It gives the row the cell's raw text `_maxStamina`, as the line has it, the
/// value's cache `m_maxStamina`, empty until the first read, and the getter `MaxStamina()`, which converts
/// the raw text on its first read. `KELM_ROW` declares the row's constructors around them.
#define KELM_COLUMNS(Name, fileName, ...)                                                                    \
    static constexpr ::kelm::string_view FILE_NAME = fileName;                                               \
    KELM_FOR_EACH(KELM_DETAIL_COLUMN, __VA_ARGS__)                                                           \
    /** The text that the raw cells are parts of: the file's, shared by the rows of one load, or the row's   \
        own line. None for a row made from its values or empty. */                                           \
    ::kelm::Ptr<const ::kelm::string> m_rawSource;                                                           \
    /** The columns in file order. */                                                                        \
    static std::span<const ::kelm::MasterColumn> Columns() {                                                 \
        static const ::kelm::MasterColumn columns[] = {KELM_FOR_EACH(KELM_DETAIL_COLUMN_INFO, __VA_ARGS__)}; \
        return columns;                                                                                      \
    }                                                                                                        \
    /** The raw cells in column order, for the loader. */                                                    \
    static std::span<::kelm::string_view Name::*const> RawCells() {                                          \
        static constexpr ::kelm::string_view Name::*cells[] = {                                              \
            KELM_FOR_EACH(KELM_DETAIL_RAW_CELL, __VA_ARGS__)};                                               \
        return cells;                                                                                        \
    }                                                                                                        \
    /** The raw cells as an indented JSON object under their field names, an absent one as null. For         \
        people. */                                                                                           \
    ::kelm::string ToJson() const {                                                                          \
        return ::kelm::detail::RowToJson(Columns(),                                                          \
                                         [this](size_t column) { return this->*RawCells()[column]; });       \
    }                                                                                                        \
    /** Makes the row anew from the texts of its cells, in column order, as the table does with a line.      \
        Nothing is converted until it is read. */                                                            \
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

#define KELM_DETAIL_COLUMN(type, Name, lower)                                                                \
    ::kelm::string_view _##lower{};                                                                          \
    mutable ::kelm::detail::ColumnCache<type> m_##lower{};                                                   \
    ::kelm::detail::ColumnResult<type> Name() const {                                                        \
        return ::kelm::detail::ReadColumn<type>(_##lower, m_##lower);                                        \
    }
#define KELM_DETAIL_COLUMN_INFO(type, Name, lower) {#Name, "_" #lower, &::kelm::TypeOf<type>()},
#define KELM_DETAIL_RAW_CELL(type, Name, lower) &MstSelf::_##lower,

// clang-format off
/// The columns of a row with its two constructors: the empty row, whose cells are all absent, and the row made
/// from its values, one argument per column in column order, which fills the caches and leaves the raw cells
/// absent. Values left out at the end are the columns' defaults.
#define KELM_ROW(Name, fileName, ...)                                                                        \
    using MstSelf = Name;                                                                                    \
    Name() = default;                                                                                        \
    explicit Name(KELM_DETAIL_APPLY(KELM_DETAIL_PARAMETER, KELM_DETAIL_HEAD(__VA_ARGS__))                    \
                      KELM_FOR_EACH(KELM_DETAIL_DEFAULTED, KELM_DETAIL_TAIL(__VA_ARGS__))                    \
                          ::kelm::detail::EndOfColumns = {}) {                                               \
        KELM_FOR_EACH(KELM_DETAIL_STORE, __VA_ARGS__)                                                        \
    }                                                                                                        \
    KELM_COLUMNS(Name, fileName, __VA_ARGS__)
// clang-format on

// Each parameter is followed by a comma; the defaulted tag after the last one takes it. The first column has
// no default, so that the empty row stays the one without arguments.
#define KELM_DETAIL_PARAMETER(type, Name, lower) type lower##_,
#define KELM_DETAIL_DEFAULTED(type, Name, lower) type lower##_ = {},
#define KELM_DETAIL_HEAD(first, ...) first
#define KELM_DETAIL_TAIL(first, ...) __VA_ARGS__
#define KELM_DETAIL_APPLY(macro, column) macro column
#define KELM_DETAIL_STORE(type, Name, lower) this->m_##lower.emplace(std::move(lower##_));

#define KELM_TABLE(Name, fileName, ...)                                                                      \
    struct Name##Mst {                                                                                       \
        KELM_ROW(Name##Mst, fileName, __VA_ARGS__);                                                          \
    };                                                                                                       \
    using Name##Table = ::kelm::MasterTable<Name##Mst>;                                                      \
    using Name##MstListExtensions = ::kelm::MstListExtensions<Name##Mst>

// A list column has no look-ups.
#define KELM_DETAIL_FINDERS(type, name, lower)                                                               \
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
#define KELM_DETAIL_LIST_FINDERS(type, name, lower)                                                          \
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

/// A number or enum column's getter gives its value, a text or list column's a reference to its cache.
template <class T>
using ColumnResult = std::conditional_t<std::is_same_v<T, string> || IsListColumn<T>, const T&, T>;
/// Empty until the first read; a text cell that the line lacks is never cached.
template <class T>
using ColumnCache = optional<T>;

/// The text of a cell that the line lacks: empty, and told from a cell written empty by its address.
const string& NoText();
inline bool IsNoText(const string& text) {
    return &text == &NoText();
}

/// A raw cell that the line stops before has no data.
inline bool IsAbsent(string_view raw) {
    return raw.data() == nullptr;
}

/// Converts `raw` into `cache` on the first read, a cell that does not convert into the kind's default.
template <class T>
ColumnResult<T> ReadColumn(string_view raw, ColumnCache<T>& cache) {
    if (cache) return *cache;
    if constexpr (std::is_same_v<T, string>)
        if (IsAbsent(raw)) return NoText();
    T& value = cache.emplace();
    MasterCsv::ReadCell(raw, TypeOf<T>(), &value);
    return value;
}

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
/// `rawAt` gives the raw cell of a column; absent ones have no data.
string RowToJson(std::span<const MasterColumn> columns,
                 const std::function<string_view(size_t column)>& rawAt);

/// Memory for the rows of one load. A large block is asked for in huge pages where the system has them: the
/// load writes every page of it at once, and taking those in one small page at a time cost half the load.
void* AllocateRows(size_t bytes);
void FreeRows(void* rows);

template <class Row>
struct RowAllocator {
    using value_type = Row;
    RowAllocator() = default;
    template <class Other>
    RowAllocator(const RowAllocator<Other>&) {}
    Row* allocate(size_t count) { return static_cast<Row*>(AllocateRows(count * sizeof(Row))); }
    void deallocate(Row* rows, size_t) { FreeRows(rows); }
    friend bool operator==(const RowAllocator&, const RowAllocator&) = default;
};

/// Points the row's raw cells at `cells`, in column order, beyond whose last one the cells are absent. Cells
/// beyond the last column are ignored.
template <class Row>
void SetRawCells(Row& row, std::span<const string_view> cells) {
    const auto fields = Row::RawCells();
    for (size_t index = 0; index < std::min(cells.size(), fields.size()); ++index)
        row.*fields[index] = cells[index];
}

/// Cuts `line` at its commas into the row's raw cells, keeping empty ones.
template <class Row>
void SetRawCells(Row& row, string_view line) {
    // Cells are short, and on them a plain loop beats a call to `memchr`.
    const char* at = line.data();
    const char* const end = at + line.size();
    for (string_view Row::*field : Row::RawCells()) {
        const char* stop = at;
        while (stop != end && *stop != ',') ++stop;
        row.*field = string_view(at, stop);
        if (stop == end) return;
        at = stop + 1;
    }
}

/// Stores `cells` as the row's raw cells, in column order, in a line of the row's own; a column beyond the
/// last cell given is absent. The caches are left as they are: a getter read before keeps its value.
template <class Row>
void ConstructFromString(Row& row, std::initializer_list<string_view> cells) {
    auto line = New<string>();
    std::vector<size_t> starts;
    for (const string_view& cell : cells) {
        if (&cell != cells.begin()) *line += ',';
        starts.push_back(line->size());
        *line += cell;
    }
    // A cell given as absent (a view of nothing) stays absent.
    std::vector<string_view> views(Row::RawCells().size());
    for (size_t index = 0; index < std::min(starts.size(), views.size()); ++index)
        if (!detail::IsAbsent(cells.begin()[index]))
            views[index] = string_view(*line).substr(starts[index], cells.begin()[index].size());
    SetRawCells(row, views);
    row.m_rawSource = std::move(line);
}

template <class Getter>
struct GetterOf;
template <class Row, class R>
struct GetterOf<R (Row::*)() const> {
    using Value = std::remove_cvref_t<R>;
};
/// What a getter gives, without reference.
template <class Getter>
using ValueOf = typename GetterOf<Getter>::Value;
} // namespace detail

/// The first row whose getter gives this value; empty when none has. Callers that expect a row say so with
/// `isWarning`, which changes nothing: a missing row is theirs to handle.
template <class Row, class R>
requires(!std::is_same_v<std::remove_cvref_t<R>, string>) Ptr<Row> FindAt(
    const List<Ptr<Row>>& rows, R (Row::*column)() const,
    const std::type_identity_t<std::remove_cvref_t<R>>& value, bool isWarning = false) {
    for (const Ptr<Row>& row : rows)
        if (((*row).*column)() == value) return row;
    return {};
}

template <class Row, class R>
requires(!std::is_same_v<std::remove_cvref_t<R>, string>) List<Ptr<Row>> FindAllAt(
    const List<Ptr<Row>>& rows, R (Row::*column)() const,
    const std::type_identity_t<std::remove_cvref_t<R>>& value) {
    List<Ptr<Row>> found;
    for (const Ptr<Row>& row : rows)
        if (((*row).*column)() == value) found.push_back(row);
    return found;
}

/// A text cell that the line lacks is absent, which equals no text, not even the empty one: only a cell
/// written empty matches "".
template <class Row>
Ptr<Row> FindAt(const List<Ptr<Row>>& rows, const string& (Row::*column)() const, const string& value,
                bool isWarning = false) {
    for (const Ptr<Row>& row : rows)
        if (const string& text = ((*row).*column)(); text == value && !detail::IsNoText(text)) return row;
    return {};
}

template <class Row>
List<Ptr<Row>> FindAllAt(const List<Ptr<Row>>& rows, const string& (Row::*column)() const,
                         const string& value) {
    List<Ptr<Row>> found;
    for (const Ptr<Row>& row : rows)
        if (const string& text = ((*row).*column)(); text == value && !detail::IsNoText(text))
            found.push_back(row);
    return found;
}

/// The look-up of an absent text: the first row that holds no value in the column.
template <class Row>
Ptr<Row> FindAt(const List<Ptr<Row>>& rows, const string& (Row::*column)() const, std::nullopt_t,
                bool isWarning = false) {
    for (const Ptr<Row>& row : rows)
        if (detail::IsNoText(((*row).*column)())) return row;
    return {};
}

template <class Row>
List<Ptr<Row>> FindAllAt(const List<Ptr<Row>>& rows, const string& (Row::*column)() const, std::nullopt_t) {
    List<Ptr<Row>> found;
    for (const Ptr<Row>& row : rows)
        if (detail::IsNoText(((*row).*column)())) found.push_back(row);
    return found;
}

template <class Row>
Ptr<Row> FindAt(const List<Ptr<Row>>& rows, const string& (Row::*column)() const, const detail::TextKey& key,
                bool isWarning = false) {
    return key.Text ? FindAt(rows, column, *key.Text) : FindAt(rows, column, std::nullopt);
}

template <class Row>
List<Ptr<Row>> FindAllAt(const List<Ptr<Row>>& rows, const string& (Row::*column)() const,
                         const detail::TextKey& key) {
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

    static const Rows& List() { return m_list; }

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
    static string ToJson() {
        string json;
        for (const Ptr<Row>& row : m_list) {
            if (!json.empty()) json += '\n';
            json += row->ToJson();
        }
        return json;
    }

    /// Replaces all rows. Rows that were handed out before keep their values. Each line is cut into its raw
    /// cells, which share one copy of the text; nothing is converted until it is read.
    static void LoadFromCsv(string_view csv) {
        const auto text = New<const string>(csv);
        const auto block = New<std::vector<Row, detail::RowAllocator<Row>>>();
        // The block never grows beyond what is reserved, so the rows stay where they are.
        const size_t count = MasterCsv::RowCount(*text);
        block->reserve(count);
        Rows rows;
        rows.reserve(count);
        MasterCsv::ForEachLine(*text, [&](string_view line) {
            Row& row = block->emplace_back();
            detail::SetRawCells(row, line);
            row.m_rawSource = text;
            rows.emplace_back(block, &row);
        });
        m_list = std::move(rows);
        ++s_loadCount;
    }

    /// Empty when the table is.
    static Ptr<Row> First() { return m_list.empty() ? nullptr : m_list[0]; }

    /// The first match, or else the table's first row.
    template <class Getter>
    static Ptr<Row> FindOrFirst(Getter column, const detail::ValueOf<Getter>& value) {
        const Ptr<Row> row = FindAt(m_list, column, value);
        return row ? row : First();
    }

    /// The first match, or else a row of defaults.
    template <class Getter>
    static Ptr<Row> FindOrEmpty(Getter column, const detail::ValueOf<Getter>& value) {
        const Ptr<Row> row = FindAt(m_list, column, value);
        return row ? row : New<Row>();
    }

    /// The first match of each id, leaving out ids that have none.
    static Rows FindEach(u32 (Row::*column)() const, const Ids& ids) {
        Rows found;
        for (u32 id : ids)
            if (const Ptr<Row> row = FindAt(m_list, column, id)) found.push_back(row);
        return found;
    }

    /// `match` takes a `const Row&`.
    template <class Match>
    static Ptr<Row> FindIf(Match match) {
        for (const Ptr<Row>& row : m_list)
            if (match(*row)) return row;
        return {};
    }

    template <class Match>
    static Rows FindAllIf(Match match) {
        Rows found;
        for (const Ptr<Row>& row : m_list)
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
    /// One value for each lambda, made again whenever `count` has moved on since it was made.
    template <class Make>
    static const auto& Remembered(Make make, const u32& count) {
        static decltype(make()) value = make();
        static u32 madeAt = count;
        if (std::exchange(madeAt, count) != count) value = make();
        return value;
    }

    static inline Rows m_list;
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
