/*
 * Overrides the shown hook to play the applause sound.
 */
#include "lives_menu/WinArchiveForm.h"

#include "shell/Settings.h"

void WinArchiveForm::OnShown() { Settings::ApplauseSound(); }
