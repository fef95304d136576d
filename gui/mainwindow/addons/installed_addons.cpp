// The installed add-ons: brought into effect once a run while the window is
// built (clean-up, then the add-on table), and the three commands that
// import, remove and list them. The table is never changed afterwards, so
// imports and removals take effect at the next start, and the boxes say so.

#include "gui/mainwindow/addons/addon_manager.h"

#include "app/program_identity.h"
#include "app/statistic.h"
#include "gui/mainwindow/addons/addon_package_files.h"
#include "gui/mainwindow/addons/addon_table.h"
#include "gui/mainwindow/addons/caseless_ini.h"
#include "gui/mainwindow/main_window.h"
#include "gui/options/options_window.h"
#include "gui/widgets/message_box.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>

#include <algorithm>
#include <iostream>

namespace {

// Paths and names go to the log in Latin-1.
void addonLog(const QString& line) { std::cout << line.toLatin1().constData() << std::endl; }

const char* const kAddonCrLf = "\r\n";

// Gives "Addon (*.praddon)", shared by the import and the remove dialog.
QString addonFileFilter() { return QStringLiteral("Addon") + " (*" + ".praddon" + ")"; }

QString addonProductAndEdition()
{
    return QString("%1 %2").arg(QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL QUORVEL"),
                                QCoreApplication::translate("Program", "QUORVEL VERSION_NORMAL"));
}

// Blocks until the user closes the box, so what a caller does after it, such as noting a pending
// activation, happens only then.
void showAddonBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                  bool richText = false)
{
    HDRMessageBox box(parent, icon, title, text, QString(), QCoreApplication::translate("HDRMainWindow", "Ok"));
    if (richText)
        box.setTextFormat(Qt::RichText);
    box.setStyleSheet(GUI::BoxButtonStyleSheet(GUI::EBoxKind::eONE_BUTTON));
    box.exec();
}

// Sorted here so that the result follows the names and not the order of the file system. A missing
// folder gives an empty list, and "*.*" matches only names that contain a dot.
QStringList sortedAddonFiles(const QString& folder, const QString& pattern)
{
    QStringList names = QDir(folder).entryList({pattern}, QDir::Files);
    std::sort(names.begin(), names.end());
    return names;
}

// Records the boxes and the removal count: accepted ones and those a check rejected.
int loadedAddonCount()
{
    // A compatible package without usable registry entries stays unaccepted in state NONE, just
    // like an unused record, and is therefore not counted.
    int count = 0;
    for (int i = 0; i < kAddonRecordCount; ++i) {
        const SAddonRecord* record = AddonRecord(i);
        if (record->accepted || record->state != eADDON_STATE_NONE)
            ++count;
    }
    return count;
}

// Importing or removing the same package twice in one run leaves one entry, moved to the end of
// the list.
void appendAddonOnce(QStringList& list, const QString& name)
{
    list.removeAll(name);
    list.append(name);
}

}  // namespace

// Empties the two lists of pending changes, then cleans up before it loads. The clean-up reads the
// registry files itself and needs no record of the table, while the size checks in LoadAddons see
// the folders as the clean-up left them.
void CAddonManager::AddonLoadAllInformation()
{
    // The constructor's phase timer logs how long this took.
    m_window.m_listAddonActivate.clear();
    m_window.m_listAddonDeactivate.clear();
    RemoveUnusedAddonFiles();
    LoadAddons();
}

// Works by elimination: every file in textures/ and settings/ starts as a candidate, each registry
// strikes out the files it lists, and what is left is deleted. Catalogues in xml/ and the packages
// themselves are never candidates. Paths are compared as exact text, letter case included, so a
// registry entry protects a file only if it is written as the user folder plus "Addons/textures/"
// or "Addons/settings/" plus the name. The user folder must already end in a slash.
void CAddonManager::RemoveUnusedAddonFiles()
{
    const QString addons = m_window.m_strUserFolder + "Addons/";
    const QString textures = addons + "textures/";
    const QString settings = addons + "settings/";
    const QString xml = addons + "xml/";

    const QStringList registries = sortedAddonFiles(addons, "*.ini");
    QStringList candidates;
    for (const QString& name : sortedAddonFiles(textures, "*.*"))
        candidates << textures + name;
    for (const QString& name : sortedAddonFiles(settings, "*.*"))
        candidates << settings + name;

    addonLog("Removing unused Addon files...");
    for (const QString& registryName : registries) {
        // A registry without "Amount" protects nothing, so files named only there remain
        // candidates.
        const CCaselessIni registry(addons + registryName);
        if (!registry.Contains("Amount"))
            continue;
        // Only entries below Amount count: with Amount=2, name0 and name1 protect their files and
        // name2 does not.
        for (int j : registry.Indices("name", registry.Int("Amount", 0))) {
            // A listed x.dat also keeps the x.jpg and x.tif that may stand in for it.
            QString listed = registry.Text(QString("name%1").arg(j));
            if (listed.isEmpty())
                continue;
            candidates.removeAll(listed);
            listed.replace(".dat", ".jpg");
            candidates.removeAll(listed);
            // The replacements build on each other, so a listed x.jpg also keeps x.tif, while a
            // listed x.tif keeps only itself.
            listed.replace(".jpg", ".tif");
            candidates.removeAll(listed);
        }
    }
    for (const QString& candidate : candidates) {
        // A folder of Addons/ may be a link to another folder: what lies
        // there is not ours to delete.
        if (!IsRemovableAddonFile(candidate, m_window.m_strUserFolder)) {
            addonLog(" Kept (outside Addons): " + candidate);
            continue;
        }
        addonLog(" Removing: " + candidate);
        QFile::remove(candidate);
    }

    addonLog("Removing unused Addon directories...");
    // Addons/ comes last because rmdir removes only an empty folder, and it can be empty only once
    // its sub-folders are gone. The listing sees neither sub-folders nor names without a dot; for
    // those, the refusal of rmdir is what keeps the folder.
    for (const QString& folder : {textures, settings, xml, addons}) {
        if (QDir(folder).entryList({"*.*"}, QDir::Files).isEmpty()) {
            QDir().rmdir(folder);
            addonLog(folder);
        }
    }
    addonLog(QString(61, '_'));
}

// Fills record i from package i and leaves packages past the 128th out. A record ends in one of
// four ways: incompatible; compatible but without usable registry entries, which stays unaccepted
// in state NONE; changed, when a checked file has another size; or accepted. Other parts go by the
// accepted flag, so it must be false whenever the state is not NONE.
void CAddonManager::LoadAddons()
{
    addonLog("Loading Addons...");
    ClearAddonTable();
    const QString addons = m_window.m_strUserFolder + "Addons/";
    const QStringList packages = InstalledAddonPackages(addons);
    const int count = std::min<int>(int(packages.size()), kAddonRecordCount);
    for (int i = 0; i < count; ++i) {
        SAddonRecord& record = *AddonRecord(i);
        ReadAddonIni(addons + packages[i], record);
        if (!IsAddonCompatible(record)) {
            record.state = eADDON_STATE_INCOMPATIBLE;
        } else {
            // The registry is opened only for a compatible package, so an incompatible one is
            // reported as such even if its files were changed too.
            const CCaselessIni registry(addons + AddonRegistryFileName(packages[i]));
            const int amount = registry.Int("Amount", 0);
            if (registry.Contains("Amount") && amount >= 1) {
                // Accepted first and withdrawn on the first mismatch, so a registry in which no
                // entry asks for a size check leaves the add-on accepted.
                record.state = eADDON_STATE_NONE;
                record.accepted = true;
                for (int k : registry.Indices("checksize", amount)) {
                    if (!registry.Bool(QString("checksize%1").arg(k), false))
                        continue;
                    // A missing size key reads as 0. If size3 is 2048 and the file name3 now has
                    // 2050 bytes, the add-on is rejected and the log shows 2048/2050.
                    const qint64 expected = registry.Int64(QString("size%1").arg(k), 0);
                    const QString path = registry.Text(QString("name%1").arg(k));
                    const qint64 actual = AddonFileSize(path);
                    if (expected != actual) {
                        record.accepted = false;
                        record.state = eADDON_STATE_CHANGED;
                        addonLog(" Addon File " + path + " -> wrong size: " + QString::number(expected) + "/" +
                                 QString::number(actual));
                        break;
                    }
                }
            }
        }
        addonLog(" Addon '" + record.name + (record.accepted ? "' accepted" : "' rejected"));
    }
    addonLog(QString(61, '_'));
}

// Only chooses the file; ImportAddon does the rest and ignores the empty path of a cancelled
// dialog.
void CAddonManager::importAddonClicked()
{
    QString start = HDRMainWindow::GetLastDialogPath("lastDialogPath");
    if (m_window.m_pOptionsWindow && !m_window.m_pOptionsWindow->GetPathResults().isEmpty())
        start = m_window.m_pOptionsWindow->GetPathPresets();
    const QString filter = addonFileFilter();
    QString selected = filter;
    // When m_openFileDialog is set it replaces the real dialog, here and in removeAddonClicked,
    // and must likewise return an empty text for a cancelled choice.
    const QString path =
        m_window.m_openFileDialog
            ? m_window.m_openFileDialog(tr("Addon importieren"), start, filter)
            : QFileDialog::getOpenFileName(&m_window, tr("Addon importieren"), start, filter, &selected);
    ImportAddon(path);
}

// Leaves the installing to ImportAddonPackage and turns its result into a box. Every result but
// eImported returns inside the switch, so the success box and the pending activation are reached
// only after a completed import. A new result needs a case of its own that returns, or it would be
// reported as a success.
void CAddonManager::ImportAddon(const QString& path)
{
    if (path.isEmpty())
        return;
    // Counted before the package is examined, so the number covers attempts, including refused
    // ones.
    if (m_window.m_pHDRStatistic)
        m_window.m_pHDRStatistic->Add("m_iAddonImported", 1);
    const SAddonImport import = ImportAddonPackage(path, m_window.m_strUserFolder);
    const SAddonRecord& record = import.record;
    switch (import.result) {
    case EAddonImport::eIncompatible:
        showAddonBox(&m_window, QMessageBox::Warning, tr("Warnung"),
                     tr("Dieses Addon ist nicht kompatibel zu") + " " + addonProductAndEdition());
        return;
    // The record holds the version the package asks for; the parts 1, 17 and 0 are shown as
    // V1.17.0.
    case EAddonImport::eTooOld:
        showAddonBox(&m_window, QMessageBox::Warning, tr("Warnung"),
                     tr("Dieses Addon benötigt mindestens die Programmversion") + " V" +
                         QString::asprintf("%d.%d.%d", record.majorversion, record.minorversion, record.buildversion) +
                         kAddonCrLf + kAddonCrLf + tr("Ihre Programmversion ist") + " " + ProgramVersionLabel());
        return;
    case EAddonImport::eUnsafePaths:
        showAddonBox(&m_window, QMessageBox::Warning, tr("Warnung"),
                     tr("Dieses Addon nennt Dateien außerhalb seines eigenen Ordners und wurde nicht importiert."));
        return;
    case EAddonImport::eFileError:
        showAddonBox(&m_window, QMessageBox::Warning, tr("Warnung"),
                     tr("Dateifehler:") + " " + import.failedPath + " " + tr("konnte nicht erstellt werden"));
        return;
    case EAddonImport::eImported:
        break;
    }
    showAddonBox(&m_window, QMessageBox::Information, tr("Addon importiert"),
                 tr("Das Addon wurde erfolgtreich importiert.") + kAddonCrLf + kAddonCrLf + kAddonCrLf +
                     tr("NEUSTART erforderlich:") + kAddonCrLf + kAddonCrLf +
                     tr("Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut."));
    appendAddonOnce(m_window.m_listAddonActivate, import.fileName);
}

// Needs both an add-on counted at start and a package file still on disk. If none was counted at
// start, one imported during this run can be removed only after the next start.
void CAddonManager::removeAddonClicked()
{
    const QString addons = m_window.m_strUserFolder + "Addons/";
    if (loadedAddonCount() == 0 || InstalledAddonPackages(addons).isEmpty()) {
        showAddonBox(&m_window, QMessageBox::Warning, tr("Warnung"),
                     tr("Es konnten keine importierten Addons gefunden werden."));
        return;
    }
    const QString filter = addonFileFilter();
    QString selected = filter;
    QString path = m_window.m_openFileDialog
                       ? m_window.m_openFileDialog(tr("Addon entfernen"), addons, filter)
                       : QFileDialog::getOpenFileName(&m_window, tr("Addon entfernen"), addons, filter, &selected);
    if (path.isEmpty())
        return;
    // Counted as soon as a file is chosen, before the question is answered.
    if (m_window.m_pHDRStatistic)
        m_window.m_pHDRStatistic->Add("m_iAddonDeleted", 1);
    // Makes both path styles split at the same sign: C:\Data\My.praddon gives My.praddon. Without
    // any slash lastIndexOf returns -1, and mid(0) keeps the whole text.
    path.replace('\\', '/');
    // The installed add-on of that name, whichever folder the file was chosen in.
    const QString fileName = path.mid(path.lastIndexOf('/') + 1);

    HDRMessageBox question(&m_window, QMessageBox::Question, tr("Addon entfernen"),
                           fileName + kAddonCrLf + kAddonCrLf + tr("Wollen Sie das Addon wirklich entfernen?"),
                           tr("Ja"), tr("Nein"));
    question.setStyleSheet(GUI::BoxButtonStyleSheet(GUI::EBoxKind::eTWO_BUTTONS));
    question.exec();
    if (!question.isYes())
        return;

    // Files change now, but the table does not: the add-on keeps its record, and its place in the
    // information box, until the program ends.
    RemoveAddonPackage(m_window.m_strUserFolder, fileName);
    showAddonBox(&m_window, QMessageBox::Information, tr("Addon entfernt"),
                 tr("Das Addon wurde erfolgtreich entfernt.") + kAddonCrLf + kAddonCrLf + kAddonCrLf +
                     tr("NEUSTART erforderlich:") + kAddonCrLf + kAddonCrLf +
                     tr("Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam."));
    appendAddonOnce(m_window.m_listAddonDeactivate, fileName);
}

// Joins two sources: the table, which shows the add-ons as found at start, and the two lists,
// which hold what was imported or removed since. The "none found" box appears only when all three
// are empty.
void CAddonManager::infoAddonClicked()
{
    if (loadedAddonCount() == 0 && m_window.m_listAddonActivate.isEmpty() &&
        m_window.m_listAddonDeactivate.isEmpty()) {
        showAddonBox(&m_window, QMessageBox::Information, tr("Addon Information"),
                     tr("Es konnten keine importierten Addons gefunden werden."));
        return;
    }
    // Inserts the content as it is, so callers must escape names before they pass them in.
    const auto font = [](const char* colour, const QString& content) {
        return QString("<font color=\"%1\">").arg(QLatin1String(colour)) + content + "</font>";
    };
    // Names come from the packages: shown as text, never as markup.
    QString html;
    for (int i = 0; i < kAddonRecordCount; ++i) {
        const SAddonRecord* record = AddonRecord(i);
        // Passes over unused records and compatible packages without registry entries, the same
        // ones loadedAddonCount leaves out.
        if (!record->accepted && record->state == eADDON_STATE_NONE)
            continue;
        // After the skip above, state NONE implies accepted, so the colour and the status text
        // chosen below agree.
        const bool active = record->accepted && record->state == eADDON_STATE_NONE;
        QString line = tr("Addon") + " -> " + record->name.toHtmlEscaped() + " - ";
        if (record->state == eADDON_STATE_NONE)
            line += " " + tr("aktiv");
        else if (record->state == eADDON_STATE_INCOMPATIBLE)
            line += " " + tr("deaktiviert") + " - " + tr("erfordert") + " " + addonProductAndEdition() + " " +
                    ProgramVersionLabel();
        else
            line += " " + tr("deaktiviert") + " - " + tr("veränderte Dateien wurden festgestellt.");
        html += font(active ? "#5fbf5f" : "#bf5f5f", line) + "<br/><br/>";
    }
    if (!m_window.m_listAddonActivate.isEmpty() || !m_window.m_listAddonDeactivate.isEmpty()) {
        html += "<br/>" + font("#bfbf5f", tr("NEUSTART erforderlich")) + "<br/><br/>";
        for (const QString& name : m_window.m_listAddonActivate)
            html += font("#5fbf5f", name.toHtmlEscaped() + " - " + tr("Aktivierung")) + "<br/><br/>";
        for (const QString& name : m_window.m_listAddonDeactivate)
            html += font("#bf5f5f", name.toHtmlEscaped() + " - " + tr("Deaktivierung")) + "<br/><br/>";
    }
    // Rich text is requested explicitly because the names were escaped: as plain text, a name with
    // an ampersand would show its escape code.
    showAddonBox(&m_window, QMessageBox::Information, tr("Addon Information"), html, true);
}
