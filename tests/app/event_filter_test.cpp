// The application-wide filter: input blocked while the engine previews,
// Escape as the escape flag or as the cancel request.

#include "app/hdr_application.h"
#include "engine/engine_init.h"
#include "engine/settings.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QResizeEvent>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Drives HDRApplication::FilterEngineInput through a table of engine states and events, and checks
// what it consumes and which flags it leaves behind. Each FilterCase holds the flags to set, a
// function that makes the event, and the expected results; the parameterised test runs once for
// each row. The flags live in the engine and not in the fixture, so TearDown sets them back to 0
// before it releases the engine.
struct EngineFlags {
    int realtimePreview = 0;
    int previewCreation = 0;
    int calcRunning = 0;
    int batchMode = 0;
};

using EventMaker = std::function<std::unique_ptr<QEvent>()>;

std::unique_ptr<QEvent> Escape() { return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier); }
std::unique_ptr<QEvent> LetterA() { return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier); }
std::unique_ptr<QEvent> EscapeRelease()
{
    return std::make_unique<QKeyEvent>(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
}
std::unique_ptr<QEvent> Click()
{
    return std::make_unique<QMouseEvent>(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                                         Qt::LeftButton, Qt::NoModifier);
}
std::unique_ptr<QEvent> Paint() { return std::make_unique<QPaintEvent>(QRect(0, 0, 10, 10)); }
std::unique_ptr<QEvent> Resize() { return std::make_unique<QResizeEvent>(QSize(20, 20), QSize(10, 10)); }
std::unique_ptr<QEvent> Close() { return std::make_unique<QEvent>(QEvent::Close); }
std::unique_ptr<QEvent> Timer() { return std::make_unique<QEvent>(QEvent::Timer); }

struct FilterCase {
    const char* name;
    EngineFlags flags;
    // A maker rather than an event: the rows are copied into the test parameters, and a unique_ptr
    // cannot be copied.
    EventMaker event;
    bool consumed;
    int escapeFlag;
    // Also decides whether the cancel message is expected on standard output.
    int cancelRequest;
};

// Flags left out of a row stay 0. The rows fix a precedence: with preview and calculation both
// set, Escape gives escape flag 1 and cancel request 0; with calculation alone it gives 0 and 1;
// batch mode added to a calculation lets Escape pass with both at 0.
const FilterCase kFilterCases[] = {
    {"idle: Escape passes", {}, Escape, false, 0, 0},
    {"idle: click passes", {}, Click, false, 0, 0},
    {"calculation: Escape cancels", {.calcRunning = 1}, Escape, true, 0, 1},
    {"calculation: other key passes", {.calcRunning = 1}, LetterA, false, 0, 0},
    {"calculation: click passes", {.calcRunning = 1}, Click, false, 0, 0},
    {"batch calculation: Escape passes", {.calcRunning = 1, .batchMode = 1}, Escape, false, 0, 0},
    {"preview: Escape raises only the escape flag", {.realtimePreview = 1, .calcRunning = 1}, Escape, true, 1, 0},
    {"preview: click consumed", {.realtimePreview = 1}, Click, true, 0, 0},
    {"preview: other key passes", {.realtimePreview = 1}, LetterA, false, 0, 0},
    {"preview: key release consumed", {.realtimePreview = 1}, EscapeRelease, true, 0, 0},
    {"preview: paint passes", {.realtimePreview = 1}, Paint, false, 0, 0},
    {"preview: resize passes", {.realtimePreview = 1}, Resize, false, 0, 0},
    {"preview: close passes", {.realtimePreview = 1}, Close, false, 0, 0},
    {"preview: timer consumed", {.realtimePreview = 1}, Timer, true, 0, 0},
    {"preview creation: click consumed", {.previewCreation = 1}, Click, true, 0, 0},
    {"preview creation: Escape raises the escape flag", {.previewCreation = 1}, Escape, true, 1, 0},
};

// GoogleTest finds this overload by argument type and prints the row's name in failure messages
// instead of its raw bytes.
void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }

class EngineInputFilter : public testing::TestWithParam<FilterCase>
{
protected:
    void SetUp() override { MP_Init("", 2, 1920, 1080); }
    void TearDown() override
    {
        MP_UI_SetRealtimePreview(0);
        MP_UI_SetPreviewCreation(0);
        MP_UI_SetCalcRunning(0);
        MP_UI_SetBatchMode(0);
        MP_UI_SetEscapePressed(0);
        MP_UI_SetCancelRequest(0);
        MP_Release();
    }
};

TEST_P(EngineInputFilter, FollowsTheEngineFlags)
{
    const FilterCase& c = GetParam();
    MP_UI_SetRealtimePreview(c.flags.realtimePreview);
    MP_UI_SetPreviewCreation(c.flags.previewCreation);
    MP_UI_SetCalcRunning(c.flags.calcRunning);
    MP_UI_SetBatchMode(c.flags.batchMode);
    // Both results start at 0, so a 1 found after the call was set by the filter.
    MP_UI_SetEscapePressed(0);
    MP_UI_SetCancelRequest(0);
    const std::unique_ptr<QEvent> event = c.event();

    // Only the filter call is captured, which keeps output from the setup out of the message
    // check.
    testing::internal::CaptureStdout();
    const bool consumed = HDRApplication::FilterEngineInput(event.get());
    const std::string output = testing::internal::GetCapturedStdout();

    EXPECT_EQ(consumed, c.consumed);
    EXPECT_EQ(MP_UI_GetEscapePressed(), c.escapeFlag);
    EXPECT_EQ(MP_UI_GetCancelRequest(), c.cancelRequest);
    // Checks both directions: the message must appear when a cancel request is expected and must
    // be missing otherwise, as when Escape is pressed during a preview.
    EXPECT_EQ(output.find("ESC pressed during calculation -> CancelRequest") != std::string::npos,
              c.cancelRequest == 1)
        << output;
}

// Row names hold spaces and colons, which test names do not allow, so the index stands in: the
// third row runs as case2, and a row inserted earlier shifts the numbers after it.
INSTANTIATE_TEST_SUITE_P(Cases, EngineInputFilter, testing::ValuesIn(kFilterCases),
                         [](const testing::TestParamInfo<FilterCase>& info) { return "case" + std::to_string(info.index); });

}  // namespace
