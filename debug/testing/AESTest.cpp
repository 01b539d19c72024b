/*
 * Times the default-key cipher in two halves that share `toDecry`: Encry fills it and Decry reads
 * it. A round trip therefore runs Encry first, unless a cipher text was put into the field by
 * hand.
 */
#include "debug/testing/AESTest.h"

#include <chrono>

#include "engine/core/Log.h"
#include "foundation/culture/NumberFormat.h"
#include "foundation/json/JObject.h"
#include "foundation/security/AESUtil.h"

namespace Debug {
namespace {

using Stopwatch = std::chrono::steady_clock;

std::string MillisecondsSince(Stopwatch::time_point start) {
    const double ms = std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
    return KPlugin::Culture::FormatDouble(ms);
}

}  // namespace

void AESTest::Encry() {
    const auto start = Stopwatch::now();
    std::string result = KPlugin::Security::AESUtil::DefaultEncrypt(toEncry);
    Engine::Log::Info("[AESTest] Encry " + MillisecondsSince(start) + " ms: " + result);
    // Moved last, since the log line above still reads it.
    toDecry = std::move(result);
}

void AESTest::Decry() {
    const auto start = Stopwatch::now();
    const std::string plain = KPlugin::Security::AESUtil::DefaultDecrypt(toDecry);
    Engine::Log::Info("[AESTest] Decry " + MillisecondsSince(start) + " ms: " + plain);
    // The parsed object is dropped, as only the throw matters. The log line comes first, so a text
    // that fails to parse has already been logged.
    KPlugin::Data::Json::JObject::Parse(plain);
}

}  // namespace Debug
