/*
 * Puts the tutorial's present state into the state dump as one JSON section. The section builder
 * is registered as a function, so the values are read from the live controller when it is called.
 */
#include "tutorial/TutorDump.h"

#include "platform/app/StateDump.h"
#include "tutorial/TutorController.h"

using Json = nlohmann::ordered_json;

namespace {

Json OrNull(const std::string& text) { return text.empty() ? Json(nullptr) : Json(text); }

Json TutorialSection() {
    // Checked first, because Instance() is dereferenced on the next line.
    if (!TutorController::HasInstance()) return nullptr;
    const TutorController& tutor = *TutorController::Instance();
    Json done = Json::array();
    for (const auto& step : tutor.Book().steps) {
        if (step->IsCompleted) done.push_back(step->tutorSaveKey);
    }
    // A step left in tutorBuffer while the controller is inactive is reported as null.
    const Tutor* shown = tutor.isActive ? tutor.tutorBuffer : nullptr;
    return Json{{"on", TutorController::NeedShowTutor},
                {"now", TutorController::IsTutorialNow()},
                {"step", shown != nullptr ? Json(shown->tutorSaveKey) : Json(nullptr)},
                {"line", OrNull(tutor.LineKey())},
                {"target", OrNull(tutor.TargetPath())},
                {"done", done}};
}

}  // namespace

void TutorDump::Register() { platform::StateDump::AddSection("tutorial", &TutorialSection); }
