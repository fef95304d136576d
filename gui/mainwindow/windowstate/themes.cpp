// Themes: the five values of the user's look (theme code, free colour,
// rounded corners, font size, font family), stored in "stylecode.ini" of the
// user folder, read at start and applied at once when the user picks another
// one in the view menu. Also the start page, whose background follows the
// theme.

#include "gui/mainwindow/windowstate/window_state_manager.h"

#include "gui/mainwindow/main_window.h"

#include "engine/helper/settings_file.h"
#include "gui/docks/compare/compare_dock.h"
#include "gui/docks/info/info_dock.h"
#include "gui/docks/operator/operator_dock.h"
#include "gui/docks/postprocessing/post_processing_dock.h"
#include "gui/docks/presets/preset_group_box.h"
#include "gui/docks/presets/presets_dock.h"
#include "gui/mainwindow/main_window_log.h"
#include "gui/mainwindow/style_presets.h"
#include "gui/mainwindow/style_sheet.h"
#include "gui/mainwindow/style_tokens.h"
#include "gui/preview/image_preview.h"
#include "gui/windows/style_select_window.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace {

QString styleFilePath() { return HDRMainWindow::GetUserFolder() + "stylecode.ini"; }

// The key's value, or an invalid value when the file or the key is missing.
QVariant readStyleKey(const char* key)
{
    const QString path = styleFilePath();
    if (!QFileInfo::exists(path))
        return QVariant();
    return QSettings(Helper::SettingsFileToRead(path), QSettings::IniFormat).value(key);
}

}  // namespace

void CWindowStateManager::ReadStyleSettings()
{
    SStyleState& state = GetStyleState();
    state.m_iStyleCode = ReadStyleCode();
    state.m_iStyleColor = ReadStyleColor();
    state.m_bStyleBorder = ReadStyleBorder();
    state.m_iStyleFontSize = ReadStyleFontSize();
    state.m_strStyleFontFamily = ReadStyleFontFamily();
}

// A missing file gives the look of a fresh installation; a missing key in a
// present file gives 0, false or an empty text.
int CWindowStateManager::ReadStyleCode()
{
    const bool exists = QFileInfo::exists(styleFilePath());
    const int code = exists ? readStyleKey("stylecode").toInt() : kFreeStyleCode;
    MainWindowLog(QString("StyleCodeFromFolderSettings: %1").arg(code));
    return code;
}

int CWindowStateManager::ReadStyleColor()
{
    const bool exists = QFileInfo::exists(styleFilePath());
    const int color = exists ? readStyleKey("stylecolor").toInt() : 0x63635B;
    MainWindowLog(QString::asprintf("StyleColorFromFolderSettings: %x", static_cast<unsigned>(color)));
    // The colour as the user chose it, whatever it is: the palette keeps the
    // texts readable on it.
    return color;
}

bool CWindowStateManager::ReadStyleBorder()
{
    const bool rounded = readStyleKey("styleborder").toBool();
    MainWindowLog(QString("StyleBorderFromFolderSettings: %1").arg(rounded ? 1 : 0));
    return rounded;
}

int CWindowStateManager::ReadStyleFontSize()
{
    const bool exists = QFileInfo::exists(styleFilePath());
    const int size = exists ? readStyleKey("stylefontsize").toInt() : 2;
    MainWindowLog(QString("StyleFontSizeFromFolderSettings: %1").arg(size));
    return size;
}

QString CWindowStateManager::ReadStyleFontFamily()
{
    const QString family = readStyleKey("stylefontfamily").toString();
    MainWindowLog("StyleFontFamilyFromFolderSettings: " + family);
    return family;
}

void CWindowStateManager::WriteStyleSettings(int code, int color, bool rounded, int fontSize, const QString& fontFamily)
{
    if (!Helper::WriteSettingsFile(styleFilePath(), [&](QSettings& settings) {
            settings.setValue("stylecode", code);
            settings.setValue("stylecolor", color);
            settings.setValue("styleborder", rounded);
            settings.setValue("stylefontsize", fontSize);
            settings.setValue("stylefontfamily", fontFamily);
        }))
        MainWindowLog("CWindowStateManager::WriteStyleSettings() -> " + styleFilePath() + " could not be written");
    SStyleState& state = GetStyleState();
    state.m_iStyleCode = code;
    state.m_iStyleColor = color;
    state.m_bStyleBorder = rounded;
    state.m_iStyleFontSize = fontSize;
    state.m_strStyleFontFamily = fontFamily;
}

void CWindowStateManager::setStyleSheetFromCSS() { ApplyStyleSheetFromCSS(&m_window); }

void CWindowStateManager::styleSheetActClicked()
{
    const QObject* source = m_window.sender();
    SStyleState stored;
    stored.m_iStyleCode = ReadStyleCode();
    stored.m_iStyleColor = ReadStyleColor();
    stored.m_bStyleBorder = ReadStyleBorder();
    stored.m_iStyleFontSize = ReadStyleFontSize();
    stored.m_strStyleFontFamily = ReadStyleFontFamily();
    SStyleState chosen = stored;

    const QAction* presets[] = {m_window.styleSheet1Act, m_window.styleSheet2Act, m_window.styleSheet3Act,
                                m_window.styleSheet4Act, m_window.styleSheet5Act, m_window.styleSheet6Act,
                                m_window.styleSheet7Act};
    for (int i = 0; i < 7; ++i) {
        if (source == presets[i]) {
            chosen.m_iStyleCode = kStylePresets[i].code;
            chosen.m_iStyleColor = kStylePresets[i].recordColor;
            chosen.m_bStyleBorder = false;
        }
    }
    if (source == m_window.styleSheetFreeAct && m_window.m_pStyleSelectWindow) {
        m_window.m_pStyleSelectWindow->SetStyle(stored.m_iStyleColor, stored.m_bStyleBorder);
        m_window.m_pStyleSelectWindow->exec();
        chosen.m_iStyleColor = m_window.m_pStyleSelectWindow->GetAppliedColor();
        chosen.m_bStyleBorder = m_window.m_pStyleSelectWindow->GetAppliedBorder();
        // Cancelled or confirmed unchanged: a preset stays selected.
        if (chosen.m_iStyleColor != stored.m_iStyleColor || chosen.m_bStyleBorder != stored.m_bStyleBorder)
            chosen.m_iStyleCode = kFreeStyleCode;
    }
    const QAction* sizes[] = {m_window.fontSize1Act, m_window.fontSize2Act, m_window.fontSize3Act,
                              m_window.fontSize4Act, m_window.fontSize5Act};
    for (int i = 0; i < kFontSizeCount; ++i) {
        if (source == sizes[i])
            chosen.m_iStyleFontSize = i;
    }
    for (int i = 0; i < SWindowActions::kFontFamilyPlaces; ++i) {
        if (m_window.fontFamilyActs[i] && source == m_window.fontFamilyActs[i])
            chosen.m_strStyleFontFamily = m_window.fontFamilyNames[i];
    }

    WriteStyleSettings(chosen.m_iStyleCode, chosen.m_iStyleColor, chosen.m_bStyleBorder, chosen.m_iStyleFontSize,
                       chosen.m_strStyleFontFamily);

    const bool changed = chosen.m_iStyleCode != stored.m_iStyleCode ||
                         chosen.m_iStyleColor != stored.m_iStyleColor ||
                         chosen.m_bStyleBorder != stored.m_bStyleBorder ||
                         chosen.m_iStyleFontSize != stored.m_iStyleFontSize ||
                         chosen.m_strStyleFontFamily != stored.m_strStyleFontFamily;
    // The menus always follow the stored state: triggering a checked entry
    // has just unchecked it, and a cancelled free colour checked its entry.
    UpdateStyleMenu();
    UpdateFontSizeMenu();
    if (!changed)
        return;

    setStyleSheetFromCSS();
    if (m_window.m_pImagePreview)
        m_window.m_pImagePreview->updateFrameColor(m_window.m_pImagePreview->IsAmbientFrame());
    if (m_window.m_pHDROperatorDock) {
        m_window.m_pHDROperatorDock->SetDynamicStyleSheets();
        m_window.m_pHDROperatorDock->SetExportButtonStyles();
    }
    // Hidden, the preview is redrawn in the new colours; shown, the
    // highlighted preset runs again so its preview takes them.
    if (m_window.m_pPresetsDockWidget && !m_window.m_pPresetsDockWidget->isVisible()) {
        m_window.updateExposureDisplay(false, true, false);
    } else if (m_window.m_pPresetsDockWidget && m_window.m_pCurrentPostProcessing) {
        if (HDRPresetGroupBox* highlighted = m_window.m_pPresetsDockWidget->highlightedPresetGroupBox()) {
            highlighted->labelClicked();
            highlighted->setHighlighted(true);
            highlighted->repaint();
        }
    }
    if (m_window.m_pPostProcessingDockWidget) {
        m_window.m_pPostProcessingDockWidget->SetDynamicStyleSheets();
        if (m_window.m_pPostProcessingDockWidget->isVisible())
            m_window.m_pPostProcessingDockWidget->update();
    }
    m_window.RefreshCompareDock();
    BuildStartPageHtml();
    // Only the start dock; the other keeps its page until the next reset.
    if (m_window.m_pInfoDockWidgetStart)
        m_window.m_pInfoDockWidgetStart->setHtml(m_window.m_strStartPageHtml);
    if (m_window.HasDocumentImage() && m_window.m_pImagePreview)
        m_window.m_pImagePreview->OnSwapImage(false);
}

void CWindowStateManager::UpdateStyleMenu()
{
    const int code = GetStyleState().m_iStyleCode;
    QAction* presets[] = {m_window.styleSheet1Act, m_window.styleSheet2Act, m_window.styleSheet3Act,
                          m_window.styleSheet4Act, m_window.styleSheet5Act, m_window.styleSheet6Act,
                          m_window.styleSheet7Act};
    const SStylePreset* active = code == kFreeStyleCode ? &kFreeStyle : nullptr;
    for (int i = 0; i < 7; ++i) {
        if (code == kStylePresets[i].code)
            active = &kStylePresets[i];
    }
    // An unknown code keeps the title and icon the menu has.
    if (m_window.styleMenu && active) {
        m_window.styleMenu->setTitle(tr("Styles...") + " (" + tr(active->caption) + ")");
        m_window.styleMenu->setIcon(QIcon::fromTheme(active->icon, QIcon()));
    }
    for (int i = 0; i < 7; ++i)
        presets[i]->setChecked(code == kStylePresets[i].code);
    m_window.styleSheetFreeAct->setChecked(code == kFreeStyleCode);
    UpdateFontMenuTitle();
}

void CWindowStateManager::UpdateFontSizeMenu()
{
    const int index = GetStyleState().m_iStyleFontSize;
    QAction* sizes[] = {m_window.fontSize1Act, m_window.fontSize2Act, m_window.fontSize3Act, m_window.fontSize4Act,
                        m_window.fontSize5Act};
    if (m_window.fontSizeMenu && index >= 0 && index < kFontSizeCount)
        m_window.fontSizeMenu->setIcon(QIcon::fromTheme(kFontSizeIcons[index], QIcon()));
    for (int i = 0; i < kFontSizeCount; ++i)
        sizes[i]->setChecked(i == index);
}

void CWindowStateManager::UpdateFontMenuTitle()
{
    if (!m_window.fontFamilyMenu)
        return;
    const QString family = GetStyleState().m_strStyleFontFamily;
    m_window.fontFamilyMenu->setTitle(family.isEmpty() ? tr("Font...") : tr("Font...") + " (" + family + ")");
}

// Runs after the style sheet has been applied: the expansion sets the
// engine's background colour.
void CWindowStateManager::BuildStartPageHtml()
{
    const QString background = QString::asprintf("%06x", static_cast<unsigned>(MP_UI_GetBackgroundColor()) & 0xFFFFFFu);
    m_window.m_strStartPageHtml = "<html><body bgcolor=\"#" + background + "\"><center> <p><img src=\"images/" +
                                  "quorvel" + "back" + ".png\" ></p></center>";
}
