#pragma once

// A stacked widget that holds a list of widgets of which at most one is shown
// and enabled at a time, or none: page 0 is an empty, see-through placeholder,
// item i is page i + 1.

#include <QStackedWidget>
#include <QVector>

#include <iostream>

class QPushButton;

namespace GUI {

template <class T>
class CHideCapsuleBase : public QStackedWidget
{
public:
    explicit CHideCapsuleBase(QWidget* parent)
        : QStackedWidget(parent)
    {
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_TranslucentBackground);
    }

    virtual void SetItemEnabled(int index, bool enabled) = 0;
    virtual bool IsItemEnabled(int index) = 0;

    // The item's index (also when it was added before); -1 for null. The
    // first item gives the capsule and its placeholder page its size rules.
    int AddWidget(T* widget)
    {
        if (!widget)
            return -1;
        if (!m_Items.contains(widget)) {
            const QSizePolicy policy = widget->sizePolicy();
            const QSize minimum = widget->minimumSize();
            const QSize maximum = widget->maximumSize();
            if (count() == 0) {
                setSizePolicy(policy);
                setMinimumSize(minimum);
                setMaximumSize(maximum);
                auto* placeholder = new QWidget(this);
                placeholder->setAttribute(Qt::WA_NoSystemBackground);
                placeholder->setAttribute(Qt::WA_TranslucentBackground);
                placeholder->setSizePolicy(policy);
                placeholder->setMinimumSize(minimum);
                placeholder->setMaximumSize(maximum);
                placeholder->setVisible(true);
                addWidget(placeholder);
            }
            m_Items.append(widget);
            widget->setVisible(true);
            addWidget(widget);
        }
        return static_cast<int>(m_Items.indexOf(widget));
    }

    T* GetObject(int index) const
    {
        if (index < 0 || index >= m_Items.size()) {
            std::cout << "GUI::CHideCapsuleBase::GetObject() -> Index out of range!" << std::endl;
            return nullptr;
        }
        return m_Items[index];
    }

    // Shows and enables item n alone; any other n shows the empty page.
    void SelectWidget(int n)
    {
        for (int i = 0; i < m_Items.size(); ++i) {
            if ((i == n) != IsItemEnabled(i))
                SetItemEnabled(i, i == n);
        }
        const int page = (n >= 0 && n < m_Items.size()) ? n + 1 : 0;
        if (page != currentIndex() && page < count())
            setCurrentIndex(page);
    }

protected:
    QVector<T*> m_Items;
};

class CPushButtonHideCapsule : public CHideCapsuleBase<QPushButton>
{
public:
    explicit CPushButtonHideCapsule(QWidget* parent);

    void SetItemEnabled(int index, bool enabled) override;
    bool IsItemEnabled(int index) override;
};

}  // namespace GUI
