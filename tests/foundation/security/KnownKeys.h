#pragma once
// Keys of the known-answer tests. The expected ciphertexts were produced once with OpenSSL
// ("openssl enc -aes-128-cbc -nopad" over the zero-filled text, "openssl enc -des-cbc -provider
// legacy") and Base64 by coreutils, never by the code under test.
#include "foundation/security/KeyAssetResolver.h"
#include "tests/foundation/support/TempFolder.h"

#include <memory>

namespace TestSupport {

inline constexpr const char* AES_KEY = "0123456789abcdef";
inline constexpr const char* AES_IV = "fedcba9876543210";
inline constexpr const char* DES_KEY = "12345678";
inline constexpr const char* DES_IV = "abcdefgh";

// Installs a folder resolver holding the known keys as "AESKey" and "DESKey" for one test.
class KnownKeyAssets {
public:
    KnownKeyAssets() {
        folder_.Write("AESKey.keypair", std::string("key=") + AES_KEY + "\niv=" + AES_IV + "\n");
        folder_.Write("DESKey.keypair", std::string("key=") + DES_KEY + "\niv=" + DES_IV + "\n");
        previous_ = KPlugin::Security::KeyAssetResolver::Install(
            std::make_shared<KPlugin::Security::FolderKeyAssetResolver>(folder_.Path()));
    }
    ~KnownKeyAssets() { KPlugin::Security::KeyAssetResolver::Install(previous_); }

    const TempFolder& Folder() const { return folder_; }

private:
    TempFolder folder_;
    std::shared_ptr<const KPlugin::Security::KeyAssetResolver> previous_;
};

}  // namespace TestSupport
