/*
 * Checks the stock of spare picture buffers that ports share: how many it keeps, in which order it
 * lends them and when it lets them go.
 */
#include "pipeline/PictureLoans.h"

using namespace vidro;

namespace {

TEST(PictureLoans, KeepOneSpareAtMostForEachPortAndLetItGoWithThePort)
{
    PictureLoans loans;
    loans.join();
    loans.join();
    for (const std::size_t size : {100, 200, 300})
        loans.giveBack(Bytes(size)); // the third is one more than the ports
    std::vector<std::size_t> lent;
    for (int i = 0; i < 3; ++i)
        lent.push_back(loans.borrow().size());
    // The spare given back last is lent first. With two ports the third was not kept, so the last
    // loan is empty.
    EXPECT_THAT(lent, testing::ElementsAre(200, 100, 0));

    loans.giveBack(Bytes(100));
    loans.giveBack(Bytes(200));
    // With one port left only one spare may stay, the 100.
    loans.leave();
    EXPECT_EQ(loans.borrow().size(), 100U);
    EXPECT_TRUE(loans.borrow().empty());
}

TEST(PictureLoans, LetGoOfTheSparesThatAWholePeriodWentWithout)
{
    PictureLoans loans;
    for (int port = 0; port < 3; ++port)
        loans.join();
    for (const std::size_t size : {100, 200, 300})
        loans.giveBack(Bytes(size));
    // Only one spare is ever out, so the other two go unused for a whole period and are dropped.
    for (std::size_t loan = 0; loan < 2 * PictureLoans::kPeriod; ++loan)
        loans.giveBack(loans.borrow()); // one at a time
    EXPECT_FALSE(loans.borrow().empty());
    EXPECT_TRUE(loans.borrow().empty());
}

} // namespace
