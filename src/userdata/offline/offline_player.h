#pragma once

#include "protocol/records/load_records.h"
#include "userdata/offline/mng_offline_config.h"

namespace kelm {

/// How far into the game a made-up player is.
enum class PlayerProgress {
    /// A new account: level 1, the plainest cards at level 1 in their own outfits, the first quest.
    Beginner,
    /// Cards at random levels, and every costume, item, story and quest.
    Veteran,
};

/// A new account's start: one plain card of each idol, the first of them in the centre and the favourite,
/// no abilities, and the tables' initial stars, currencies and card box; the tutorial is finished.
OfflineConfig NewAccountConfig();

/// The login payload of a made-up player with a full deck, every song and stage, and full stamina, and the
/// tutorial's course. It needs the tables and touches no manager. Cards
/// and item stacks are numbered from 1, and so is the user.
LoadDataP BuildOfflinePlayer(const OfflineConfig& config, PlayerProgress progress = PlayerProgress::Veteran);

/// Adds the tutorial's course to the quests, once: new while the tutorial's lesson is to be played, and
/// cleared once it has been, as the course then stays in its chapter, with its stories in the album.
void AddTutorialCourse(LoadDataP& data);

/// The offline start's stand-in for the load request: sets the clock to the device's, initialises
/// `MngOfflineConfig` and hands a veteran to the managers. They must be subscribed, and the tables loaded.
void LogInOfflinePlayer(const OfflineConfig& config = OfflineConfig::Load());

} // namespace kelm
