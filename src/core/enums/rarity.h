#pragma once

#include "core/enums/sizeof_enum_utils.h"

namespace kelm {

/// The four plain grades of a card, each followed by its awakened "plus" grade.
KELM_ENUM(RARITY, NONE, N, NP, R, RP, SR, SRP, SSR, SSRP, SIZEOF);
KELM_ENUM_COMMENTS(RARITY, "不明", "N", "N+", "R", "R+", "SR", "SR+", "SSR", "SSR+");

/// The grade without its "plus".
constexpr RARITY ToPlaneRarity(RARITY type) {
    switch (type) {
    case RARITY::N:
    case RARITY::NP: return RARITY::N;
    case RARITY::R:
    case RARITY::RP: return RARITY::R;
    case RARITY::SR:
    case RARITY::SRP: return RARITY::SR;
    case RARITY::SSR:
    case RARITY::SSRP: return RARITY::SSR;
    default: return RARITY::NONE;
    }
}

/// Picks one of four values by rarity, awakened or not; 0 for `NONE`.
constexpr u32 SelectRarity(RARITY type, u32 n, u32 r, u32 sr, u32 ssr) {
    switch (ToPlaneRarity(type)) {
    case RARITY::N: return n;
    case RARITY::R: return r;
    case RARITY::SR: return sr;
    case RARITY::SSR: return ssr;
    default: return 0;
    }
}

using RarityUtils = SizeofEnumUtils<RARITY>;
using RarityComparer = EnumComparer<RARITY>;

} // namespace kelm
