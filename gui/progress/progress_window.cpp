/*
 * Implements the window that shows a run's progress, its messages and the button to stop it or go
 * on. InstallProgressWindow registers a factory; the factory builds a window for a session and
 * connects the two with queued calls, so the slots run in the window's own thread even if the
 * session signals from another. receiveMessage stores the progress, and paintEvent derives the
 * times from it whenever the session asks for a repaint. Methods that show or hide parts end in
 * PlaceProgressWindow, which fits the fixed size again. Two file-wide rectangles carry the
 * position from one window to the next.
 */
#include "gui/progress/progress_window.h"

#include "engine/progress/progress_functions.h"
#include "engine/progress/progress_thread.h"
#include "gui/progress/progress_styles.h"
#include "engine/settings.h"
#include "gui/mainwindow/main_window_instance.h"
#include "gui/mainwindow/style_tokens.h"
#include "gui/mainwindow/text_contrast.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyleOption>
#include <QTextEdit>
#include <QVBoxLayout>

#include <initializer_list>
#include <iostream>

namespace {

// Program-wide: where the first progress window stood and where the user
// last moved one. Unset as (-1, -1, -3, -3): negative width and height.
const QRect kUnsetPosition(QPoint(-1, -1), QPoint(-3, -3));
// QRect counts both edges, so the unset width is -3 - (-1) + 1 = -1. The position code tests the
// sign of the width to tell unset from set.
QRect g_FirstPosition = kUnsetPosition;
QRect g_RememberedPosition = kUnsetPosition;

// Every size has a value below a screen width of 3,840 pixels and one from there on.
int bySize(int normal, int large) { return MP_UI_GetScreenWidth() >= 3840 ? large : normal; }

QString styled(const QString& sheet) { return ExpandStyleTokens(sheet, 2147483647); }

// The colour, shaded as far as it must be to stay readable on each of the
// backgrounds it is drawn on (the stops of a gradient).
QColor readableOn(QColor colour, std::initializer_list<const char*> backgroundTokens)
{
    // Each background starts from the colour the one before it gave, so the shading adds up along
    // the list.
    for (const char* token : backgroundTokens)
        colour = ReadableTextColour(colour, StyleTokenColour(token), kMinimumTextContrast);
    return colour;
}

QString buttonToolTip(const QString& text) { return "<H4><p>" + text + "</p></H4><p></p>"; }

struct TimeParts {
    int days, hours, minutes, seconds;
};

// Each part is cut from the full span and then wrapped, except the days. 90061000 ms gives 1 day,
// 25 % 24 = 1 hour, 1501 % 60 = 1 minute and 90061 % 60 = 1 second.
TimeParts splitTime(float ms)
{
    TimeParts t;
    t.days = static_cast<int>(ms / 86400000.0f);
    t.hours = static_cast<int>(ms / 3600000.0f) % 24;
    t.minutes = static_cast<int>(ms / 60000.0f) % 60;
    t.seconds = static_cast<int>(ms / 1000.0f) % 60;
    return t;
}

// "%d", a blank and the unit; every part but the seconds ends in a blank.
QString timePart(int n, const QString& singular, const QString& plural, bool last = false)
{
    return QString::asprintf("%d", n) + " " + (n == 1 ? singular : plural) + (last ? "" : " ");
}

// The SIGNAL and SLOT texts are matched at run time, so a renamed slot or a changed parameter type
// still compiles but no longer connects. Queued arguments are copied, which requires SMessage and
// f32 to be known to Qt's meta-type system. The window has no parent; its pointer goes to the
// caller.
IProgressView* createProgressWindow(HDRProgressThread* session)
{
    auto* window = new HDRProgressWindow();
    window->SetTitle(QCoreApplication::translate("HDRProgressThread", "Fortschritt"));
    window->setStyleSheet(styled(progress_styles::kWindow));
    QObject::connect(session, SIGNAL(showWindow()), window, SLOT(showForSession()), Qt::QueuedConnection);
    QObject::connect(session, SIGNAL(repaintWindow()), window, SLOT(update()), Qt::QueuedConnection);
    QObject::connect(session, SIGNAL(sendMessage(SMessage, f32)), window, SLOT(receiveMessage(SMessage, f32)),
                     Qt::QueuedConnection);
    QObject::connect(session, SIGNAL(updateWindowTitle(QString)), window, SLOT(updateWindowTitle(QString)),
                     Qt::QueuedConnection);
    QObject::connect(window->ContinueButton(), SIGNAL(clicked()), session, SLOT(continueClicked()),
                     Qt::QueuedConnection);
    return window;
}

}  // namespace

// Only hands over a function pointer; no window exists until the factory is called.
void InstallProgressWindow() { SetProgressViewFactory(&createProgressWindow); }

// Gives null without a session, and also when the session's view is missing or of another class.
HDRProgressWindow* HDRProgressWindow::Of(const HDRProgressThread* session)
{
    return session ? dynamic_cast<HDRProgressWindow*>(session->GetWindow()) : nullptr;
}

// Stacks the rows from top to bottom: message log, elapsed time, remaining time, then the bar with
// wait icon and buttons. Log and buttons start hidden; the other methods bring them up as the run
// needs them.
HDRProgressWindow::HDRProgressWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    // Blocks input to the program's other windows while this one is shown; ShowStop loosens it for
    // video runs.
    setWindowModality(Qt::ApplicationModal);

    m_pMessageLog = new QTextEdit(this);
    m_pMessageLog->setReadOnly(true);
    m_pMessageLog->setAcceptRichText(true);
    m_pProgressBar = new QProgressBar(this);
    m_pElapsedCaption = new QLabel(tr("Time elapsed: "), this);
    m_pElapsedTime = new QLabel(this);
    m_pRemainingCaption = new QLabel(tr("Estimated time left: "), this);
    m_pRemainingTime = new QLabel(this);
    // Elapsed time counts from the construction, not from the moment the window appears.
    m_StartTimeStamp = MP_GetTimeStamp();
    m_pWaitIcon = new QLabel(this);
    m_pContinueButton = new QPushButton(this);
    m_pStopButton = new QPushButton(this);

    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(10, 5, 10, 5);

    auto* logRow = new QHBoxLayout();
    logRow->setContentsMargins(0, 0, 0, 0);
    m_pMessageLog->setFixedHeight(bySize(200, 300));
    m_pMessageLog->setStyleSheet(styled(progress_styles::kMessageLog));
    m_pMessageLog->hide();
    logRow->addWidget(m_pMessageLog);
    mainLayout->addLayout(logRow);

    // The colour is computed and filled in here, so this sheet has no tokens left and skips
    // styled().
    const QString labelStyle = QString::fromLatin1(progress_styles::kLabel)
                                   .arg(readableOn(StyleTokenColour("STYLE_TEXTCOLOR-1"), {"STYLE_BACKGROUND"}).name());
    const QSize captionSize(bySize(140, 200), 18);
    const int timeHeight = bySize(18, 24);
    auto* elapsedRow = new QHBoxLayout();
    m_pElapsedCaption->setFixedSize(captionSize);
    m_pElapsedTime->setFixedHeight(timeHeight);
    m_pElapsedCaption->setStyleSheet(labelStyle);
    m_pElapsedTime->setStyleSheet(labelStyle);
    elapsedRow->addWidget(m_pElapsedCaption);
    elapsedRow->addWidget(m_pElapsedTime);
    mainLayout->addLayout(elapsedRow);

    auto* remainingRow = new QHBoxLayout();
    m_pRemainingCaption->setFixedSize(captionSize);
    m_pRemainingTime->setFixedHeight(timeHeight);
    m_pRemainingCaption->setStyleSheet(labelStyle);
    m_pRemainingTime->setStyleSheet(labelStyle);
    remainingRow->addWidget(m_pRemainingCaption);
    remainingRow->addWidget(m_pRemainingTime);
    mainLayout->addLayout(remainingRow);

    auto* barRow = new QHBoxLayout();
    barRow->setContentsMargins(0, 0, 0, 0);
    m_pProgressBar->setFixedWidth(bySize(400, 600));
    m_pProgressBar->setFixedHeight(bySize(24, 32));
    m_pProgressBar->setTextVisible(true);
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
    // The text runs over the bar's background and its chunk: where no one
    // colour can be read on both (a mid grey), the chunk gives way.
    const QColor barText = readableOn(StyleTokenColour("STYLE_PROBARTEXTCOL"), {"STYLE_BACKGROUND", "STYLE_BACKGROUND+1"});
    // The roles are swapped on purpose: the chunk is passed as the colour to shade and the text as
    // its background, so the text colour stays as chosen above.
    const auto chunk = [&barText](const char* token) {
        return ReadableTextColour(StyleTokenColour(token), barText, kMinimumTextContrast).name();
    };
    // Colours go in first, then the font is exchanged, and the tokens are expanded last, when the
    // sheet is set.
    QString barStyle = QString::fromLatin1(progress_styles::kProgressBar)
                           .arg(barText.name(), chunk("STYLE_MAINCOLOR-1"), chunk("STYLE_MAINCOLOR+3"),
                                chunk("STYLE_MAINCOLOR-2"));
    if (MP_UI_GetScreenWidth() >= 3840)
        barStyle.replace(progress_styles::kProgressBarFontSmall, progress_styles::kProgressBarFontLarge);
    m_pProgressBar->setStyleSheet(styled(barStyle));
    barRow->addWidget(m_pProgressBar);

    const QSize controlSize(bySize(34, 42), bySize(34, 42));
    m_pWaitIcon->setPixmap(QIcon::fromTheme("ProgressWait").pixmap(32, 32));
    m_pWaitIcon->setAlignment(Qt::AlignCenter);
    m_pWaitIcon->setScaledContents(false);
    m_pWaitIcon->setFixedSize(controlSize);
    barRow->addWidget(m_pWaitIcon);

    const QString buttonStyle = styled(progress_styles::kButton);
    // The one way on after an error: it says what it does, not only by its
    // picture.
    m_pContinueButton->setIcon(QIcon::fromTheme("ProgressContinue"));
    m_pContinueButton->setText(tr("Fortfahren"));
    m_pContinueButton->setFixedHeight(controlSize.height());
    m_pContinueButton->setMinimumWidth(controlSize.width());
    m_pContinueButton->setToolTip(buttonToolTip(tr("Fortfahren")));
    m_pContinueButton->setStyleSheet(buttonStyle + " QPushButton { padding: 0px 10px; }");
    m_pContinueButton->hide();
    barRow->addWidget(m_pContinueButton);

    m_pStopButton->setIcon(QIcon::fromTheme("ProgressStop"));
    m_pStopButton->setFixedSize(controlSize);
    m_pStopButton->setToolTip(buttonToolTip(tr("Abbrechen")));
    m_pStopButton->setStyleSheet(buttonStyle);
    // Disabled and hidden until showStopButton; closeEvent checks both before it clicks the
    // button.
    m_pStopButton->setEnabled(false);
    m_pStopButton->hide();
    barRow->addWidget(m_pStopButton);
    mainLayout->addLayout(barRow);

    // The size is not fixed yet, so this call only adjusts and places the window. Setting the flag
    // afterwards makes later calls release the size first.
    PlaceProgressWindow();
    setFixedSize(size());
    m_bSizeFixed = true;
}

// Has to happen in this body, because the QWidget destructor deletes all remaining children right
// after it.
HDRProgressWindow::~HDRProgressWindow()
{
    // A notice raised above the run is the user's to close: it outlives the
    // run instead of vanishing unread with this window.
    for (QMessageBox* notice : findChildren<QMessageBox*>(Qt::FindDirectChildrenOnly)) {
        // Only notices that delete themselves on closing may be handed on, as nobody here frees
        // them later.
        if (!notice->isVisible() || !notice->testAttribute(Qt::WA_DeleteOnClose))
            continue;
        // Passing the flags keeps the notice a window, since setParent without them would embed it
        // in the main window. Changing the parent also hides it, hence the show() after it.
        notice->setParent(MainWindowInstance(), notice->windowFlags());
        notice->show();
    }
}

void HDRProgressWindow::SetTitle(const QString& title)
{
    m_strTitle = title;
    setWindowTitle(title);
}

// A message without text brings only progress and level. A progress of 0 is stored but leaves the
// bar where it is, and the times stand still until a value above 0 arrives.
void HDRProgressWindow::receiveMessage(SMessage sMessage, f32 fOverallProgress)
{
    if (!sMessage.text.isEmpty()) {
        QColor colour(128, 255, 128);
        if (sMessage.level == PROGRESS_LEVEL_WARNING)
            colour = QColor(255, 255, 128);
        else if (sMessage.level == PROGRESS_LEVEL_ERROR)
            colour = QColor(255, 128, 128);
        // The log's background follows the theme; a light one darkens the
        // level colours until they can be read.
        m_pMessageLog->setTextColor(readableOn(colour, {"STYLE_BACKGROUND+3", "STYLE_BACKGROUND+2"}));
        m_pMessageLog->append(sMessage.text);
    }
    m_fOverallProgress = fOverallProgress;
    if (fOverallProgress > 0.0f)
        m_pProgressBar->setValue(static_cast<int>(fOverallProgress * 100.0f));
    // The level only rises here, so a later plain message does not cover up an earlier error.
    if (sMessage.level > m_iHighestLevel)
        m_iHighestLevel = sMessage.level;
}

// Builds on the title from SetTitle, so each new addition replaces the last instead of piling up.
void HDRProgressWindow::updateWindowTitle(QString WindowTitle) { setWindowTitle(m_strTitle + " " + WindowTitle); }

// Stop takes the place of the wait icon and the continue button. Placing follows at the end,
// because the layout's needs have changed by then.
QPushButton* HDRProgressWindow::showStopButton(bool showLog)
{
    m_pWaitIcon->hide();
    m_pContinueButton->hide();
    m_pStopButton->setEnabled(true);
    m_pStopButton->show();
    if (showLog)
        m_pMessageLog->show();
    PlaceProgressWindow();
    return m_pStopButton;
}

// Each call adds a connection, so after two calls one click runs both callbacks. The receiver
// bounds the connection's life: once it is destroyed, onStop is no longer called. The modality is
// changed only while the window is hidden, because Qt applies it at the next show.
void HDRProgressWindow::ShowStop(bool showLog, QObject* receiver, std::function<void()> onStop)
{
    connect(showStopButton(showLog), &QPushButton::clicked, receiver, std::move(onStop));
    // A video run disables the main window itself; its close button must
    // still reach it, to ask for the run's stop on the way out.
    if (MP_UI_GetVideoProcessing() && isHidden())
        setWindowModality(Qt::NonModal);
}

void HDRProgressWindow::SetHidden(bool hidden)
{
    // Remembered even if the window is not visible yet, because a queued showForSession may still
    // arrive and has to respect it.
    m_bHeldHidden = hidden;
    if (hidden && isVisible())
        hide();
    else if (!hidden && isHidden())
        show();
}

void HDRProgressWindow::showForSession()
{
    // Its show delay may end while a question of the run is open: the
    // window, always on top, would cover the question.
    if (!m_bHeldHidden)
        show();
}

// Tells the user that another start of the program is waiting, through the same path as the run's
// own messages.
void HDRProgressWindow::NoteWaitingStart(const QString& arguments)
{
    std::cout << "HDRProgressWindow::NoteWaitingStart() -> " << arguments.toLocal8Bit().constData() << std::endl;
    SMessage note;
    note.text = tr("Ein weiterer Programmstart wartet, bis diese Arbeit beendet ist:") + " " + arguments;
    // Passing the current progress back in leaves the bar and the times as they are.
    receiveMessage(note, m_fOverallProgress);
    // isHidden() asks for the log's own state; isVisible() would also be false whenever the window
    // itself is not shown. A log already open needs no new placing.
    if (m_pMessageLog->isHidden()) {
        m_pMessageLog->show();
        PlaceProgressWindow();
    }
}

// Opens the log in every case, so the messages can be read before going on; video runs just get no
// extra error line.
void HDRProgressWindow::showContinueButton()
{
    m_pWaitIcon->hide();
    m_pContinueButton->show();
    if (!MP_UI_GetVideoProcessing())
        ProgressSendMessage(0, tr("Es ist ein Fehler aufgetreten, Protokoll oder fortfahren"), PROGRESS_LEVEL_ERROR);
    m_pMessageLog->show();
    PlaceProgressWindow();
}

// Projects the rest from the pace so far: 30 minutes at 0.25 leave 30 * 0.75 / 0.25 = 90 minutes.
// Returns false and leaves both strings untouched without progress.
bool HDRProgressWindow::FormatTimes(float overallProgress, float elapsedMs, QString* elapsed, QString* remaining)
{
    const float p = overallProgress * 100.0f;
    // Written as a negation so that a NaN is turned away too.
    if (!(p > 0.0f))
        return false;
    const float r = elapsedMs * (1.0f - p / 100.0f) / (p / 100.0f);
    const TimeParts e = splitTime(elapsedMs);
    const TimeParts left = splitTime(r);

    QString text;
    // The elapsed line also takes on the larger units the remaining time needs. In the example
    // above it reads 0 Stunden 30 Minuten 0 Sekunden beside 1 Stunde 30 Minuten 0 Sekunden.
    if (e.days > 0 || left.days >= 1)
        text += timePart(e.days, tr("Tag"), tr("Tage"));
    if (e.hours > 0 || left.hours > 0 || left.days >= 1)
        text += timePart(e.hours, tr("Stunde"), tr("Stunden"));
    text += timePart(e.minutes, tr("Minute"), tr("Minuten"));
    text += timePart(e.seconds, tr("Sekunde"), tr("Sekunden"), true);
    *elapsed = text;

    // p is in percent, so this means less than a ten-thousandth of the work, too little for a
    // usable projection.
    if (p < 0.01f) {
        *remaining = tr("wird ermittelt") + "...";
    } else {
        text.clear();
        if (left.days >= 1)
            text += timePart(left.days, tr("Tag"), tr("Tage"));
        if (left.hours > 0 || left.days >= 1)
            text += timePart(left.hours, tr("Stunde"), tr("Stunden"));
        text += timePart(left.minutes, tr("Minute"), tr("Minuten"));
        text += timePart(left.seconds, tr("Sekunde"), tr("Sekunden"), true);
        *remaining = text;
    }
    return true;
}

void HDRProgressWindow::paintEvent(QPaintEvent*)
{
    // A plain QWidget subclass draws its style-sheet background only when asked.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);

    QString elapsed, remaining;
    // There is no timer in this class: the times advance only when the window is repainted, which
    // the session's repaintWindow signal brings about.
    if (!FormatTimes(m_fOverallProgress, static_cast<float>(MP_GetElapsedMs(m_StartTimeStamp)), &elapsed, &remaining))
        return;
    // Setting a text from within a paint asks for another paint, so it is done only when the shown
    // text changes.
    if (m_pElapsedTime->text() != elapsed)
        m_pElapsedTime->setText(elapsed);
    if (m_pRemainingTime->text() != remaining)
        m_pRemainingTime->setText(remaining);
}

void HDRProgressWindow::PlaceProgressWindow()
{
    // Once fixed, the size is released for the adjustment, so that the window
    // grows to a message log shown later instead of squeezing it.
    if (m_bSizeFixed) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    adjustSize();
    if (m_bSizeFixed)
        setFixedSize(size());

    // A position remembered from an earlier move wins over centring, so the window also stays
    // there when the log opens. Otherwise each call centres it anew.
    if (g_RememberedPosition.width() > 0) {
        move(g_RememberedPosition.topLeft());
        return;
    }
    QRect area;
    if (QWidget* mainWindow = MainWindowInstance())
        area = mainWindow->geometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    const QPoint centre((area.left() + area.right()) / 2, (area.top() + area.bottom()) / 2);
    // The frame includes the title bar, and move() places the frame's corner; the remembered
    // position is a frame rectangle for the same reason.
    QRect frame = frameGeometry();
    frame.moveCenter(centre);
    move(frame.topLeft());
}

void HDRProgressWindow::moveEvent(QMoveEvent* event)
{
    const QRect frame = frameGeometry();
    // The first move event in the program sets the reference, normally the window's own first
    // placing. Later frames that differ from it are remembered.
    if (g_FirstPosition.width() < 0 || g_FirstPosition.height() < 0)
        g_FirstPosition = frame;
    // Whole rectangles are compared, so a window that has grown by its log also counts as
    // different at its next move.
    if (frame != g_FirstPosition)
        g_RememberedPosition = frame;
    QWidget::moveEvent(event);
}

// The window never closes by itself; it goes only when its owner hides or deletes it. click() runs
// the callbacks connected by ShowStop, just as a press on the button would.
void HDRProgressWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    // Closing a run that can be stopped asks to stop it.
    if (!m_pStopButton->isHidden() && m_pStopButton->isEnabled())
        m_pStopButton->click();
}

// Both have to go back together: the next window is then centred again, and its first move event
// sets a new reference.
void HDRProgressWindow::ResetRememberedPosition()
{
    g_FirstPosition = kUnsetPosition;
    g_RememberedPosition = kUnsetPosition;
}
