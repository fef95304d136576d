#pragma once

// The framed section panel inside a tool window's page, beside the global
// section frame; the style sheet styles every frame named "LocalFrame".

#include <QFrame>

namespace GUI {

class CLocalSectionFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CLocalSectionFrame(QWidget* parent)
        : QFrame(parent)
    {
        setObjectName("LocalFrame");
    }
};

}  // namespace GUI
