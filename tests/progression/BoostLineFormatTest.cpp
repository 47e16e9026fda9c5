// The boost line's values as the player reads them.
#include <gtest/gtest.h>

#include "core/Def.h"
#include "progression/UIBuffMain.h"

namespace {

using eBuffType = core::Def::eBuffType;
using progression::UIBuffMain;

TEST(BoostLineFormatTest, ValuesReadAsMultiplesOrAShareOff) {
    struct Case {
        eBuffType type;
        float value;
        const char* text;
    };
    // 150 loses its decimal but 99.96 reads x100.0, so the number of decimals is chosen from the
    // value before rounding. A share off is shown times 100, with a decimal only when needed:
    // 0.125 gives -12.5%.
    for (const Case& c : {Case{eBuffType::coin, 150, "x150"}, Case{eBuffType::coin, 2.5f, "x2.5"},
                          Case{eBuffType::coin, 2, "x2.0"}, Case{eBuffType::speed, 99.96f, "x100.0"},
                          Case{eBuffType::off, 0.2f, "-20%"}, Case{eBuffType::off, 0.125f, "-12.5%"}})
        EXPECT_EQ(UIBuffMain::FormatBuffValue(c.type, c.value), c.text) << c.value;
}

}  // namespace
