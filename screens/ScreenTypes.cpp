#include "screens/ScreenTypes.h"

#include "screens/home/HomeTypes.h"
#include "screens/home/audio/AudioManager.h"
#include "screens/level/LevelBoard.h"
#include "screens/tips/TipTypes.h"
#include "screens/widgets/WidgetTypes.h"

namespace UI {

void RegisterScreenTypes() {
    RegisterHomeTypes();
    RegisterAudioManagerTypes();
    RegisterTipTypes();
    RegisterWidgetTypes();
    LevelBoard::Register();
}

}  // namespace UI
