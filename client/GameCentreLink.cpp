/*
 * Holds the one installed game-centre link, which Install swaps and Installed shares.
 */
#include "client/GameCentreLink.h"

#include <utility>

namespace GameClient {
namespace {

std::shared_ptr<GameCentreLink>& InstalledLink() {
    // Created on first use, so it is ready even for static initialisers elsewhere.
    static std::shared_ptr<GameCentreLink> link;
    return link;
}

}  // namespace

std::shared_ptr<GameCentreLink> GameCentreLink::Install(std::shared_ptr<GameCentreLink> link) {
    return std::exchange(InstalledLink(), std::move(link));
}

std::shared_ptr<GameCentreLink> GameCentreLink::Installed() { return InstalledLink(); }

}  // namespace GameClient
