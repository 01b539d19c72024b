#pragma once
// The content-update check as the launcher sees it. The game ships with the check switched off:
// Init records the switch, and while it is off a check sends nothing and calls no listener
// operation. Running the check itself (download, verification, restart) is not part of this build,
// so switching it on is refused and logged rather than pretending to check.
#include <cstdint>
#include <string>

namespace UI {

class IUpdateListener {
public:
    virtual ~IUpdateListener() = default;
    virtual void OnPassUpdate() = 0;
    virtual void OnFindMainUpdate(const std::string& info) = 0;
    virtual void OnFindPatchUpdate(const std::string& info, std::int64_t size) = 0;
    virtual void OnError(const std::string& error) = 0;
};

// What the update service is told about this installation.
struct UpdateCustomData {
    std::string appId;
    std::string pkgType;
    std::string udid;
};

class UpdateManager {
public:
    static UpdateManager& Ins();

    void Init(int versionCode, bool enabled);
    bool Enabled() const { return enabled_; }
    int VersionCode() const { return versionCode_; }
    void CheckUpdate(const std::string& url, const UpdateCustomData& data,
                     IUpdateListener& listener);

private:
    int versionCode_ = 0;
    bool enabled_ = false;
};

}  // namespace UI
