/*
 * Polls the store on each Update and touches the target only when the state flips.
 */
#include "persistence/SaveFailNotice.h"

#include "platform/prefs/Prefs.h"
#include "platform/scene/GameObject.h"

void SaveFailNotice::Update() {
    const bool failing = platform::Prefs::Current().SaveFailing();
    if (failing != failing_ && target) target->SetActive(failing);
    failing_ = failing;
}
