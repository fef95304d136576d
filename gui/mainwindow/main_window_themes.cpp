// Least form of the themes: the style settings keep the values of a first
// start, the font menu has no title of its own yet and the start page is a
// plain greeting. The theme handling replaces this file's content.

#include "gui/mainwindow/main_window.h"

#include "gui/mainwindow/style_sheet.h"

void HDRMainWindow::ReadStyleSettings() {}

void HDRMainWindow::setStyleSheetFromCSS() { ApplyStyleSheetFromCSS(this); }

void HDRMainWindow::UpdateFontMenuTitle() {}

void HDRMainWindow::BuildStartPageHtml()
{
    m_strStartPageHtml = "<html><body><p align=\"center\"><b>" + tr("Quorvel Kaltrin") + "</b></p></body></html>";
}
