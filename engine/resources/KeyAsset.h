#pragma once
// Key assets ("AESKey", "DESKey") as resources: keys/NAME.keypair of the content folder, and the
// resolver that lets the foundation's ciphers find them through a resource lookup.
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/resources/ResourceLoader.h"
#include "foundation/security/KeyAssetResolver.h"

namespace Engine {

template <>
struct ResourceLoader<KPlugin::Security::KeyPair> {
    static constexpr std::string_view Folder = "keys";
    static constexpr std::array<std::string_view, 1> Extensions{".keypair"};
    static std::shared_ptr<const KPlugin::Security::KeyPair> Read(const std::filesystem::path& file,
                                                                  const LoadContext& context);
};

// Resolves key assets through a lookup (the engine's resources, or the game's lookup that prefers
// downloaded files); a name the lookup does not find raises KeyAssetNotFound.
class ResourceKeyAssetResolver final : public KPlugin::Security::KeyAssetResolver {
public:
    using Lookup =
        std::function<std::shared_ptr<const KPlugin::Security::KeyPair>(std::string_view)>;

    explicit ResourceKeyAssetResolver(Lookup lookup) : lookup_(std::move(lookup)) {}
    KPlugin::Security::KeyPair Resolve(std::string_view name) const override;

private:
    Lookup lookup_;
};

}  // namespace Engine
