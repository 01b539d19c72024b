#include "screens/ScreenTypes.h"

#include "screens/home/HomeTypes.h"
#include "screens/home/audio/AudioManager.h"
#include "screens/level/LevelBoard.h"
#include "screens/level/guide/GuideTypes.h"
#include "screens/settings/SettingTypes.h"
#include "screens/tips/TipTypes.h"

namespace UI {

void RegisterScreenTypes() {
    RegisterHomeTypes();
    RegisterAudioManagerTypes();
    RegisterSettingTypes();
    RegisterTipTypes();
    LevelBoard::Register();
    RegisterGuideTypes();
}

}  // namespace UI
