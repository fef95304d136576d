/*
 * Shows a sliding row of history thumbnails with list, age and search filters, and hands back the
 * entry that was double-clicked. The constructor builds the widgets and reads the folder once;
 * filterEntryLists then derives the visible lists from those full lists. Step buttons, drags, the
 * position bar and automatic play set a target index, while the timer-driven calcView moves the
 * position towards it and paints the frame. calcView also finds the entry under the cursor, which
 * doubleClick takes as the selection. Position, target and maximum index are pairs indexed by
 * Active(): 0 for images, 1 for projects.
 */
#include "gui/windows/history_view.h"

#include "engine/engine_init.h"
#include "engine/scratch_buffer.h"
#include "engine/settings.h"
#include "gui/mainwindow/project/project_manager.h"
#include "gui/options/dialog_options.h"
#include "gui/widgets/base_label.h"
#include "gui/widgets/message_box.h"

#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// Age limit in days for the "Alle" choice; at about 367,000 years it lies beyond the age of any
// real entry.
const int kHistoryNoLimit = 134217727;

// Expects lo <= hi: HistoryClamp(0, 0, -1) would return -1. Callers therefore raise the maximum
// index of an empty list, which is -1, to 0 before passing it as hi.
float HistoryClamp(float x, float lo, float hi) { return x < lo ? lo : (x > hi ? hi : x); }

// The fallback is the starting value, so it is what comes back if ColorFromStyleToken leaves the
// colour untouched.
QColor HistoryStyleColour(const QString& token, const QColor& fallback)
{
    QColor colour = fallback;
    GUI::ColorFromStyleToken(token, colour);
    return colour;
}

}  // namespace

HDRHistoryMouseLabel::HDRHistoryMouseLabel(QWidget* parent)
    : QLabel(parent)
{
    // Without tracking, Qt reports moves only while a button is held, and calcView could not tell
    // which entry the cursor hovers over.
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
}

void HDRHistoryMouseLabel::mousePressEvent(QMouseEvent* event)
{
    m_LastDrag = event->position().toPoint();
    Q_EMIT mousePressed(m_LastDrag.x(), m_LastDrag.y());
}

void HDRHistoryMouseLabel::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    SetCursorPos(p.x(), p.y());
    if (event->buttons() & Qt::LeftButton) {
        // The delta is last position minus new one, so a drag to the left is positive and moves
        // towards higher indices. m_LastDrag follows the cursor, which makes each signal carry
        // just the step since the previous one.
        Q_EMIT cursorDrag(m_LastDrag.x() - p.x(), m_LastDrag.y() - p.y());
        m_LastDrag = p;
    }
}

void HDRHistoryMouseLabel::mouseDoubleClickEvent(QMouseEvent*) { Q_EMIT doubleClick(); }

void HDRHistoryMouseLabel::wheelEvent(QWheelEvent* event) { Q_EMIT wheelZoom(event->angleDelta().y()); }

// Moves the stored cursor far outside the picture, so the hit test in calcView finds nothing until
// the mouse returns.
void HDRHistoryMouseLabel::leaveEvent(QEvent*) { SetCursorPos(-100000, -100000); }

HDRHistoryView::HDRHistoryView(QWidget* parent, int viewWidth, int viewHeight)
    : HDRInfoDialog(parent)
    , m_iViewWidth(viewWidth)
    , m_iViewHeight(viewHeight)
{
    setWindowTitle(tr("History"));
    QVBoxLayout* column = new QVBoxLayout();
    m_pInfoLayout->addLayout(column);

    QHBoxLayout* top = new QHBoxLayout();
    column->addLayout(top);
    m_pImageButton = new QPushButton(tr("Bilder"), this);
    m_pProjectButton = new QPushButton(tr("Projekte"), this);
    m_pImageButton->setCheckable(true);
    m_pProjectButton->setCheckable(true);
    m_pImageButton->setChecked(true);
    m_pDaysBackComboBox = new QComboBox(this);
    m_pDaysBackComboBox->addItems({tr("Heute"), tr("Letzte 7 Tage"), tr("Letzte 30 Tage"), tr("Letzte 90 Tage"),
                                   tr("Letztes Jahr"), tr("Alle")});
    // Set before the signal is connected below: filterEntryLists reads m_pSearchLineEdit, which
    // does not exist yet at this point.
    m_pDaysBackComboBox->setCurrentIndex(5);
    m_pSearchLineEdit = new QLineEdit(this);
    m_pSearchLineEdit->setPlaceholderText(tr("Suche im Bildpfad"));
    m_pAutoPlayButton = new QPushButton(tr("Automatisch"), this);
    m_pAutoPlayButton->setCheckable(true);
    top->addWidget(m_pImageButton);
    top->addWidget(m_pProjectButton);
    top->addWidget(m_pDaysBackComboBox);
    top->addWidget(m_pSearchLineEdit, 1);
    top->addWidget(m_pAutoPlayButton);

    m_pViewLabel = new QLabel(this);
    m_pViewLabel->setFixedSize(m_iViewWidth, m_iViewHeight);
    // A child of the picture label with the same size, so its mouse coordinates are picture pixels
    // and can be compared directly with what calcView draws.
    m_pMouseLabel = new HDRHistoryMouseLabel(m_pViewLabel);
    m_pMouseLabel->setGeometry(0, 0, m_iViewWidth, m_iViewHeight);
    column->addWidget(m_pViewLabel);

    QHBoxLayout* bottom = new QHBoxLayout();
    column->addLayout(bottom);
    // QT_TR_NOOP only marks the texts for the translation tools; the tr() call in the loop does
    // the translating.
    const struct {
        const char* text;
        void (HDRHistoryView::*slot)();
    } steps[] = {
        {QT_TR_NOOP("Anfang"), &HDRHistoryView::toStart},     {QT_TR_NOOP("<<"), &HDRHistoryView::previousPage},
        {QT_TR_NOOP("<"), &HDRHistoryView::toPrev},           {QT_TR_NOOP(">"), &HDRHistoryView::toNext},
        {QT_TR_NOOP(">>"), &HDRHistoryView::nextPage},        {QT_TR_NOOP("Ende"), &HDRHistoryView::toEnd},
    };
    for (const auto& step : steps) {
        QPushButton* button = new QPushButton(tr(step.text), this);
        bottom->addWidget(button);
        connect(button, &QPushButton::clicked, this, step.slot);
    }
    bottom->addStretch(1);
    QPushButton* clear = new QPushButton(tr("History löschen"), this);
    QPushButton* exit = new QPushButton(tr("Schließen"), this);
    bottom->addWidget(clear);
    bottom->addWidget(exit);

    connect(m_pImageButton, &QPushButton::clicked, this, &HDRHistoryView::imageButtonClicked);
    connect(m_pProjectButton, &QPushButton::clicked, this, &HDRHistoryView::projectButtonClicked);
    connect(m_pDaysBackComboBox, &QComboBox::currentIndexChanged, this, &HDRHistoryView::daysBackIndexChanged);
    connect(m_pSearchLineEdit, &QLineEdit::textChanged, this, &HDRHistoryView::filterEntryLists);
    connect(clear, &QPushButton::clicked, this, &HDRHistoryView::clearClicked);
    connect(exit, &QPushButton::clicked, this, &HDRHistoryView::exitClicked);
    connect(m_pMouseLabel, &HDRHistoryMouseLabel::cursorDrag, this, &HDRHistoryView::cursorDrag);
    connect(m_pMouseLabel, &HDRHistoryMouseLabel::mousePressed, this, &HDRHistoryView::mousePressed);
    connect(m_pMouseLabel, &HDRHistoryMouseLabel::doubleClick, this, &HDRHistoryView::doubleClick);
    connect(m_pMouseLabel, &HDRHistoryMouseLabel::wheelZoom, this, &HDRHistoryView::wheelZoom);

    // Created here but not started; showEvent starts it and hideEvent and done stop it, so no
    // frames are painted while the view is hidden.
    m_pTimer = new QTimer(this);
    m_pTimer->setInterval((int)m_fFrameInterval);
    connect(m_pTimer, &QTimer::timeout, this, &HDRHistoryView::calcView);

    // The full lists are filled here once. Later filter changes work on them and do not look at
    // the folder again.
    CollectEntries(CProjectManager::GetHistoryFolder(), m_lAllImageEntries, m_lAllProjectEntries);
    filterEntryLists();
}

void HDRHistoryView::CollectEntries(const QString& folder, QStringList& images, QStringList& projects)
{
    images.clear();
    projects.clear();
    QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files, QDir::Name);
    for (const QString& name : names) {
        if (!name.contains("hist") || !name.endsWith(".ini"))
            continue;
        const QString path = dir.filePath(name);
        if (CProjectManager::GetHistoryProjectPath(path).isEmpty())
            images << path;
        else
            projects << path;
    }
}

QString HDRHistoryView::ThumbnailPath(const QString& entry)
{
    // Only the file name: a folder such as "histology" must stay as it is.
    const int slash = entry.lastIndexOf('/');
    // For example "/a/hist_12.ini" becomes "/a/image_12.png". Without a slash the index is -1, so
    // the whole string counts as the name and the folder part is empty.
    QString name = entry.mid(slash + 1);
    name.replace("hist", "image").replace(".ini", ".png");
    return entry.left(slash + 1) + name;
}

QString HDRHistoryView::EntryName(const QString& entry, int viewWidth)
{
    // A project shows its project path. An image entry shows its first image path plus the number
    // of further ones, so three images give " (+2)"; value(0) yields an empty string if there are
    // no paths.
    QString name = CProjectManager::GetHistoryProjectPath(entry);
    if (name.isEmpty()) {
        name = CProjectManager::GetHistoryImagePaths(entry).value(0);
        const int count = CProjectManager::GetHistoryImageCount(entry);
        if (count > 1)
            name += QString::asprintf(" (+%d)", count - 1);
    }
    // Keeps both ends of a long name. At width 1280 the limit is 91 characters and n is 43, so the
    // result is 43 + 5 + 43 = 91 characters long. The image count was appended before, so it stays
    // visible at the right end.
    if (name.length() > viewWidth / 14) {
        const int n = std::max(3, viewWidth / 28 - 2);
        name = name.left(n) + " ... " + name.right(n);
    }
    return name;
}

int HDRHistoryView::Active() const { return m_pImageButton->isChecked() ? 0 : 1; }

// Needed because the step buttons set targets without a range check. An empty list has maximum -1
// and gets target 0.
void HDRHistoryView::ClampTargets()
{
    for (int k = 0; k < 2; ++k)
        m_fTarget[k] = HistoryClamp(m_fTarget[k], 0.0f, std::max(m_fMaxIndex[k], 0.0f));
}

// Rebuilds both visible lists, not just the active one, so switching between images and projects
// needs no new filtering.
void HDRHistoryView::filterEntryLists()
{
    m_lImageEntries.clear();
    m_lProjectEntries.clear();
    const qint64 today = QDate::currentDate().toJulianDay();
    const int limits[5] = {0, 7, 30, 90, 365};
    const int index = m_pDaysBackComboBox->currentIndex();
    // Index 5, and also -1 for no choice, falls through to the unlimited case.
    const qint64 limit = index >= 0 && index < 5 ? limits[index] : kHistoryNoLimit;
    const QString search = m_pSearchLineEdit->text();
    const QStringList* all[2] = {&m_lAllImageEntries, &m_lAllProjectEntries};
    QStringList* visible[2] = {&m_lImageEntries, &m_lProjectEntries};
    for (int k = 0; k < 2; ++k) {
        for (const QString& entry : *all[k]) {
            // The limit is inclusive: with 7 days an entry exactly 7 days old stays and one of 8
            // days is dropped. With limit 0 an entry from yesterday is already dropped.
            if (limit < today - CProjectManager::GetHistoryDayNumber(entry))
                continue;
            const QStringList paths = CProjectManager::GetHistoryImagePaths(entry);
            for (const QString& path : paths) {
                // One matching path is enough, and the break keeps an entry with several matches
                // from being listed twice. An empty search text matches any path, yet an entry
                // without paths is still left out.
                if (path.contains(search, Qt::CaseInsensitive)) {
                    visible[k]->append(entry);
                    break;
                }
            }
        }
        m_fMaxIndex[k] = (float)visible[k]->size() - 1.0f;
        const float top = std::max(m_fMaxIndex[k], 0.0f);
        // A negative position marks a list that has not been placed yet. It starts just before its
        // newest index: with 10 entries the position is 8.75 and the target 9, which gives a short
        // glide on opening. The clamp below makes the position non-negative, so later filtering
        // keeps the place as far as the list allows.
        if (m_fPosition[k] < 0.0f) {
            m_fPosition[k] = m_fMaxIndex[k] - 0.25f;
            m_fTarget[k] = HistoryClamp(m_fMaxIndex[k], 0.0f, top);
        }
        m_fPosition[k] = HistoryClamp(m_fPosition[k], 0.0f, top);
        m_fTarget[k] = HistoryClamp(m_fTarget[k], 0.0f, top);
    }
    m_pImageButton->setText(tr("Bilder") + QString::asprintf(" (%d)", (int)m_lImageEntries.size()));
    m_pProjectButton->setText(tr("Projekte") + QString::asprintf(" (%d)", (int)m_lProjectEntries.size()));
}

// Looks for the path first, then for a free slot, and finally overwrites slots in turn through
// m_iNextThumbnail. The returned index stays valid for this path only until a later load reuses
// the slot.
int HDRHistoryView::ThumbnailSlot(const QString& path)
{
    int slot = -1;
    for (int i = 0; i < kThumbnailSlots; ++i) {
        if (m_astrThumbnailPaths[i] == path)
            slot = i;
    }
    if (slot >= 0)
        return slot;
    for (int i = 0; i < kThumbnailSlots && slot < 0; ++i) {
        if (m_astrThumbnailPaths[i].isEmpty())
            slot = i;
    }
    if (slot < 0) {
        slot = m_iNextThumbnail;
        m_iNextThumbnail = (m_iNextThumbnail + 1) % kThumbnailSlots;
    }
    // A file that cannot be loaded leaves a null image, but its path is stored all the same. So
    // the load is not repeated on each frame, and calcView skips the null image.
    m_aThumbnails[slot] = QImage(path);
    m_astrThumbnailPaths[slot] = path;
    return slot;
}

// An empty path is what marks a slot as free; the old images stay in memory until their slots are
// loaded again.
void HDRHistoryView::ClearThumbnailCache()
{
    for (QString& path : m_astrThumbnailPaths)
        path.clear();
    m_iNextThumbnail = 0;
}

void HDRHistoryView::DrawInformation(QPainter& painter, const QString& entry, int index, int count)
{
    const int W = m_iViewWidth;
    const int H = m_iViewHeight;
    const QString name = EntryName(entry, W);
    // The text fades in while the same name stays hovered and restarts from transparent when it
    // changes. The step uses the time the previous calcView took, not the timer interval: a 4 ms
    // frame adds 0.02, so full opacity takes 50 such frames.
    if (name == m_strShownName) {
        m_fTextFade = HistoryClamp(m_fTextFade + m_fLastFrameMs * 0.005f, 0.0f, 1.0f);
    } else {
        m_strShownName = name;
        m_fTextFade = 0.0f;
    }
    QFont font("Arial");
    font.setPointSize(W / 240 + 12);
    font.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255, 240));
    painter.setOpacity(m_fTextFade);
    // Draws a centred line in a strip 5 % of the picture height; top is a fraction of that height,
    // so the layout scales with the view.
    auto band = [&](float top, const QString& text) {
        painter.drawText(QRect(0, (int)(top * H), W, (int)(0.05 * H)), Qt::AlignCenter, text);
    };
    band(0.08f, name);
    band(0.03f, tr("Eintrag") + QString::asprintf(" %d / %d", index + 1, count));
    const int width = CProjectManager::GetHistoryWidth(entry);
    const int height = CProjectManager::GetHistoryHeight(entry);
    // The product is formed in double so that large images cannot overflow an int; 6000 x 4000
    // gives 24.00.
    if (width >= 1 && height >= 1)
        band(0.13f, tr("Auflösung") + QString::asprintf(": %d x %d ", width, height)
                        + QString::asprintf(" - %.2f ", (double)width * height / 1000000.0) + tr("Megapixel"));
    const QString camera = CProjectManager::GetHistoryCameraData(entry);
    if (!camera.isEmpty() && !camera.contains("unknown", Qt::CaseInsensitive))
        band(0.85f, tr("Kameradaten") + ": " + camera);
    band(0.9f, tr("Hinzugefügt") + ": " + CProjectManager::GetHistoryDateTime(entry));
    painter.setOpacity(1.0);
}

void HDRHistoryView::calcView()
{
    QElapsedTimer clock;
    clock.start();
    const int a = Active();
    const float t = m_fFrameInterval / 30.0f;
    if (m_pAutoPlayButton->isChecked()) {
        // The cosine swings the target from the last entry at phase 0 to the first at 0.5 and
        // back. The phase step is divided by the maximum index, so the pace in entries stays alike
        // for short and long lists: at maximum 10 a round trip takes about 1430 frames.
        m_fTarget[a] = (std::cos(2.0f * (float)M_PI * m_fAutoPlayPhase) + 1.0f) * 0.5f * m_fMaxIndex[a];
        m_fAutoPlayPhase += t * 0.007f / std::max(1.0f, m_fMaxIndex[a]);
        if (m_fAutoPlayPhase > 1.0f)
            m_fAutoPlayPhase -= 1.0f;
    }
    // Covers a tenth of the remaining distance per 30 ms frame, so position 8 with target 9 goes
    // to 8.1, then 8.19. Only the active list moves; the other keeps its place.
    m_fPosition[a] -= (m_fPosition[a] - m_fTarget[a]) * t * 0.1f;
    m_fPosition[a] = HistoryClamp(m_fPosition[a], 0.0f, std::max(m_fMaxIndex[a], 0.0f));

    const int W = m_iViewWidth;
    const int H = m_iViewHeight;
    const float g = m_fPosition[a];
    const QStringList& entries = a == 0 ? m_lImageEntries : m_lProjectEntries;
    const int N = (int)entries.size();
    QString hovered;
    // The size is computed in 64 bits. If there is no buffer, drawing is skipped and the hovered
    // entry ends up empty.
    uchar* pixels = W > 0 && H > 0 ? static_cast<uchar*>(MP_GetBuffer((uint64_t)W * H * 4)) : nullptr;
    if (pixels) {
        QImage picture(pixels, W, H, W * 4, QImage::Format_RGB32);
        const QColor c1 = HistoryStyleColour("STYLE_BACKGROUND", QColor(40, 40, 40));
        const QColor c2 = HistoryStyleColour("STYLE_BACKGROUND+6", QColor(70, 70, 70));
        const int half = H / 2;
        for (int y = 0; y < H; ++y) {
            QRgb colour = c1.rgb();
            // The upper half is plain c1, the lower half blends to c2. With the fallback colours
            // and height 600, row 450 gives 40 + 150 * 30 / 300 = 55 for red. The test for half
            // keeps a one-row picture from dividing by zero.
            if (y >= half && half > 0) {
                const int d = y - half;
                colour = qRgb(c1.red() + d * (c2.red() - c1.red()) / half,
                              c1.green() + d * (c2.green() - c1.green()) / half,
                              c1.blue() + d * (c2.blue() - c1.blue()) / half);
            }
            std::fill_n(reinterpret_cast<QRgb*>(picture.scanLine(y)), W, colour);
        }
        QPainter painter(&picture);
        const int cx = m_pMouseLabel->CursorX();
        const int cy = m_pMouseLabel->CursorY();
        int hoveredIndex = -1;
        const float fraction = g - std::floor(g);
        for (int j = -5; j <= 5; ++j) {
            const int i = (int)(g + (float)j);
            if (i < 0 || i >= N)
                continue;
            const QImage& thumbnail = m_aThumbnails[ThumbnailSlot(ThumbnailPath(entries[i]))];
            if (thumbnail.isNull())
                continue;
            // d is the distance from the middle in entries, and s falls from 1 in the middle to 0
            // at three entries, where off reaches half the width. At d = 1, s is 1 - 1/9 = 0.89.
            // Size, height, spread and opacity below all derive from s.
            const float d = (float)j - fraction;
            const float off = d * (float)W / 6.0f;
            const float s = 1.0f - (2.0f * off / (float)W) * (2.0f * off / (float)W);
            const float x = (float)W / 2.0f + off * (1.0f + 0.5f * s);
            // y is the bottom edge of the thumbnail: 65 % of the height in the middle, rising to
            // 50 % where s is 0.
            const float y = (float)H * (0.5f + 0.15f * s);
            const float aspect = (float)thumbnail.width() / (float)thumbnail.height();
            // The fourth root evens out shapes: 4:3 gives 1, a 2:1 image about 0.9. At width 1280
            // a 4:3 thumbnail in the middle is drawn at 1.1 times its size. The lower bound
            // catches the zero or negative s of far entries.
            const float v = HistoryClamp(HistoryClamp(std::pow((4.0f / 3.0f) / aspect, 0.25f), 0.5f, 1.5f) * 2.59f * s
                                             * (float)W / 3000.0f,
                                         0.001f, 999.0f);
            const QImage scaled = thumbnail.scaled((int)(thumbnail.width() * v), (int)(thumbnail.height() * v),
                                                   Qt::IgnoreAspectRatio, Qt::FastTransformation);
            // Far out, the factor 0.001 truncates a thumbnail side below 1000 pixels to 0, which
            // yields a null image.
            if (scaled.isNull())
                continue;
            const int w2 = scaled.width();
            const int h2 = scaled.height();
            float opacity = 0.75f - (1.0f - s) * 0.7f;
            // Tests the rectangle about to be drawn. Where neighbours overlap, the last hit wins,
            // and that is also the one painted on top.
            if ((int)(x - w2 / 2.0f) <= cx && cx < (int)(x + w2 / 2.0f) && (int)(y - h2) <= cy && cy < (int)y) {
                hovered = entries[i];
                hoveredIndex = i;
                opacity = 1.0f;
            }
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.setOpacity(opacity);
            painter.drawImage(QPointF(x - w2 / 2.0f, y - h2), scaled);
            // The mirror is half as tall and flipped vertically. Its height is kept at 1 or more,
            // since a height of 0 would give a null image.
            const QImage mirror = scaled.scaled(w2, std::max(h2 / 2, 1)).mirrored(false, true);
            painter.setOpacity(0.09f - (1.0f - s) * 0.085f);
            painter.drawImage(QPointF(x - w2 / 2.0f, y + 40.0f * s), mirror);
        }
        painter.setOpacity(1.0);
        // Forgetting the name makes the text fade in anew even when the cursor comes back to the
        // same entry.
        if (hovered.isEmpty()) {
            m_strShownName.clear();
            m_fTextFade = 0.0f;
        } else {
            DrawInformation(painter, hovered, hoveredIndex, N);
        }
        if (N == 0) {
            QFont font("Arial");
            font.setPointSize(24);
            painter.setFont(font);
            painter.setPen(QColor(255, 255, 255, 240));
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawText(QRect(0, (int)(0.45 * H), W, (int)(0.1 * H)), Qt::AlignCenter,
                             tr("keine Einträge gefunden"));
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        const int yb = (int)(0.98 * H);
        painter.setOpacity(0.5);
        painter.setPen(QColor(255, 255, 255, 240));
        painter.drawLine(0, yb, W, yb);
        // With one entry the division by N - 1 would be by zero. Position 0 puts the marker at x =
        // 1 and the last entry at W - 10.
        if (N > 1) {
            painter.setOpacity(1.0);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 255, 255, 240));
            painter.drawEllipse(QRect((int)((W - 11) * g / (N - 1)) + 1, yb - 3, 6, 6));
        }
        painter.end();
        // The area in which mousePressed accepts a jump. It is much taller than the drawn line,
        // for height 600 from 566 to 610, so the line is easy to hit.
        m_iBarLeft = 0;
        m_iBarTop = (int)(0.96 * H) - 10;
        m_iBarRight = W;
        m_iBarBottom = H + 10;
        // picture merely wraps the shared scratch buffer, so a deep copy must be taken before
        // other code reuses that memory. The painter has to be ended first.
        m_Picture = picture.copy();
        m_pViewLabel->setPixmap(QPixmap::fromImage(m_Picture));
    }
    m_strHovered = hovered;
    m_fLastFrameMs = (float)clock.nsecsElapsed() / 1.0e6f;
}

void HDRHistoryView::imageButtonClicked()
{
    // The two buttons act as a pair. The explicit setChecked(true) is needed because clicking a
    // checked button has just unchecked it; setChecked does not emit clicked, so this does not run
    // again.
    m_pImageButton->setChecked(true);
    m_pProjectButton->setChecked(false);
    ClampTargets();
}

void HDRHistoryView::projectButtonClicked()
{
    m_pProjectButton->setChecked(true);
    m_pImageButton->setChecked(false);
    ClampTargets();
}

void HDRHistoryView::daysBackIndexChanged() { filterEntryLists(); }

void HDRHistoryView::clearClicked()
{
    // Depending on the setting, the history is cleared without asking. When asked, anything but
    // yes leaves it untouched and the view open.
    if (AlwaysShowSecurityQueries()) {
        HDRMessageBox box(this, QMessageBox::Question, tr("History löschen?"),
                          tr("Wollen Sie alle History Einträge endgültig löschen?"), tr("Ja"), tr("Nein"));
        box.setYesDefault();
        box.setStyleSheet(MP_UI_GetScreenWidth() >= 3840 ? "QPushButton{min-width:110px; min-height: 30px}"
                                                         : "QPushButton{min-width:80px; min-height: 20px}");
        box.exec();
        if (!box.isYes())
            return;
    }
    CProjectManager::ClearHistory();
    ClearThumbnailCache();
    close();
}

void HDRHistoryView::exitClicked() { close(); }

void HDRHistoryView::previousPage()
{
    // The cast drops the fraction, so the target lands on a whole entry: 9 gives 6.49 and thus 6,
    // three back. toPrev works alike with 0.51, where 5 gives 4. Targets below 0 are possible
    // here; calcView clamps the position.
    m_fTarget[Active()] = (float)(int)(m_fTarget[Active()] - 2.51f);
}

void HDRHistoryView::nextPage() { m_fTarget[Active()] = (float)(int)(m_fTarget[Active()] + 3.0f); }

void HDRHistoryView::toStart() { m_fTarget[Active()] = 0.0f; }

void HDRHistoryView::toEnd() { m_fTarget[Active()] = m_fMaxIndex[Active()]; }

void HDRHistoryView::toPrev() { m_fTarget[Active()] = (float)(int)(m_fTarget[Active()] - 0.51f); }

void HDRHistoryView::toNext() { m_fTarget[Active()] = (float)(int)(m_fTarget[Active()] + 1.0f); }

void HDRHistoryView::doubleClick()
{
    // Uses the entry found by the last painted frame. A double click beside the thumbnails stores
    // an empty selection and leaves the view open.
    m_strSelected = m_strHovered;
    if (!m_strSelected.isEmpty()) {
        m_pAutoPlayButton->setChecked(false);
        close();
    }
}

void HDRHistoryView::wheelZoom(qint32) {}

void HDRHistoryView::cursorDrag(qint32 iDeltaX, qint32)
{
    // Automatic play has to stop, as calcView would otherwise overwrite the target on the next
    // frame. A drag of 280 pixels moves the target by one entry.
    m_pAutoPlayButton->setChecked(false);
    m_fTarget[Active()] += (float)iDeltaX / 350.0f * 1.25f;
    ClampTargets();
}

void HDRHistoryView::mousePressed(qint32 iPosX, qint32 iPosY)
{
    // Before the first frame the bar has no width yet.
    if (iPosY < m_iBarTop || iPosY > m_iBarBottom || m_iBarRight <= m_iBarLeft)
        return;
    m_pAutoPlayButton->setChecked(false);
    // A press in the middle of the bar gives 0.5, which for 9 entries is target 4. The target may
    // be fractional, so the row can come to rest between two entries.
    const float f = HistoryClamp((float)(iPosX - m_iBarLeft) / (float)(m_iBarRight - m_iBarLeft), 0.0f, 1.0f);
    const int a = Active();
    m_fTarget[a] = (float)((a == 0 ? m_lImageEntries : m_lProjectEntries).size() - 1) * f;
}

void HDRHistoryView::done(int r)
{
    m_pTimer->stop();
    HDRInfoDialog::done(r);
}

void HDRHistoryView::showEvent(QShowEvent* event)
{
    HDRInfoDialog::showEvent(event);
    m_pTimer->start();
}

void HDRHistoryView::hideEvent(QHideEvent* event)
{
    m_pTimer->stop();
    HDRInfoDialog::hideEvent(event);
}
