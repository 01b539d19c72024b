// The first byte picks a reader; the rest is its input. Besides not crashing, a number that
// parses must survive printing with 17 digits and parsing again.
#include "foundation/culture/NumberFormat.h"
#include "foundation/culture/NumberParse.h"
#include "foundation/security/AESUtil.h"
#include "foundation/security/Base64.h"
#include "foundation/security/DESUtil.h"
#include "foundation/security/KeyPair.h"
#include "foundation/security/SecurityErrors.h"
#include "foundation/time/DateFormat.h"
#include "foundation/time/PosixTimeZone.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace {

using namespace KPlugin;

void Numbers(std::string_view text) {
    for (const Culture::CultureInfo& culture : Culture::AllCultures()) {
        // NaN and infinities are left out: NaN never equals itself, so the comparison below would
        // abort on it.
        if (auto value = Culture::ParseDouble(text, culture); value && std::isfinite(*value)) {
            // 17 significant digits identify any double, so the comparison can be exact; printing
            // and reading share one culture, so their separators agree.
            auto again = Culture::ParseDouble(Culture::FormatGeneral(*value, 17, culture), culture);
            if (!again || *again != *value) {
                std::abort();
            }
        }
        // The result is dropped here and for ParseLong: these calls only have to return.
        Culture::ParseFloat(text, culture);
    }
    Culture::ParseLong(text);
}

void ZoneRule(std::string_view text) {
    // std::invalid_argument is the accepted refusal, from the constructor or the conversions; any
    // other exception escapes and ends the run.
    try {
        Time::PosixTimeZone zone(text);
        // The first instant is negative, so times before the epoch are converted too.
        for (std::int64_t t : {-2208988800LL, 0LL, 1711846800LL, 4102444800LL}) {
            auto instant = Time::UtcSeconds{std::chrono::seconds{t}};
            zone.ToUtc(zone.ToLocal(instant));
        }
    } catch (const std::invalid_argument&) {}
}

void DatePattern(std::string_view text) {
    try {
        // The time is fixed and the input is the pattern.
        Time::FormatDateTime(Time::LocalDateTime{std::chrono::seconds{1729990805}}, text);
    } catch (const std::invalid_argument&) {}
}

void Ciphers(std::string_view text) {
    // Each reader has its own try block, so a refusal by one still lets the next see the same
    // text.
    try {
        Security::ParseKeyPair(text);
    } catch (const Security::FormatError&) {}
    try {
        // DES takes an 8-byte key and block, AES below 16 bytes, so the key and IV lengths fit and
        // only the text varies.
        Security::DESUtil::Decrypt(text, "12345678", "abcdefgh");
    } catch (const std::runtime_error&) {}
    try {
        Security::AESUtil::Decrypt(text, "0123456789abcdef", "fedcba9876543210");
    } catch (const std::runtime_error&) {}
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An empty input has no selector byte, and size - 1 would wrap around.
    if (size == 0) {
        return 0;
    }
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The remainder maps any byte to a reader: 6 % 4 is 2, which runs DatePattern.
    switch (data[0] % 4) {
        case 0:
            Numbers(text);
            break;
        case 1:
            ZoneRule(text);
            break;
        case 2:
            DatePattern(text);
            break;
        default:
            Ciphers(text);
            break;
    }
    return 0;
}
