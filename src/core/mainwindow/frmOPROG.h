/*
 * Declares the fixed dialog with name, version and one closing button.
 */
#pragma once

#include "platform/ui/Form.h"

class QPushButton;

// The about box.
class frmOPROG : public platform::ui::Form {
    Q_OBJECT
public:
    explicit frmOPROG(QWidget* parent = nullptr);
    QPushButton* cmdZrusit = nullptr;
};
