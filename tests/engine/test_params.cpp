/*
 * Pins the byte layout of MP_Params and checks that plain assignment copies its values into an
 * independent block.
 */
#include "engine/params.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(Params, BlockIsTheSharedBinaryFormat)
{
    // Adding or resizing a field moves these numbers, so a layout change shows up here first.
    EXPECT_EQ(sizeof(MP_Params), 13776u);
    EXPECT_EQ(offsetof(MP_Params, p), 488u);
    EXPECT_EQ(offsetof(MP_Params, lx), 11752u);
    EXPECT_EQ(offsetof(MP_Params, lx_max), 13754u);
}

TEST(Params, CopiedBlockKeepsEngineOwnedFields)
{
    MP_Params a;
    std::memset(&a, 0, sizeof a);
    a.gpu_loopstep_mulitplier = 11.375f;
    a.lx[500] = 7;
    a.p[3][0] = 0.25f;
    MP_Params b = a;
    b.p[3][0] = 0.5f;
    EXPECT_EQ(b.gpu_loopstep_mulitplier, 11.375f);
    EXPECT_EQ(b.lx[500], 7);
    EXPECT_EQ(a.p[3][0], 0.25f);
}
