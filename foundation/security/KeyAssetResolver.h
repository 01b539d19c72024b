#pragma once
// Finds a key asset by its resource name. The resource layer of the engine installs the resolver
// the game uses; until then (and in tools and tests) a folder of key files serves.
#include "foundation/security/KeyPair.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace KPlugin::Security {

class KeyAssetNotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class KeyAssetResolver {
public:
    virtual ~KeyAssetResolver() = default;

    // Raises KeyAssetNotFound when no asset has that name, FormatError when it is malformed.
    virtual KeyPair Resolve(std::string_view name) const = 0;

    // The process-wide resolver; raises KeyAssetNotFound while none is installed.
    static const KeyAssetResolver& Current();
    // Installs the resolver every later lookup goes through (null removes it) and returns the
    // one it replaces, so a test can put it back. Main thread only.
    static std::shared_ptr<const KeyAssetResolver> Install(
        std::shared_ptr<const KeyAssetResolver> resolver);
};

// Reads the asset NAME from the file NAME.keypair in one folder (the packaged content/keys).
class FolderKeyAssetResolver final : public KeyAssetResolver {
public:
    static constexpr std::string_view FILE_EXTENSION = ".keypair";

    explicit FolderKeyAssetResolver(std::filesystem::path folder);
    KeyPair Resolve(std::string_view name) const override;

private:
    std::filesystem::path folder_;
};

}  // namespace KPlugin::Security
