#include "net/update/PatchFolder.h"

#include <system_error>

#include "foundation/files/AtomicFile.h"
#include "foundation/security/DESFileUtil.h"
#include "foundation/security/MD5Util.h"
#include "foundation/security/SecurityErrors.h"

namespace KPlugin::Update::PatchFolder {

bool IsPlainPatchName(std::string_view name) {
    return !name.empty() && name.front() != '.' &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

PatchIndex ReadIndex(const std::filesystem::path& file, int versionCode) {
    const std::string text = Security::DESFileUtil::DefaultRead(file);
    const JRef<JObject> json = JObject::Parse(text);
    if (!json) throw Security::FormatError("the deciphered index is not a JSON object");
    return PatchIndex::FromJson(*json, versionCode);
}

void WriteIndex(const std::filesystem::path& file, const PatchIndex& index) {
    Security::DESFileUtil::DefaultWrite(file, index.ToIndexJson()->ToString());
}

std::optional<std::string> PlaceVerified(const std::filesystem::path& folder, std::string_view name,
                                         std::span<const std::uint8_t> bytes,
                                         std::string_view md5) {
    std::string digest = Security::MD5Util::GetMD5(bytes);
    if (!Security::MD5Util::EqualIgnoreCase(digest, md5)) return digest;
    Files::WriteFileAtomically(folder / name, bytes);
    return std::nullopt;
}

void Empty(const std::filesystem::path& folder) {
    std::error_code missing;
    if (!std::filesystem::is_directory(folder, missing)) return;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::remove_all(entry.path());
}

}  // namespace KPlugin::Update::PatchFolder
