#pragma once

#include "core/names/name_table.h"

/// Sprite names for the idols' expressions.
namespace kelm::FaceAtlas {

// clang-format off
KELM_NAMES(
    (_0001_angry) (_0001_glad) (_0001_normal) (_0001_other_1) (_0001_other_2) (_0001_sad) (_0001_serious)
    (_0001_shy) (_0001_smile) (_0001_surprise) (_0002_angry) (_0002_glad) (_0002_normal) (_0002_other_1)
    (_0002_other_2) (_0002_other_3) (_0002_other_4) (_0002_other_5) (_0002_sad) (_0002_serious) (_0002_shy)
    (_0002_smile) (_0002_surprise) (_0003_angry) (_0003_glad) (_0003_normal) (_0003_other_1) (_0003_other_2)
    (_0003_other_3) (_0003_other_4) (_0003_other_5) (_0003_sad) (_0003_serious) (_0003_shy) (_0003_smile)
    (_0003_surprise) (_0004_angry) (_0004_glad) (_0004_normal) (_0004_other_1) (_0004_other_2)
    (_0004_other_3) (_0004_sad) (_0004_serious) (_0004_shy) (_0004_smile) (_0004_surprise) (_0005_angry)
    (_0005_glad) (_0005_normal) (_0005_other_1) (_0005_other_2) (_0005_other_3) (_0005_sad) (_0005_serious)
    (_0005_shy) (_0005_smile) (_0005_surprise) (_0006_angry) (_0006_glad) (_0006_normal) (_0006_other_1)
    (_0006_other_2) (_0006_other_3) (_0006_sad) (_0006_serious) (_0006_shy) (_0006_smile) (_0006_surprise)
    (_0007_angry) (_0007_glad) (_0007_normal) (_0007_other) (_0007_other_1) (_0007_other_2) (_0007_other_3)
    (_0007_sad) (_0007_serious) (_0007_shy) (_0007_smile) (_0007_surprise) (_0008_angry) (_0008_glad)
    (_0008_normal) (_0008_other_1) (_0008_other_2) (_0008_other_3) (_0008_sad) (_0008_serious) (_0008_shy)
    (_0008_smile) (_0008_surprise) (_0009_angry) (_0009_glad) (_0009_normal) (_0009_other_1) (_0009_other_2)
    (_0009_other_3) (_0009_sad) (_0009_serious) (_0009_shy) (_0009_smile) (_0009_surprise) (_0010_angry)
    (_0010_glad) (_0010_normal) (_0010_other_1) (_0010_other_2) (_0010_other_3) (_0010_sad) (_0010_serious)
    (_0010_shy) (_0010_smile) (_0010_surprise) (_0011_angry) (_0011_glad) (_0011_normal) (_0011_other_1)
    (_0011_other_2) (_0011_other_3) (_0011_sad) (_0011_serious) (_0011_shy) (_0011_smile) (_0011_surprise)
    (_0012_angry) (_0012_glad) (_0012_normal) (_0012_other_1) (_0012_other_2) (_0012_other_3) (_0012_sad)
    (_0012_serious) (_0012_shy) (_0012_smile) (_0012_surprise) (_0013_angry) (_0013_glad) (_0013_normal)
    (_0013_other_1) (_0013_other_2) (_0013_other_3) (_0013_other_4) (_0013_other_5) (_0013_sad)
    (_0013_serious) (_0013_shy) (_0013_smile) (_0013_surprise) (_0014_angry) (_0014_glad) (_0014_normal)
    (_0014_other_1) (_0014_other_2) (_0014_other_3) (_0014_sad) (_0014_serious) (_0014_shy) (_0014_smile)
    (_0014_surprise) (_0015_angry) (_0015_glad) (_0015_normal) (_0015_other_1) (_0015_other_2)
    (_0015_other_3) (_0015_sad) (_0015_serious) (_0015_shy) (_0015_smile) (_0015_surprise) (_0016_angry)
    (_0016_glad) (_0016_normal) (_0016_other_1) (_0016_other_2) (_0016_other_3) (_0016_sad) (_0016_serious)
    (_0016_shy) (_0016_smile) (_0016_surprise) (_0017_angry) (_0017_glad) (_0017_normal) (_0017_other_1)
    (_0017_other_2) (_0017_other_3) (_0017_sad) (_0017_serious) (_0017_shy) (_0017_smile) (_0017_surprise)
    (_0018_angry) (_0018_glad) (_0018_normal) (_0018_other_1) (_0018_other_2) (_0018_other_3) (_0018_sad)
    (_0018_serious) (_0018_shy) (_0018_smile) (_0018_surprise) (_0019_angry) (_0019_glad) (_0019_normal)
    (_0019_other_1) (_0019_other_2) (_0019_other_3) (_0019_sad) (_0019_serious) (_0019_shy) (_0019_smile)
    (_0019_surprise) (_0020_angry) (_0020_glad) (_0020_normal) (_0020_other_1) (_0020_other_2)
    (_0020_other_3) (_0020_sad) (_0020_serious) (_0020_shy) (_0020_smile) (_0020_surprise) (_0021_angry)
    (_0021_glad) (_0021_normal) (_0021_other_1) (_0021_other_2) (_0021_other_3) (_0021_sad) (_0021_serious)
    (_0021_shy) (_0021_smile) (_0021_surprise) (_0022_angry) (_0022_normal) (_0022_smile) (_0023_angry)
    (_0023_normal) (_0023_other_1) (_0023_other_2) (_0023_sad) (_0023_shy) (_0023_smile) (_0023_surprise)
    (_0024_angry) (_0024_normal) (_0024_smile) (_0025_angry) (_0025_normal) (_0025_smile) (_0026_angry)
    (_0026_normal) (_0026_smile) (_0027_angry) (_0027_normal) (_0027_smile) (_0028_angry) (_0028_normal)
    (_0028_smile) (_0029_angry) (_0029_normal) (_0029_smile))

KELM_PATTERNS(
    (get_, "{0}_{1}") (get_0001, "0001_{0}") (get_0001_other, "0001_other_{0}") (get_0002, "0002_{0}")
    (get_0002_other, "0002_other_{0}") (get_0003, "0003_{0}") (get_0003_other, "0003_other_{0}")
    (get_0004, "0004_{0}") (get_0004_other, "0004_other_{0}") (get_0005, "0005_{0}")
    (get_0005_other, "0005_other_{0}") (get_0006, "0006_{0}") (get_0006_other, "0006_other_{0}")
    (get_0007, "0007_{0}") (get_0007_other, "0007_other_{0}") (get_0008, "0008_{0}")
    (get_0008_other, "0008_other_{0}") (get_0009, "0009_{0}") (get_0009_other, "0009_other_{0}")
    (get_0010, "0010_{0}") (get_0010_other, "0010_other_{0}") (get_0011, "0011_{0}")
    (get_0011_other, "0011_other_{0}") (get_0012, "0012_{0}") (get_0012_other, "0012_other_{0}")
    (get_0013, "0013_{0}") (get_0013_other, "0013_other_{0}") (get_0014, "0014_{0}")
    (get_0014_other, "0014_other_{0}") (get_0015, "0015_{0}") (get_0015_other, "0015_other_{0}")
    (get_0016, "0016_{0}") (get_0016_other, "0016_other_{0}") (get_0017, "0017_{0}")
    (get_0017_other, "0017_other_{0}") (get_0018, "0018_{0}") (get_0018_other, "0018_other_{0}")
    (get_0019, "0019_{0}") (get_0019_other, "0019_other_{0}") (get_0020, "0020_{0}")
    (get_0020_other, "0020_other_{0}") (get_0021, "0021_{0}") (get_0021_other, "0021_other_{0}")
    (get_0022, "0022_{0}") (get_0023, "0023_{0}") (get_0023_other, "0023_other_{0}") (get_0024, "0024_{0}")
    (get_0025, "0025_{0}") (get_0026, "0026_{0}") (get_0027, "0027_{0}") (get_0028, "0028_{0}")
    (get_0029, "0029_{0}") (get_angry, "{0}_angry") (get_glad, "{0}_glad") (get_normal, "{0}_normal")
    (get_other, "{0}_other_{1}") (get_other_1, "{0}_other_1") (get_other_2, "{0}_other_2")
    (get_other_3, "{0}_other_3") (get_other_4, "{0}_other_4") (get_other_5, "{0}_other_5")
    (get_sad, "{0}_sad") (get_serious, "{0}_serious") (get_shy, "{0}_shy") (get_smile, "{0}_smile")
    (get_surprise, "{0}_surprise"))
// clang-format on

} // namespace kelm::FaceAtlas
