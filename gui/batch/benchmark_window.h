#pragma once

// The benchmark: five engine effects timed on the built-in test picture while
// the user watches. From the show on, a 1 ms timer drives ticks back to back;
// for 25 seconds each tick runs the effect of its phase on a 768 x 768
// section of the picture and books the effect's time into the phase's
// category. The score page shows a throughput figure per category and, after
// the 25 seconds, the marks with a row of stars; the picture keeps moving
// with two effects until the window is closed. A small speedometer in the
// picture's corner follows the speed of the ticks.

#include "engine/params.h"
#include "gui/widgets/info_dialog.h"

#include <QImage>
#include <QLabel>
#include <QString>

#include <cstdint>
#include <vector>

class QPushButton;
class QTextBrowser;
class QTimer;
namespace GUI {
class CComboBox;
}

// The picture label with the speedometer dial drawn over its top-left corner.
class benchmarkQLabel : public QLabel
{
    Q_OBJECT
public:
    explicit benchmarkQLabel(QWidget* parent);

    // Milliseconds of the last tick's effects; never below 0.001, so the
    // needle stays finite however fast a tick was.
    void SetFrameTime(float milliseconds);
    float FrameTime() const { return m_fFrameTime; }
    // The needle's target for a frame time: log base 1.35 of (1000 / ms + 1),
    // times 10, minus 120 degrees.
    static float TargetAngleForFrameTime(float milliseconds);

    float m_fTargetAngle = -120.0f;
    float m_fShownAngle = -120.0f;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float m_fFrameTime = 1000.0f;
    QImage m_Dial;
};

class HDRBenchmarkWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    static constexpr int kSide = 768;
    static constexpr int kCategories = 5;

    explicit HDRBenchmarkWindow(QWidget* parent);
    ~HDRBenchmarkWindow() override;

    // Rebuilds the score page and puts it into the page browser.
    void updateResultPage();

    // Megapixels a second of a category with n frames in s milliseconds.
    static float CategoryFigure(float frames, float milliseconds);
    // The marks of five category figures (0 for a category without frames).
    static float MarksForFigures(const float figures[kCategories]);
    // The five star images and the label of the marks' band, as on the page.
    static QString StarRowForMarks(float marks);
    // The phase of a time since the start: 1..5 the categories, 6 the final
    // phase, 0 between or at the exact bounds.
    static int PhaseForTime(double milliseconds);

    // Run state the tests read.
    double ElapsedMs() const { return m_dElapsed; }
    float Frames(int category) const { return m_afFrames[category]; }
    float SummedMs(int category) const { return m_afSummedMs[category]; }
    float CurrentOffset() const { return m_fOffset; }
    QString PageText() const { return m_strPage; }
    benchmarkQLabel* Speedometer() const { return m_pSpeedometer; }
    GUI::CComboBox* TextSizeComboBox() const { return m_pTextSizeComboBox; }
    QTextBrowser* PageBrowser() const { return m_pPageBrowser; }
    QTimer* Timer() const { return m_pTimer; }
    // Tests put the clock where they want it: t reads this many milliseconds
    // now and runs on from there, until the next show.
    void SetElapsedForTest(double milliseconds);

public slots:
    void textSizeComboBoxChanged(int index);
    void exitClicked();
    void done(int r) override;
    void SetGeometryToParams(MP_Params* params, qint32 par, float p1, float p2, float p3, float p4, float p5,
                             float p6, float p7, float p8);
    void calcView();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Runs the effects of the phase on the work buffer with this tick's rows.
    void runPhase(int phase, MP_Params* params);
    void copySourceSection();

    benchmarkQLabel* m_pSpeedometer = nullptr;
    GUI::CComboBox* m_pTextSizeComboBox = nullptr;
    QTextBrowser* m_pPageBrowser = nullptr;
    QPushButton* m_pExitButton = nullptr;

    uint16_t* m_pWorkBuffer = nullptr;
    uint32_t* m_pDisplayBuffer = nullptr;
    double m_dStartStamp = 0.0;
    double m_dElapsed = 0.0;
    double m_dClockShiftMs = 0.0;
    QTimer* m_pTimer = nullptr;
    float m_fTimerInterval = 1.0f;
    float m_fOffset = 0.0f;
    float m_fTargetOffset = 0.0f;
    QImage m_Picture;
    // The picture's rows as the work buffer holds them (16 bits a channel),
    // made once at the show, so that a tick only copies its section.
    std::vector<uint16_t> m_vPicture48;
    QString m_strPage;
    float m_afFrames[kCategories] = {};
    float m_afSummedMs[kCategories] = {};
};
