/*
 * Times ciphers, hashing, number text and day boundaries, each in its own benchmark. Results go
 * through DoNotOptimize so that the compiler cannot drop the calls being timed. Two pairs are
 * meant to be read side by side: the integer formatters walk the same values, and the day boundary
 * runs hold the clock at the same instant but take their zone from different sources.
 */
#include "foundation/culture/NumberFormat.h"
#include "foundation/culture/NumberParse.h"
#include "foundation/security/AESUtil.h"
#include "foundation/security/DESUtil.h"
#include "foundation/security/MD5Util.h"
#include "foundation/time/FastIntToString.h"
#include "foundation/time/PosixTimeZone.h"
#include "foundation/time/SUtility.h"
#include "foundation/time/SystemTimeZone.h"
#include "foundation/time/WallClock.h"

#include <benchmark/benchmark.h>

namespace {

using namespace KPlugin;

// DES works on 8-byte keys and blocks, hence eight characters here; AES has 16-byte blocks and
// accepts 16-byte keys, hence sixteen below.
constexpr const char* DES_KEY = "12345678";
constexpr const char* DES_IV = "abcdefgh";
constexpr const char* AES_KEY = "0123456789abcdef";
constexpr const char* AES_IV = "fedcba9876543210";

// The packaged client configuration is a few kilobytes; read once at start-up.
void DesDecipherConfiguration(benchmark::State& state) {
    // Enciphered once before the loop, so only deciphering is timed.
    std::string cipher = Security::DESUtil::Encrypt(
        std::string(static_cast<std::size_t>(state.range(0)), 'c'), DES_KEY, DES_IV);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Security::DESUtil::Decrypt(cipher, DES_KEY, DES_IV));
    }
    // The rate counts plain text bytes, not the length of the cipher text.
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(DesDecipherConfiguration)->Arg(4 << 10)->Arg(64 << 10);

// Every enciphered setting read deciphers one short value.
void AesSettingRoundTrip(benchmark::State& state) {
    // Each pass enciphers and deciphers, so the time is that of the pair, not of one read.
    for (auto _ : state) {
        benchmark::DoNotOptimize(Security::AESUtil::Decrypt(
            Security::AESUtil::Encrypt("1234567", AES_KEY, AES_IV), AES_KEY, AES_IV));
    }
}
BENCHMARK(AesSettingRoundTrip);

void Md5OfPatch(benchmark::State& state) {
    std::string data(static_cast<std::size_t>(state.range(0)), 'p');
    for (auto _ : state) {
        benchmark::DoNotOptimize(Security::MD5Util::GetMD5(data));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Md5OfPatch)->Arg(1 << 20);

void ToStringFastInTable(benchmark::State& state) {
    int value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FastIntToString::ToStringFast(value));
        // Runs from 0 to 100, jumps to -100 and climbs again, a cycle of 201 values with both
        // signs.
        value = value == 100 ? -100 : value + 1;
    }
}
BENCHMARK(ToStringFastInTable);

void FormatIntegerDirect(benchmark::State& state) {
    int value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Culture::FormatInteger(value));
        // Must step exactly as in ToStringFastInTable, or the two times no longer compare.
        value = value == 100 ? -100 : value + 1;
    }
}
BENCHMARK(FormatIntegerDirect);

void FormatBigNum(benchmark::State& state) {
    double value = 1234567.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SUtility::Kit_FormatBigNum(value, 2));
    }
}
BENCHMARK(FormatBigNum);

void ParseDoubleCulture(benchmark::State& state) {
    for (auto _ : state) {
        // The outer spaces and group separators make the parser handle more than plain digits.
        benchmark::DoNotOptimize(
            Culture::ParseDouble(" 1,234,567.25 ", Culture::InvariantCulture()));
    }
}
BENCHMARK(ParseDoubleCulture);

// Daily rules ask for today's boundaries about once a second; the system zone asks the C library.
template <typename Zone>
void TodayBoundaries(benchmark::State& state) {
    // POSIX offsets count westwards, so CET-1 is one hour ahead of UTC.
    auto zone = std::make_shared<Zone>("CET-1CEST,M3.5.0,M10.5.0/3");
    // The instant is noon UTC on the last Sunday of March, when this rule moves to summer time.
    // Midnight falls at UTC+1 and 23:59:59 at UTC+2, so the two boundaries need different offsets.
    Time::ScopedWallClock clock(std::make_shared<Time::ManualWallClock>(
        Time::UtcMilliseconds{std::chrono::seconds{1711886400}}, zone));
    for (auto _ : state) {
        benchmark::DoNotOptimize(SUtility::Stamp_Today_00_00_00());
        benchmark::DoNotOptimize(SUtility::Stamp_Today_23_59_59());
    }
}
BENCHMARK(TodayBoundaries<Time::PosixTimeZone>);

// Separate from the template because this zone is built without a rule string.
void TodayBoundariesSystemZone(benchmark::State& state) {
    Time::ScopedWallClock clock(std::make_shared<Time::ManualWallClock>(
        Time::UtcMilliseconds{std::chrono::seconds{1711886400}},
        std::make_shared<Time::SystemTimeZone>()));
    for (auto _ : state) {
        benchmark::DoNotOptimize(SUtility::Stamp_Today_00_00_00());
        benchmark::DoNotOptimize(SUtility::Stamp_Today_23_59_59());
    }
}
BENCHMARK(TodayBoundariesSystemZone);

}  // namespace
