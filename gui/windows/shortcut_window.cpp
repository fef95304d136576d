/*
 * Lists the program's keyboard shortcuts as an HTML page, shown in a text browser inside the
 * dialog and, on request, written to a file and opened in the system's browser. InitShortcuts
 * gathers the key sequences from the reader into m_rows, the menu's commands first and the fixed
 * groups after them. BuildPage turns those rows into m_strPageText, which both outputs share. Rows
 * hold translation keys and actions instead of finished text, so building the page again is enough
 * to pick up a new language or a changed menu text. Without a prior InitShortcuts with a reader
 * there is no page to show.
 */
#include "gui/windows/shortcut_window.h"

#include "app/program_identity.h"
#include "app/shortcut_reader.h"
#include "engine/helper/helper_files.h"
#include "engine/settings.h"
#include "gui/widgets/text_helpers.h"

#include <QAction>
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
    // The name the reader knows the sequence by, looked up together with the group.
    const char* name;
    const char* labelKey;  // "[group]name"
};

// category is the key of the translated heading, group the name the reader is asked for. The list
// in entries refers to an array that lives as long as the table, because the table is initialised
// in place at namespace scope; a group built inside a function must not be handed out of it.
struct SShortcutGroup {
    const char* category;
    const char* group;
    std::initializer_list<SShortcutEntry> entries;
};

// The menu's commands come first, named as their actions are (see
// InitShortcuts); the keys without an action are named here.
const SShortcutGroup kShortcutGroups[] = {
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

// The left column holds key names as Qt writes them and the tokens from the table above, so a
// token changed there has to change here too. The first matching row wins, so a name that begins
// with another one has to stand before it.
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

// The tables only mark their texts for translation; the lookup happens here, on each call, and so
// follows the current language. The context has to be the same as in the tables.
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
    // A screen of 1920 by 1080 gives 1344 by 672 at once. One of 3840 by 1080 starts with a height
    // of 1344 and shrinks until the factor is about 0.55, where the height falls below 1080.
    QSize size(int(area.width() * factor), int(area.width() * factor * 0.5));
    while (size.height() >= area.height()) {
        factor -= 0.05;
        // Ends the loop before the factor reaches zero; the last size computed is kept.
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
    // The column joins the layout that the base dialog provides and is owned by it from here on.
    m_pInfoLayout->addLayout(column);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    column->addWidget(m_pBrowser);
    m_pBrowser->setReadOnly(true);
    m_pBrowser->setFixedSize(m_iBrowserWidth, m_iBrowserHeight);
    // The scroll bars are widgets with context menus of their own, so the policy has to be set on
    // each of them as well.
    m_pBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pBrowser->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    // Fixed sizes in two steps: screens at least 3840 wide get the larger buttons.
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

// Turns a key sequence into readable, translated text in two passes. "Ctrl+Shift+PgUp" first
// becomes "Ctrl Shift KEY_PgU"; then each of the three names is replaced by its translation, while
// the spaces are copied.
QString HDRShortcutWindow::DisplayText(const QKeySequence& sequence)
{
    // The portable form has the same English names in every language, and the tables depend on
    // that.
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
            // The comparison looks at the source text and not at the result, which is what keeps
            // translations out of the search.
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

// Replaces all rows and builds the page. Without a reader the rows are emptied and m_bHasRows
// turns false, so BuildPage leaves the page text empty and the browser's content as it is.
void HDRShortcutWindow::InitShortcuts(CShortcutReader* reader, const QList<SMenuCommand>& menuCommands)
{
    m_rows.clear();
    m_bHasRows = reader != nullptr;
    if (reader) {
        // Collects every sequence stored under one name, in the reader's order; an empty list
        // means that no key is assigned.
        const auto sequencesOf = [reader](const QString& group, const QString& name) {
            QList<QKeySequence> sequences;
            for (int index = 0; index < reader->GetKeySequenceCount(group, name); ++index)
                sequences << reader->GetKeySequence(group, name, index);
            return sequences;
        };
        SRow menuCategory;
        menuCategory.category = QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [Menu]");
        m_rows << menuCategory;
        for (const SMenuCommand& command : menuCommands) {
            SRow row;
            // The action is kept instead of its text, so that BuildPage reads the text current at
            // that time.
            row.action = command.action;
            row.sequences = sequencesOf(QStringLiteral("Menu"), command.name);
            // A command without an action has no text to show and one without a key has nothing to
            // list, so both are left out.
            if (command.action && !row.sequences.isEmpty())
                m_rows << row;
        }
        for (const SShortcutGroup& group : kShortcutGroups) {
            // The heading is added before its entries are looked up, so it appears even when none
            // of them has a key.
            SRow category;
            category.category = group.category;
            m_rows << category;
            for (const SShortcutEntry& entry : group.entries) {
                SRow row;
                row.labelKey = entry.labelKey;
                row.sequences = sequencesOf(QString::fromLatin1(group.group), QString::fromLatin1(entry.name));
                if (!row.sequences.isEmpty())
                    m_rows << row;
            }
        }
    }
    BuildPage();
}

void HDRShortcutWindow::showEvent(QShowEvent* event)
{
    // An action's text may have changed since (the frame colour names its
    // state), as may the language.
    BuildPage();
    HDRInfoDialog::showEvent(event);
}

// Traced on "&Save && Close": the first mark is skipped, and of the double one the second sign is
// kept, which gives "Save & Close". A single "&" at the very end has nothing to mark and is kept.
QString HDRShortcutWindow::CommandName(const QAction* action)
{
    // As the menu shows it, less the mnemonic's marks: "&&" is one "&".
    const QString text = action->text();
    QString name;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == u'&' && at + 1 < text.size())
            ++at;
        name += text[at];
    }
    return name;
}

// Writes the whole page anew from m_rows, so it can be called any number of times. A row is a
// heading if it has a category, else a fixed key if it has a label key, else a menu command.
void HDRShortcutWindow::BuildPage()
{
    m_strPageText.clear();
    if (!m_bHasRows)
        return;
    m_strPageText += "<center><p><font size=6><b>" + tr("Shortcut Title") + "</b></font></p></center>";
    m_strPageText += "<center><p><font size=5>" + ProgramNameAndVersion() + "</font></p></center>";
    for (const SRow& row : std::as_const(m_rows)) {
        if (row.category) {
            m_strPageText += "<br><center><p><font size=6><u>" + windowText(row.category) + "</u></font></p></center>";
            continue;
        }
        if (row.labelKey)
            AppendShortcut(windowText(row.labelKey), row.sequences);
        else if (row.action)
            AppendShortcut(CommandName(row.action).toHtmlEscaped(), row.sequences);
    }
    m_strPageText += "<br>";
    m_pBrowser->setText(m_strPageText);
}

// Adds one entry to the page text: the label, and below it in bold the sequences, separated by
// commas when a command has more than one.
void HDRShortcutWindow::AppendShortcut(const QString& label, const QList<QKeySequence>& keys)
{
    QStringList sequences;
    for (const QKeySequence& sequence : keys)
        sequences << DisplayText(sequence);
    m_strPageText += "<center><p><font size=5>" + label + "</font><br><font size=4><b>" + sequences.join(", ") +
                     "</b></font></p></center>";
}

// Saves the page under a fixed name in the user folder, replacing the one from the last call, and
// opens it in the system's browser. If the file cannot be opened, nothing more happens.
void HDRShortcutWindow::browserClicked()
{
    const QString path = Helper::UserFolder() + "shortcuts.html";
    // ReadWrite does not cut an existing file short, so without this a shorter page would be
    // followed by the end of the older one.
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return;
    QTextStream stream(&file);
    stream << "<font face=Arial,Verdana>" << m_strPageText << Qt::endl;
    // The text has to be in the file before the browser reads it; Qt::endl flushes the stream and
    // closing writes out the rest.
    file.close();
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void HDRShortcutWindow::confirmClicked()
{
    close();
}
