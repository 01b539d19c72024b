/*
 * Keeps one pointer for the whole run without owning it, so installed screens must be uninstalled
 * before they are destroyed.
 */
#include "platform/account/AccountScreens.h"

namespace GameClient::AccountScreens {
namespace {

IAccountScreens*& Installed() {
    static IAccountScreens* screens = nullptr;
    return screens;
}

}  // namespace

void Install(IAccountScreens* screens) { Installed() = screens; }

IAccountScreens* Current() { return Installed(); }

}  // namespace GameClient::AccountScreens
