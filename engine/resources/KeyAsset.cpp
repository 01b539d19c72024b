/*
 * Reads key pairs from text files and resolves them by name for the ciphers, translating the
 * lookup's two failure forms, an exception and a null result, into what the resolver's callers
 * expect.
 */
#include "engine/resources/KeyAsset.h"

#include <exception>
#include <string>

#include "engine/resources/ResourceError.h"
#include "foundation/files/FileRead.h"

namespace Engine {

std::shared_ptr<const KPlugin::Security::KeyPair> ResourceLoader<KPlugin::Security::KeyPair>::Read(
    const std::filesystem::path& file, const LoadContext&) {
    return std::make_shared<const KPlugin::Security::KeyPair>(
        KPlugin::Security::ParseKeyPair(KPlugin::Files::ReadFileText(file)));
}

KPlugin::Security::KeyPair ResourceKeyAssetResolver::Resolve(std::string_view name) const {
    std::shared_ptr<const KPlugin::Security::KeyPair> pair;
    try {
        pair = lookup_(name);
    } catch (const ResourceError& e) {
        // A malformed key file reaches the ciphers as the FormatError they document.
        std::rethrow_if_nested(e);
        // Reached only when the error carries no nested exception; the ResourceError itself then
        // goes on.
        throw;
    }
    if (!pair)
        throw KPlugin::Security::KeyAssetNotFound("no key asset named \"" + std::string(name) +
                                                  "\"");
    // Returns a copy, so the caller does not depend on the shared object's lifetime.
    return *pair;
}

}  // namespace Engine
