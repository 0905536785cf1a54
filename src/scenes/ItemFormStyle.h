#pragma once

#include <array>
#include <string>

#include "economy/Requirement.h"
#include "platform/data/LoadedOnce.h"
#include "platform/render/Geometry.h"

// The designer's numbers of the item rows and the item card: sizes, colours,
// pictures, the requirement lines' categories and the requirement shown for
// every car, read from data/ui/item_forms.json.
struct ItemFormStyle : platform::LoadedOnce<ItemFormStyle> {
    struct Row {
        float minHeight, gap, margin, corner, iconSize, textLeft;
        float nameFont, descriptionFont, priceFont;
        float buttonWidth, buttonHeight, buttonFont, smallIcon, adBarWidth;
        float textsPadding, textsSpacing, pricesHeight, pricesSpacing, groupSpacing, adBarHeight, stripeWidth,
            stripeInset, labelInset, labelLift, buttonLabelLift, iconInset, clothSide, clothTop, clothBottom, headTop,
            headSize, signLift, signSize, nameLineSpacing;
        // The description heights up to which the covering block shows one,
        // two, three and four lines.
        std::array<float, 4> hiddenHeights;
    };
    struct Card {
        float width, margin, corner, splashSize;
        float nameFont, descriptionFont, priceFont, lineHeight, lineFont;
        float buttonWidth, buttonHeight, buttonFont, closeSize;
        // From the card's bottom to the screen's: the card grows upwards, so
        // its button stays at one place.
        float bottom;
        float spacing, pricesHeight, purchasedHeight, linesSpacing, pieceSpacing, pieceShrink, crownSize, closeInset,
            pictureInset, buttonCorner, buttonLabelInset, buttonLabelLift, takeLabelLift, markLeft, markSize,
            lineIconLeft, lineIcon, lineTextLeft, lineTextRight, lineTextInset, neededRise, captionFont,
            nameLineSpacing;
        std::array<float, 4> hiddenHeights;
    };
    struct Colours {
        platform::Color row, halo, active, normal, black, description, price, free, month, bad;
        platform::Color track, adFill, veil, card, cardPremium, line, ownedButton, pastButton;
    };
    struct Sprites {
        std::string buttonActive, buttonInactive;
        std::array<std::string, 5> hiddenLines;
        std::string money, ad, lock, crown, close, met, unmet;
    };
    struct Lines {
        std::array<std::string, 8> categoryKeys;
        std::array<std::string, 8> categorySprites;
        std::array<std::string, 3> statKeys;
        std::array<std::string, 3> statSprites;
        std::string workSprite, studySprite;
    };

    Row row{};
    Card card{};
    Colours colours{};
    Sprites sprites;
    Lines lines;
    Requirement requirementForCar;
    // Reads the file anew, throwing as Get does.
    static ItemFormStyle Read();
};
