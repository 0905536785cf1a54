#pragma once

#include "lives_menu/ArchiveForm.h"

// The archive card of a won life; it opens to applause.
class WinArchiveForm : public ArchiveForm {
protected:
    void OnShown() override;
};
