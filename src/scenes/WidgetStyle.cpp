/*
 * Loads the shared button measures from the "buttons" section of ui/widgets.json; Read maps each
 * key to the member of the same name and returns the filled style by value.
 */
#include "scenes/WidgetStyle.h"

#include "platform/data/StyleFile.h"

WidgetStyle WidgetStyle::Read() {
    const platform::StyleFile file("ui/widgets.json", "widgets");
    using S = WidgetStyle;
    WidgetStyle s;
    file.Fill(s, {
                     {"buttons", "buttonCorner", &S::buttonCorner},
                     {"buttons", "buttonFont", &S::buttonFont},
                     {"buttons", "iconInset", &S::iconInset},
                     {"buttons", "labelInset", &S::labelInset},
                     {"buttons", "symbolInset", &S::symbolInset},
                 });
    return s;
}
