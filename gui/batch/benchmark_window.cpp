/*
 * Times five image effects on a built-in picture and shows speed figures, marks and stars beside a
 * speedometer. Showing the window resets clock and counters, then a timer calls calcView; each
 * tick copies a section of the picture into the work buffer, runs the current phase's effect on it
 * in place, displays it and books the time. PhaseForTime picks the phase from the elapsed time;
 * after the five timed phases an unbooked demo goes on until the dialog ends. updateResultPage
 * turns the booked frames and milliseconds into the HTML page.
 */
#include "gui/batch/benchmark_window.h"

#include "app/thread_safe_pixmap.h"
#include "engine/compute/opencl_manager.h"
#include "engine/compute/operator_registry.h"
#include "engine/convert/rgb8_conversion.h"
#include "engine/pixel_math.h"
#include "engine/result_codes.h"
#include "engine/settings.h"
#include "gui/mainwindow/text_contrast.h"
#include "gui/mainwindow/window_host.h"
#include "gui/widgets/button_styles.h"
#include "gui/widgets/combo_box.h"
#include "gui/widgets/text_helpers.h"

#include <QCoreApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QTextBrowser>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

namespace {

// The timed part is five phases of 5000 ms each, so kBenchmarkTimedMs must stay the phase length
// times kCategories.
constexpr double kBenchmarkPhaseMs = 5000.0;
constexpr double kBenchmarkTimedMs = 25000.0;
// The page is still rebuilt for 250 ms after the timed part, so that ticks in this span can add
// the final marks before it stands still.
constexpr double kBenchmarkPageFreezeMs = 25250.0;
constexpr int kBenchmarkLastColumn = 3071;

// The effect of each timed phase, the section it shows and its category name.
struct SBenchmarkPhase {
    const char* effect;
    // Picture column, in pixels, towards which the visible section slides during the phase.
    float targetOffset;
    const char* category;
};

// The index is the phase number minus one and also the index into the frame and time sums.
// runPhase fills the parameter rows by phase number, so an effect exchanged or moved here needs
// its case there changed too. The categories are only marked for translation; updateResultPage
// translates them.
constexpr SBenchmarkPhase kBenchmarkPhases[HDRBenchmarkWindow::kCategories] = {
    {"MP_calcPixelPlastics", 0.0f, QT_TRANSLATE_NOOP("Benchmark", "Strukturbeleuchtung")},
    {"MP_calcPixelRotate", 768.0f, QT_TRANSLATE_NOOP("Benchmark", "Geometrie")},
    {"MP_calcPixelLocalContrast", 1536.0f, QT_TRANSLATE_NOOP("Benchmark", "Details extrahieren")},
    {"MP_calcPixelHueShift", 2304.0f, QT_TRANSLATE_NOOP("Benchmark", "Farbtöne")},
    {"MP_calcPixelPencilPaint", 3072.0f, QT_TRANSLATE_NOOP("Benchmark", "Skizze")}};

// Lower bound of each band of marks and its stars (F T H Q E as 4 3 2 1 0
// quarters of the partly filled star) and label.
struct SBenchmarkBand {
    float lowerBound;
    int fullStars;
    int partQuarters;
    const char* label;
};

// Must stay sorted by rising lower bound, since StarRowForMarks keeps the last band whose bound is
// reached.
constexpr SBenchmarkBand kBenchmarkBands[] = {
    {0.0f, 1, 0, " (1/5)"},         {1000.0f, 1, 1, " (1.25/5)"},   {1300.0f, 1, 2, " (1.5/5)"},
    {1700.0f, 1, 3, " (1.75/5)"},   {2200.0f, 2, 0, " (2/5)"},      {2800.0f, 2, 1, " (2.25/5)"},
    {3500.0f, 2, 2, " (2.5/5)"},    {4300.0f, 2, 3, " (2.75/5)"},   {5200.0f, 3, 0, " (3/5)"},
    {6200.0f, 3, 1, " (3.25/5)"},   {7300.0f, 3, 2, " (3.5/5)"},    {8500.0f, 3, 3, " (3.75/5)"},
    {9800.0f, 4, 0, " (4/5)"},      {11200.0f, 4, 1, " (4.25/5)"},  {12700.0f, 4, 2, " (4.5/5)"},
    {14300.0f, 4, 3, " (4.75/5)"},  {16000.0f, 5, 0, " (5/5)"}};

// Indexed by the filled quarters of a star, 0 to 4.
const char* const kBenchmarkStarImages[5] = {":images/Star000.png", ":images/Star025.png", ":images/Star050.png",
                                             ":images/Star075.png", ":images/Star100.png"};

float benchmarkWave(double t, double constant, float amplitude, float centre)
{
    return std::sin(float(t * constant)) * amplitude + centre;
}

float benchmarkCosWave(double t, double constant, float amplitude, float centre)
{
    return std::cos(float(t * constant)) * amplitude + centre;
}

void setBenchmarkPair(MP_Params* params, int row, float a, float b)
{
    params->p[row][0] = a;
    params->p[row][1] = b;
}

// Stores six curve points as x, y pairs in the first twelve columns of the row, with x at 0, 0.2,
// 0.4 and so on up to 1.
void setBenchmarkCurve(MP_Params* params, int row, const float y[6])
{
    for (int k = 0; k < 6; ++k) {
        params->p[row][2 * k] = 0.2f * float(k);
        params->p[row][2 * k + 1] = y[k];
    }
}

void clearBenchmarkRow(MP_Params* params, int row) { std::memset(params->p[row], 0, sizeof params->p[row]); }

int benchmarkPageWidth()
{
    const int screen = MP_UI_GetScreenWidth();
    return screen < 2560 ? 450 : screen < 3840 ? 490 : 530;
}

QString benchmarkFont(int size) { return QString("<font size=\"%1\">").arg(size); }

}  // namespace

// ---------------------------------------------------------------------------
// Speedometer

benchmarkQLabel::benchmarkQLabel(QWidget* parent) : QLabel(parent), m_Dial(":/images/Tacho.png")
{
    setMouseTracking(false);
}

// Keeps the time for the next paint and schedules none itself; the repaint comes with the pixmap
// calcView sets. An infinite or NaN time counts as a slow frame of 1000 ms, and the lower limit
// keeps the later division finite.
void benchmarkQLabel::SetFrameTime(float milliseconds)
{
    m_fFrameTime = std::isfinite(milliseconds) ? std::max(milliseconds, 0.001f) : 1000.0f;
}

// Turns frames per second into degrees on a logarithmic scale, so that fast and slow machines both
// fit the dial. A 10 ms frame is 100 per second: the logarithm of 101 to base 1.35 is about 15.4,
// giving about 34 degrees. Adding 1 makes the angle approach -120, the rest position, for very
// long frames.
float benchmarkQLabel::TargetAngleForFrameTime(float milliseconds)
{
    return MP_LogBase(1000.0f / std::max(milliseconds, 0.001f) + 1.0f, 1.35f) * 10.0f - 120.0f;
}

void benchmarkQLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Source mode replaces the pixels under the picture instead of blending; the dial and needle
    // drawn afterwards need blending again.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QPixmap shown = pixmap();
    if (!shown.isNull())
        painter.drawPixmap(rect(), shown, shown.rect());
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.drawImage(QPoint(4, 4), m_Dial);

    m_fTargetAngle = TargetAngleForFrameTime(m_fFrameTime);
    // The needle covers 7.5 percent of the remaining way per paint, which smooths out single slow
    // frames. Its speed thus depends on the number of repaints, not on time.
    m_fShownAngle += (m_fTargetAngle - m_fShownAngle) * 0.075f;

    // Maps -120 to 120 degrees onto 0 to 2 for the blend from red over yellow to green. The limit
    // just below 2 keeps i at 0 or 1, so that kStops[i + 1] stays inside the table. At -60 degrees
    // f is 0.5 and the colour is 255, 127, 0.
    const float f = std::clamp((m_fShownAngle + 120.0f) / 240.0f * 2.0f, 0.0f, 1.9999f);
    const int i = int(f);
    const float w = f - float(i);
    static const int kStops[3][3] = {{255, 0, 0}, {255, 255, 0}, {0, 255, 0}};
    int channel[3];
    for (int c = 0; c < 3; ++c)
        channel[c] = int(float(kStops[i + 1][c]) * w + float(kStops[i][c]) * (1.0f - w));
    painter.setPen(QPen(QColor(16, 16, 16), 1, Qt::SolidLine));
    painter.setBrush(QBrush(QColor(channel[0], channel[1], channel[2], 255), Qt::SolidPattern));
    // Moves the origin to the dial's centre, including its 4 pixel margin, so that the rotation
    // turns the needle about its pivot. The needle is defined pointing up, which is angle 0.
    painter.translate(m_Dial.width() / 2 + 4, m_Dial.height() / 2 + 4);
    painter.rotate(m_fShownAngle);
    const QPoint needle[4] = {QPoint(0, -26), QPoint(-5, 10), QPoint(0, 5), QPoint(5, 10)};
    painter.drawPolygon(needle, 4, Qt::OddEvenFill);
}

// ---------------------------------------------------------------------------
// Window

HDRBenchmarkWindow::HDRBenchmarkWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Benchmark Window Title"));
    auto* column = new QVBoxLayout();
    m_pInfoLayout->addLayout(column);
    m_pInfoLayout->setAlignment(column, Qt::AlignHCenter | Qt::AlignTop);

    const bool large = MP_UI_GetScreenWidth() >= 3840;
    const int pageWidth = benchmarkPageWidth();

    auto* row1 = new QHBoxLayout();
    m_pTextSizeComboBox = new GUI::CComboBox(this, false);
    m_pTextSizeComboBox->setToolTip(GUI::HeadlineToolTip(tr("tooltip BenchnarkWindow TextSize Combobox")));
    m_pTextSizeComboBox->setFixedWidth(pageWidth);
    m_pTextSizeComboBox->setFixedHeight(large ? 32 : 24);
    m_pTextSizeComboBox->addItem(tr("textgröße: klein"));
    m_pTextSizeComboBox->addItem(tr("textgröße: normal"));
    m_pTextSizeComboBox->addItem(tr("textgröße: groß"));
    m_pTextSizeComboBox->addItem(tr("textgröße: sehr groß"));
    // Chosen before the connection below is made: the slot rebuilds the page and needs the page
    // browser, which is created further down.
    m_pTextSizeComboBox->setCurrentIndex(1);
    connect(m_pTextSizeComboBox, &QComboBox::currentIndexChanged, this,
            &HDRBenchmarkWindow::textSizeComboBoxChanged);
    row1->addWidget(m_pTextSizeComboBox, 0, Qt::AlignRight | Qt::AlignVCenter);
    column->addLayout(row1);

    auto* row2 = new QHBoxLayout();
    m_pSpeedometer = new benchmarkQLabel(this);
    m_pSpeedometer->setScaledContents(true);
    m_pSpeedometer->setFixedSize(kSide, kSide);
    m_pPageBrowser = new QTextBrowser(this);
    m_pPageBrowser->setReadOnly(true);
    m_pPageBrowser->setFixedSize(pageWidth, kSide);
    m_pPageBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pPageBrowser->setOpenExternalLinks(true);
    row2->addWidget(m_pSpeedometer);
    row2->addWidget(m_pPageBrowser);
    column->addLayout(row2);

    auto* row3 = new QHBoxLayout();
    m_pExitButton = new QPushButton(tr("Benchmark Exit"), this);
    // The width grows with the text, so no translation is cut.
    const QSize exitSize = large ? QSize(120, 42) : QSize(90, 34);
    m_pExitButton->setFixedHeight(exitSize.height());
    m_pExitButton->setMinimumWidth(exitSize.width());
    m_pExitButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_pExitButton->setToolTip(GUI::HeadlineToolTip(tr("tooltip BenchnarkWindow verlassen")));
    // Otherwise the Enter key could press this button in the dialog and end the run.
    m_pExitButton->setAutoDefault(false);
    SetGreenButtonStyle(m_pExitButton);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRBenchmarkWindow::exitClicked);
    row3->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    column->addLayout(row3);

    // A failed allocation gives null instead of an exception; calcView then runs without effect
    // and picture. The work buffer holds three 16-bit channels per pixel, the display buffer one
    // 32-bit value.
    m_pWorkBuffer = new (std::nothrow) uint16_t[size_t(kSide) * kSide * 3];
    m_pDisplayBuffer = new (std::nothrow) uint32_t[size_t(kSide) * kSide];
    // Gives the effects defined input when no picture could be loaded, as copySourceSection then
    // leaves the buffer alone.
    if (m_pWorkBuffer)
        std::fill_n(m_pWorkBuffer, size_t(kSide) * kSide * 3, uint16_t(0));
    m_dStartStamp = MP_GetTimeStamp();
}

HDRBenchmarkWindow::~HDRBenchmarkWindow()
{
    delete[] m_pWorkBuffer;
    delete[] m_pDisplayBuffer;
}

// Works from the mean time per frame: 10 frames in 200 ms count as 20 ms each. No frames give 0,
// and the added 0.001 avoids a division by zero when the summed time is 0.
float HDRBenchmarkWindow::CategoryFigure(float frames, float milliseconds)
{
    if (frames <= 0.0f)
        return 0.0f;
    return 2560.0f / (milliseconds / frames + 0.001f) * float(kSide) * float(kSide) / 1000000.0f;
}

// Adds up the categories, so one without frames contributes 0 and lowers the result. The factors
// come to about 13.87: a sum of 100 gives about 1387 marks, which falls in the band from 1300 on.
float HDRBenchmarkWindow::MarksForFigures(const float figures[kCategories])
{
    float sum = 0.0f;
    for (int k = 0; k < kCategories; ++k)
        sum += figures[k];
    return sum * 9.80665f * 1.414f;
}

// Builds five star images and the band's label. For 4500 marks the band from 4300 applies: two
// full stars, one with three quarters, two empty ones and "(2.75/5)". Marks below the first bound
// keep the first band.
QString HDRBenchmarkWindow::StarRowForMarks(float marks)
{
    const SBenchmarkBand* band = &kBenchmarkBands[0];
    for (const SBenchmarkBand& candidate : kBenchmarkBands) {
        if (marks >= candidate.lowerBound)
            band = &candidate;
    }
    QString row;
    for (int star = 0; star < 5; ++star) {
        int quarters = 0;
        if (star < band->fullStars)
            quarters = 4;
        else if (star == band->fullStars)
            quarters = band->partQuarters;
        row += QString("<img src=\"%1\">").arg(kBenchmarkStarImages[quarters]);
    }
    return row + band->label;
}

// Returns 1 to 5 for the timed phases, 6 for the demo after them and 0 for no phase. Both limits
// are exclusive, so exactly 5000 ms gives 0 and that tick neither runs an effect nor books a
// frame.
int HDRBenchmarkWindow::PhaseForTime(double milliseconds)
{
    if (milliseconds > kBenchmarkTimedMs)
        return 6;
    for (int k = 0; k < kCategories; ++k) {
        if (milliseconds > k * kBenchmarkPhaseMs && milliseconds < (k + 1) * kBenchmarkPhaseMs)
            return k + 1;
    }
    return 0;
}

// Shifts the clock so that it reads the given time now and runs on from there: with 3000 ms
// elapsed, asking for 26000 sets a shift of 23000. showEvent clears the shift, so call this after
// the window is shown.
void HDRBenchmarkWindow::SetElapsedForTest(double milliseconds)
{
    m_dClockShiftMs = milliseconds - MP_GetElapsedMs(m_dStartStamp);
}

// Starts a complete new run at each show. The picture is converted once and kept for later shows;
// if loading failed, the next show tries again.
void HDRBenchmarkWindow::showEvent(QShowEvent* event)
{
    if (m_Picture.isNull()) {
        const QImage picture(":/images/Benchmark1.png");
        if (!picture.isNull())
            m_Picture = picture.scaledToHeight(kSide, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
        m_vPicture48.clear();
        // The copy loop reads kSide rows, so a missing or lower picture leaves m_vPicture48 empty,
        // and copySourceSection checks for that.
        if (m_Picture.height() >= kSide) {
            const int width = m_Picture.width();
            m_vPicture48.resize(size_t(width) * kSide * 3);
            for (int y = 0; y < kSide; ++y) {
                const QRgb* line = reinterpret_cast<const QRgb*>(m_Picture.constScanLine(y));
                uint16_t* target = m_vPicture48.data() + size_t(y) * width * 3;
                for (int x = 0; x < width; ++x) {
                    // Moves the 8-bit value into the high byte of the 16-bit channel, so 255
                    // becomes 65280.
                    target[3 * x] = uint16_t(qRed(line[x]) << 8);
                    target[3 * x + 1] = uint16_t(qGreen(line[x]) << 8);
                    target[3 * x + 2] = uint16_t(qBlue(line[x]) << 8);
                }
            }
        }
    }
    // Clock, sums and offsets must be reset before the calcView call below, which already runs and
    // books the first frame.
    m_dStartStamp = MP_GetTimeStamp();
    m_dClockShiftMs = 0.0;
    m_dElapsed = 0.0;
    std::fill(std::begin(m_afFrames), std::end(m_afFrames), 0.0f);
    std::fill(std::begin(m_afSummedMs), std::end(m_afSummedMs), 0.0f);
    m_fOffset = 0.0f;
    m_fTargetOffset = 0.0f;
    calcView();
    updateResultPage();
    m_fTimerInterval = 1.0f;
    // Removes a timer left from an earlier show; two timers would both drive calcView.
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &HDRBenchmarkWindow::calcView);
    // An interval of 1 ms makes the ticks follow each other about as fast as calcView returns, so
    // the effect's own time sets the pace.
    m_pTimer->start(int(m_fTimerInterval));
    QDialog::showEvent(event);
}

// Deletes the timer before the dialog ends, so that no tick runs an effect for a hidden window.
// Setting the pointer to null makes a repeated call harmless.
void HDRBenchmarkWindow::done(int r)
{
    delete m_pTimer;
    m_pTimer = nullptr;
    QDialog::done(r);
}

// Puts the needle back to its rest position, from which it climbs again at the next show.
void HDRBenchmarkWindow::exitClicked()
{
    m_pSpeedometer->m_fTargetAngle = -120.0f;
    m_pSpeedometer->m_fShownAngle = -120.0f;
    close();
}

// Rebuilds the page at once, even after calcView has stopped refreshing it. The sums no longer
// change by then, so the figures and marks stay the same.
void HDRBenchmarkWindow::textSizeComboBoxChanged(int) { updateResultPage(); }

// Writes the first eight columns of one parameter row and leaves the others as they are; a null
// block or a row out of range changes nothing.
void HDRBenchmarkWindow::SetGeometryToParams(MP_Params* params, qint32 par, float p1, float p2, float p3, float p4,
                                             float p5, float p6, float p7, float p8)
{
    if (!params || par < 0 || par >= MP_MAX_PARAMETER)
        return;
    const float values[8] = {p1, p2, p3, p4, p5, p6, p7, p8};
    std::copy(std::begin(values), std::end(values), params->p[par]);
}

// Refills the work buffer from the picture at the current offset. This is needed at each tick
// because the effects write their result over their input.
void HDRBenchmarkWindow::copySourceSection()
{
    if (!m_pWorkBuffer || m_vPicture48.empty())
        return;
    // A narrower picture than planned must not be read past its right edge.
    const int width = m_Picture.width();
    // Limits the start column so that a full section still fits to its right; a picture narrower
    // than kSide starts at column 0.
    const int x0 = std::clamp(int(m_fOffset), 0, std::max(0, width - kSide));
    const int columns = std::min(kSide, width - x0);
    for (int y = 0; y < kSide; ++y)
        std::memcpy(m_pWorkBuffer + size_t(y) * kSide * 3, m_vPicture48.data() + (size_t(y) * width + x0) * 3,
                    size_t(columns) * 3 * sizeof(uint16_t));
}

// Fills the parameter rows for the phase and runs its effect on the work buffer. The values move
// with the elapsed time, so successive frames differ. Rows and columns not written here rely on
// the zeroed block from calcView. Phase 0 runs nothing, and the plain section is shown.
void HDRBenchmarkWindow::runPhase(int phase, MP_Params* params)
{
    const double t = m_dElapsed;
    const auto run = [this, params](const char* effect) {
        OpenCLManager::getInstance()->executeKernel(effect, kSide, kSide, m_pWorkBuffer, m_pWorkBuffer, 6, 6, params,
                                                    -1, 0.0f, 0.0f, true, true);
    };
    // Parameter rows for the rotation, shared by phase 2 and the first step of phase 6.
    const auto rotateRows = [&](float angle, float twist, float zoom) {
        params->p[0][0] = angle;
        params->p[1][0] = twist;
        params->p[2][0] = zoom;
        setBenchmarkPair(params, 3, 0.5f, 0.5f);
        setBenchmarkPair(params, 4, 0.0f, 100.0f);
        clearBenchmarkRow(params, 5);
    };
    switch (phase) {
    case 1:
        params->p[0][0] = 0.6f;
        params->p[1][0] = benchmarkWave(t, 0.0017, 0.15f, 0.85f);
        // Sine and cosine with the same constant move the pair on a circle around 0.5, 0.5, one
        // round in about 7 seconds.
        setBenchmarkPair(params, 2, benchmarkWave(t, 0.0009, 0.5f, 0.5f), benchmarkCosWave(t, 0.0009, 0.5f, 0.5f));
        setBenchmarkPair(params, 3, 0.0f, 100.0f);
        clearBenchmarkRow(params, 4);
        run(kBenchmarkPhases[0].effect);
        break;
    case 2:
        rotateRows(benchmarkWave(t, 0.0017, 0.05f, 0.5f), benchmarkWave(t, 0.0025, 0.15f, 0.5f),
                   benchmarkWave(t, 0.0011, 0.1f, 0.2f));
        run(kBenchmarkPhases[1].effect);
        break;
    case 3: {
        params->p[0][0] = 0.1f;
        params->p[1][0] = benchmarkWave(t, 0.0037, 0.37f, 0.63f);
        const float flat[6] = {1, 1, 1, 1, 1, 1};
        setBenchmarkCurve(params, 2, flat);
        setBenchmarkPair(params, 3, 0.0f, 100.0f);
        clearBenchmarkRow(params, 4);
        run(kBenchmarkPhases[2].effect);
        break;
    }
    case 4:
        // Each row swings between 0.15 and 0.85 at its own speed, 0.0011 to 0.0016, so the six
        // drift apart.
        for (int row = 0; row < 6; ++row)
            params->p[row][0] = benchmarkWave(t, 0.0011 + 0.0001 * row, 0.35f, 0.5f);
        setBenchmarkPair(params, 6, 0.0f, 100.0f);
        clearBenchmarkRow(params, 7);
        run(kBenchmarkPhases[3].effect);
        break;
    case 5: {
        params->p[0][0] = 0.75f;
        params->p[1][0] = benchmarkWave(t, 0.0027, 0.25f, 0.5f);
        float y[6];
        // Every curve point moves between 0 and 1 at a slightly different speed, so the curve
        // keeps changing its shape.
        for (int k = 0; k < 6; ++k)
            y[k] = benchmarkWave(t, 0.0011 + 0.0002 * k, 0.5f, 0.5f);
        setBenchmarkCurve(params, 2, y);
        setBenchmarkPair(params, 3, 0.0f, 100.0f);
        clearBenchmarkRow(params, 4);
        run(kBenchmarkPhases[4].effect);
        break;
    }
    case 6: {
        // The demo chains two effects: the warp takes the rotated picture from the work buffer.
        // Both share one parameter block, so the rows set for the rotation are all written again
        // before the second run.
        rotateRows(0.5f, benchmarkWave(t, 0.00031, 0.05f, 0.5f), benchmarkWave(t, 0.00043, 0.1f, 0.3f));
        run("MP_calcPixelRotate");
        params->p[0][0] = 0.4f;
        params->p[1][0] = 0.9f;
        setBenchmarkPair(params, 2, benchmarkWave(t, 0.00051, 0.35f, 0.5f), benchmarkCosWave(t, 0.00063, 0.35f, 0.5f));
        const float flat[6] = {1, 1, 1, 1, 1, 1};
        setBenchmarkCurve(params, 3, flat);
        setBenchmarkPair(params, 4, 0.0f, 100.0f);
        clearBenchmarkRow(params, 5);
        run("MP_calcPixelWarp");
        break;
    }
    default:
        break;
    }
}

// One tick: fixes the engine settings, runs and times the phase's effect, shows the picture,
// slides the section, books the frame and restores the settings.
void HDRBenchmarkWindow::calcView()
{
    // These four settings are kept here and given back at the end, so that the user's values
    // neither affect the measurement nor get lost. An early return added in between would have to
    // restore them too.
    const float unitKernelMultiplier = MP_UI_GetUnitKernelMultiplier();
    const float loopstepMultiplier = MP_UI_GetLoopstepMultiplier();
    const float kernelExponent = MP_UI_GetKernelExponent();
    const int preFilterFlags = MP_UI_GetPreFilterFlags();
    MP_UI_SetUnitKernelMultiplier(0.25f);
    MP_UI_SetLoopstepMultiplier(0.45f);
    MP_UI_SetKernelExponent(3.5f);
    MP_UI_SetDebugOutput(0);
    MP_UI_SetPreFilterFlags(0);

    // Uses the offset the previous tick ended with, and stays ahead of the frame's time stamp so
    // that copying is not measured.
    copySourceSection();
    m_dElapsed = MP_GetElapsedMs(m_dStartStamp) + m_dClockShiftMs;
    const double t = m_dElapsed;
    const int phase = PhaseForTime(t);

    // Stays 0 without buffers; the section then does not slide and nothing is booked.
    float e = 0.0f;
    const bool buffers = m_pWorkBuffer && m_pDisplayBuffer;
    if (buffers) {
        const double frameStamp = MP_GetTimeStamp();
        // Zero-filled; heap, since the block holds the whole parameter array.
        const auto params = std::make_unique<MP_Params>();
        MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
        params->lummin = 0.1f;
        params->lummax = 0.9f;
        params->previewscalingfactor = 1.0f;
        // Read after the fixed settings above were made, so that the effect gets those and not the
        // user's.
        params->kernel_exponent = MP_UI_GetKernelExponent();
        params->loopstep = MP_UI_GetLoopstep();
        if (phase >= 1 && phase <= kCategories) {
            m_fTargetOffset = kBenchmarkPhases[phase - 1].targetOffset;
        } else if (phase == 6) {
            // The demo sweeps the section along the picture: the cosine starts at 1, so the offset
            // begins at 3071, close to phase 5's target of 3072, reaches 0 after about 55 seconds
            // and returns. Offset and target are set together, so the slide below does nothing.
            m_fOffset = m_fTargetOffset =
                float((std::cos((t - kBenchmarkTimedMs) * 0.000057) * 0.5 + 0.5) * kBenchmarkLastColumn);
        }
        runPhase(phase, params.get());
        // Taken before the conversion for display, which therefore does not count.
        e = float(MP_GetElapsedMs(frameStamp));

        MP_MT_ConvertRGB48ToARGB32(kSide, kSide, m_pWorkBuffer, m_pDisplayBuffer);
        const QImage display(reinterpret_cast<const uchar*>(m_pDisplayBuffer), kSide, kSide, kSide * 4,
                             QImage::Format_RGB32);
        const CThreadSafePixmap pixmap(&display);
        m_pSpeedometer->setPixmap(pixmap.pixmap);
    }

    // The step grows with the distance and the frame time, so the slide looks alike on slow and
    // fast machines. With 768 columns to go and a 20 ms frame it is 76.8 columns. Steps are at
    // least 1 column, and the target is never passed.
    const float d = (m_fTargetOffset - m_fOffset) * 0.005f * e;
    if (d > 0.0f) {
        m_fOffset += std::max(d, 1.0f);
        if (m_fOffset > m_fTargetOffset)
            m_fOffset = m_fTargetOffset;
    } else if (d < 0.0f) {
        m_fOffset -= std::max(-d, 1.0f);
        if (m_fOffset < m_fTargetOffset)
            m_fOffset = m_fTargetOffset;
    }

    // A phase whose effect the engine does not have yet books nothing.
    if (buffers && phase >= 1 && phase <= kCategories) {
        // Either kind of driver counts as present. Frame count and time are booked together, since
        // CategoryFigure divides one by the other.
        const MP_DriverSlot slot = MP_GetOperatorDriver(kBenchmarkPhases[phase - 1].effect);
        if (slot.driver || slot.passesDriver) {
            m_afFrames[phase - 1] += 1.0f;
            m_afSummedMs[phase - 1] += e;
        }
    }
    if (t < kBenchmarkPageFreezeMs)
        updateResultPage();
    m_pSpeedometer->SetFrameTime(e);

    MP_UI_SetDebugOutput(1);
    // Gives back the values kept at the start of the tick.
    MP_UI_SetLoopstepMultiplier(loopstepMultiplier);
    MP_UI_SetKernelExponent(kernelExponent);
    MP_UI_SetUnitKernelMultiplier(unitKernelMultiplier);
    MP_UI_SetPreFilterFlags(preFilterFlags);
}

// Builds the whole page as HTML from the sums and the elapsed time, without changing either.
// Called by calcView, on show and on a new text size.
void HDRBenchmarkWindow::updateResultPage()
{
    const int s = m_pTextSizeComboBox ? m_pTextSizeComboBox->currentIndex() : 0;
    const double t = m_dElapsed;
    QString page;
    page += "<center>";
    page += benchmarkFont(s + 3) + "<u>" + QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL QUORVEL") +
            " " + QCoreApplication::translate("Program", "QUORVEL VERSION_NORMAL") + " - " + "V1.16.03734" +
            "</u>" + "<br/><br/>" + "</font>";
    page += benchmarkFont(s + 5) + QCoreApplication::translate("Benchmark", "Benchmark") + "<br/>" + "</font>";

    // Without a window host both texts stay empty, and the line falls back to the number of
    // logical cores.
    const QString system = WindowHost() ? WindowHost()->GetSystemName() : QString();
    const QString openCL = WindowHost() ? WindowHost()->GetOpenCLVersionText() : QString();
    page += benchmarkFont(s + 3) + system;
    if (!openCL.isEmpty() && MP_UI_GetCalcMode() == MP_CALCMODE_OPENCL_GPU)
        page += " - " + openCL;
    else
        page += QString(" - %1 logical cores").arg(MP_UI_GetIdealThreadCount());
    // The time of day changes the text each second, so the page is laid out again at least that
    // often while calcView refreshes it.
    page += "<br/>" + QDate::currentDate().toString("dd.MMMM yyyy") + " - " +
            QTime::currentTime().toString(Qt::TextDate) + "<br/><br/>" + "</font>";

    float figures[kCategories] = {};
    for (int k = 0; k < kCategories; ++k) {
        // A category without a booked frame gets no entry, and its figure of 0 still enters the
        // marks.
        if (m_afFrames[k] <= 0.0f)
            continue;
        figures[k] = CategoryFigure(m_afFrames[k], m_afSummedMs[k]);
        page += benchmarkFont(s + 3);
        page += "<b>" + QCoreApplication::translate("Benchmark", kBenchmarkPhases[k].category) + "</b><br/>";
        // Marks the category being measured with a colour; unlike in PhaseForTime, the lower limit
        // belongs to the phase.
        const bool running = t >= k * kBenchmarkPhaseMs && t < (k + 1) * kBenchmarkPhaseMs;
        if (running)
            page += "<font color=\"" +
                    ReadableHue(QColor(0x4f0f0f), {"STYLE_BACKGROUND+9", "STYLE_BACKGROUND+6"}).name() + "\">";
        page += QString::asprintf("%6.2f ", figures[k]) + QCoreApplication::translate("Statistic", "Megapixel/Sekunde") +
                "<br/>";
        if (running)
            page += "</font>";
        page += "</font>";
        page += benchmarkFont(s + 2) + "<br/></font>";
    }
    // By now no phase books frames any more, so the marks are final.
    if (t > kBenchmarkTimedMs) {
        const float marks = MarksForFigures(figures);
        page += "<br/>";
        page += benchmarkFont(s + 4);
        page += "<b>" + QCoreApplication::translate("Benchmark", "Ihr Ergebnis") + "</b><br/>";
        page += QString::asprintf("%6.0f ", marks) + " " +
                QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL QUORVEL") + "-" +
                QCoreApplication::translate("Benchmark", "Marks") + "<br/>";
        page += StarRowForMarks(marks) + "<br/>";
    }
    page += "</font>";
    page += "</center>";
    // Laying the page out again is most of a tick's own time: only when
    // something on it changed.
    if (page == m_strPage)
        return;
    m_strPage = page;
    m_pPageBrowser->setHtml(m_strPage);
}
