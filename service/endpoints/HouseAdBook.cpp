/*
 * Hands out house adverts in rotation, records which device claimed which reward, and draws the
 * PNG for the built-in advert. The advert list is read again on each call, so an edited file takes
 * effect at once. Rewards are read once at construction, then kept in memory and written back
 * after each claim. The mutex guards the rewards and the rotation counter, not the reading of
 * adverts.
 */
#include "service/endpoints/HouseAdBook.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <system_error>

#include "foundation/files/AtomicFile.h"
#include "foundation/files/FileRead.h"

namespace Service {
namespace {

constexpr const char* ADVERTS_FILE = "house-ads.json";
constexpr const char* REWARDS_FILE = "ad-rewards.json";

constexpr const char* DEFAULT_ADVERTS = R"([
    {"id": 7, "type": 1, "url": "https://ballsort.example/more-games", "img": "/adv/picture.png"}
])";

JRef<JObject> ReadObject(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return JObject::New();
    return JObject::OptParse(KPlugin::Files::ReadFileText(file), JObject::New());
}

void PutBigEndian(std::string& out, std::uint32_t value) {
    // PNG numbers go most significant byte first: 240 comes out as 00 00 00 F0.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
}

void PutChunk(std::string& png, const char* type, const std::string& data) {
    PutBigEndian(png, static_cast<std::uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so these two are joined before
    // crc32 runs.
    const std::string typed = std::string(type, 4) + data;
    png += typed;
    PutBigEndian(png,
                 static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                                                  static_cast<uInt>(typed.size()))));
}

// A 240 x 135 banner in the game's colours: a dusk ground with bands of ball colours.
std::string DrawPicture() {
    constexpr int WIDTH = 240;
    constexpr int HEIGHT = 135;
    constexpr std::array<std::array<std::uint8_t, 3>, 4> BANDS{
        {{0xf2, 0x5f, 0x5c}, {0xff, 0xe0, 0x66}, {0x24, 0x7b, 0xa0}, {0x70, 0xc1, 0xb3}}};
    // Each row is one filter byte and 240 x 3 colour bytes, so the whole is 135 x 721 = 97335
    // bytes.
    std::string raw;
    for (int y = 0; y < HEIGHT; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < WIDTH; ++x) {
            const bool band = y > 45 && y < 90;
            // Each colour is 60 pixels wide: x = 130 gives index 2. The remainder keeps the index
            // inside the array should WIDTH stop dividing evenly.
            const auto& colour = BANDS[static_cast<std::size_t>(x / (WIDTH / 4)) % 4];
            raw.push_back(static_cast<char>(band ? colour[0] : 0x2b));
            raw.push_back(static_cast<char>(band ? colour[1] : 0x23));
            raw.push_back(static_cast<char>(band ? colour[2] : 0x4a));
        }
    }
    // This is the worst-case size; compress replaces it with the real one, and the resize then
    // cuts off the unused tail.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
             reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()));
    packed.resize(packedSize);

    std::string header;
    PutBigEndian(header, WIDTH);
    PutBigEndian(header, HEIGHT);
    // The explicit length is needed because the zero bytes would otherwise end the string after
    // two characters.
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB
    std::string png = "\x89PNG\r\n\x1a\n";
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", packed);
    PutChunk(png, "IEND", {});
    return png;
}

}  // namespace

// rewards_ is read through folder_, so folder_ must stay declared before it in the class.
HouseAdBook::HouseAdBook(std::filesystem::path folder)
    : folder_(std::move(folder)), rewards_(ReadObject(folder_ / REWARDS_FILE)) {}

JRef<JArray> HouseAdBook::Adverts() const {
    std::error_code error;
    if (std::filesystem::exists(folder_ / ADVERTS_FILE, error))
        return JArray::OptParse(KPlugin::Files::ReadFileText(folder_ / ADVERTS_FILE),
                                JArray::New());
    return JArray::Parse(DEFAULT_ADVERTS);
}

// Takes no lock itself: Next and Claim call it with mutex_ already held, and locking it again here
// would deadlock.
bool HouseAdBook::Claimed(const std::string& udid, int advertId) const {
    const JRef<JArray> claimed = (*rewards_)[udid]->OptArray(JArray::New());
    for (int i = 0; i < claimed->Count(); ++i)
        if ((*claimed)[i]->OptInt(0) == advertId) return true;
    return false;
}

JRef<JObject> HouseAdBook::Next(const std::string& udid, const std::string& serviceUrl) {
    const JRef<JArray> adverts = Adverts();
    if (adverts->Count() == 0) return {};
    std::lock_guard lock(mutex_);
    // One counter serves all devices, so the rotation is shared: with 3 adverts, a count of 4
    // picks index 1 whoever asks.
    const JRef<JObject> chosen = (*adverts)[served_++ % adverts->Count()]->GetObject();
    if (!chosen) return {};
    JRef<JObject> advert = chosen->Copy()->AsObject();
    const std::string img = (*advert)["img"]->OptString();
    if (!img.empty() && img.front() == '/') advert->Set("img", serviceUrl + img);
    advert->Set("rewarded", Claimed(udid, (*advert)["id"]->OptInt(0)));
    return advert;
}

bool HouseAdBook::Claim(const std::string& udid, int advertId) {
    const JRef<JArray> adverts = Adverts();
    bool known = false;
    for (int i = 0; i < adverts->Count(); ++i) known |= (*adverts)[i]["id"]->OptInt(0) == advertId;
    // The check and the recording stay under one lock, so two simultaneous claims for the same
    // device and advert cannot both succeed.
    std::lock_guard lock(mutex_);
    if (!known || Claimed(udid, advertId)) return false;
    JRef<JArray> claimed = (*rewards_)[udid]->OptArray(JArray::New());
    claimed->Add(advertId);
    // On a device's first claim the array is a new one that rewards_ does not hold yet, so it has
    // to be set.
    rewards_->Set(udid, claimed);
    KPlugin::Files::WriteFileAtomically(folder_ / REWARDS_FILE, rewards_->ToFormatString());
    return true;
}

const std::string& HouseAdBook::Picture() {
    // Drawn on the first call only; C++ makes this initialisation safe between threads, and the
    // reference stays valid until exit.
    static const std::string picture = DrawPicture();
    return picture;
}

}  // namespace Service
