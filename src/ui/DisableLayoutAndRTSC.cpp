/*
 * Looks both components up once at start, lets the set delay pass on the device clock, then
 * switches off the ones asked for and finally itself.
 */
#include "ui/DisableLayoutAndRTSC.h"

#include "platform/scene/GameObject.h"
#include "platform/time/DeviceClock.h"
#include "platform/time/TimeSpan.h"
#include "ui/CustomLayoutGroup.h"
#include "ui/RTSizeController.h"

using namespace platform;

void DisableLayoutAndRTSC::Start() {
    start_ = DeviceClock::Now();
    rtsc_ = gameObject().GetComponent<RTSizeController>();
    layoutGroup_ = gameObject().GetComponent<CustomLayoutGroup>();
}

void DisableLayoutAndRTSC::Update() {
    if (!(DeviceClock::Now() > start_ + TimeSpan::FromSeconds(secondToDiactivate))) return;
    if (needDisableRTSC && rtsc_.Get() != nullptr) rtsc_->SetEnabled(false);
    if (needDisableLayoutGroup && layoutGroup_.Get() != nullptr) layoutGroup_->SetEnabled(false);
    // Switching itself off ends the polling, so a component enabled again later stays on.
    SetEnabled(false);
}
