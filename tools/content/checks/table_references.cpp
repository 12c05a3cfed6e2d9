// Checks that what the master tables name has been built: cues, sprites and assets.

#include "base/type_info.h"
#include "build.h"
#include "core/strings.h"
#include "master/master_manager.h"
#include "platform/assets/assets.h"
#include "platform/audio/sound_bank.h"

namespace kelm::content {
namespace {

/// Columns whose art is still to be made, one "table.Column" a line. Their gaps are not faults.
const string UNBUILT_KEY = "unbuilt.txt";

/// Columns that name assets by a part of the key. Any other column whose name ends in "Path" holds a whole
/// key, and one that ends in "SpriteName", or is a "CardIconId", names a sprite.
const std::multimap<string_view, string_view> KEY_FORMATS{
    {"card.CardImageId", "Textures/Card/awake_card_{0}.png"},
    {"card.CardImageId", "Textures/Card/awake_card_{0}_rimless.png"},
    {"card.CardImageId", "Textures/Card/card_{0}.png"},
    {"card.CardImageId", "Textures/Card/card_{0}_rimless.png"},
    {"chara.CharaId", "Rig2D/Campus/sp_chara_{0:0>4}/sp_chara_{0:0>4}.xml"},
    {"chara.CharaId", "Rig2D/Lesson/chara_{0:0>4}/sp_chara_{0:0>4}.xml"},
    {"chara.CharaImageId", "Preload/Texture/Character/{0:0>4}.png"},
    {"chara.CharaImageId", "Textures/Character/LiveFace/live_base_idolface_{0:0>3}_normal.png"},
    {"chara.CharaImageId", "Textures/Character/Portrait/{0:0>4}.png"},
    {"chara_clothes.FileName", "Textures/Character/Adventure/{0}.png"},
    {"gacha.BannerSpriteNameL", "Textures/Banner/Gacha/L/{0}.png"},
    {"gacha.BannerSpriteNameM", "Textures/Banner/Gacha/M/{0}.png"},
    {"music.JacketFilename", "Textures/MusicJacket/L/{0}.png"},
    {"music.JacketFilename", "Textures/MusicJacket/M/{0}.png"},
    {"one_picture.FilePath", "Textures/{0}"},
    {"rival_chara.CardImageId", "Textures/Card/card_{0}.png"},
    {"stage.SpriteName", "Textures/StageCapture/{0}.png"},
    {"tips.ImageFilename", "Textures/Tips/{0}.png"},
    {"topic.ImageFilename", "Textures/Topic/{0}.png"},
};

/// Columns that name sprites by a part of the name: a unit's emblem in its three sizes.
const std::multimap<string_view, string_view> SPRITE_FORMATS{
    {"unit.UnitId", "unitemblem_{0:0>3}"},
    {"unit.UnitId", "unitemblem_l_{0:0>3}"},
    {"unit.UnitId", "unitemblem_m_{0:0>3}"},
};

struct Row {
    std::span<const MasterColumn> columns;
    List<string> cells;

    /// Empty for a column that the table lacks, and for "NONE".
    string Cell(string_view column) const {
        const size_t index =
            size_t(std::ranges::find(columns, column, &MasterColumn::name) - columns.begin());
        return index < std::min(columns.size(), cells.size()) && cells[index] != "NONE" ? cells[index] : "";
    }
};

class ReferenceChecker {
public:
    explicit ReferenceChecker(Build& build) : m_build(build) {
        for (const string& line : Split(build.ReadSource(UNBUILT_KEY), '\n')) m_unbuilt.insert(line);
        for (const auto& [key, hash] : build.Files()) {
            const std::filesystem::path path = build.FilesFolder() + "/" + key;
            if (key.ends_with(".acb")) m_banks[path.stem()] = New<SoundBank>(path, "");
            if ((key.starts_with("Atlas/") || key.starts_with("Theme/captions")) && key.ends_with(".xml"))
                m_spriteLists += AsText(Assets::Read(key));
        }
    }

    void Check(const MasterTableInfo& table) {
        const Bytes csv = Assets::Read(table.Key());
        int number = 0;
        for (const string& line : Split(AsText(csv), '\n')) {
            const Row row{table.columns(), Split(line, ',')};
            ++number;
            for (const MasterColumn& column : row.columns) {
                const string name = fmt::format("{}.{}", table.name, column.name);
                if (row.Cell(column.name).empty() || m_unbuilt.contains(name)) continue;
                if (const string missing = FindMissing(row, column.name, name); !missing.empty())
                    m_build.Problem(fmt::format("master/{}.csv:{}: {}: there is no {}", table.name, number,
                                                column.name, missing));
            }
        }
    }

private:
    string FindMissing(const Row& row, string_view column, string_view fullName) const {
        const string value = row.Cell(column);
        if (KEY_FORMATS.contains(fullName)) {
            for (auto [it, end] = KEY_FORMATS.equal_range(fullName); it != end; ++it)
                if (const string missing = MissingAsset(fmt::format(fmt::runtime(it->second), value));
                    !missing.empty())
                    return missing;
            return {};
        }
        for (auto [it, end] = SPRITE_FORMATS.equal_range(fullName); it != end; ++it)
            if (const string missing = MissingSprite(fmt::format(fmt::runtime(it->second), value));
                !missing.empty())
                return missing;
        if (column.ends_with("Path")) return MissingAsset(value);
        if (column.ends_with("SpriteName") || column == "CardIconId") return MissingSprite(value);
        if (column.starts_with("CueSheet")) return m_banks.contains(SheetOf(row)) ? "" : "cue sheet " + value;
        if (column == "CueName" || column.ends_with("Cue")) {
            const auto bank = m_banks.find(SheetOf(row));
            return bank != m_banks.end() && bank->second->Find(value)
                       ? ""
                       : fmt::format("cue {} in {}", value, SheetOf(row));
        }
        return {};
    }

    string MissingSprite(const string& name) const {
        const bool isCaption = Contains(m_spriteLists, ' ' + name + " = ");
        return isCaption || Contains(m_spriteLists, '"' + name + '"') ? "" : "sprite " + name;
    }

    string MissingAsset(const string& key) const {
        return m_build.Files().contains(key.substr(0, key.find('#'))) ? "" : "asset " + key;
    }

    /// A row without a sheet speaks from its character's. One score makes the sheets of all characters, so
    /// the first stands for a row that is about any.
    static string SheetOf(const Row& row) {
        const string sheet =
            DefaultIfEmpty(row.Cell("CueSheetName") + row.Cell("CueSheet"), "VOICE_COMMON_{0}");
        return Replace(sheet, "{0}", fmt::format("{:0>3}", DefaultIfEmpty(row.Cell("CharaId"), "1")));
    }

    Build& m_build;
    std::set<string> m_unbuilt;
    std::map<string, Ptr<SoundBank>> m_banks;
    string m_spriteLists;
};

void CheckReferences(Build& build) {
    ReferenceChecker checker(build);
    for (const MasterTableInfo& table : MasterManager::Tables()) checker.Check(table);
}

const Step claimList("unbuilt list", Stage::Generate, [](Build& build) { build.Claim(UNBUILT_KEY); });
const Step references("table references", Stage::Check, CheckReferences);

} // namespace
} // namespace kelm::content
