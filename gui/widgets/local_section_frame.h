#pragma once

// The framed section panel inside a tool window's page, beside the global
// section frame; the style sheet styles every frame named "LocalFrame".
// Least form; the full form comes with the shared widgets' own issue.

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
