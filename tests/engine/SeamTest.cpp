// Seams: the seam's own class answers until an implementation is installed;
// removing someone else's leaves the installed one; scoped installs nest.
#include <gtest/gtest.h>

#include "engine/Seam.h"

namespace {

struct Greeter {
    virtual ~Greeter() = default;
    virtual int Answer() { return 0; }  // nobody there
};
struct Loud : Greeter {
    int value;
    explicit Loud(int v) : value(v) {}
    int Answer() override { return value; }
};

}  // namespace

TEST(SeamTest, DefaultsUntilInstalledAndOnlyTheInstalledOneIsRemoved) {
    using S = engine::Seam<Greeter>;
    EXPECT_FALSE(S::Installed());
    EXPECT_EQ(S::Get().Answer(), 0);
    Loud a(1), b(2);
    S::Install(&a);
    EXPECT_TRUE(S::Installed());
    EXPECT_EQ(S::Get().Answer(), 1);
    S::Remove(&b);  // not the installed one
    EXPECT_EQ(S::Get().Answer(), 1);
    S::Install(&b);
    S::Remove(&a);  // replaced already: the later installation stays
    EXPECT_EQ(S::Get().Answer(), 2);
    S::Remove(&b);
    EXPECT_FALSE(S::Installed());
    EXPECT_EQ(S::Get().Answer(), 0);
}

TEST(SeamTest, ScopedInstallsNestAndPutBackWhatWasThere) {
    using S = engine::Seam<Greeter>;
    Loud game(5), fake(9), inner(11);
    S::Install(&game);
    {
        engine::ScopedSeam<Greeter> outer(&fake);
        EXPECT_EQ(S::Get().Answer(), 9);
        {
            engine::ScopedSeam<Greeter> in(&inner);
            EXPECT_EQ(S::Get().Answer(), 11);
        }
        EXPECT_EQ(S::Get().Answer(), 9);
    }
    EXPECT_EQ(S::Get().Answer(), 5);
    S::Remove(&game);
    {
        engine::ScopedSeam<Greeter> only(&fake);
        EXPECT_EQ(S::Get().Answer(), 9);
    }
    EXPECT_FALSE(S::Installed());
}
