#include "gui/windows/shortcut_window.h"

#include "app/program_identity.h"
#include "app/shortcut_reader.h"
#include "engine/helper/helper_files.h"
#include "engine/settings.h"
#include "gui/widgets/text_helpers.h"

#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextStream>
#include <QUrl>
#include <QVBoxLayout>

namespace {

struct SShortcutEntry {
    const char* name;
    const char* labelKey;  // "[group]name", one spelt differently from its action
};

struct SShortcutGroup {
    const char* category;
    const char* group;
    std::initializer_list<SShortcutEntry> entries;
};

const SShortcutGroup kShortcutGroups[] = {
    {QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [Menu]"),
     "Menu",
     {{"helpAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]helpAct")},
      {"htmlhelpAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]htmlhelpAct")},
      {"newProjectAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]newprojectact")},
      {"openProjectAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]openProjectAct")},
      {"saveProjectAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]saveProjectAct")},
      {"saveProjectAsAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]saveProjectAsAct")},
      {"loadVideoAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]loadVideoAct")},
      {"saveResultVideoAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]saveResultVideoAct")},
      {"sendResultImageToAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]sendResultImageToAct")},
      {"exportExposureSeriesAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]exportExposureSeriesAct")},
      {"exitAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]exitAct")},
      {"postProcessingAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]postProcessingAct")},
      {"rawDevelopmentAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]rawDevelopmentAct")},
      {"restoreDefaultWindowStateAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]restoreDefaultWindowStateAct")},
      {"propertiesAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]propertiesAct")},
      {"homepageAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]homepageAct")},
      {"aboutAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]aboutAct")},
      {"showHistogramMenuAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]showHistogramMenuAct")},
      {"showFullscreenAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]showFullscreenAct")},
      {"frameColorAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]frameColorAct")}}},
    {QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [Other]"),
     "Other",
     {{"zoomIn", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomIn")},
      {"zoomOut", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomOut")},
      {"zoomFitToScreen", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomFitToScreen")},
      {"zoomActualSize", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomActualSize")}}},
    {QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [HDRAlgorithmBrowser]"),
     "HDRAlgorithmBrowser",
     {{"zoomIn", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]zoomIn")},
      {"zoomOut", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]zoomOut")},
      {"moveLeft", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveLeft")},
      {"moveRight", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveRight")},
      {"moveUp", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveUp")},
      {"moveDown", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveDown")},
      {"toStart", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]toStart")},
      {"toCenter", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]toCenter")},
      {"select", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]select")},
      {"delete", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]delete")},
      {"compress", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]compress")},
      {"reset", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]reset")}}},
};

// Modifier joins first, then the arrow and page keys into tokens; "PgU" and
// "PgD" are cut short so the arrow rows leave them alone.
const std::pair<const char*, const char*> kPlainReplacements[] = {
    {"Ctrl+", "Ctrl "},     {"Shift+", "Shift "},    {"Alt+", "Alt "},   {"Cmd+", "Cmd "},
    {"PgUp", "KEY_PgU"},    {"PgDown", "KEY_PgD"},   {"Up", "KEY_Up"},   {"Down", "KEY_Down"},
    {"Left", "KEY_Left"},   {"Right", "KEY_Right"},
};

const std::pair<const char*, const char*> kTranslatedReplacements[] = {
    {"KEY_PgU", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_PgU")},
    {"KEY_PgD", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_PgD")},
    {"KEY_Up", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Up")},
    {"KEY_Down", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Down")},
    {"KEY_Left", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Left")},
    {"KEY_Right", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Right")},
    {"Shift", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Shift")},
    {"Alt", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Alt")},
    {"Ctrl", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Ctrl")},
    {"Del", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Del")},
    {"Space", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Space")},
    {"Enter", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Enter")},
    {"Home", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Home")},
    {"End", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_End")},
};

QString windowText(const char* key)
{
    return QCoreApplication::translate("HDRShortcutWindow", key);
}

// The browser takes 70 % of the screen width at half its height, less while
// that is not below the screen's height.
QSize BrowserSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
    double factor = 0.7;
    QSize size(int(area.width() * factor), int(area.width() * factor * 0.5));
    while (size.height() >= area.height()) {
        factor -= 0.05;
        if (factor <= 0.05)
            break;
        size = QSize(int(area.width() * factor), int(area.width() * factor * 0.5));
    }
    return size;
}

}  // namespace

HDRShortcutWindow::HDRShortcutWindow(QWidget* parent)
    : HDRInfoDialog(parent),
      m_pBrowserButton(new QPushButton(this)),
      m_pCloseButton(new QPushButton(this)),
      m_pBrowser(new QTextBrowser(this))
{
    setWindowTitle(tr("Shortcut Window Title"));
    const QSize browserSize = BrowserSize();
    m_iBrowserWidth = browserSize.width();
    m_iBrowserHeight = browserSize.height();

    auto* column = new QVBoxLayout();
    m_pInfoLayout->addLayout(column);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    column->addWidget(m_pBrowser);
    m_pBrowser->setReadOnly(true);
    m_pBrowser->setFixedSize(m_iBrowserWidth, m_iBrowserHeight);
    m_pBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pBrowser->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    const QSize buttonSize = MP_UI_GetScreenWidth() >= 3840 ? QSize(206, 40) : QSize(126, 34);
    auto* buttonRow = new QHBoxLayout();
    column->addLayout(buttonRow);
    m_pBrowserButton->setText(tr("im Browser öffnen"));
    m_pBrowserButton->setFixedSize(buttonSize);
    m_pBrowserButton->setToolTip(GUI::HeadlineToolTip(tr("Tooltip im Browser öffnen")));
    buttonRow->addWidget(m_pBrowserButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    connect(m_pBrowserButton, &QPushButton::clicked, this, &HDRShortcutWindow::browserClicked);

    m_pCloseButton->setText(tr("Schließen"));
    m_pCloseButton->setFixedSize(buttonSize);
    m_pCloseButton->setToolTip(GUI::HeadlineToolTip(tr("Shortcut Window verlassen")));
    buttonRow->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRShortcutWindow::confirmClicked);
}

QString HDRShortcutWindow::DisplayText(const QKeySequence& sequence)
{
    QString text = sequence.toString(QKeySequence::PortableText);
    for (const auto& [from, to] : kPlainReplacements)
        text.replace(QLatin1String(from), QLatin1String(to), Qt::CaseInsensitive);
    // One pass, so that no row acts inside a translation an earlier row put
    // in ("Umschalt" holds "alt"); at each place the first row that matches wins.
    QString shown;
    for (qsizetype at = 0; at < text.size();) {
        bool replaced = false;
        for (const auto& [from, key] : kTranslatedReplacements) {
            const QLatin1String name(from);
            if (QStringView(text).mid(at).startsWith(name, Qt::CaseInsensitive)) {
                shown += windowText(key);
                at += name.size();
                replaced = true;
                break;
            }
        }
        if (!replaced)
            shown += text[at++];
    }
    return shown;
}

void HDRShortcutWindow::InitShortcuts(CShortcutReader* reader)
{
    m_strPageText.clear();
    if (!reader)
        return;
    m_strPageText += "<center><p><font size=6><b>" + tr("Shortcut Title") + "</b></font></p></center>";
    m_strPageText += "<center><p><font size=5>" + ProgramNameAndVersion() + "</font></p></center>";
    for (const SShortcutGroup& group : kShortcutGroups) {
        m_strPageText += "<br><center><p><font size=6><u>" + windowText(group.category) + "</u></font></p></center>";
        for (const SShortcutEntry& entry : group.entries)
            AppendShortcut(*reader, group.group, entry.name, tr(entry.labelKey));
    }
    m_strPageText += "<br>";
    m_pBrowser->setText(m_strPageText);
}

void HDRShortcutWindow::AppendShortcut(CShortcutReader& reader, const QString& group, const QString& name,
                                       const QString& label)
{
    const int count = reader.GetKeySequenceCount(group, name);
    if (count == 0)
        return;
    QStringList sequences;
    for (int index = 0; index < count; ++index)
        sequences << DisplayText(reader.GetKeySequence(group, name, index));
    m_strPageText += "<center><p><font size=5>" + label + "</font><br><font size=4><b>" + sequences.join(", ") +
                     "</b></font></p></center>";
}

void HDRShortcutWindow::browserClicked()
{
    const QString path = Helper::UserFolder() + "shortcuts.html";
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return;
    QTextStream stream(&file);
    stream << "<font face=Arial,Verdana>" << m_strPageText << Qt::endl;
    file.close();
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void HDRShortcutWindow::confirmClicked()
{
    close();
}
