/*
 * Fills the parts of a lost life's card that the shared panel does not have: two dates, six
 * pictures of what the life ended with, and a head. FillExtra is the last step of the base class's
 * Fill, so it runs again on a language change while the card is open. It reads fields the card has
 * already loaded and skips a widget that is gone.
 */
#include "lives_menu/LoseArchiveForm.h"

#include "persistence/ArtController.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace {

void SetPicture(const platform::Weak<platform::Image>& image, const std::string& sprite) {
    if (platform::Image* shown = image.Get()) shown->sprite = sprite;
}

}  // namespace

void LoseArchiveForm::FillExtra(const SaveForm& card) {
    if (platform::Text* born = dateBirth.Get())
        born->text = card.birth.ToString(SaveForm::DateFormat);
    if (platform::Text* died = dateDeath.Get()) {
        died->text = card.current.ToString(SaveForm::DateFormat);
    }
    const ArtPictures& art = *ArtController::Instance();
    // Clothes and home fall back to a first picture for an index below 0, while the four below
    // take transparentSprite, so the previous life's picture is replaced either way.
    SetPicture(clothImage, card.CurrentClothIndex < 0
                               ? art.Cloth0
                               : ArtController::GetSprite(ItemType::Cloth, card.CurrentClothIndex));
    SetPicture(homeImage, card.CurrentHomeIndex < 0
                              ? art.Home0
                              : ArtController::GetSprite(ItemType::Home, card.CurrentHomeIndex));
    SetPicture(carImage, PictureOrNone(ItemType::Car, card.CurrentCarIndex));
    SetPicture(familyImage, PictureOrNone(ItemType::Family, card.CurrentFamilyIndex));
    SetPicture(catImage, PictureOrNone(ItemType::Cat, card.CurrentCatIndex));
    SetPicture(dogImage, PictureOrNone(ItemType::Dog, card.CurrentDogIndex));
    SetPicture(headImage, ArtController::GetHead(ArtController::AgeGroup(card.age), HeadPicture));
}

std::string LoseArchiveForm::PictureOrNone(ItemType type, int index) const {
    return index < 0 ? transparentSprite : ArtController::GetSprite(type, index);
}
