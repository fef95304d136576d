#include "gui/widgets/base_label.h"

namespace GUI {

CBaseLabel::CBaseLabel(QWidget* parent)
    : QLabel(parent)
{
}

}  // namespace GUI
