/*
 * Puts the advertisement settings and the real ad screen in force for as long as the object lives,
 * then leaves the service reset, no screen builder and default-constructed settings.
 */
#include "support/InstantAds.h"

#include "advertising/AdsController.h"
#include "advertising/AppovinController.h"
#include "platform/scene/GameObject.h"
#include "platform/services/MediationService.h"
#include "platform/services/ServicesConfig.h"
#include "scenes/AdScreenBuilder.h"

namespace testsupport {

InstantAds::InstantAds()
    : InstantAds(platform::ServicesConfig::Read(COINSPIRE_TEST_SUPPORT_DIR "/services-instant.json")) {}

InstantAds::InstantAds(const platform::ServicesConfig& settings) {
    platform::ServicesConfig::Use(settings);
    platform::MediationService::SetScreenBuilder(&AdScreenBuilder::Build);
}

// Whatever settings or builder were in force before construction are not brought back, so two
// overlapping objects would undo each other.
InstantAds::~InstantAds() {
    platform::MediationService::Reset();
    platform::MediationService::SetScreenBuilder(nullptr);
    platform::ServicesConfig::Use(platform::ServicesConfig{});
}

void InstantAds::AddControllers(platform::GameObject& owner) {
    owner.AddComponent<AdsController>();
    owner.AddComponent<AppovinController>();
}

}  // namespace testsupport
