/*
 * Turns a parsed request into the text for standard output. Md5 requests are hashed and returned
 * at once; the cipher commands go through Transform, which reads its input and picks the cipher by
 * command. The keys folder is installed as the key resolver before that, since the Default ciphers
 * are called with data alone.
 */
#include "tools/encipher/Conversion.h"

#include "foundation/files/AtomicFile.h"
#include "foundation/files/FileRead.h"
#include "foundation/security/AESUtil.h"
#include "foundation/security/DESUtil.h"
#include "foundation/security/KeyAssetResolver.h"
#include "foundation/security/MD5Util.h"

namespace Encipher {
namespace {

using namespace KPlugin::Security;

std::string Input(const Request& request) {
    // Inline text wins when both sources are set, and the file is then not read. Without text,
    // input must hold a path, because it is dereferenced unchecked.
    return request.text ? *request.text : KPlugin::Files::ReadFileText(*request.input);
}

bool Enciphers(Command command) {
    return command == Command::DesEncrypt || command == Command::AesEncrypt;
}

std::string Transform(const Request& request) {
    std::string input = Input(request);
    switch (request.command) {
        case Command::DesEncrypt:
            return DESUtil::DefaultEncrypt(input);
        case Command::DesDecrypt:
            return DESUtil::DefaultDecrypt(input);
        case Command::AesEncrypt:
            return AESUtil::DefaultEncrypt(input);
        case Command::AesDecrypt:
            return AESUtil::DefaultDecrypt(input);
        default:
            // Reached for Help, which has no cipher; Md5 has already returned from Convert.
            throw std::logic_error("not a cipher command");
    }
}

}  // namespace

std::string Convert(const Request& request) {
    if (request.command == Command::Md5) {
        return MD5Util::GetMD5ForFile(*request.input) + "\n";
    }
    KeyAssetResolver::Install(std::make_shared<FolderKeyAssetResolver>(request.keys));
    std::string result = Transform(request);
    if (request.output) {
        KPlugin::Files::WriteFileAtomically(*request.output, result);
        return {};
    }
    // Base64 text gets a line end on a terminal; deciphered data is written exactly as it is.
    return Enciphers(request.command) ? result + "\n" : result;
}

}  // namespace Encipher
