#include "main/game.h"

#include "base/checkout.h"
#include "base/files.h"
#include "core/settings/settings.h"
#include "platform/assets/assets.h"
#include "platform/device/folders.h"
#include "platform/device/preferences.h"
#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"

namespace kelm {

Game::Game(const GameOptions& options) {
    Settings::Load(options.config.empty() ? CheckoutPath("config/local.json") : options.config);
    Folders::SetContent(options.content.empty() ? CheckoutPath("build/content") : options.content);
    if (!options.data.empty()) Folders::SetData(options.data);
    Scenes::Load(options.scene);
}

Game::~Game() {
    Frame::Reset();
    Assets::Clear();
    Preferences::Close();
}

bool Game::TakesInput() {
    return !Scenes::IsLoading();
}

} // namespace kelm
