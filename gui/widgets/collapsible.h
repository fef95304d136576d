#pragma once

// A group box whose header line (an arrow and a bold headline) folds its
// content away and back. The owner decides per widget or layout whether it
// folds: registered widgets are hidden, registered layouts lose their margins
// while the box is collapsed. Collapsing can be switched off for a while,
// which opens the box and hides the arrow.

#include <QGroupBox>
#include <QList>
#include <QMargins>

class QLabel;
class QLayout;
class QVBoxLayout;

// The clickable header line: any mouse button press reports clicked().
class HDRCollapsibleHeader : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class HDRCollapsible : public QGroupBox
{
    Q_OBJECT

public:
    explicit HDRCollapsible(QWidget* parent);
    ~HDRCollapsible() override;

    // addToLayout appends the widget to the box's layout; registerIt folds it
    // with the box.
    void addWidget(QWidget* widget, bool addToLayout = true, bool registerIt = true);
    // Folds a widget that lives in some other layout of the box.
    void registerWidget(QWidget* widget);
    // Appends the layout; registered, it loses its margins while collapsed
    // and gets those it had now back on expanding.
    void addLayout(QLayout* layout, bool registerIt);

    // Shows or hides the registered content and emits collapse(), also when
    // the state does not change; does nothing while collapsing is off.
    void setExpanded(bool expand);
    bool isExpanded() const { return m_bExpanded; }
    void setHeadline(const QString& headline);
    // The arrow of a box whose content differs from its reference.
    void setChanged(bool changed);
    // Off opens the box and hides the arrow; on again returns it to the state
    // it had when switched off.
    void setCollapsible(bool collapsible);
    // The box's own tool tip moves onto the headline, so that it shows only
    // over the header.
    void moveToolTipToHeadline();

signals:
    void collapse();

public slots:
    void collapseClicked();

private:
    void updateArrow();
    void applyHeadlineStyle(const char* hoverColorToken);

    QVBoxLayout* m_pMainLayout;
    HDRCollapsibleHeader* m_pHeader;
    QLabel* m_pHeadline;
    QLabel* m_pArrow;
    bool m_bExpanded = true;
    bool m_bChanged = false;
    bool m_bCollapsible = true;
    bool m_bSavedExpanded = true;
    QList<QWidget*> m_RegisteredWidgets;
    QList<QLayout*> m_RegisteredLayouts;
    QList<QMargins> m_SavedMargins;
};
