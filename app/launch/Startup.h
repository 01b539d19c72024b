#pragma once
// The executable's start-up, one named step per concern, called by RunGame in this order. The
// launcher of the first scene starts what the game itself needs (language and dictionaries, the
// client); these steps are what every run needs before any scene exists.
#include "app/launch/CommandLine.h"
#include "app/launch/Display.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/World.h"

namespace App {

// The persistent data folder (--data-dir or the XDG default), the packaged content folder
// (--content-dir or the one beside the executable) and the save-file cache rooted in the first.
// Removes what cut-short writes of an earlier run left in the data folder. Throws when the
// content folder does not exist or the data folder cannot be made.
void UseFolders(const Options& options);

// The foundation's ciphers find "AESKey" and "DESKey" through the game's resource lookup, so a
// downloaded key asset wins over the packaged one.
void InstallKeyAssets();

// Images named in templates and scripts are sprites of the "UI" atlas, else whole pictures, found
// through the same lookup.
void InstallSpriteLookup();

// --lang stands in for the desktop's language, so the game's own language rule picks it.
void UseLanguage(const Options& options);

// --seed makes every draw of the engine's random source repeatable.
void SeedRandom(const Options& options);

// Every component type templates and dumps may name.
void RegisterTypes();

// The desktop host answers the native bridge, with the outcomes chosen in "desktop-host.json" in
// the data folder when there is one. A file that cannot be used is reported and left as it is;
// the host then answers with its defaults. The game-centre service is --game-centre, else the
// file's "gameCentre"; its client feeds the configuration's server layer and addresses. The
// file's "contentUpdates" switches the launcher's update check on. The account service is
// --account-service, else the file's "accountService".
void InstallDesktopHost(const Options& options = {});

// The screen's size and the renderer and audio that loaded textures and clips go to.
void AttachBackends(Display& display, Engine::AudioBackend& audio);

// The first scene, "Menu", whose launcher starts the game.
void OpenFirstScene(Engine::World& world, const Options& options);

// Undoes what the steps installed that outlives the world (the host, cached resources bound to
// the renderer), so nothing refers to backends that are gone.
void ShutDown();

}  // namespace App
