#pragma once

// A dock that shows an HTML text read-only; its links open in the desktop's
// handler. The main window keeps two: the info dock, through which the docks
// and tool windows show their help (the main window hands it to them), and
// the start page, which fills its area with the text centred and never shows
// scroll bars.
// With the size constraint on, the dock keeps the sizes of its dock area.

#include "gui/widgets/dock_widget.h"

class QTextBrowser;

class HDRInfoDockWidget : public HDRDockWidget
{
    Q_OBJECT

public:
    HDRInfoDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);

    void setHtml(const QString& html);
    // The text last given to setHtml; the view shows nothing else, as its
    // links open outside.
    QString getHtml() const { return m_strHtml; }
    // On: the sizes of the dock area at once (top and bottom 188 high, left
    // and right 282 wide, floating at least 282 wide); off: any size from 1 x 1.
    void setSizeConstrained(bool constrained);
    void SetStartPageMode(bool startPage);
    // The dock has no help text of its own.
    void getInfoText(QString&) override {}
    // The main window's layout decides the size.
    QSize sizeHint() const override { return QSize(1, 1); }

    // A window that shows its own help parks the dock's text here meanwhile.
    QString m_strSavedHtml;

signals:
    void closeClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void centreWithoutScrollBars();
    // The sizes of the dock's area, while the constraint is on and the dock shows.
    void applySizeConstraint();

    QTextBrowser* m_pTextBrowser = nullptr;
    QString m_strHtml;
    bool m_bSizeConstrained = false;
    bool m_bStartPage = false;
};
