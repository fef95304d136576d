#pragma once

// The window of a progress session: overall progress bar, elapsed and
// remaining time, a message log that stays hidden until it is needed, and on
// the bar's right a wait icon, a continue button (after an error) and a stop
// button (for operations that can be cancelled). Modal and always on top; the
// user cannot close it, only the end of its session removes it. It remembers,
// for the program run, where the user moved it. It is the view that a
// progress session builds through the factory InstallProgressWindow() sets.

#include "engine/progress/progress_message.h"
#include "engine/progress/progress_view.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;

class HDRProgressWindow : public QWidget, public IProgressView {
    Q_OBJECT

public:
    HDRProgressWindow();
    ~HDRProgressWindow() override;

    // The window of a session; null when it has none.
    static HDRProgressWindow* Of(const HDRProgressThread* session);

    // Shows and enables the stop button (hiding the wait icon and the continue
    // button), the message log when asked, and returns the button: the caller
    // connects its clicked() to its own abort slot.
    QPushButton* showStopButton(bool showLog);

    // The prompt of a session that ends after an error: continue button,
    // message log and the error notice on category 0. The stop button keeps
    // its state.
    void showContinueButton() override;

    // A line in the message log, shown now: a later start of the program
    // waits, with these arguments, until this session is over.
    void NoteWaitingStart(const QString& arguments);

    // Hidden on request, the window stays hidden when its session's show
    // delay ends, until it is asked to show again.
    void SetHidden(bool hidden) override;
    void ShowStop(bool showLog, QObject* receiver, std::function<void()> onStop) override;

    // The title member; the window title is it, a blank and the session title.
    void SetTitle(const QString& title);
    QString Title() const { return m_strTitle; }

    // Highest message level received; above 1 the session waits for continue.
    int HighestLevel() const override { return m_iHighestLevel; }
    float OverallProgress() const { return m_fOverallProgress; }

    QPushButton* ContinueButton() const { return m_pContinueButton; }
    QPushButton* StopButton() const { return m_pStopButton; }
    QProgressBar* ProgressBar() const { return m_pProgressBar; }
    QTextEdit* MessageLog() const { return m_pMessageLog; }
    QLabel* WaitIcon() const { return m_pWaitIcon; }
    QLabel* ElapsedTimeLabel() const { return m_pElapsedTime; }
    QLabel* RemainingTimeLabel() const { return m_pRemainingTime; }

    // The two time texts for an overall fraction and the milliseconds since
    // the window was built. False (texts untouched) while the fraction is not
    // above 0.
    static bool FormatTimes(float overallProgress, float elapsedMs, QString* elapsed, QString* remaining);

    // Forgets the first and the remembered position (a new program run).
    static void ResetRememberedPosition();

public slots:
    void receiveMessage(SMessage sMessage, f32 fOverallProgress);
    // The session's show: none while the window is held hidden.
    void showForSession();
    void updateWindowTitle(QString WindowTitle);

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void PlaceProgressWindow();

    QTextEdit* m_pMessageLog = nullptr;
    QProgressBar* m_pProgressBar = nullptr;
    QLabel* m_pElapsedCaption = nullptr;
    QLabel* m_pElapsedTime = nullptr;
    QLabel* m_pRemainingCaption = nullptr;
    QLabel* m_pRemainingTime = nullptr;
    double m_StartTimeStamp = 0.0;
    QLabel* m_pWaitIcon = nullptr;
    QPushButton* m_pContinueButton = nullptr;
    QPushButton* m_pStopButton = nullptr;
    int m_iHighestLevel = 0;
    QString m_strTitle;
    float m_fOverallProgress = 0.0f;
    bool m_bSizeFixed = false;
    bool m_bHeldHidden = false;
};

// Makes every later live progress session show an HDRProgressWindow. The
// main window installs it when it is built; programs and tests without a
// main window that want progress windows install it themselves.
void InstallProgressWindow();
