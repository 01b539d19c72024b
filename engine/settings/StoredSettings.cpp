#include "engine/settings/StoredSettings.h"

#include <charconv>
#include <exception>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "engine/application/ApplicationEvents.h"
#include "engine/core/Log.h"
#include "engine/files/AppFolders.h"
#include "foundation/files/AtomicFile.h"
#include "foundation/files/FileRead.h"

namespace Engine {
namespace {

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

template <typename Number>
std::string Format(Number value) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

}  // namespace

StoredSettings::StoredSettings(std::filesystem::path file) : file_(std::move(file)) { Load(); }

StoredSettings::~StoredSettings() = default;

void StoredSettings::WriteInBackground(std::chrono::milliseconds gap) {
    writer_ = std::make_unique<KPlugin::Files::CoalescedWriter>(
        file_, gap, KPlugin::Files::NewFileAccess::OwnerOnly);
    if (changed_) Changed();
}

void StoredSettings::Load() {
    std::string text;
    try {
        text = KPlugin::Files::ReadFileText(file_);
    } catch (const std::system_error& failure) {
        if (failure.code() == std::errc::no_such_file_or_directory)
            Log::Warning("[Settings] no settings file at " + file_.string() +
                         "; starting with empty settings");
        else
            SetAside(failure.what());
        return;
    }
    ParsedSettings parsed = ParseSettingsFile(text);
    entries_ = std::move(parsed.entries);
    if (parsed.problem.empty()) return;
    SetAside(parsed.problem);
    // The entries kept go back to disk in a file of their own.
    changed_ = !entries_.empty();
}

void StoredSettings::SetAside(const std::string& reason) {
    std::filesystem::path aside = file_;
    aside += ".damaged";
    for (int attempt = 1; std::filesystem::exists(std::filesystem::symlink_status(aside));
         ++attempt) {
        aside = file_;
        aside += ".damaged." + std::to_string(attempt);
    }
    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    if (error) {
        saveRefused_ = true;
        Log::Error("[Settings] cannot use " + file_.string() + " (" + reason +
                   ") nor set it aside (" + error.message() + "); starting with the " +
                   std::to_string(entries_.size()) + " entries that were intact, not to be saved");
        return;
    }
    Log::Warning("[Settings] cannot use " + file_.string() + " (" + reason + "); set it aside as " +
                 aside.string() + " and starting with the " + std::to_string(entries_.size()) +
                 " entries that were intact");
}

bool StoredSettings::HasKey(std::string_view key) const {
    return entries_.find(key) != entries_.end();
}

int StoredSettings::GetInt(std::string_view key, int defaultValue) const {
    auto found = entries_.find(key);
    if (found == entries_.end()) return defaultValue;
    return ParseWhole<int>(found->second).value_or(defaultValue);
}

float StoredSettings::GetFloat(std::string_view key, float defaultValue) const {
    auto found = entries_.find(key);
    if (found == entries_.end()) return defaultValue;
    return ParseWhole<float>(found->second).value_or(defaultValue);
}

std::string StoredSettings::GetString(std::string_view key, std::string_view defaultValue) const {
    auto found = entries_.find(key);
    return found == entries_.end() ? std::string(defaultValue) : found->second;
}

void StoredSettings::SetInt(std::string_view key, int value) { SetString(key, Format(value)); }

void StoredSettings::SetFloat(std::string_view key, float value) { SetString(key, Format(value)); }

void StoredSettings::SetString(std::string_view key, std::string_view value) {
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        entries_.emplace(std::string(key), std::string(value));
    } else {
        if (found->second == value) return;
        found->second = value;
    }
    Changed();
}

void StoredSettings::DeleteKey(std::string_view key) {
    auto found = entries_.find(key);
    if (found == entries_.end()) return;
    entries_.erase(found);
    Changed();
}

void StoredSettings::DeleteAll() {
    if (entries_.empty()) return;
    entries_.clear();
    Changed();
}

void StoredSettings::Changed() {
    changed_ = true;
    if (!writer_ || saveRefused_) return;
    if (std::optional<std::string> failure = writer_->TakeFailure())
        Log::Error("[Settings] could not save " + file_.string() + ": " + *failure);
    Write();
}

void StoredSettings::Save() {
    if (changed_) {
        if (saveRefused_)
            throw std::runtime_error("[Settings] not saving over " + file_.string() +
                                     ": it could not be read nor set aside");
        Write();
    }
    if (!writer_) return;
    if (std::optional<std::string> failure = writer_->Flush()) {
        changed_ = true;
        throw std::runtime_error("[Settings] could not save " + file_.string() + ": " + *failure);
    }
}

void StoredSettings::Write() {
    if (writer_) {
        writer_->Post(FormatSettingsFile(entries_));
    } else {
        if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path());
        KPlugin::Files::WriteFileAtomically(file_, FormatSettingsFile(entries_),
                                            KPlugin::Files::NewFileAccess::OwnerOnly);
    }
    changed_ = false;
}

namespace {

struct SharedSettings {
    std::unique_ptr<StoredSettings> store;
    ApplicationEvents::Token listener = 0;
};

SharedSettings& SharedState() {
    static SharedSettings shared;
    return shared;
}

}  // namespace

StoredSettings& StoredSettings::Shared() {
    SharedSettings& shared = SharedState();
    if (!shared.store) {
        shared.store =
            std::make_unique<StoredSettings>(AppFolders::PersistentDataPath() / "settings.txt");
        shared.store->WriteInBackground(std::chrono::milliseconds(100));
        shared.listener = ApplicationEvents::Shared().AddListener(
            [](ApplicationEvent event) {
                if (event == ApplicationEvent::Pause || event == ApplicationEvent::Quit)
                    SharedState().store->Save();
            },
            ApplicationEvents::Order::Persist);
    }
    return *shared.store;
}

void StoredSettings::CloseShared() {
    SharedSettings& shared = SharedState();
    if (!shared.store) return;
    ApplicationEvents::Shared().RemoveListener(shared.listener);
    shared.store.reset();
}

}  // namespace Engine
