/*
 * Loads the advertisement screens' layout, pictures and colours from one style file into a plain
 * value. Read starts from a default struct, lets Fill store the values named in a table, then
 * reads the numbered sparkles in a loop of their own. The builder reaches the values through
 * AdScreenStyle::Get. A new value needs three matching changes: a field in the struct, a row in
 * the table and an entry in the data file.
 */
#include "scenes/AdScreenStyle.h"

#include <string>

#include "platform/data/StyleFile.h"

AdScreenStyle AdScreenStyle::Read() {
    const platform::StyleFile file("ui/ad_screen.json", "ad screen");
    using S = AdScreenStyle;
    // A field without a row in the table keeps its default, which is zero for the floats and an
    // empty name for the pictures, so a forgotten row can show up as a part without size.
    AdScreenStyle s;
    // A row gives a section, a key and the member that receives the value. Short keys repeat
    // between sections, so both names are needed: "top" in "piggy" goes to piggyTop, "top" in
    // "bar" to barTop. A row aimed at the wrong member of the same type still compiles, so check
    // both ends when copying one.
    file.Fill(s, {
                     {"video", "titleFont", &S::videoTitleFont},
                     {"video", "titleTop", &S::videoTitleTop},
                     {"video", "titleSize", &S::videoTitleSize},
                     {"video", "sloganFont", &S::videoSloganFont},
                     {"video", "sloganTop", &S::videoSloganTop},
                     {"video", "sloganSize", &S::videoSloganSize},
                     {"video", "taglineFont", &S::videoTaglineFont},
                     {"video", "taglineTop", &S::videoTaglineTop},
                     {"video", "taglineSize", &S::videoTaglineSize},
                     {"video", "ctaTop", &S::videoCtaTop},
                     {"video", "ctaSize", &S::videoCtaSize},
                     {"video", "ctaFont", &S::videoCtaFont},
                     {"piggy", "top", &S::piggyTop},
                     {"piggy", "size", &S::piggySize},
                     {"piggy", "slot", &S::piggySlot},
                     {"piggy", "glowSize", &S::piggyGlowSize},
                     {"piggy", "glowRise", &S::piggyGlowRise},
                     {"piggy", "coinSize", &S::piggyCoinSize},
                     {"bar", "top", &S::barTop},
                     {"bar", "side", &S::barSide},
                     {"bar", "round", &S::barRound},
                     {"bar", "rise", &S::barRise},
                     {"bar", "gap", &S::barGap},
                     {"bar", "corner", &S::barCorner},
                     {"bar", "badgeSize", &S::barBadgeSize},
                     {"bar", "badgeFont", &S::barBadgeFont},
                     {"bar", "closeFont", &S::barCloseFont},
                     {"bar", "secondsFont", &S::barSecondsFont},
                     {"bar", "hintSize", &S::barHintSize},
                     {"bar", "hintFont", &S::barHintFont},
                     {"bar", "hintInset", &S::barHintInset},
                     {"progress", "bottom", &S::progressBottom},
                     {"progress", "size", &S::progressSize},
                     {"noAds", "size", &S::noAdsSize},
                     {"noAds", "corner", &S::noAdsCorner},
                     {"noAds", "titleFont", &S::noAdsTitleFont},
                     {"noAds", "titleTop", &S::noAdsTitleTop},
                     {"noAds", "titleSize", &S::noAdsTitleSize},
                     {"noAds", "textFont", &S::noAdsTextFont},
                     {"noAds", "textSide", &S::noAdsTextSide},
                     {"noAds", "textTop", &S::noAdsTextTop},
                     {"noAds", "textBottom", &S::noAdsTextBottom},
                     {"noAds", "okBottom", &S::noAdsOkBottom},
                     {"noAds", "okSize", &S::noAdsOkSize},
                     {"animation", "bounceHeight", &S::animationBounceHeight},
                     {"animation", "bouncePeriod", &S::animationBouncePeriod},
                     {"animation", "squash", &S::animationSquash},
                     {"animation", "landing", &S::animationLanding},
                     {"animation", "spinPerSecond", &S::animationSpinPerSecond},
                     {"animation", "thinnest", &S::animationThinnest},
                     {"animation", "titleThrob", &S::animationTitleThrob},
                     {"animation", "twinkleSpeed", &S::animationTwinkleSpeed},
                     {"animation", "twinkleSpread", &S::animationTwinkleSpread},
                     {"animation", "twinkleFloor", &S::animationTwinkleFloor},
                     {"animation", "twinkleDepth", &S::animationTwinkleDepth},
                     {"pictures", "piggy", &S::piggyPicture},
                     {"pictures", "coin", &S::coinPicture},
                     {"colors", "blush", &S::blush},
                     {"colors", "glow", &S::glow},
                     {"colors", "plum", &S::plum},
                     {"colors", "berry", &S::berry},
                     {"colors", "rose", &S::rose},
                     {"colors", "chrome", &S::chrome},
                 });
    // A pointer to member cannot name one element of an array, so the sparkles are read apart from
    // the table. The array's length decides how many entries are looked up.
    for (std::size_t i = 0; i < s.sparkles.size(); ++i) {
        // The file counts from 1: index 0 reads entry "1" and index 4 reads entry "5". The
        // temporary string lives until the end of the statement, long enough for the call that
        // uses its characters.
        const auto spark = file.Sections().Numbers<3>("sparkles", std::to_string(i + 1).c_str());
        // The order in the file is x, y, size: 40, 90, 12 becomes a sparkle at (40, 90) of size
        // 12.
        s.sparkles[i] = {{spark[0], spark[1]}, spark[2]};
    }
    return s;
}
