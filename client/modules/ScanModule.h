#pragma once
// Counts the camera scans of the day for the scan reward and owns the scan button's red dot.
// The module sets no upper bound; the home screen decides whether to offer more.
#include <cstdint>
#include <string>

#include "client/BaseModule.h"
#include "client/ClientEvent.h"
#include "client/modules/NotifyMark.h"

namespace GameClient {

class ScanModule final : public BaseModule {
public:
    static constexpr int MAX_SCANTIMES = 5;

    void Init(const JsonLiteDB& db, const JRef<JObject>& json, std::function<void()> cb) override;
    void Destroy() override;
    std::string ToJsonKey() const override { return "ModScan"; }
    JRef<JObject> ToJsonValue() const override;

    // Counts one scan and saves.
    void ScanOnce();
    void CheckNotify();
    // A new day: no scans yet, and the free extra-bottle uses return.
    void OnRefreshInfo();

    int TodayScanTimes = 0;
    std::int64_t LastScanTime = 0;
    NotifyMark Mark;

private:
    ListenerToken dayListener = 0;
};

}  // namespace GameClient
