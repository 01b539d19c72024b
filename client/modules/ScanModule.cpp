/*
 * Keeps a daily count that Init restores, ScanOnce raises and saves, and the day-change event sets
 * back to 0; each of them then recomputes the red dot, which is lit while the count is below five.
 */
#include "client/modules/ScanModule.h"

#include "client/Client.h"
#include "client/modules/GameModule.h"
#include "foundation/time/SUtility.h"

namespace GameClient {

void ScanModule::Init(const JsonLiteDB&, const JRef<JObject>& json, std::function<void()> cb) {
    // The listener holds this, so Destroy must remove it while the module still exists.
    dayListener = GameModule::EventOnTomorrow.Register(
        [this](const ClientEvent&, const EventArgs&) { OnRefreshInfo(); });
    const JRef<JObject> saved = (*json)["ModScan"]->OptObject();
    LastScanTime = (*saved)["LastScanTime"]->OptLong(0);
    TodayScanTimes = (*saved)["TodayScanTimes"]->OptInt(0);
    CheckNotify();
    cb();
}

void ScanModule::Destroy() { GameModule::EventOnTomorrow.Remove(dayListener); }

JRef<JObject> ScanModule::ToJsonValue() const {
    JRef<JObject> value = JObject::New();
    // Init reads these same two names back, so renaming one here alone loses its saved value.
    value->Set("TodayScanTimes", TodayScanTimes);
    value->Set("LastScanTime", LastScanTime);
    return value;
}

void ScanModule::ScanOnce() {
    LastScanTime = SUtility::Stamp_NowDateTime();
    TodayScanTimes += 1;
    CheckNotify();
    Client::Ins()->Save();
}

void ScanModule::CheckNotify() { Mark.ChangeNotify(TodayScanTimes < MAX_SCANTIMES); }

void ScanModule::OnRefreshInfo() {
    Client::Ins()->Game->SetFreeCellNums(5);
    TodayScanTimes = 0;
    CheckNotify();
}

}  // namespace GameClient
