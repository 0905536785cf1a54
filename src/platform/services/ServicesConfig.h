#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// The outside services' identifiers and the mediation stand-in's behaviour,
// read from a settings file kept outside the code: the file named by the
// COINSPIRE_SERVICES variable, else $XDG_CONFIG_HOME/coinspire/services.json
// (~/.config/coinspire/services.json). Every value is checked for its form;
// what is wrong is listed without the value itself, since the key is secret.
class ServicesConfig {
public:
    static constexpr std::size_t SdkKeyLength = 86;
    static constexpr std::size_t AdUnitIdLength = 16;
    static constexpr double DefaultVideoSeconds = 15;

    std::string sdkKey;
    std::string rewardedAdUnitId;
    double loadDelaySeconds = 0;
    double failureRate = 0;
    double videoSeconds = DefaultVideoSeconds;
    // The game's page in the app store (store.pageUrl); empty when not set.
    std::string storePageUrl;
    // The hidden button code that opens the log console (debug.unlockCode):
    // ten digits, each 1, 2 or 3. A malformed one leaves the default.
    static constexpr std::size_t UnlockCodeLength = 10;
    static constexpr const char* DefaultUnlockCode = "1213123321";
    std::string debugUnlockCode = DefaultUnlockCode;
    // The analytics section: the collector's address and key (no collector:
    // the local journal alone) and the attribution service's developer key
    // and application id. A malformed value leaves it unset.
    std::string collectorUrl;
    std::string collectorKey;
    std::string attributionDevKey;
    std::string attributionAppId;
    std::vector<std::string> analyticsProblems;
    // One line per missing or malformed value; empty when all are usable.
    std::vector<std::string> problems;

    bool IsValid() const { return problems.empty(); }
    // A malformed store page leaves it unset; the advertisements do not depend on it.
    std::vector<std::string> storeProblems;
    // Likewise for the debug section.
    std::vector<std::string> debugProblems;
    // The promoted game's store identifiers (promo.androidId, promo.iosId),
    // replacing those of the game's data; empty when not set. A malformed one
    // is left unset and listed.
    std::string promoAndroidId;
    std::string promoIosId;
    std::vector<std::string> promoProblems;

    // Reads and checks a file; a missing or unreadable file is one problem.
    static ServicesConfig Read(const std::filesystem::path& file);
    static std::filesystem::path DefaultPath();

    // The settings of this run, read from DefaultPath() on the first call;
    // the problems are logged then, once.
    static const ServicesConfig& Current();
    // Replaces the settings of this run (tests, tools).
    static void Use(ServicesConfig config);
    // Forgets the settings in use; the next Current() reads the file again.
    static void Reset();

    static bool IsSdkKey(const std::string& text);
    static bool IsAdUnitId(const std::string& text);
    static bool IsUnlockCode(const std::string& text);
    static constexpr std::size_t MaxUrlLength = 2048;
    static constexpr std::size_t DevKeyLength = 22;
    static constexpr std::size_t AppIdLength = 10;
    static constexpr std::size_t MaxCollectorKeyLength = 256;
    static bool IsDevKey(const std::string& text);
    static bool IsAppId(const std::string& text);
    static bool IsCollectorKey(const std::string& text);
    // An https:// or market:// address of printable characters, no spaces or quotes.
    static bool IsStoreUrl(const std::string& text);
    // A package name: dot-separated parts of letters, digits and '_', a letter first.
    static bool IsAndroidId(const std::string& text);
    // The other store's numeric application id.
    static bool IsIosId(const std::string& text);
};

}  // namespace platform
