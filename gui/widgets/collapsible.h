#pragma once

// Least form of the collapsible group: a headline button that folds the
// widgets added to it away. The full group replaces it here.

#include <QWidget>

class QPushButton;
class QVBoxLayout;

class HDRCollapsible : public QWidget
{
    Q_OBJECT

public:
    HDRCollapsible(const QString& headline, QWidget* parent);

    // The widget hides with the group's content when it collapses.
    void addWidget(QWidget* widget);
    // The group's tool tip moves onto the headline button.
    void moveToolTipToHeader();
    void setHeadline(const QString& headline);
    QString headline() const;

signals:
    void collapse();
    void expand();

private:
    void toggled(bool open);

    QPushButton* m_pHeader;
    QWidget* m_pContent;
    QVBoxLayout* m_pContentLayout;
};
