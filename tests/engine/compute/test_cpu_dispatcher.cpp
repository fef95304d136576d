/*
 * Checks how MP_calcCPUKernel finds an operator's driver by name and what it passes on, with
 * probes sitting in the slots of real drivers. A SlotSwap installs a probe, the fixture's run
 * makes a standard call, the probe copies its arguments into g_call, and the test compares them.
 * g_call is shared by probes and tests, so SetUp resets it before each test. SlotSwap puts the
 * earlier driver back at the end of its scope, which keeps later tests in the same process
 * unaffected.
 */
#include "engine/compute/cpu_dispatcher.h"
#include "engine/compute/operator_registry.h"
#include "engine/params.h"
#include "engine/progress_values.h"
#include "engine/result_codes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// What the probe drivers saw of their call.
struct Call {
    int count = 0;
    // Stays -1 unless probePassesDriver has run, so a pass count in it can only come from the
    // dispatcher.
    int passes = -1;
    int width = 0;
    int height = 0;
    unsigned short* source = nullptr;
    unsigned short* destination = nullptr;
    int sourceBytes = 0;
    int destinationBytes = 0;
    MP_Params* params = nullptr;
    int stage = 0;
    float offset = 0.0f;
    float scale = 0.0f;
    // The one field that a test sets instead of reading: the code the probe returns. Any value but
    // MP_SUCCESS also keeps the probe from writing the destination.
    int result = MP_SUCCESS;
};

// A driver is a plain function without a context argument, so the probes can only report through a
// global.
Call g_call;

void record(int width, int height, unsigned short* source, unsigned short* destination, int sbpp, int dbpp,
            MP_Params* params)
{
    ++g_call.count;
    g_call.width = width;
    g_call.height = height;
    g_call.source = source;
    g_call.destination = destination;
    g_call.sourceBytes = sbpp;
    g_call.destinationBytes = dbpp;
    g_call.params = params;
    // Read while the driver runs, so these hold what the dispatcher had set before the call, not
    // what it leaves behind afterwards.
    g_call.stage = g_iProgressStageId;
    g_call.offset = g_fProgressOffset;
    g_call.scale = g_fProgressScale;
}

// Inverts the first channel, so a call leaves a visible mark.
int probeDriver(int width, int height, unsigned short* source, unsigned short* destination, int sbpp, int dbpp,
                MP_Params* params)
{
    record(width, height, source, destination, sbpp, dbpp, params);
    // The source value 1000 becomes 65535 - 1000 = 64535. This works in place as well, because the
    // source is read before the write.
    if (g_call.result == MP_SUCCESS)
        destination[0] = (unsigned short)(65535 - source[0]);
    return g_call.result;
}

int probePassesDriver(int passes, int width, int height, unsigned short* source, unsigned short* destination,
                      int sbpp, int dbpp, MP_Params* params)
{
    g_call.passes = passes;
    // The call is counted and recorded there, so both probes fill g_call in the same way.
    return probeDriver(width, height, source, destination, sbpp, dbpp, params);
}

// Puts a probe into an operator's slot for the length of a test, then gives the
// slot back whatever it held (a family's real driver included).
class SlotSwap {
public:
    // The initialiser list reads the old slot before the body overwrites it. Only the name's
    // pointer is kept, so the string must outlive the object; the tests pass literals.
    SlotSwap(const char* name, MP_OperatorDriver probe) : m_name(name), m_saved(MP_GetOperatorDriver(name))
    {
        EXPECT_TRUE(MP_SetOperatorDriver(name, probe));
    }
    SlotSwap(const char* name, MP_PassesOperatorDriver probe)
        : m_name(name), m_saved(MP_GetOperatorDriver(name)), m_passes(true)
    {
        EXPECT_TRUE(MP_SetOperatorDriver(name, probe));
    }
    // Each driver signature has its own overload of MP_SetOperatorDriver, and a driver of the
    // wrong signature is refused, so m_passes picks the member to give back. A slot that was empty
    // gets its null pointer again.
    ~SlotSwap()
    {
        if (m_passes)
            MP_SetOperatorDriver(m_name, m_saved.passesDriver);
        else
            MP_SetOperatorDriver(m_name, m_saved.driver);
    }

private:
    const char* m_name;
    MP_DriverSlot m_saved;
    bool m_passes = false;
};

class CpuDispatcher : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_call = Call{};
        memset(params.get(), 0, sizeof(MP_Params));
        // 4 x 3 pixels of three channels make 36 values. The 7 in the destination differs from the
        // source's 1000 and from the probe's 64535, so an untouched buffer can be told from a
        // copied or a processed one.
        source.assign(4 * 3 * 3, 1000);
        destination.assign(4 * 3 * 3, 7);
    }

    // The size and the 6 bytes per pixel must match the buffers of SetUp. Offset and scale are
    // exact binary fractions.
    int run(const char* name, unsigned short* src, unsigned short* dst)
    {
        return MP_calcCPUKernel(name, 4, 3, src, dst, 6, 6, params.get(), 12, 0.25f, 0.5f);
    }

    std::unique_ptr<MP_Params> params = std::make_unique<MP_Params>();
    std::vector<unsigned short> source;
    std::vector<unsigned short> destination;
};

}  // namespace

TEST_F(CpuDispatcher, NullBufferIsRefusedAfterTheProgressValuesAreSet)
{
    // The probe is there to show that no driver is reached: its count must stay 0 through a null
    // source, a null destination and a null block.
    SlotSwap swap("MP_calcPixelSharpen", probeDriver);
    // Set to another value first, so that the 5 found below can only have been written by the
    // refused call.
    g_iProgressStageId = -1;
    EXPECT_EQ(MP_calcCPUKernel("MP_calcPixelSharpen", 4, 3, nullptr, destination.data(), 6, 6, params.get(), 5, 0.1f,
                               0.2f),
              MP_ZEROPOINTER);
    EXPECT_EQ(g_iProgressStageId, 5);
    EXPECT_EQ(g_fProgressOffset, 0.1f);
    EXPECT_EQ(g_fProgressScale, 0.2f);
    EXPECT_EQ(run("MP_calcPixelSharpen", source.data(), nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(MP_calcCPUKernel("MP_calcPixelSharpen", 4, 3, source.data(), destination.data(), 6, 6, nullptr, 5, 0.1f,
                               0.2f),
              MP_ZEROPOINTER);
    EXPECT_EQ(g_call.count, 0);
}

TEST_F(CpuDispatcher, RunsTheDriverOfExactlyThatName)
{
    SlotSwap swap("MP_calcPixelbwpoint", probeDriver);
    ASSERT_EQ(run("MP_calcPixelbwpoint", source.data(), destination.data()), MP_SUCCESS);
    EXPECT_EQ(g_call.count, 1);
    EXPECT_EQ(g_call.width, 4);
    EXPECT_EQ(g_call.height, 3);
    EXPECT_EQ(g_call.source, source.data());
    EXPECT_EQ(g_call.destination, destination.data());
    EXPECT_EQ(g_call.sourceBytes, 6);
    EXPECT_EQ(g_call.destinationBytes, 6);
    EXPECT_EQ(g_call.params, params.get());
    // The driver sees the progress range of this call.
    EXPECT_EQ(g_call.stage, 12);
    EXPECT_EQ(g_call.offset, 0.25f);
    EXPECT_EQ(g_call.scale, 0.5f);
    // 65535 - 1000, which shows that the probe wrote into the caller's own buffer.
    EXPECT_EQ(destination[0], 64535);

    // Names that differ in case, are cut short or run on match nothing.
    destination.assign(destination.size(), 7);
    // A name without a match is not an error: the call returns MP_SUCCESS, the count stays at the
    // 1 of the call above and the destination keeps its 7s. A null name gets the same treatment.
    for (const char* name : {"MP_calcPixelBwpoint", "MP_calcPixelbwpoin", "MP_calcPixelbwpointX", "MP_calcPixel", ""}) {
        EXPECT_EQ(run(name, source.data(), destination.data()), MP_SUCCESS) << name;
        EXPECT_EQ(g_call.count, 1) << name;
    }
    EXPECT_EQ(run(nullptr, source.data(), destination.data()), MP_SUCCESS);
    EXPECT_EQ(destination, std::vector<unsigned short>(destination.size(), 7));
}

TEST_F(CpuDispatcher, InPlaceCallAndDriverFailurePassThrough)
{
    SlotSwap swap("MP_calcPixelLocalContrast", probeDriver);
    EXPECT_EQ(run("MP_calcPixelLocalContrast", source.data(), source.data()), MP_SUCCESS);
    EXPECT_EQ(g_call.source, g_call.destination);
    EXPECT_EQ(source[0], 64535);

    // Set only now, because the in-place call above had to succeed for the probe to write. The
    // dispatcher must hand the driver's code back unchanged.
    g_call.result = MP_OUTOFMEMORY;
    EXPECT_EQ(run("MP_calcPixelLocalContrast", source.data(), destination.data()), MP_OUTOFMEMORY);
}

TEST_F(CpuDispatcher, GaussAuraGetsFourPassesBeforeTheWidth)
{
    // This slot takes the signature with a leading pass count. run passes no such count, so the 4
    // comes from the dispatcher.
    SlotSwap swap("MP_calcPixelGaussAura", probePassesDriver);
    EXPECT_EQ(run("MP_calcPixelGaussAura", source.data(), destination.data()), MP_SUCCESS);
    EXPECT_EQ(g_call.passes, 4);
    EXPECT_EQ(g_call.width, 4);
    EXPECT_EQ(g_call.height, 3);
}

TEST_F(CpuDispatcher, EmptySlotBehavesAsAnUnknownName)
{
    // The cast chooses the constructor; a bare nullptr would fit both driver types and be
    // ambiguous.
    SlotSwap swap("MP_calcPixelSharpen", (MP_OperatorDriver) nullptr);
    EXPECT_EQ(run("MP_calcPixelSharpen", source.data(), destination.data()), MP_SUCCESS);
    EXPECT_EQ(destination, std::vector<unsigned short>(destination.size(), 7));
    // The progress values are set even though no driver runs.
    EXPECT_EQ(g_iProgressStageId, 12);
}

TEST_F(CpuDispatcher, RegistrationRefusesWrongNamesAndSignatures)
{
    // Refused in turn are an unknown name, a name in the wrong case, a plain driver for the slot
    // with a pass count, and a driver with a pass count for a plain slot. Reading an unknown
    // name's slot gives two null pointers.
    EXPECT_FALSE(MP_SetOperatorDriver("MP_calcPixelNoSuchOperator", probeDriver));
    EXPECT_FALSE(MP_SetOperatorDriver("MP_calcPixelsharpen", probeDriver));
    EXPECT_FALSE(MP_SetOperatorDriver("MP_calcPixelGaussAura", probeDriver));
    EXPECT_FALSE(MP_SetOperatorDriver("MP_calcPixelSharpen", probePassesDriver));
    const MP_DriverSlot unknown = MP_GetOperatorDriver("MP_calcPixelNoSuchOperator");
    EXPECT_EQ(unknown.driver, nullptr);
    EXPECT_EQ(unknown.passesDriver, nullptr);
}
