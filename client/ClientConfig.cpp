/*
 * Fills the settings in two stages. Load reads the packaged text once and Set copies seven fields
 * from it. Later each of the three layer updates goes through UpdateLayer, which merges the new
 * object, lets Update read the remote fields again and then calls OnChange. Update reads through
 * operator[] and the Remote overloads, which fall back on the field's present value, so the fields
 * themselves carry state from one pass to the next.
 */
#include "client/ClientConfig.h"

#include "client/GameCentreLink.h"
#include "client/localization/Localization.h"
#include "engine/core/Log.h"
#include "foundation/security/DESUtil.h"
#include "foundation/security/SecurityErrors.h"
#include "net/resources/UResources.h"

namespace GameClient {
namespace {

using KPlugin::Localization::LanguageEnum;
using KPlugin::Localization::Localization;

// The packaged document as JSON text; empty when it is missing or cannot be deciphered.
std::string PackagedText() {
    const auto enciphered = KPlugin::Update::UResources::LoadText("ClientConfig");
    if (!enciphered) {
        Engine::Log::Warning("[ClientConfig] no packaged configuration; using the defaults");
        return {};
    }
    // Only these two failures turn into an empty text; any other exception passes through Load to
    // its caller.
    try {
        return KPlugin::Security::DESUtil::DefaultDecrypt(*enciphered);
    } catch (const KPlugin::Security::FormatError& failure) {
        Engine::Log::Warning(
            std::string("[ClientConfig] cannot decipher the packaged configuration (") +
            failure.what() + "); using the defaults");
    } catch (const KPlugin::Security::CryptographicError& failure) {
        Engine::Log::Warning(
            std::string("[ClientConfig] cannot decipher the packaged configuration (") +
            failure.what() + "); using the defaults");
    }
    return {};
}

}  // namespace

ClientConfig ClientConfig::Load() {
    ClientConfig config;
    // Set runs even on an empty text. The defaults survive because Set's fallbacks (empty, 0,
    // false) equal the initialisers of the same seven fields in the header; a different default
    // for one of them has to be changed in both places.
    config.Set(*JObject::OptParse(PackagedText()));
    return config;
}

void ClientConfig::Set(const JObject& data) {
    // A missing key overwrites the field instead of keeping it, so calling Set after remote
    // updates also puts SupportIAP back to the packaged value, or false, until the next Update.
    Version = data["Version"]->OptString();
    VersionCode = data["VersionCode"]->OptInt(0);
    TVMode = data["TVMode"]->OptBool(false);
    Log = data["Log"]->OptBool(false);
    ShowFPS = data["ShowFPS"]->OptBool(false);
    KGameAppID = data["KGameAppID"]->OptString();
    SupportIAP = data["SupportIAP"]->OptBool(false);
}

// Leaves out Version and VersionCode, so passing the result to Set would clear both.
JRef<JObject> ClientConfig::ToJson() const {
    JRef<JObject> json = JObject::New();
    json->Set("TVMode", TVMode);
    json->Set("Log", Log);
    json->Set("ShowFPS", ShowFPS);
    json->Set("KGameAppID", KGameAppID);
    json->Set("SupportIAP", SupportIAP);
    return json;
}

JRef<JToken> ClientConfig::operator[](std::string_view name) const {
    // The layer is chosen before any conversion. With is_time 90 in the third layer and 60 in the
    // server layer the answer is 90; with null in the third it is 60. A value of an unsuitable
    // type still counts as found and hides the weaker layers.
    if (JRef<JToken> third = (*ThirdConfig)[name]; third->IsValid()) return third;
    if (JRef<JToken> server = (*ServerConfig)[name]; server->IsValid()) return server;
    return (*NativeConfig)[name];
}

void ClientConfig::UpdateNativeConfig(const JRef<JObject>& data) {
    UpdateLayer(NativeConfig, data);
}

void ClientConfig::UpdateServerConfig(const JRef<JObject>& data) {
    UpdateLayer(ServerConfig, data);
}

void ClientConfig::UpdateThirdConfig(const JRef<JObject>& data) { UpdateLayer(ThirdConfig, data); }

void ClientConfig::UpdateLayer(JRef<JObject>& layer, const JRef<JObject>& data) {
    if (data) {
        // Merging keeps the keys the new object leaves out, so a partial update such as
        // {"is_time": 90} does not drop what the layer received earlier.
        layer->Merge(*data);
        // Has to follow the merge, which it reads, and precede OnChange, so that the handler sees
        // the new values. An absent object also skips the refresh of the two game-centre
        // addresses.
        Update();
    }
    // Calling an empty std::function would throw, hence the test.
    if (OnChange) OnChange();
}

// The type of `current` picks the overload and with it the conversion. Pass a std::string for
// text, as the fields are: a string literal would convert to bool in preference to std::string.
bool ClientConfig::Remote(std::string_view key, bool current) const {
    return (*this)[key]->OptBool(current);
}

int ClientConfig::Remote(std::string_view key, int current) const {
    return (*this)[key]->OptInt(current);
}

std::string ClientConfig::Remote(std::string_view key, const std::string& current) const {
    return (*this)[key]->OptString(current);
}

void ClientConfig::Update() {
    SupportIAP = Remote("SupportIAP", SupportIAP);
    SupportFeedback = Remote("SupportFeedback", SupportFeedback);
    SupportUserCenter = Remote("SupportUserCenter", SupportUserCenter);
    SupportCDKey = Remote("SupportCDKey", SupportCDKey);
    SupportQRCode = Remote("SupportQRCode", SupportQRCode);
    SupportShare = Remote("SupportShare", SupportShare);
    SupportLeaderboard = Remote("SupportLeaderboard", SupportLeaderboard);
    SupportSNS = Remote("SupportSNS", SupportSNS);
    SupportMoreGame = Remote("SupportMoreGame", SupportMoreGame);
    SupportScan = Remote("SupportScan", SupportScan);
    FocusNavigation = Remote("FocusNavigation", FocusNavigation);
    // The key is share_url here; the other Remote calls in this method use the field's own name as
    // the key.
    ShareURL = Remote("share_url", ShareURL);
    TypeName = Remote("TypeName", TypeName);
    CanAutoLogin = Remote("CanAutoLogin", CanAutoLogin);
    SupportPay = Remote("SupportPay", SupportPay);
    SupportQuit = Remote("SupportQuit", SupportQuit);
    SupportReview = Remote("SupportReview", SupportReview);
    UseZuvo = Remote("UseZuvo", UseZuvo);
    ZuvoAppID = Remote("ZuvoAppID", ZuvoAppID);
    IsConnectSNS = Remote("IsConnectSNS", IsConnectSNS);
    AdHideTime = (*this)["AdHideTime"]->GetArray();
    game_rev_gift = Remote("game_rev_gift", game_rev_gift);
    IsShowHongBao = Remote("IsShowHongBao", IsShowHongBao);
    IsShowPaypal = Remote("IsShowPaypal", IsShowPaypal);
    game_undo_times = Remote("game_undo_times", game_undo_times);
    rate_open = Remote("rate_open", rate_open);
    is_sleep_time = Remote("is_sleep_time", is_sleep_time);
    is_level = Remote("is_level", is_level);
    is_time = Remote("is_time", is_time);
    Guide_arrow = Remote("Guide_arrow", Guide_arrow);
    Reward_IS_Switch = Remote("Reward_IS_Switch", Reward_IS_Switch);
    is_safe_level = Remote("is_safe_level", is_safe_level);
    is_safe_time = Remote("is_safe_time", is_safe_time);
    Piggy_Bank_Num = Remote("Piggy_Bank_Num", Piggy_Bank_Num);
    // Has to come after IsShowHongBao and IsShowPaypal are read, or it would use the previous
    // pass's values. The language is sampled here, so a language change shows only after the next
    // Update.
    SupportCash = Localization::Language() == LanguageEnum::zh ? IsShowHongBao : IsShowPaypal;
    back_rune_unlock = Remote("back_rune_unlock", back_rune_unlock);
    transform_rune_unlock = Remote("transform_rune_unlock", transform_rune_unlock);
    seek_rune_unlock = Remote("seek_rune_unlock", seek_rune_unlock);
    // These two come from the link alone: keys of the same name in a layer are not read, and an
    // empty address from the link replaces the old one.
    if (const auto centre = GameCentreLink::Installed()) {
        CheckUpdateURL = centre->CheckUpdateURL();
        FeedbackURL = centre->FeedbackURL();
    }
    Terms_URL = Remote("Terms_URL", Terms_URL);
    Privevy_URL = Remote("Privevy_URL", Privevy_URL);
}

}  // namespace GameClient
