/*
 * Asks, informs and reports through modal boxes, and adjusts message boxes opened elsewhere in the
 * program through event filters on the application object. The query and notice functions first
 * check whether a box is wanted at all, then build it on the stack, give it a button sheet and run
 * it. Two filters act when a box is shown: one fills in a missing title, the other puts the
 * theme's rules ahead of the box's own sheet. The rules lie in a file-wide string that is read
 * anew at each show, so a theme change needs no list of boxes.
 */
#include "gui/widgets/message_box.h"

#include "engine/settings.h"
#include "gui/options/dialog_options.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QPushButton>

#include <iostream>

HDRMessageBox::HDRMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                             const QString& yesText, const QString& noText)
    : QMessageBox(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setIcon(icon);
    setWindowTitle(title);
    setText(text);
    // Applies to boxes whose creator sets no sheet; the functions below replace it with the one
    // for their kind of box.
    setStyleSheet("QPushButton{min-width:50px; min-height: 20px}");
    if (!yesText.isEmpty())
        m_pYesButton = addButton(yesText, QMessageBox::YesRole);
    m_pNoButton = addButton(noText, QMessageBox::NoRole);
    setDefaultButton(m_pNoButton);
    // Escape and the window frame answer with the no button.
    setEscapeButton(m_pNoButton);
}

// Has no effect on a box without a yes button, where the no button stays the default.
void HDRMessageBox::setYesDefault()
{
    if (m_pYesButton)
        setDefaultButton(m_pYesButton);
}

// The null check matters: clickedButton() is null until a button was used, and would otherwise
// equal the null yes button of a one-button box.
bool HDRMessageBox::isYes() const { return m_pYesButton && clickedButton() == m_pYesButton; }

namespace GUI {

namespace {

void messageBoxLog(const char* line) { std::cout << line << std::endl; }

class CUntitledBoxNamer : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* box = qobject_cast<QMessageBox*>(watched);
            if (box && box->windowTitle().isEmpty())
                box->setWindowTitle(QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL QUORVEL"));
        }
        // The filter only looks on; false lets the show event reach the box.
        return false;
    }
};

// Empty until the first theme is set, and a box then gets nothing added.
QString g_messageBoxRules;
// The rules a box took into its sheet, so that a later theme replaces them.
const char* const kMessageBoxGivenRules = "quorvelGivenBoxRules";

// A sheet that gives the box or its parts their colours or frames itself:
// the theme's rules would only have filled what it leaves open, and the
// boxes that bring one (the themed question boxes) leave nothing that shows.
bool messageBoxSheetColoured(const QString& sheet)
{
    // A plain search for the words: "QPushButton{min-width:50px; min-height: 20px}" contains none
    // and gets the theme's rules, while even "border: none" keeps them out.
    return sheet.contains(QLatin1String("color")) || sheet.contains(QLatin1String("background")) ||
           sheet.contains(QLatin1String("border"));
}

// The theme's rules ahead of the box's own, which then only set other
// properties (button sizes): drawn as an application sheet would draw them.
void messageBoxGiveRules(QMessageBox* box)
{
    // Below the window its sheet carries the rules.
    for (const QWidget* above = box->parentWidget(); above; above = above->parentWidget()) {
        if (!above->styleSheet().isEmpty())
            return;
    }
    // Separates the box's own part from rules given earlier: with "A" given and "AB" as the sheet,
    // own becomes "B", and new rules "C" lead to "CB". A sheet replaced in the meantime no longer
    // starts with "A" and counts as own in full.
    QString own = box->styleSheet();
    const QString given = box->property(kMessageBoxGivenRules).toString();
    if (!given.isEmpty() && own.startsWith(given))
        own.remove(0, given.size());
    // Judged after the earlier rules were cut off; their colours would otherwise pass for the
    // box's own and block every later theme.
    const QString rules = messageBoxSheetColoured(own) ? QString() : g_messageBoxRules;
    // Setting an invalid QVariant removes the dynamic property, so no stale prefix is cut off next
    // time.
    box->setProperty(kMessageBoxGivenRules, rules.isEmpty() ? QVariant() : QVariant(rules));
    const QString sheet = rules + own;
    // An unchanged sheet is not set again, which saves restyling the box each time it shows.
    if (sheet != box->styleSheet())
        box->setStyleSheet(sheet);
}

class CMessageBoxRulesGiver : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched))
                messageBoxGiveRules(box);
        }
        return false;
    }
};

}  // namespace

// Needs an existing application object, which owns the filter and carries it.
void SetBoxRulesOfTheTheme(const QString& rules)
{
    g_messageBoxRules = rules;
    // The QPointer turns null when the application object deletes the filter, so a later call
    // would create a new one instead of using a dangling pointer.
    static QPointer<CMessageBoxRulesGiver> giver;
    if (!giver) {
        giver = new CMessageBoxRulesGiver(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(giver);
    }
    // A box open through the change takes the new rules at once.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Hidden boxes are left out, as the filter serves them when they next show.
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
            messageBoxGiveRules(box);
    }
}

void NameUntitledMessageBoxes()
{
    static QPointer<CUntitledBoxNamer> namer;
    // Repeated calls leave the one installed filter in place.
    if (namer)
        return;
    namer = new CUntitledBoxNamer(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(namer);
}

QString BoxButtonStyleSheet(EBoxKind kind)
{
    // Asked at each call, so a box follows the present screen: 3839 still gives the small sizes,
    // 3840 the large ones.
    const bool veryLarge = MP_UI_GetScreenWidth() >= 3840;
    switch (kind) {
    case EBoxKind::eONE_BUTTON:
        return veryLarge ? "QPushButton{min-width:80px; min-height: 30px}"
                         : "QPushButton{min-width:50px; min-height: 20px}";
    case EBoxKind::eTWO_BUTTONS:
        return veryLarge ? "QPushButton{min-width:110px; min-height: 30px}"
                         : "QPushButton{min-width:80px; min-height: 20px}";
    case EBoxKind::eTEXT_INPUT:
        return veryLarge ? "QPushButton{min-width:110px; min-height: 30px} QLineEdit{min-height: 30px};"
                         : "QPushButton{min-width:80px; min-height: 25px} QLineEdit{min-height: 22px};";
    }
    // Reached only with a value outside the enumeration; the box then gets an empty sheet.
    return {};
}

bool SecurityQuery(QWidget* parent, const QString& title, const QString& text, const QString& yesText,
                   const QString& noText, bool bAsk, bool bSuppressible)
{
    if (!bAsk)
        return true;
    // A suppressed question counts as yes, so the caller goes ahead with its operation. Questions
    // that must not be skipped have to pass bSuppressible as false.
    if (bSuppressible && !AlwaysShowSecurityQueries()) {
        messageBoxLog("GUI::SecurityQuery() -> Security query suppressed.");
        return true;
    }
    HDRMessageBox box(parent, QMessageBox::Question, title, text, yesText, noText);
    box.setStyleSheet(BoxButtonStyleSheet(EBoxKind::eTWO_BUTTONS));
    box.exec();
    return box.isYes();
}

void Information(QWidget* parent, const QString& title, const QString& text, const QString& buttonText, bool bShow,
                 bool bSuppressible)
{
    if (!bShow)
        return;
    if (bSuppressible && !AlwaysShowInformation()) {
        messageBoxLog("GUI::Information() -> Information suppressed.");
        return;
    }
    // The empty yes text leaves the no button alone in the box, so it carries the given caption
    // and also answers Return and Escape.
    HDRMessageBox box(parent, QMessageBox::Information, title, text, QString(), buttonText);
    box.setStyleSheet(BoxButtonStyleSheet(EBoxKind::eONE_BUTTON));
    box.exec();
}

void CriticalMessage(QWidget* parent, const QString& title, const QString& text, const QString& buttonText,
                     bool bShow)
{
    if (!bShow)
        return;
    HDRMessageBox box(parent, QMessageBox::Critical, title, text, QString(), buttonText);
    box.setStyleSheet(BoxButtonStyleSheet(EBoxKind::eONE_BUTTON));
    box.exec();
}

// Without a parent there is no window sheet above the box; once a theme has set its rules, the box
// takes them through the show filter.
void SystemError(const std::exception& e)
{
    CriticalMessage(nullptr, "Critical Error",
                    QString("A system error has occurred: %1").arg(QString::fromLatin1(e.what())), "Ok", true);
}

}  // namespace GUI
