#pragma once

#include <string>

#include "lives_menu/ArchiveForm.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

// The archive card of a lost life: besides the shared rows, the dates, the
// head as it was at its best and the pictures of what it ended with.
class LoseArchiveForm : public ArchiveForm {
public:
    // The head picture of the life's age group that the card shows.
    static constexpr int HeadPicture = 5;

    platform::Weak<platform::Text> dateBirth;
    platform::Weak<platform::Text> dateDeath;
    std::string transparentSprite;
    platform::Weak<platform::Image> clothImage;
    platform::Weak<platform::Image> carImage;
    platform::Weak<platform::Image> homeImage;
    platform::Weak<platform::Image> familyImage;
    platform::Weak<platform::Image> catImage;
    platform::Weak<platform::Image> dogImage;
    platform::Weak<platform::Image> headImage;

protected:
    void FillExtra(const SaveForm& card) override;

private:
    std::string PictureOrNone(ItemType type, int index) const;
};
