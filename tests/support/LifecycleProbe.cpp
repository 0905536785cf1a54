/*
 * Each lifecycle override appends one entry to a journal the caller owns, so probes that share a
 * journal interleave in call order. The journal must outlive every probe, since OnDestroy writes
 * to it too.
 */
#include "support/LifecycleProbe.h"

namespace testsupport {

LifecycleProbe::LifecycleProbe(Journal* journal, std::string tag)
    : journal_(journal), tag_(std::move(tag)) {}

void LifecycleProbe::Note(const char* hook) { journal_->push_back(tag_ + "." + hook); }

void LifecycleProbe::Awake() { Note("Awake"); }
void LifecycleProbe::OnEnable() { Note("OnEnable"); }
void LifecycleProbe::Start() { Note("Start"); }
void LifecycleProbe::Update() { Note("Update"); }
void LifecycleProbe::OnDisable() { Note("OnDisable"); }
void LifecycleProbe::OnDestroy() { Note("OnDestroy"); }

}  // namespace testsupport
