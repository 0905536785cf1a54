#pragma once

#include <string>
#include <vector>

// The registry's pictures: paths below data/art, an empty path is nothing.
// Item lists are indexed by the item's picture position.
struct ArtPictures {
    using List = std::vector<std::string>;

    // Indexed by the head state 0 ... 5.
    List HeadsYoung;
    List HeadsAdult;
    List HeadsOld;

    List Clothes;
    List PremiumClothes;
    List Cars;
    List PremiumCars;
    List Homes;
    List PremiumHomes;
    List Foods;
    List Families;
    List Cats;
    List PremiumCats;
    List Dogs;
    List PremiumDogs;

    std::string Parrot;
    std::string Cloth0;
    std::string Home0;
    std::string Transparent;
    std::string Cup;
    // The pause button's faces: pause while the time runs, play while paused.
    std::string Pause;
    std::string Play;

    // Frames of the work rows' experience bars.
    std::string SpriteActive;
    std::string SpriteCoffee;
    std::string SpriteInactive;
};
