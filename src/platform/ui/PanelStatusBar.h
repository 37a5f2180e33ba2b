/*
 * Builds a row of labels once in the constructor and then reads or writes their texts by number,
 * panel 1 being index 0 of the list.
 */
#pragma once

#include <QLabel>
#include <QList>
#include <QStatusBar>

namespace platform::ui {

// A status bar of text panels, counted from 1.
class PanelStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit PanelStatusBar(int panels, QWidget* parent = nullptr) : QStatusBar(parent) {
        setSizeGripEnabled(false);
        for (int i = 0; i < panels; ++i) {
            auto* label = new QLabel(this);
            label->setObjectName(QStringLiteral("panel%1").arg(i + 1));
            label->setMinimumWidth(120);
            // Only the last panel stretches and takes the spare width.
            addWidget(label, i == panels - 1 ? 1 : 0);
            panels_.append(label);
        }
    }
    int panelCount() const { return static_cast<int>(panels_.size()); }
    QString panelText(int panel) const {
        return panel >= 1 && panel <= panels_.size() ? panels_[panel - 1]->text() : QString();
    }
    void setPanelText(int panel, const QString& text) {
        // A number outside 1 to panelCount() is ignored, as panelText answers it with an empty
        // string.
        if (panel >= 1 && panel <= panels_.size()) panels_[panel - 1]->setText(text);
    }

private:
    // The labels belong to the bar as child widgets; the list only points to them.
    QList<QLabel*> panels_;
};

}  // namespace platform::ui
